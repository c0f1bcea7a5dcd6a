// The exhibitions themselves: one always runs, a week long, and each is judged by its votes once it ends.
#pragma once

#include "rules/prices.h"
#include "server/router.h"

namespace quimbrell::server {

enum class ShowKind { Weekly = 1, Monthly, Annual };

struct Show {
    std::int64_t id;
    ShowKind type;
    std::string name_ru, name_en;
    UnixTime date_start, date_end;
    int stamps_limit;
    Coins jackpot; ///< before the entries add to it; once judged, all of it
    bool processed;

    bool running(UnixTime now) const { return now >= date_start && now < date_end; }
};

/// One player's set of copies in one exhibition.
struct Entry {
    std::int64_t id;
    std::int64_t exhibition;
    AccountId user;
    std::string login, lang;
    std::string data; ///< the JSON text of its copies, as the screens read it
    std::int64_t votes;
    int place; ///< 0 until the show is judged
    Coins prize;
    bool redeemed, returned;
};

void addShows(Router& router);

/// It is never 0, and grows with every entry until the show is judged.
Coins jackpotOf(const World& world, const Show& show);

std::optional<Show> findShow(const World& world, std::int64_t id);
/// The one that runs now; settling has made sure there is one.
Show currentShow(const World& world);

std::optional<Entry> entryOf(const World& world, std::int64_t exhibition, AccountId user);
/// Best first: by votes, then the earlier entry.
std::vector<Entry> entriesOf(const World& world, std::int64_t exhibition, std::size_t most = SIZE_MAX);
std::int64_t entryCount(const World& world, std::int64_t exhibition);
/// Whose login holds the text, in any case of Latin or Cyrillic letters.
std::vector<Entry> entriesMatching(const World& world, std::int64_t exhibition, std::string_view text);

/// The last judged show in which the player still has a prize or copies to collect.
std::optional<std::int64_t> uncollectedShow(const World& world, AccountId user);

/// The entry's copies as identifiers, in entry order.
std::vector<std::string> copiesOf(const Entry& entry);

/// 1 to 5, the picture of the cup that a place earns; a participant's is the shield.
int cupOf(int place);

} // namespace quimbrell::server
