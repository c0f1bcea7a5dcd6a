/*
 * Turns a server reply into tables of rows keyed by place, and then cuts a range of places out of
 * a table for display. readLeaders collects the named tables with their own rows, and in a second
 * pass the reply's remaining texts. leaderSlots then decides which row is marked as the player's
 * and whether the own row replaces the last one.
 */
#include "exhibitions/leaders.h"

namespace quimbrell::exhibitions {
namespace {

LeaderRow readRow(const Json& json) {
    LeaderRow row{.id = json["id"].text().value_or(""),
                  .user = json["user"].integer().value_or(0),
                  .login = json["login"].text().value_or(""),
                  .lang = json["lang"].text().value_or("")};
    for (const auto& [name, value] : json.members())
        if (const auto text = value.text())
            row.values.emplace(name, *text);
    return row;
}

} // namespace

std::string LeaderRow::value(std::string_view name) const {
    const auto found = values.find(name);
    return found != values.end() ? found->second : "";
}

std::optional<LeaderReply> readLeaders(const Reply& reply,
                                       const std::vector<std::pair<std::string, std::string>>& ownKeys) {
    const Json json = reply.json();
    if (!json.isObject())
        return std::nullopt;
    LeaderReply read;
    for (const auto& [key, ownKey] : ownKeys) {
        const Json list = json[key];
        if (!list.isObject())
            continue;
        LeaderTable& table = read.tables[key];
        // The member's name is the place, so a name that is not a whole number above 0 is skipped,
        // as is a value that is not an object.
        for (const auto& [name, row] : list.members())
            if (const auto place = Json(name).smallInteger(); place && *place > 0 && row.isObject())
                table.rows.emplace(*place, readRow(row));
        if (json[ownKey].isObject())
            table.own = readRow(json[ownKey]);
    }
    for (const auto& [name, value] : json.members()) {
        if (const auto text = value.text())
            read.fields.emplace(name, *text);
        else if (value.isObject())
            for (const auto& [inner, item] : value.members())
                if (const auto text = item.text())
                    read.objects[name].emplace(inner, *text);
    }
    return read;
}

std::vector<std::optional<ShownRow>> leaderSlots(const LeaderTable& table, int first, int last,
                                                 AccountId player, SlotRule rule) {
    std::vector<std::optional<ShownRow>> slots;
    bool listed = false;
    for (int place = first; place <= last; ++place) {
        const auto found = table.rows.find(place);
        if (found == table.rows.end()) {
            slots.emplace_back();
            continue;
        }
        ShownRow shown{found->second};
        // For slots 1 to 10, a player marked at place 3 leaves slot 10 as it is, while one at
        // place 57 appears there through the own row. With marksOwn off nothing sets `listed`, so
        // an own row takes the last slot whenever that slot has a row.
        if (place == last && !listed && table.own)
            shown = {*table.own, false, true};
        // Account 0 is ruled out because readRow gives 0 to a row without a user, which would
        // otherwise match.
        shown.own = rule.marksOwn && player != 0 && shown.row.user == player;
        listed = listed || shown.own;
        slots.push_back(std::move(shown));
    }
    return slots;
}

} // namespace quimbrell::exhibitions
