// The settings screen: picture downloads, sound, and which copy the rare album prefers.

#include "shell/controls/checkbox.h"
#include "shell/frame/screen.h"
#include "shell/screens/collection_gauge.h"
#include "shell/screens/scenes.h"

namespace quimbrell {
namespace {

constexpr double kDownloadsTop = 165;
constexpr Point kDownloadsPlate{kCenterX, 440};
constexpr double kRowsTop = 510;
constexpr double kRowHeight = 100;
constexpr double kLabelX = 80;
constexpr double kCheckboxX = 660;
constexpr Point kGauge{kCenterX, 830};

// Lays out the download block and two checkbox rows from the stored values. Each toggle writes its
// setting and also the live copy that the running game reads, so a change needs no restart; a new
// option should update both.
class SettingsScreen : public Screen {
public:
    explicit SettingsScreen(Shell& shell) : Screen(shell, {.titleKey = "settings"}) {
        // Merely opening the screen clears the notifications.
        game.events.clearNotifications();
        addDownloads();
        // The setting records the opposite of what the checkbox shows. Any stored value but 1
        // counts as sound on, so a tick matches the default of an unset 0.
        addRow(0, "sound_effects", game.settings.integer("sounds_disabled") != 1,
               [this](bool on) { setSound(on); });
        // The tick comes from the live state rather than the stored setting, which is one more
        // reason for setFoilPriority to keep them equal.
        addRow(1, "foil_priority_setting", game.state.allSettingsArray.foil_priority != 0,
               [this](bool on) { setFoilPriority(on); });
        // Each row draws only the rule above itself, so the last one needs this closing rule, at
        // 510 + 2 * 100 = 710.
        addRule(content, {kCenterX, kRowsTop + 2 * kRowHeight});
    }

private:
    void addDownloads() {
        addRule(content, {kCenterX, kDownloadsTop});
        content.addText(tr("stamp_images"), serifBold(28), {kCenterX, kDownloadsTop + 42});
        content.addText(tr("stamp_images_description"), serifBold(25).wrapped(650).within(650, 160),
                        {kCenterX, kDownloadsTop + 150});
        content.addImage(kWideButton.picture, kWideButton.size, kDownloadsPlate);
        content.addText(tr("download_enabled"), serifBold(25).wrapped(150).within(150, 56),
                        kDownloadsPlate + Point(32, -2));
        // The listener receives "enabled" while the setter takes "disabled", hence the negation
        // both here and in the initial tick.
        controls.add<Checkbox>(shell, kDownloadsPlate - Point(82, 1),
                               game.settings.integer("download_disabled") != 1,
                               [this](bool on) { set_disim(!on); });
    }

    void addRow(int index, std::string_view key, bool ticked, Checkbox::Listener toggled) {
        // The result is the row's middle: row 0 lies at 560 with its rule at 510, row 1 at 660
        // with its rule at 610.
        const double y = kRowsTop + (index + 0.5) * kRowHeight;
        addRule(content, {kCenterX, y - kRowHeight / 2});
        // The label may take 660 - 80 - 50 = 530, which keeps it clear of the checkbox.
        content.addText(tr(key), serif(28).within(kCheckboxX - kLabelX - 50), {kLabelX, y}, Anchor::Left);
        controls.add<Checkbox>(shell, Point(kCheckboxX, y), ticked, std::move(toggled));
    }

    void set_disim(bool disabled) {
        game.settings.setInteger("download_disabled", disabled);
        // stampPicture checks this flag before it fetches a large picture, so the choice applies
        // from the next picture drawn.
        game.state.downloadDisabled = disabled;
    }

    void setSound(bool on) {
        game.settings.setInteger("sounds_disabled", !on);
        game.sounds.soundsDisabled = !on;
        // The music follows the checkbox at once, after the flag has been updated.
        on ? game.sounds.music1() : game.sounds.stopMusic();
    }

    void setFoilPriority(bool on) {
        game.settings.setInteger("foil_priority", on);
        game.state.allSettingsArray.foil_priority = on;
    }
};

/// No control leads to this form of the screen.
class GaugeSettingsScreen : public SettingsScreen {
public:
    explicit GaugeSettingsScreen(Shell& shell) : SettingsScreen(shell) {
        // The base constructor has already laid out the whole screen, so the gauge goes into the
        // space below the last rule at 710.
        content.add<CollectionGauge>(shell, kGauge);
    }
};

} // namespace

void addSettingsScenes(Shell& shell) {
    shell.addScene<SettingsScreen>("settings");
    shell.addScene<GaugeSettingsScreen>("settings_gauge");
}

} // namespace quimbrell
