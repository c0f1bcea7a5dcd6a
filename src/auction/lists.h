// The requests that only look at the auction house. A list is nothing when its reply was not a list.
#pragma once

#include "auction/lots.h"
#include "core/game.h"

namespace quimbrell::auction {

using Groups = std::optional<std::vector<LotGroup>>;
using Lots = std::optional<std::vector<Lot>>;

/// One page of the showroom.
struct GroupQuery {
    /// A stamp type or 0 for all; in a rare-filter list, the filter's segment.
    int type = 0;
    bool rareFilter = false;
    std::optional<int> seriesID;
    int page = 0;
};

enum class KindFilter { All, Auction, BuyNow };

void getAllLots(Game& game, const GroupQuery& query, Guarded<Groups> show);
void getAllStampLots(Game& game, const Variant& variant, KindFilter kind, Guarded<Lots> show);
/// The lots of every variant of a stamp, one for each identifier.
void getAllStampLots(Game& game, int stamp, Guarded<Lots> show);
void getMyLots(Game& game, Guarded<Lots> show);
/// Each of these counts as an auction lot.
void getMyBids(Game& game, Guarded<Lots> show);
/// How many lots the player has running.
void getLotsCount(Game& game, Guarded<std::optional<std::int64_t>> show);

} // namespace quimbrell::auction
