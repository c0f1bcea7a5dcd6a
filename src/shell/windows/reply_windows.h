// Listeners for three requests whose outcome is shown above whatever screen the player is on by then.
#pragma once

#include "shell/shell.h"

namespace quimbrell {

/// For `stampInvite` and `tellFriend`: adds the rewarded copy. Its window leads to the profile.
void inviteApproved(Shell& shell, const Reply& reply);

/// For `cheaterInvite`. Its window leads to the cheaters board.
void inviteApproved2(Shell& shell, const Reply& reply);

/// For `partnerStampRequest`: the copy itself comes with the next restore. Its window leads to the partner
/// contest.
void personalStampListener(Shell& shell, const Reply& reply);

} // namespace quimbrell
