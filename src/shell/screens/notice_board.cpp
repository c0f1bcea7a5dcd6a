/*
 * Draws the event feed as a scrolling column on a paper board and lets the player dismiss one
 * event or all of them. The constructor stacks the rows by passing each the height at which the
 * previous one ended. Taps do not edit the rows in place: they change the game's events and reopen
 * the menu scene.
 */
#include "shell/screens/notice_board.h"

#include "engine/display/scroll_view.h"
#include "shell/screens/menu_entries.h"

namespace quimbrell {
namespace {

/// The board's picture, and where its title and its paper lie in it.
constexpr Size kBoard{410, 560};
constexpr double kTitleY = 27;
constexpr Rect kPaper{24, 78, 362, 448};

constexpr std::size_t kMostRows = 20;
constexpr Size kHeader{350, 37};
constexpr Size kDismissZone{70, 70};
constexpr TextStyle kHeaderText = serifBold(25).colored(kWhite).within(280);
constexpr TextStyle kEventText = serifBold(25).aligned(Align::Left).wrapped(330).cutTo(330, 400);
constexpr double kRowGap = 30;

} // namespace

NoticeBoard::NoticeBoard(Shell& shell, Rect frame, const std::vector<MenuEvent>& events) : Panel(shell) {
    // Only vertical measures follow the frame. For a frame 700 high the factor is 1.25, which puts
    // the title at 33.75 and the paper's top at 97.5; the paper keeps its left edge and width.
    const double stretch = frame.height / kBoard.height;
    setPosition(frame.point(Anchor::TopLeft));
    addImage("images/notice-board", frame.size(), {}, Anchor::TopLeft);
    addText(tr("events"), serifBold(25).embossed().within(170), {frame.width / 2, kTitleY * stretch});

    Group& feed =
        add<ScrollView>(Rect(kPaper.left, kPaper.top * stretch, kPaper.width, kPaper.height * stretch))
            .content();
    double y = 8;
    // Events after the twentieth get no row, though the clear control dismisses them too.
    for (std::size_t i = 0; i < std::min(events.size(), kMostRows); ++i)
        y = addRow(feed, events[i], {kPaper.width / 2, y});
    addClearControl({frame.width - 20, frame.height + 28});
}

double NoticeBoard::addRow(Group& feed, const MenuEvent& event, Point top) {
    const Rect header = feed.addImage("images/notice-header-bg", kHeader, top, Anchor::Top).bounds();
    // The header borrows its caption from the menu entry of the same group. A group without an
    // entry keeps a blank header, and its text is still shown.
    const auto* const entry = std::ranges::find(kMenuEntries, event.group, &MenuEntry::group);
    if (entry != std::end(kMenuEntries))
        feed.addText(tr(entry->labelKey), kHeaderText, header.point(Anchor::Left) + Point(10, -1),
                     Anchor::Left);
    const Text& text =
        feed.addText(event.text, kEventText, header.point(Anchor::Bottom) + Point(0, 6), Anchor::Top);
    // The event is captured by value, because the tap comes long after the constructor's list may
    // be gone.
    feed.addZone(Rect::around(header.point(Anchor::Right) - Point(25, 0), kDismissZone)).onTap([this, event] {
        game.events.dismiss(event);
        shell.scenes.open("menu");
    });

    // Drawing the row is what unlocks the achievement. Both the fixed Russian text and the current
    // translation count, so a Russian text is recognised under another interface language too.
    if (event.group == kAuctionWon.group &&
        (event.text == kAuctionWon.russian || event.text == tr(kAuctionWon.key)))
        game.achievements.unlock("auctionWon");
    // The text wraps, so a row's height is known only once the text has been laid out.
    return text.bounds().bottom() + kRowGap;
}

void NoticeBoard::addClearControl(Point at) {
    Group& control = addGroup(at);
    const Text& label = control.addText(tr("clear"), serifBold(22), {}, Anchor::Right);
    // The icon is placed from the label's measured left edge, so a longer translation pushes it
    // further left instead of overlapping it.
    control.addImage("images/trash", {36, 36}, label.bounds().point(Anchor::Left) - Point(4, 0),
                     Anchor::Right);
    control.onTap([this] {
        game.events.dismissAll();
        shell.scenes.open("menu");
    });
}

} // namespace quimbrell
