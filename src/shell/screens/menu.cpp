// The main menu: the way to every section, the feed of events, and the prompts that come with entering it.

#include "core/links.h"
#include "shell/frame/screen.h"
#include "shell/screens/menu_entries.h"
#include "shell/screens/menu_prompts.h"
#include "shell/screens/notice_board.h"
#include "shell/screens/scenes.h"
#include "shell/windows/service_windows.h"

namespace quimbrell {
namespace {

constexpr double kEntryX = 180;
constexpr Size kEntry{223, 76};
constexpr Point kBadgeOffset{105, -30};
constexpr double kBoardLeft = 322;
constexpr double kBoardWidth = 410;
constexpr double kPaintingX = 440;
constexpr double kFooterAboveBottom = 50;
constexpr Size kFooterIcon{58, 58};
constexpr int kEntriesBetweenAdverts = 10;

// An icon either opens a scene or, when `scene` is null, the link stored in the configuration
// under `addressSetting`. The entries with a scene leave the last field null.
struct FooterIcon {
    double x;
    const char* picture;
    const char* scene;
    const char* addressSetting;
};

constexpr FooterIcon kFooterIcons[] = {
    {50, "images/fb", nullptr, "maker.facebookUrl"},
    {113, "images/tw", nullptr, "maker.twitterUrl"},
    {176, "images/vk", nullptr, "maker.vkShareUrl"},
    {397, "images/profile", "profile"},
    {463, "images/rules", "rules"},
    {529, "images/settings", "settings"},
    {592, "images/ratings", "hall_of_fame"},
    {655, "images/info", "about_us"},
    {718, "images/copy", "copyright"},
};

// What must outlast a single menu screen, since each opening builds a new one.
struct MenuMemory {
    std::int64_t unreadLetters = 0;
    bool firstRun = true;
};

// The constructor first builds the entries, which also finds the tour's target, and only then
// starts the tour or the blocker that delays it. Letters, events and connection state are read
// while building, so a later change shows when the menu is opened again.
class MenuScreen : public Screen {
public:
    MenuScreen(Shell& shell, std::shared_ptr<MenuMemory> memory)
        : Screen(shell, {.titleKey = "main_menu", .ties = Ties::Three, .stackName = "menu"}),
          memory_(std::move(memory)), connected_(game.gateway.checkConnection()), events_(game.events.due()) {
        game.events.clearNotifications();
        game.sounds.music1();
        // Tied to the game's lifetime and not to the screen, so the request still goes out when
        // the player leaves the menu within two seconds. For that reason it captures the game and
        // not `this`.
        game.scheduler.after(game.lifetime, 2s, [&game = game] { requestAd(game); });

        createBG();
        if (game.state.userid == 0 && !connected_)
            showFirstRunWindow(shell, modal);
        if (isRatePromptDue(game))
            after(500ms, [this] { showRatePrompt(this->shell, controls); });
        // The first-entry blocker would swallow the tap that a step asks for, so the step waits for it.
        if (blockFirstEntry())
            shell.tour.hide();
        else
            shell.tour.show_tutorial_step(tourTarget_);
        countEntry();
    }

private:
    void createBG() {
        // Advances only for entries with an icon, so the others take no place in the column. The
        // first one shown gets slot 1.
        int slot = 0;
        for (const MenuEntry& entry : kMenuEntries)
            if (entry.icon)
                addEntry(entry, {kEntryX, tieY(++slot)});

        // The board runs from 6 units above the first entry's upper edge to the lower edge of the
        // one in slot 7.
        const double boardTop = tieY(1) - kEntry.height / 2 - 6;
        const Rect board(kBoardLeft, boardTop, kBoardWidth, tieY(7) + kEntry.height / 2 - boardTop);
        content.add<NoticeBoard>(shell, board, events_);
        // Halfway between the board and the footer's strip of 100 units: a board ending at 900 on
        // a screen 1200 high gives 1000.
        addExhibitions((board.bottom() + area().height - 2 * kFooterAboveBottom) / 2);
        for (const FooterIcon& icon : kFooterIcons)
            addFooterIcon(icon);
    }

    void addEntry(const MenuEntry& entry, Point at) {
        Group& group = content.addGroup(at);
        Image& face = group.addImage("images/mainmenu-button", kEntry);
        group.addImage(concat("images/menu-icon-", entry.icon), {36, 36}, {-76, -1});
        group.addText(tr(entry.labelKey), serifBold(25).embossed().within(146), {19, -2});
        addBadge(group, entry.group);
        // Kept for the tour, which is given the place of the entry that the active step asks for.
        if (std::ranges::count(entry.tourSteps, game.state.tutorial_active_step) > 0)
            tourTarget_ = face.stageBounds();

        // The order matters. An entry that requires the server is dead while offline, even under a
        // tax ban; the ban comes next and explains itself on a tap. Only then may an entry open
        // directly, and what remains asks the server first.
        if (entry.server == MenuEntry::Server::Required && !connected_)
            face.setAlpha(kDimmed);
        else if (entry.closedByTaxBan && game.state.taxBan)
            face.setAlpha(kDimmed).onTap([this] { showBan(); });
        else if (entry.server == MenuEntry::Server::Unneeded)
            face.onTap(clicking(opening(entry.scene)));
        else
            face.onTap(clicking([this, &face, &entry] { checkConnection(face, entry.scene); }));
    }

    void addBadge(Group& entry, EventGroup group) {
        const bool letters = group == EventGroup::Post;
        const std::int64_t count =
            letters ? game.letters.unreadCount() : std::ranges::count(events_, group, &MenuEvent::group);
        // The new count has to be stored before the early return, or a mailbox that was emptied
        // would never count as empty. Going from 0 to 3 animates the badge, 3 to 5 does not, and 1
        // after 0 does again. Other groups leave the memory untouched.
        const bool arriving = letters && std::exchange(memory_->unreadLetters, count) == 0;
        if (count == 0)
            return;
        Group& badge = entry.addGroup(kBadgeOffset);
        badge.addImage("images/notice-count-bg", {35, 35});
        badge.addText(std::to_string(count), serifBold(20).cutTo(32), {0, -1});
        if (arriving)
            badge.setScale(2).setAlpha(0).transition(100ms, {.scale = 1, .alpha = 1});
    }

    /// A "pong" opens the section wherever the player has gone meanwhile.
    void checkConnection(Image& face, const char* scene) {
        // The answer may arrive after this screen has closed, so the callback captures no `this`
        // and holds the face by a NodeRef, which is tested before use.
        game.gateway.getPing(
            whileAlive(game.lifetime, [open = opening(scene), face = NodeRef(face)](bool reachable) {
                if (reachable)
                    open();
                else if (face)
                    face->setAlpha(kDimmed);
            }));
    }

    void showBan() { showNumberedLines(shell, modal, "you_banned_tax_string", 4).addCloseCross(); }

    void addExhibitions(double y) {
        content.addImage("images/menu-painting", {80, 113}, {kPaintingX, y})
            .setMultiply()
            .onTap(clicking(opening("plovex")));
        content.addText(tr("plovexs"), serifBold(23).embossed(), {kPaintingX, y + 74});
        content.addImage("images/menu-magnifier", {112, 112}, {kPaintingX + 112, y + 22});
    }

    void addFooterIcon(const FooterIcon& icon) {
        Node& image =
            content.addImage(icon.picture, kFooterIcon, {icon.x, area().height - kFooterAboveBottom})
                .setAlpha(0.8);
        // Holding `icon` by reference in the callback works because kFooterIcons lives as long as
        // the program.
        if (icon.scene)
            image.onTap(clicking(opening(icon.scene)));
        else
            image.onTap([this, &icon] { openLink(game, game.config.text(icon.addressSetting)); });
    }

    /// Gives the game network a moment to sign the player in before anything is played under the wrong
    /// account.
    /// True when the blocker is up.
    bool blockFirstEntry() {
        // The wait is needed only until the first run's flag is cleared, and only when neither a
        // "vk" nor a "gc_id" setting is stored.
        if (!memory_->firstRun || game.settings.integer("vk") != 0 || !game.settings.text("gc_id").empty())
            return false;
        constexpr Millis kBlocked = 3s;
        // This timer belongs to the game and clears the flag even if the menu is closed meanwhile.
        // The one below belongs to the screen. Reopening the menu within the three seconds
        // therefore puts the blocker up again.
        game.scheduler.after(game.lifetime, kBlocked, [memory = memory_] { memory->firstRun = false; });
        after(kBlocked, [this, &blocker = addBlocker(modal, 0.2)] {
            blocker.remove();
            // Shows the step that the constructor held back. The login follows only if gctype is
            // still 0 after the wait.
            shell.tour.show_tutorial_step(tourTarget_);
            if (game.state.gctype == 0)
                showLogin(shell, modal);
        });
        return true;
    }

    void countEntry() {
        Settings& settings = game.settings;
        // The first entry ever stores 0, so the count reaches 10 on the eleventh entry. After an
        // advert it restarts from 0, and the next one is due ten entries later.
        const std::int64_t entries =
            settings.has("entering_menu") ? settings.integer("entering_menu") + 1 : 0;
        // The banners are asked for an immediate one only while the count has not reached its
        // limit. When either condition holds, the count starts over.
        const bool advertDue =
            entries >= kEntriesBetweenAdverts || (shell.banners && shell.banners->immediateShowBanner() != 0);
        settings.setInteger("entering_menu", advertDue ? 0 : entries);
        if (advertDue && shell.banners)
            shell.banners->showBanner();
    }

    // Static, because it runs from a timer that can outlive the screen.
    static void requestAd(Game& game) {
        game.gateway.post(endpoint::kAdReport,
                          Form("requestAdBlock")
                              .add("adId", advertisingId(game.device.info(), game.config))
                              .add("ad_client_version", 3),
                          {}, Gateway::Encoding::Deflate);
    }

    std::shared_ptr<MenuMemory> memory_;
    const bool connected_;
    const std::vector<MenuEvent> events_;
    // This empty rectangle stays when no entry belongs to the active tour step.
    Rect tourTarget_{1, 1, 0, 0};
};

/// The menu with its login popup open, which in play it never is.
class LoginMenuScreen : public MenuScreen {
public:
    LoginMenuScreen(Shell& shell, std::shared_ptr<MenuMemory> memory) : MenuScreen(shell, std::move(memory)) {
        showLogin(shell, modal);
    }
};

} // namespace

void addMenuScenes(Shell& shell) {
    // Both scenes share one memory, so opening either continues the same first-run flag and letter
    // count.
    const auto memory = std::make_shared<MenuMemory>();
    shell.addScene<MenuScreen>("menu", memory);
    shell.addScene<LoginMenuScreen>("menu_login", memory);
}

} // namespace quimbrell
