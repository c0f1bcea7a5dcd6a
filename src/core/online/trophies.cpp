/*
 * Asks the server for the hall of fame and stores the answer in the gloryhall table, from which
 * storedTrophies reads. The request sends the number of rows held now. The reply is parsed in full
 * before the table is touched, so one that brings no update leaves the old rows in place.
 */
#include "core/online/trophies.h"

namespace quimbrell {
namespace {

// The event goes into the row's hash but has no column, so it travels beside the Trophy and is not
// part of it.
struct AwardedTrophy {
    Trophy trophy;
    std::string event;
};

// Null means that the stored list stays. An empty vector is different: an update of 1 with no
// trophies clears the hall.
std::optional<std::vector<AwardedTrophy>> readTrophies(const Reply& reply) {
    const Json json = reply.json();
    if (json["update"].integer() != 1)
        return std::nullopt;
    std::vector<AwardedTrophy> awarded;
    for (const Json& item : json["trophies"].items()) {
        // A field that is missing or of the wrong type becomes 0 or an empty text, so an
        // incomplete item still gives a row.
        const auto number = [&](std::string_view key) { return item[key].smallInteger().value_or(0); };
        const auto text = [&](std::string_view key) { return item[key].text().value_or(""); };
        awarded.push_back(
            {{text("name"), number("type"), text("date"), number("place"), number("event_type")},
             text("event")});
    }
    return awarded;
}

void updateHall(Game& game, const Reply& reply) {
    const auto awarded = readTrophies(reply);
    if (!awarded)
        return;
    const Hashes& hashes = game.hashes;
    game.db_storage.run("DELETE FROM gloryhall");
    for (const auto& [trophy, event] : *awarded)
        game.db_storage.run(
            "INSERT INTO gloryhall (name, type, date, place, event_type, hash) VALUES (?, ?, ?, ?, ?, ?)",
            trophy.name, trophy.type, trophy.date, trophy.place, trophy.event_type,
            hashes.enhash(hashes.tag("stored.trophy1"), event, hashes.tag("stored.trophy2"), trophy.place,
                          trophy.type, hashes.tag("stored.trophy3")));
}

} // namespace

std::vector<Trophy> storedTrophies(Game& game) {
    return game.db_storage.all<Trophy>(
        "SELECT name, type, date, place, event_type FROM gloryhall ORDER BY date DESC, id");
}

void updateTrophies(Game& game) {
    game.gateway.post(endpoint::kProduct,
                      Form("getTrophies")
                          .add("userid", game.state.userid)
                          .add("lang", game.translation_main.lang())
                          .add("trophies_count", game.db_storage.number("SELECT count(*) FROM gloryhall")),
                      [&game](const Reply& reply) { updateHall(game, reply); });
}

} // namespace quimbrell
