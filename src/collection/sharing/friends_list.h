// The player's VK friends, in two columns over the whole screen, to choose whose wall gets the card.
#pragma once

#include "collection/sharing/sharing.h"
#include "shell/controls/panel.h"

namespace quimbrell::collection {

class FriendsList : public Panel {
public:
    using Listener = std::function<void(const VkFriend&)>;

    FriendsList(Shell& shell, std::vector<VkFriend> friends, Listener chosen);

private:
    void addBlock(Group& block, const VkFriend& person);
    void addAvatar(Group& block, const VkFriend& person);

    const std::vector<VkFriend> friends_;
    Listener chosen_;
};

} // namespace quimbrell::collection
