// A topic or a comment on its sheet. A tap on the author's name starts a letter to them.
#pragma once

#include "community/forum/board.h"
#include "community/stationery.h"
#include "shell/controls/button.h"

namespace quimbrell::community {

constexpr double kTopicRowHeight = 150;

/// The title only, for the list.
Sheet& addTopicRow(Shell& shell, Group& layer, const Topic& topic);

// These two are as tall as their text needs.
Sheet& addTopicBlock(Shell& shell, Group& layer, const Topic& topic, double top);
/// `erase` is the action of the delete icon, which only a removable comment has; it is handed the icon.
Sheet& addCommentBlock(Shell& shell, Group& layer, const Post& comment, double top,
                       std::function<void(Button&)> erase);

} // namespace quimbrell::community
