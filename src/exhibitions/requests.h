// The exhibitions' requests. Those that move coins or copies book the change whatever screen is shown.
#pragma once

#include "exhibitions/model.h"

namespace quimbrell::exhibitions {

/// The entries list votes on the game's own gateway, the entry album on the family one.
enum class VoteGateway { Product, Family };

void getActualExhibition(Game& game, Guarded<std::optional<Exhibition>> show);
void getExhibitionParticipants(Game& game, std::int64_t exhibition, const std::string& query,
                               Guarded<std::optional<std::vector<EntryRecord>>> show);
/// The album keeps the reply's text for its other pages.
void getExhibitionAlbum(Game& game, std::int64_t exhibition, AccountId owner, Guarded<const Reply&> show);

struct Vote {
    bool up = true;
    std::int64_t exhibition = 0;
    AccountId owner = 0;
    std::int64_t index = 1;
    VoteGateway gateway = VoteGateway::Product;
};
void submitVote(Game& game, const Vote& vote, Guarded<std::optional<VoteOutcome>> show);

/// The slots in order; an entry holds one copy of each identifier.
struct EntryDraft {
    std::vector<std::string> uids;
    std::vector<std::int64_t> rowIds;
};

struct EntryOutcome {
    bool accepted = false;
    std::int64_t exhibition = 0;
};
/// On acceptance one copy of each entered row goes to the exhibition, before `show` runs.
void submitAlbum(Game& game, std::int64_t exhibition, const EntryDraft& draft,
                 Guarded<std::optional<EntryOutcome>> show);

struct Result {
    Coins jackpot = 0;
    std::vector<std::string> top;
    std::string participants;
    std::optional<int> place;
    std::string name;
    int glory_type = 0;
    bool redeem = false;
    bool returnable = false;
};
void getExhibitionResult(Game& game, std::int64_t exhibition, Guarded<std::optional<Result>> show);

struct Prize {
    Coins money = 0;
    int place = 0;
    int glory_type = 0;
};
/// Pays a prize whose award is signed, and asks for the trophies again.
void getPrize(Game& game, std::int64_t exhibition, Guarded<Prize> shown);
/// Moves the returned copies back into the collection, and then tells how many came.
void getStampsBack(Game& game, std::int64_t exhibition, Guarded<std::size_t> shown);

} // namespace quimbrell::exhibitions
