// The exhibitions as the server describes them, read into values at the edge, and the texts made from them.
#pragma once

#include "core/game.h"

namespace quimbrell::exhibitions {

struct Leader {
    std::string login, lang, votes;
};

/// The exhibition that runs now. Missing numbers count as 0, missing flags as not set.
struct Exhibition {
    std::int64_t id = 0;
    int type = 0;
    std::string name;
    std::int64_t participants = 0;
    Coins jackpot = 0;
    UnixTime date_start = 0, date_end = 0;
    bool second_tour = false, blocked = false, participant = false, processed = false;
    int stamps_limit = 0;
    std::vector<Leader> top;
    /// A finished exhibition whose result waits for the player.
    std::optional<std::int64_t> show_result;

    bool takesEntries() const { return !participant && !processed && !blocked; }
};

std::optional<Exhibition> readExhibition(const Reply& reply, const Texts& texts);

/// The text of the kind, empty for an unknown one.
std::string kindText(const Texts& texts, int type);
/// " 3 days, 4:05:06", or the end when the time is past.
std::string timeLeftText(const Texts& texts, std::int64_t seconds);
/// How full the gauge is, in per cent: 3000 participants fill it.
int gaugeLevel(std::int64_t participants);

struct EntryCopy {
    std::string uid;
    bool landscape = false;
};

/// One player's entry in an exhibition.
struct EntryRecord {
    std::int64_t id = 0;
    AccountId user = 0;
    std::string login, lang;
    std::int64_t votes = 0;
    bool voted = false, editors_choice = false;
    std::vector<EntryCopy> copies;
};

/// Nothing unless the reply is an object with a list of entries.
std::optional<std::vector<EntryRecord>> readGalleries(std::string_view body);

/// The three copies shown on a plate, and whether they stand as portraits.
struct Samples {
    std::vector<std::string> uids;
    bool portrait = false;
};
Samples samplesOf(const EntryRecord& entry);

std::string votesText(const Texts& texts, std::int64_t votes);

struct VoteOutcome {
    std::int64_t index = 0;
    bool recorded = false;
    bool over = false;
};
std::optional<VoteOutcome> readVote(const Reply& reply);

/// The account id that the entry screens send: 2 stands in while there is no account.
AccountId screenAccount(const Game& game);

} // namespace quimbrell::exhibitions
