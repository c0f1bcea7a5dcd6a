// The five share buttons of a stamp's card, and the windows that lead through each way of sharing.
#pragma once

#include "collection/sharing/sharing.h"
#include "shell/controls/panel.h"

namespace quimbrell::collection {

struct ShareSource {
    /// The card as it stands, with the wish that has been written on it.
    std::function<CardOrder()> card;
    /// Called when a share has used up a copy while the row is still there.
    Node::Task shared;
};

class ShareRow : public Panel {
public:
    /// The list of friends goes on top of `page`, and windows into `modal`.
    ShareRow(Shell& shell, ShareSource source, Group& page, Group& modal)
        : Panel(shell), source_(std::move(source)), page_(page), modal_(modal) {}

    void layOut(Point middle, bool asColumn, bool enabled);

private:
    void askToSave();
    void askForAddress();
    void signIn();
    void listFriends(const VkSession& vk);
    void askToPost(const VkSession& vk, const VkFriend& person);

    ShareSource source_;
    Group& page_;
    Group& modal_;
};

} // namespace quimbrell::collection
