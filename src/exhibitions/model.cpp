/*
 * Reads the server's JSON for exhibitions, their entries and votes into plain records, and words
 * some of their figures for the screens. Each reader returns nothing if the reply lacks the shape
 * it needs, while a single missing field mostly falls back to 0, an empty text or false. The text
 * functions keep no state and take their words from the Texts passed in.
 */
#include "exhibitions/model.h"

namespace quimbrell::exhibitions {
namespace {

constexpr std::int64_t kFullGauge = 3000;
constexpr AccountId kStandInAccount = 2;

// Only the integer 1 counts as set; a missing value compares unequal and gives false.
bool flag(const Json& value) {
    return value.integer() == 1;
}

} // namespace

std::optional<Exhibition> readExhibition(const Reply& reply, const Texts& texts) {
    const Json json = reply.json();
    if (!json.isObject())
        return std::nullopt;
    const auto number = [&](std::string_view key) { return json[key].integer().value_or(0); };
    // The name is looked up in the player's language, then in English, and is empty if the reply
    // has neither.
    Exhibition exhibition{
        .id = number("id"),
        .type = static_cast<int>(number("type")),
        .name = json[concat("name_", texts.lang())].text().value_or(json["name_en"].text().value_or("")),
        .participants = number("participants"),
        .jackpot = number("jackpot"),
        .date_start = number("date_start"),
        .date_end = number("date_end"),
        .second_tour = flag(json["second_tour"]),
        .blocked = flag(json["blocked"]),
        .participant = flag(json["participant"]),
        .processed = flag(json["processed"]),
        .stamps_limit = static_cast<int>(number("stamps_limit")),
    };
    for (const Json& row : json["top"].items())
        exhibition.top.push_back({row["login"].text().value_or(""), row["lang"].text().value_or(""),
                                  row["votes"].text().value_or("0")});
    // Any id counts, 0 and the empty text too.
    const Json pending = json["show_result"];
    if (pending.isString() || pending.isNumber())
        exhibition.show_result = pending.integer().value_or(0);
    return exhibition;
}

std::string kindText(const Texts& texts, int type) {
    return type >= 1 && type <= 3 ? texts[concat("exhibition_type_", type)] : "";
}

std::string timeLeftText(const Texts& texts, std::int64_t seconds) {
    // Exactly 0 seconds is not over yet and still prints as a time.
    if (seconds < 0)
        return texts["exhibition_over"];
    std::string days;
    // One day exactly stays in the hours, as 24:00:00. For 93784 seconds the count is 1 and 7384
    // remain, which gives 1 with its word for days, then 2:03:04.
    if (seconds > kDay) {
        const std::int64_t count = seconds / kDay;
        days = concat(count, " ", texts.daysWord(count), ", ");
        seconds -= count * kDay;
    }
    const std::int64_t hours = seconds / kHour;
    const std::int64_t minutes = seconds % kHour / kMinute;
    const std::int64_t rest = seconds % kMinute;
    const auto twoDigits = [](std::int64_t value) { return concat(value < 10 ? "0" : "", value); };
    return concat(" ", days, hours, ":", twoDigits(minutes), ":", twoDigits(rest));
}

// The gauge is full at 3000 participants and stays at 100 beyond that. For 45 it is (9000 + 3000)
// / 6000 = 2, where the exact share is 1.5, and for 44 it is 11800 / 6000, cut to 1.
int gaugeLevel(std::int64_t participants) {
    // Halves go up, as in the prize split.
    return static_cast<int>(
        std::clamp<std::int64_t>((participants * 100 * 2 + kFullGauge) / (2 * kFullGauge), 0, 100));
}

std::optional<std::vector<EntryRecord>> readGalleries(std::string_view body) {
    const Json json = Json::parse(body);
    // An empty array passes this test and gives an empty list, which callers can tell from a reply
    // without galleries.
    if (!json["galleries"].isArray())
        return std::nullopt;
    std::vector<EntryRecord> entries;
    for (const Json& item : json["galleries"].items()) {
        EntryRecord entry{.id = item["id"].integer().value_or(0),
                          .user = item["user"].integer().value_or(0),
                          .login = item["login"].text().value_or(""),
                          .lang = item["lang"].text().value_or(""),
                          .votes = item["votes"].integer().value_or(0),
                          .voted = flag(item["voted"]),
                          .editors_choice = flag(item["editors_choice"])};
        // `data` is a text that itself holds a JSON list, so it is parsed a second time. An
        // orientation of "1" means landscape.
        for (const Json& copy : Json::parse(item["data"].text().value_or("")).items())
            entry.copies.push_back({copy["uniqueID"].text().value_or(""), copy["orientation"].text() == "1"});
        entries.push_back(std::move(entry));
    }
    return entries;
}

Samples samplesOf(const EntryRecord& entry) {
    constexpr std::size_t kShown = 3;
    Samples landscape, portrait{.portrait = true};
    for (const EntryCopy& copy : entry.copies)
        (copy.landscape ? landscape : portrait).uids.push_back(copy.uid);
    // Portrait wins only with more than three copies: four portraits and nine landscapes show the
    // first three portraits, but three portraits and one landscape show the landscape alone.
    Samples& shown = portrait.uids.size() > kShown ? portrait : landscape;
    if (shown.uids.size() > kShown)
        shown.uids.resize(kShown);
    return shown;
}

std::string votesText(const Texts& texts, std::int64_t votes) {
    return concat(votes, " ", texts.countWord(votes, "votes1", "votes2", "votes"));
}

std::optional<VoteOutcome> readVote(const Reply& reply) {
    const Json json = reply.json();
    const auto index = json["index"].integer();
    // Without an index the answer cannot be matched to an entry, so it is dropped as a whole. A
    // missing `actual`, by contrast, simply compares unequal to 0 below.
    if (!json.isObject() || !index)
        return std::nullopt;
    return VoteOutcome{*index, json["result"].text() == "ok", json["actual"].integer() == 0};
}

AccountId screenAccount(const Game& game) {
    return game.state.userid != 0 ? game.state.userid : kStandInAccount;
}

} // namespace quimbrell::exhibitions
