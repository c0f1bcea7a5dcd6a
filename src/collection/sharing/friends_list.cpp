/*
 * Fills the screen with a list of friends and reports the one tapped to chosen_. Rows are built by
 * a callback from their index, two friends to a row, with avatars taken from the temporary folder
 * or downloaded into it. The blocks refer to elements of friends_, so that list must stay
 * unchanged as long as they live.
 */
#include "collection/sharing/friends_list.h"

#include "shell/controls/list_view.h"
#include "shell/frame/bar.h"

namespace quimbrell::collection {
namespace {

constexpr std::size_t kColumns = 2;
constexpr double kColumnOffset = 160;
constexpr double kRowHeight = 100;
constexpr double kRowsTop = 100;

constexpr Size kBlock{300, 88};
constexpr Rect kAvatar = Rect::around({-104, -1}, {56, 56});
constexpr double kNameLeft = -62;
constexpr TextStyle kName = serifBold(22).cutTo(196);

} // namespace

FriendsList::FriendsList(Shell& shell, std::vector<VkFriend> friends, Listener chosen)
    : Panel(shell), friends_(std::move(friends)), chosen_(std::move(chosen)) {
    addImage("images/bg", {kScreenWidth, std::max(1365.0, area().height)}, {}, Anchor::TopLeft)
        .swallowTouches();

    ListView& list = add<ListView>(Rect::between({0, StatusBar::kHeight}, area().point(Anchor::BottomRight)));
    // The list begins below the status bar, whose height comes off to put the title at 100 on the
    // screen.
    addTitle(list.content(), tr("your_friends"), {kCenterX, 100 - StatusBar::kHeight});
    // Rounds up: 5 friends take 3 rows, the last with one block. The 1 is kColumns - 1 and has to
    // change with it.
    const std::size_t rows = (friends_.size() + 1) / kColumns;
    list.setRows({rows, kRowHeight, kRowsTop, kRowHeight / 4}, [this](Group& row, std::size_t index) {
        for (std::size_t column = 0; column < kColumns; ++column)
            if (const std::size_t person = index * kColumns + column; person < friends_.size())
                addBlock(
                    row.addGroup({kCenterX + (column == 0 ? -kColumnOffset : kColumnOffset), kRowHeight / 2}),
                    friends_[person]);
    });
}

void FriendsList::addBlock(Group& block, const VkFriend& person) {
    block.addImage("images/friend-block", kBlock);
    block.addText(person.first_name, kName, {kNameLeft, -16}, Anchor::Left);
    block.addText(person.last_name, kName, {kNameLeft, 12}, Anchor::Left);
    addAvatar(block, person);
    block.onTap([this, &person] { chosen_(person); });
}

void FriendsList::addAvatar(Group& block, const VkFriend& person) {
    Image& avatar = block.addImage("images/profile-person", kAvatar.size(), kAvatar.center());
    const std::filesystem::path file = game.folders.temporary() / concat(person.id, ".jpg");
    if (stage().hasPicture(file))
        return avatar.setPicture(file);

    // The download may end after the avatar is gone, and the callback holds only a reference to
    // it; whileHere ties the two together.
    const Guarded<bool> show = avatar.whileHere([&avatar, file](bool saved) {
        if (saved)
            avatar.setPicture(file);
    });
    game.downloads.fetch({.url = person.photo_50}, file, show);
}

} // namespace quimbrell::collection
