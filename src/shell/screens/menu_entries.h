// The sections that the main menu leads to.
#pragma once

#include "rules/feed_events.h"

namespace quimbrell {

struct MenuEntry {
    enum class Server {
        Unneeded,
        Tested,  ///< opens only when the server answers a ping
        Required ///< the same, and inert without a connection
    };

    EventGroup group;
    std::string_view labelKey;
    const char* scene;
    const char* icon; ///< null for an entry that is never shown
    Server server;
    bool closedByTaxBan;
    std::array<int, 3> tourSteps;
};

// clang-format off
constexpr MenuEntry kMenuEntries[] = {
    {EventGroup::Collection,  "collection",    "sections_album",   "collection", MenuEntry::Server::Unneeded, false, {9}},
    {EventGroup::Post,        "post",          "post",             "post",       MenuEntry::Server::Tested,   false, {2}},
    {EventGroup::Shop,        "shop",          "shop",             "shop",       MenuEntry::Server::Unneeded, true,  {5}},
    {EventGroup::Auction,     "auction_title", "auction_showroom", "auction",    MenuEntry::Server::Tested,   true,  {12}},
    {EventGroup::ShareMarket, "stock_market",  "stock_market",     nullptr,      MenuEntry::Server::Tested,   false, {}},
    {EventGroup::PostOffice,  "postamt",       "postamt",          "postamt",    MenuEntry::Server::Tested,   false, {}},
    {EventGroup::Games,       "games",         "choose_game",      "games",      MenuEntry::Server::Unneeded, false, {18, 21, 24}},
    {EventGroup::Lottery,     "lottery_title", "lottery",          "lottery",    MenuEntry::Server::Required, false, {}},
    {EventGroup::Forum,       "forum",         "forum",            "forum",      MenuEntry::Server::Required, false, {}},
};
// clang-format on

} // namespace quimbrell
