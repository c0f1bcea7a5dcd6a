// The older way to draw a copy: four formats in a metal frame, without shadow, mythical sheen or number.
#pragma once

#include "shell/stamps/stamp_view.h"

namespace quimbrell::show_post_mark_old {

/// Null, with nothing drawn, when the identifier is malformed or names no catalogue stamp.
StampView* showPostMark(Game& game, Group& layer, const std::string& uid, bool small = false);

} // namespace quimbrell::show_post_mark_old
