// The two windows in which a player names a friend. The server's answer is shown over whatever screen is
// open.
#pragma once

#include "shell/shell.h"

namespace quimbrell::community {

void showInviteWindow(Shell& shell, Group& layer);

/// Also leads to the maker's pages on three social networks.
void showTellFriendWindow(Shell& shell, Group& layer);

} // namespace quimbrell::community
