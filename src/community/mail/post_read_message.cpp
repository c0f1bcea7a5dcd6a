// The reader: one letter, with the copies or the bonus that it brings.

#include "community/mail/mail.h"
#include "community/scenes.h"
#include "community/stationery.h"
#include "engine/display/scroll_view.h"
#include "shell/frame/screen.h"
#include "shell/stamps/stamp_view.h"
#include "shell/windows/window.h"

namespace quimbrell::community {
namespace {

constexpr Rect kLetterSheet{kSheetLeft, 110, kSheetWidth, 360};
constexpr Point kIconAt{70, 60};
constexpr double kSenderLeft = 126;
constexpr double kHeadHeight = 118;
constexpr double kTextWidth = 500;
constexpr double kGap = 28;
constexpr double kAttachedSide = 100;
constexpr double kRewardWidth = 300;
constexpr double kCopyGap = 20;
constexpr double kInactive = 0.3;

// Lays the copies out in one row centred on `center`. With two copies of side 100 the pitch is
// 120, so the first stands 60 to the left of the centre and the second 60 to the right; a single
// copy lands on the centre itself.
void addCopies(Game& game, Group& layer, const std::vector<std::string>& copies, Point center, double side) {
    const double pitch = side + kCopyGap;
    Point at = center - Point(pitch * (std::ssize(copies) - 1) / 2, 0);
    for (const std::string& uid : copies)
        addCopy(game, layer, uid, std::exchange(at, at + Point(pitch, 0)), {side, side}, kSmallPicture);
}

class ReaderScreen : public Screen {
public:
    // An id that matches no letter still gives a title and a footer, built from an empty `Letter`,
    // but no sheet and no call to `receive`. The sheet is drawn before `receive` runs, so its icon
    // shows the state that the letter had on arrival.
    explicit ReaderScreen(Shell& shell) : Screen(shell, {}), id_(params.bigInteger("id")) {
        Group& page = content.add<ScrollView>(pageFrame(footerTop())).content();
        addTitle(page, tr("postbox"), kPageTitle);
        const std::optional<Letter> found = game.letters.find(id_);
        const Letter letter = found.value_or(Letter());
        const std::vector<std::string> claimable = claimableCopies(game, letter);
        addButtons(letter, std::ssize(claimable));
        if (found) {
            addLetter(page, letter, claimable);
            receive(letter);
        }
    }

private:
    void addLetter(Group& page, const Letter& letter, const std::vector<std::string>& claimable) {
        constexpr double middle = kSheetWidth / 2;
        Sheet& sheet = page.add<Sheet>(kLetterSheet);
        sheet.addImage(stateIcon(letter), {72, 60}, kIconAt);
        addFlag(sheet, letter.origin, {24, 24}, {kSenderLeft + 14, 40});
        sheet.addText(game.purify_name(letter.user), serifBold(28).cutTo(430, 36), {kSenderLeft + 36, 40},
                      Anchor::Left);
        sheet.addDatePlate(formatLocal(letter.date, "%d.%m.%Y %H:%M:%S"), {kSenderLeft, 82}, 220);
        addRule(sheet, {middle, kHeadHeight}, kSheetTextWidth);

        // From here on `bottom` is the sheet's y at which the next part begins, one gap below the
        // end of the text.
        double bottom = kGap + addLongText(sheet, letter.text, serif(25).wrapped(kTextWidth),
                                           {middle - kTextWidth / 2, kHeadHeight + kGap});
        if (!claimable.empty()) {
            addRule(sheet, {middle, bottom}, kSheetTextWidth);
            sheet.addText(tr("attached_stamps"), serifBold(25), {middle, bottom + 34});
            addCopies(game, sheet, claimable, {middle, bottom + 118}, kAttachedSide);
            // The pictures are centred 118 below the old bottom and are 100 high, so they end at
            // 168; the gap follows.
            bottom += 168 + kGap;
        }
        // A short letter keeps the sheet's full 360; a longer one stretches it.
        sheet.setHeight(std::max(bottom, kLetterSheet.height));
    }

    void addButtons(const Letter& letter, std::int64_t claimable) {
        const std::string claimLabel =
            concat(tr("get_"), "\n", claimable, " ", game.translation_main.stampsWord(claimable));
        const auto [reply, erase, claim] =
            addFooter({tr("reply"), opening("post_new_message", {{"name", letter.user}})},
                      {tr("delete"), [this] { askToDelete(); }}, {claimLabel, [this] { claimCopies(); }});
        // Deleting waits until the attached copies are claimed. An outgoing letter can be deleted
        // only at status 1.
        if (claimable > 0 || (letter.type == Letter::Type::Outgoing && letter.status != 1))
            erase->setEnabled(false).setAlpha(kInactive);
        if (claimable == 0)
            claim->setEnabled(false).setAlpha(kInactive);
    }

    // Works on its own copy of the letter, so a changed status counts only once `update` stores
    // it. Only a letter that is not outgoing and still has status 0 is written, so opening it
    // again changes nothing here.
    void receive(Letter letter) {
        if (letter.type != Letter::Type::Outgoing && letter.status == 0) {
            letter.status = 1;
            game.letters.update(letter);
        }
        const bool daily = letter.attach_1 == kDailyBonus;
        // A zero payment ends the matter: no sound, no update of the bar and no reward window.
        // Only the daily bonus hands the window a tutorial step; other bonuses pass an empty task.
        if (const Coins paid = payBonus(game, letter)) {
            game.sounds.play(Sound::coins);
            updateBar();
            showCoinReward(shell, modal, paid, daily ? [this] { shell.tour.show_tutorial_step(); } : Task());
        }
    }

    // Takes the copies by id and shows what `getAttach` returned, not the list drawn earlier.
    // Either way the same scene is opened anew, which rebuilds the sheet and the buttons from the
    // stored letter.
    void claimCopies() {
        const std::vector<std::string> copies = getAttach(game, id_);
        if (copies.empty())
            return leaveFor(name, params);
        const bool single = copies.size() == 1;
        Window& window = modal.add<Window>(shell, single ? kTallWindow : kShortWindow);
        window.addLine(tr("you_got"), single ? -240 : -130, serifBold(28));
        // The width is shared out: one copy is 300 wide, two are 150 each, three are 100 each. The
        // gaps of `addCopies` come on top, so three take 340.
        addCopies(game, window, copies, {0, -25}, kRewardWidth / std::ssize(copies));
        window.addFootButton(tr("continue"), [this] { leaveFor(name, params); });
    }

    void askToDelete() {
        // Looks the letter up again when the player confirms, and marks it as deleted instead of
        // erasing the record. If it is no longer found, the screen is left all the same.
        const auto erase = [this] {
            if (auto letter = game.letters.find(id_)) {
                letter->type = Letter::Type::Deleted;
                game.letters.update(*letter);
            }
            leaveFor("post");
        };
        showQuestion(shell, modal, {{tr("forum_delete_confirm")}, tr("ok"), erase, tr("cancel")});
    }

    /// Takes this visit off the navigation stack, so that back does not return to it.
    void leaveFor(const std::string& scene, const Params& with = {}) {
        game.navigation.currentLocation.pop_back();
        open(scene, with);
    }

    const std::int64_t id_;
};

} // namespace

void addReaderScene(Shell& shell) {
    shell.addScene<ReaderScreen>("post_read_message");
}

} // namespace quimbrell::community
