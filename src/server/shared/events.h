// The feed of events that the menu's notice board shows.
#pragma once

#include "rules/feed_events.h"
#include "server/world.h"

namespace quimbrell::server {

class Router;

void addEvents(Router& router);

/// The event waits for its player, however long they stay away.
void announce(World& world, AccountId account, const FeedEvent& event);

/// Everybody who plays within the next three days sees the event.
void announceToAll(World& world, const FeedEvent& event);

} // namespace quimbrell::server
