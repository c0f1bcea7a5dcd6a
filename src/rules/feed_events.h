// The menu's event groups, and the events that the server announces.
#pragma once

#include <array>
#include <string_view>

namespace quimbrell {

/// The number of the menu entry that an event belongs to.
enum class EventGroup { Collection = 1, Post, Shop, Auction, ShareMarket, PostOffice, Games, Lottery, Forum };

/// The server sends the Russian text; a game in another language shows the text under `key`.
struct FeedEvent {
    EventGroup group;
    std::string_view russian;
    std::string_view key;
};

constexpr FeedEvent kLotSold{EventGroup::Auction, "Ваш лот продан", "event_stamp_sold"};
constexpr FeedEvent kOutbid{EventGroup::Auction, "Ваша ставка перебита", "event_outbid"};
constexpr FeedEvent kAuctionWon{EventGroup::Auction, "Вы выиграли торги", "event_auction_won"};
constexpr FeedEvent kLotteryStarted{EventGroup::Lottery, "Розыгрыш начался", "event_lottery_started"};
constexpr FeedEvent kLotteryEnded{EventGroup::Lottery, "Розыгрыш закончился", "event_lottery_ended"};
constexpr FeedEvent kFreshNews{EventGroup::Forum, "Появилась свежая новость", "event_news"};
constexpr FeedEvent kRareStampsOnSale{EventGroup::PostOffice, "В продажу поступили редкие марки",
                                      "event_rare_stamps_sale"};

inline constexpr std::array kFeedEvents = {kLotSold,      kOutbid,    kAuctionWon,      kLotteryStarted,
                                           kLotteryEnded, kFreshNews, kRareStampsOnSale};

} // namespace quimbrell
