/*
 * Lays out a topic or a comment on a sheet of paper. The three public functions build on one
 * another's helpers: addHead makes the sheet with the date and the author, addTopicHead adds the
 * number of answers, and withBody writes the text and then fits the sheet's height to it. A list
 * row keeps the fixed height instead. The screen stacks the finished sheets by their bounds, so
 * the height has to be final when a function returns.
 */
#include "community/forum/post_sheet.h"

namespace quimbrell::community {
namespace {

constexpr double kHeadY = 30;
constexpr double kBodyTop = 54;
constexpr double kBottomPadding = 18;
constexpr double kCommentPlateWidth = 215;
constexpr double kAnswersRight = kSheetWidth - kSheetPadding;
constexpr double kAuthorRight = 440;
constexpr Size kDeleteIcon{42, 42};

constexpr TextStyle kTitle = serifBold(32).colored(kWineInk).aligned(Align::Left).wrapped(kSheetTextWidth);
constexpr TextStyle kBody = serifBold(23).colored(kWineInk).wrapped(kSheetTextWidth);

// `top` places the sheet in the layer; the other positions are measured from the sheet's own
// corner. The name gets the room between the date plate and `authorRight`, so a long one is cut
// before it reaches what stands at the right.
Sheet& addHead(Shell& shell, Group& layer, const Post& post, double top, double plateWidth,
               double authorRight) {
    Sheet& sheet = layer.add<Sheet>(Rect(kSheetLeft, top, kSheetWidth, kTopicRowHeight));
    sheet.addDatePlate(post.date, {kSheetPadding - 2, kHeadY}, plateWidth);
    const double left = kSheetPadding + plateWidth + 10;
    // The cleaned name is for display, and the mark is added after the cleaning. The letter is
    // addressed with the login as it came.
    sheet
        .addText(shell.game.purify_name(post.login) + (post.moderator ? "[MOD]" : ""),
                 serifBold(22).colored(kRedInk).cutTo(authorRight - left, 30), {left, kHeadY}, Anchor::Left)
        .onTap([&shell, login = post.login] {
            shell.game.sounds.play(Sound::click);
            shell.scenes.open("post_new_message", {{"name", login}});
        });
    return sheet;
}

Sheet& addTopicHead(Shell& shell, Group& layer, const Topic& topic, double top) {
    Sheet& sheet = addHead(shell, layer, topic, top, kDatePlate.width, kAuthorRight);
    const Text& count = sheet.addText(topic.comment_count, serifBold(22).colored(kWineInk).cutTo(54, 30),
                                      {kAnswersRight, kHeadY}, Anchor::Right);
    // Placed from the measured count, so a wider number pushes the word to the left: a count that
    // starts at 600 puts the word's right edge at 597.
    sheet.addText(shell.game.translation_main["forum_answers"] + ":", serifBold(19).colored({128, 120, 108}),
                  {count.bounds().left - 3, kHeadY + 1}, Anchor::Right);
    return sheet;
}

Sheet& withBody(Sheet& sheet, const Post& post, double top) {
    // addLongText gives the lower edge of what it wrote. Text that ends at 300 makes a sheet 318
    // high, in place of the 150 that addHead gave it.
    sheet.setHeight(addLongText(sheet, post.description, kBody, {kSheetPadding, top}) + kBottomPadding);
    return sheet;
}

} // namespace

Sheet& addTopicRow(Shell& shell, Group& layer, const Topic& topic) {
    // 150 - 54 - 8 leaves 88 for the title, which is centred at 54 + 44 = 98 and cut if it needs
    // more.
    constexpr double room = kTopicRowHeight - kBodyTop - 8;
    Sheet& sheet = addTopicHead(shell, layer, topic, 0);
    sheet.addText(topic.header, kTitle.cutTo(kSheetTextWidth, room), {kSheetPadding, kBodyTop + room / 2},
                  Anchor::Left);
    return sheet;
}

Sheet& addTopicBlock(Shell& shell, Group& layer, const Topic& topic, double top) {
    Sheet& sheet = addTopicHead(shell, layer, topic, top);
    return withBody(sheet, topic, addLongText(sheet, topic.header, kTitle, {kSheetPadding, kBodyTop}) + 6);
}

Sheet& addCommentBlock(Shell& shell, Group& layer, const Post& comment, double top,
                       std::function<void(Button&)> erase) {
    const Point iconAt{kSheetWidth - kHeadY, kHeadY};
    Sheet& sheet = addHead(shell, layer, comment, top, kCommentPlateWidth, iconAt.x - kDeleteIcon.width);
    if (comment.removable) {
        // The action needs the very button that it is given to, which does not exist until add
        // returns. The shared pointer is filled right after that and read at a tap.
        const auto icon = std::make_shared<Button*>();
        *icon = &sheet.add<Button>(shell, ButtonLook{"images/del", kDeleteIcon}, "", iconAt,
                                   [icon, erase = std::move(erase)] { erase(**icon); });
        (*icon)->silent();
    }
    return withBody(sheet, comment, kBodyTop + 4);
}

} // namespace quimbrell::community
