// The share market's requests: the list, and a trade of one share either way. No display here.
#pragma once

#include "core/game.h"

namespace quimbrell::shops {

struct Share {
    int position; ///< its key in the list, from 1
    int stamp;    ///< the catalogue stamp that stands for it
    Coins price;
    std::string change; ///< as received
    bool risen;         ///< the change is 0 or more
    std::int64_t qty;   ///< left for sale
};

using Shares = std::optional<std::vector<Share>>;

void getAllShares(Game& game, Guarded<Shares> show);

/// The copy that a held share is.
inline std::string shareUid(int stamp) {
    return plainUid(stamp);
}

/// The line under a share's name, such as "Осталось 5 акций" or "Left: 1 share", in the reader's grammar.
std::string sharesLeft(const Texts& texts, std::int64_t qty);

/// Only a plain copy in the collection can be sold as a share, since only such a copy is taken back.
bool canSell(const Game& game, const Share& share);

/// The key of the message that ends a trade.
using TradeDone = Guarded<std::string>;

enum class TradeStart { Sent, Lacking };

/// The price is held against the balance while the purchase is in flight.
TradeStart buyShare(Game& game, const Share& share, TradeDone done);
/// The copy is kept back while the sale is in flight, and leaves only when the server has paid for it.
TradeStart sellShare(Game& game, const Share& share, TradeDone done);

} // namespace quimbrell::shops
