/*
 * Runs one exhibition a week and answers questions about the shows and their entries. The settling
 * step first judges every show whose end has passed, then opens one for the current week if there
 * is none. Judging turns the order of votes into places and prizes, passes the votes on to the
 * rating tables and fixes the jackpot, which until then is computed from the number of entries. A
 * place above zero marks an entry as judged, and the search for uncollected shows relies on that.
 */
#include "server/exhibitions/shows.h"

#include "rules/exhibition_terms.h"
#include "server/exhibitions/ratings.h"

#include <array>

namespace quimbrell::server {
namespace {

// The jackpot grows with each entry. A show's row is kept for good, so results can be read late.
constexpr const char* kTables = R"(
    CREATE TABLE IF NOT EXISTS exhibitions (
        id INTEGER PRIMARY KEY,
        type INTEGER NOT NULL,
        name_ru TEXT NOT NULL,
        name_en TEXT NOT NULL,
        date_start INTEGER NOT NULL,
        date_end INTEGER NOT NULL,
        stamps_limit INTEGER NOT NULL,
        jackpot INTEGER NOT NULL,
        processed INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX IF NOT EXISTS exhibitions_open ON exhibitions (date_end) WHERE NOT processed;
    CREATE TABLE IF NOT EXISTS exhibition_entries (
        id INTEGER PRIMARY KEY,
        exhibition INTEGER NOT NULL,
        user INTEGER NOT NULL,
        data TEXT NOT NULL,
        votes INTEGER NOT NULL DEFAULT 0,
        place INTEGER NOT NULL DEFAULT 0,
        prize INTEGER NOT NULL DEFAULT 0,
        redeemed INTEGER NOT NULL DEFAULT 0,
        returned INTEGER NOT NULL DEFAULT 0,
        UNIQUE (exhibition, user));
    CREATE INDEX IF NOT EXISTS entries_by_votes ON exhibition_entries (exhibition, votes DESC, id);
    CREATE INDEX IF NOT EXISTS entries_uncollected ON exhibition_entries (user)
        WHERE place > 0 AND (NOT returned OR (prize > 0 AND NOT redeemed));
)";

// What a kind of show starts with: its jackpot before any entry, and the limit on stamps that is
// copied into the show's row.
struct Terms {
    Coins baseJackpot;
    int stampsLimit;
};

/// A weekly entry is small enough for a newcomer's collection.
constexpr std::array<Terms, 3> kTerms = {Terms{1000, 6}, {5000, 9}, {25'000, 12}};
constexpr Coins kJackpotPerEntry = 100;

// January is at index 0, so a month number must be lowered by one first.
constexpr std::array<const char*, 12> kMonthsRu = {"Январь",   "Февраль", "Март",   "Апрель",
                                                   "Май",      "Июнь",    "Июль",   "Август",
                                                   "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};
constexpr std::array<const char*, 12> kMonthsEn = {"January",   "February", "March",    "April",
                                                   "May",       "June",     "July",     "August",
                                                   "September", "October",  "November", "December"};

/// Latin and Cyrillic capitals in UTF-8 become small letters; everything else stays as it is.
std::string foldedCase(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        // Zero at the end of the text, so a lone lead byte there fails the range test and is
        // copied unchanged.
        const auto next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
        if (byte >= 'A' && byte <= 'Z') {
            folded += static_cast<char>(byte + ('a' - 'A'));
        } else if (byte == 0xD0 && next >= 0x80 && next <= 0xAF) {
            // А-П (U+0410-041F) stay in this block; Ѐ-Џ (U+0400-040F) and Р-Я (U+0420-042F) move to the next.
            folded += next >= 0x90 && next <= 0x9F ? '\xD0' : '\xD1';
            // The second byte moves by a different step in each range: Ё (D0 81) becomes D1 91, А
            // (D0 90) becomes D0 B0, and Я (D0 AF) becomes D1 8F.
            folded += static_cast<char>(next <= 0x8F   ? next + 0x10
                                        : next <= 0x9F ? next + 0x20
                                                       : next - 0x20);
            // The second byte is already used, and without this step it would be copied again as a
            // stray byte.
            ++at;
        } else {
            folded += static_cast<char>(byte);
        }
    }
    return folded;
}

// Kinds count from 1 and the array from 0. A new kind needs its own entry in kTerms, or this reads
// past the end.
const Terms& termsOf(ShowKind kind) {
    return kTerms[static_cast<int>(kind) - 1];
}

/// The week in which a month ends closes the month, and the one in which a year ends closes the year.
Show plannedShow(UnixTime start) {
    // The end belongs to the next show, so the calendar is compared at both ends. A start on 25
    // January ends on 1 February and makes a monthly show, while a start on 24 January ends on the
    // 31st and stays weekly.
    const UnixTime end = start + kWeek;
    const auto year = formatUtc(start, "%Y");
    const bool newYear = year != formatUtc(end, "%Y");
    const bool newMonth = formatUtc(start, "%m") != formatUtc(end, "%m");
    // The year is tested first, because a turn of the year is also a turn of the month.
    const ShowKind kind = newYear ? ShowKind::Annual : newMonth ? ShowKind::Monthly : ShowKind::Weekly;
    const int month = std::stoi(formatUtc(start, "%m")) - 1;
    // The id is only a filler: the insert leaves it out and the database assigns one. The month
    // and year in the name are those of the start.
    Show show{.id = 0,
              .type = kind,
              .date_start = start,
              .date_end = end,
              .stamps_limit = termsOf(kind).stampsLimit,
              .jackpot = termsOf(kind).baseJackpot,
              .processed = false};
    switch (kind) {
    case ShowKind::Annual:
        show.name_ru = concat("Итоги ", year, " года");
        show.name_en = concat("The best of ", year);
        break;
    case ShowKind::Monthly:
        show.name_ru = concat(kMonthsRu[month], " ", year);
        show.name_en = concat(kMonthsEn[month], " ", year);
        break;
    case ShowKind::Weekly:
        show.name_ru = concat("Неделя с ", formatUtc(start, "%d.%m.%Y"));
        show.name_en = concat("The week of ", formatUtc(start, "%d.%m.%Y"));
        break;
    }
    return show;
}

// Read by position into Show. The space at the end keeps the clause that callers append apart from
// the table name.
constexpr std::string_view kSelectShow =
    "SELECT id, type, name_ru, name_en, date_start, date_end, stamps_limit, "
    "jackpot, processed FROM exhibitions ";
// The join leaves out entries whose account is gone, so they take no place. entryCount does not
// join, so they still count towards the jackpot.
constexpr std::string_view kSelectEntry =
    "SELECT e.id, e.exhibition, e.user, a.login, a.lang, e.data, e.votes, e.place, e.prize, e.redeemed, "
    "e.returned FROM exhibition_entries e JOIN accounts a ON a.id = e.user ";

/// The jackpot is fixed as it stands, and each entry gets its place and prize.
void judge(World& world, const Show& show) {
    // Taken while the show is still open, so it includes the share of each entry.
    const Coins jackpot = jackpotOf(world, show);
    int place = 0;
    // Entries come with most votes first and the earlier entry first among equals, so equal votes
    // still get different places.
    for (const Entry& entry : entriesOf(world, show.id)) {
        ++place;
        world.db.run("UPDATE exhibition_entries SET place = ?, prize = ? WHERE id = ?", place,
                     prizeOf(place, jackpot), entry.id);
        countExhibitionVotes(world, entry.user, entry.votes);
    }
    // The flag and the final jackpot are set together: jackpotOf adds the entries' share to any
    // show not yet processed, and would count it twice on a sum already fixed. The flag also keeps
    // the show from being judged again and its votes from being added twice.
    world.db.run("UPDATE exhibitions SET processed = 1, jackpot = ? WHERE id = ?", jackpot, show.id);
}

void settleShows(World& world) {
    // After a long pause several shows may be due, and they are judged from the oldest on.
    for (const Show& show : world.db.all<Show>(
             concat(kSelectShow, "WHERE NOT processed AND date_end <= ? ORDER BY date_end"), world.now))
        judge(world, show);
    const UnixTime start = weekStart(world.now);
    // The check on the start makes repeated runs within a week harmless. Weeks that passed without
    // a run get no show afterwards.
    if (world.db.number("SELECT count(*) FROM exhibitions WHERE date_start = ?", start) == 0) {
        const Show show = plannedShow(start);
        world.db.run(
            "INSERT INTO exhibitions (type, name_ru, name_en, date_start, date_end, stamps_limit, jackpot) "
            "VALUES (?, ?, ?, ?, ?, ?, ?)",
            show.type, show.name_ru, show.name_en, show.date_start, show.date_end, show.stamps_limit,
            show.jackpot);
    }
}

} // namespace

void addShows(Router& router) {
    router.tables(kTables);
    router.settle(settleShows);
}

// An open weekly show with a base of 1000 and 12 entries gives 1000 + 100 * 12 = 2200. Once
// judged, the stored 2200 is returned as it is.
Coins jackpotOf(const World& world, const Show& show) {
    return show.processed ? show.jackpot : show.jackpot + kJackpotPerEntry * entryCount(world, show.id);
}

std::optional<Show> findShow(const World& world, std::int64_t id) {
    return world.db.one<Show>(concat(kSelectShow, "WHERE id = ?"), id);
}

// Throws when no show covers the present moment, so settleShows must have run in the current week.
// At the exact end of a show the next one is already current.
Show currentShow(const World& world) {
    return world.db
        .one<Show>(concat(kSelectShow, "WHERE date_start <= ? AND date_end > ? ORDER BY id DESC"), world.now,
                   world.now)
        .value();
}

std::optional<Entry> entryOf(const World& world, std::int64_t exhibition, AccountId user) {
    return world.db.one<Entry>(concat(kSelectEntry, "WHERE e.exhibition = ? AND e.user = ?"), exhibition,
                               user);
}

// The limit is bound as a signed number. Without the cap, the largest size_t would turn into -1 in
// the cast.
std::vector<Entry> entriesOf(const World& world, std::int64_t exhibition, std::size_t most) {
    return world.db.all<Entry>(
        concat(kSelectEntry, "WHERE e.exhibition = ? ORDER BY e.votes DESC, e.id LIMIT ?"), exhibition,
        static_cast<std::int64_t>(std::min<std::size_t>(most, INT64_MAX)));
}

std::int64_t entryCount(const World& world, std::int64_t exhibition) {
    return world.db.number("SELECT count(*) FROM exhibition_entries WHERE exhibition = ?", exhibition);
}

// Loads all entries of the show and filters them here, keeping the order of votes. Both sides are
// folded, so case does not matter, and a match anywhere in the login is enough.
std::vector<Entry> entriesMatching(const World& world, std::int64_t exhibition, std::string_view text) {
    // SQLite's lower() knows only Latin letters, and most names here are Cyrillic.
    std::vector<Entry> entries = entriesOf(world, exhibition);
    const std::string wanted = foldedCase(text);
    std::erase_if(entries, [&](const Entry& entry) {
        return foldedCase(entry.login).find(wanted) == std::string::npos;
    });
    return entries;
}

// The latest judged show in which the player still has something to collect. An entry without a
// prize is done once its stamps are returned, while one with a prize must also be redeemed. The
// condition repeats that of the partial index entries_uncollected, which lets the database use it.
std::optional<std::int64_t> uncollectedShow(const World& world, AccountId user) {
    return world.db.one<std::int64_t>(
        "SELECT exhibition FROM exhibition_entries WHERE user = ? AND place > 0 "
        "AND (NOT returned OR (prize > 0 AND NOT redeemed)) ORDER BY exhibition DESC LIMIT 1",
        user);
}

// An item without a text uniqueID still takes its position, so the result is as long as the stored
// list.
std::vector<std::string> copiesOf(const Entry& entry) {
    std::vector<std::string> copies;
    for (const Json& copy : Json::parse(entry.data).items())
        copies.push_back(copy["uniqueID"].text().value_or(""));
    return copies;
}

// Places 1, 2 and 3 give 4, 2 and 1. Any other place gives 3, including the 0 of an entry not yet
// judged.
int cupOf(int place) {
    constexpr std::array<int, 3> kPodium = {4, 2, 1};
    return place >= 1 && place <= 3 ? kPodium[place - 1] : 3;
}

} // namespace quimbrell::server
