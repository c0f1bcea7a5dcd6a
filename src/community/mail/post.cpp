// The mailbox: the letters of one folder, newest first.

#include "community/excerpts.h"
#include "community/mail/mail.h"
#include "community/scenes.h"
#include "community/stationery.h"
#include "shell/controls/list_view.h"
#include "shell/controls/switch_widget.h"
#include "shell/frame/screen.h"
#include "shell/windows/window.h"

namespace quimbrell::community {
namespace {

// In screen coordinates, for the tutorial to point at; load_messages takes the status bar off to
// place the same row in the list.
constexpr Rect kFirstRow = Rect::between({70, 236}, {700, 350});
constexpr double kRowHeight = 110;
// The row is 110 high: 7 free above the sheet and 3 below it.
constexpr Rect kRowSheet{kSheetLeft, 7, kSheetWidth, 100};
constexpr Size kIcon{72, 60};
constexpr double kTextLeft = 108;
constexpr double kNameY = 31;
constexpr double kPreviewY = 72;
constexpr double kDateLeft = 466;
constexpr std::size_t kPreviewLength = 36;

// Lists letters that the game already holds, so nothing is asked of the server here. Refreshing
// and clearing out both open the scene again, which reads the letters anew.
class MailboxScreen : public Screen {
public:
    // Opening the scene from itself adds no second entry to the history, because of UnlessOnTop.
    explicit MailboxScreen(Shell& shell)
        : Screen(shell, {.stack = StackRule::UnlessOnTop}),
          list_(content.add<ListView>(pageFrame(footerTop()))) {
        addTitle(list_.content(), tr("post"), kPageTitle);
        // The labels must keep the order of Folder, whose values start at 1, since the chosen
        // number is cast straight to it. The clamp keeps a parameter such as 7 within those
        // values.
        newSwitcher(
            {tr("inbox"), tr("outbox"), tr("all")}, list_.content().addGroup(kPageSwitch),
            [this](int folder) { load_messages(static_cast<Folder>(folder)); },
            std::clamp(params.integer("folder", 1), 1, 3));
        addFooter({tr("write"), opening("post_new_message")},
                  {tr("delete_readed"), [this] { askToClearOut(); }}, {tr("refresh"), opening("post")});
        shell.tour.show_tutorial_step(kFirstRow);
    }

private:
    void load_messages(Folder folder) {
        const std::vector<Letter> letters = lettersIn(game.letters, folder);
        // The rows draw from their own copy of the letters, so a later change to the game's
        // letters shows only after another load.
        list_.setRows({letters.size(), kRowHeight, kFirstRow.top - StatusBar::kHeight, kRowHeight},
                      [this, letters](Group& row, std::size_t index) { addRow(row, letters[index]); });
    }

    void addRow(Group& row, const Letter& letter) {
        Sheet& sheet = row.add<Sheet>(kRowSheet);
        // The picture with a stamp comes before direction and read state: a read letter that still
        // holds something shows it too.
        sheet.addImage(holdsSomething(letter) ? "images/pochta-incom-with-stamp" : stateIcon(letter), kIcon,
                       {kTextLeft / 2, kRowSheet.height / 2});
        addFlag(sheet, letter.origin, {24, 24}, {kTextLeft + 14, kNameY});
        // The name starts at 144 and may be 466 - 108 - 48 = 310 wide, so it ends by 454, 12 short
        // of the date plate.
        sheet.addText(game.purify_name(letter.user), serifBold(25).cutTo(kDateLeft - kTextLeft - 48, 32),
                      {kTextLeft + 36, kNameY}, Anchor::Left);
        sheet.addDatePlate(formatLocal(letter.date, "%d.%m.%Y"), {kDateLeft, kNameY});
        // Only a received letter can be unread; a sent one with status 0 keeps the plain type.
        const bool unread = letter.type == Letter::Type::Incoming && letter.status == 0;
        sheet.addText(preview(letter.text, kPreviewLength),
                      (unread ? serifBold(22) : serif(22)).cutTo(kSheetWidth - kTextLeft - 16),
                      {kTextLeft, kPreviewY}, Anchor::Left);
        sheet.onTap(clicking(opening("post_read_message", {{"id", letter.id}})));
    }

    void askToClearOut() {
        const auto clearOut = [this] {
            // Clears out both directions, whichever folder is on show. The screen then opens
            // without a folder parameter, so it returns to the inbox.
            delete_readed(game.letters);
            open("post");
        };
        showQuestion(shell, modal, {{tr("forum_delete_confirm")}, tr("ok"), clearOut, tr("cancel")});
    }

    ListView& list_;
};

} // namespace

void addMailboxScene(Shell& shell) {
    shell.addScene<MailboxScreen>("post");
}

} // namespace quimbrell::community
