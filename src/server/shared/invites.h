// Who has named whom as an invited friend. The profile records it, and the partner contest ranks by it.
#pragma once

#include "server/world.h"

namespace quimbrell::server {

class Router;

enum class InviteKind { Invite = 1, Repost };

struct InviteTally {
    AccountId account;
    std::int64_t invites;
    std::int64_t reposts;
};

void addInvites(Router& router);

/// False, with nothing counted, when a player names themselves, or a friend they have named in this way
/// before.
bool recordInvite(World& world, InviteKind kind, AccountId inviter, AccountId invited);

/// Everybody with something counted from `start` up to, but not including, `end`. Most invites come first,
/// then most reposts, then whoever got there earlier.
std::vector<InviteTally> inviteTallies(const World& world, UnixTime start, UnixTime end);

} // namespace quimbrell::server
