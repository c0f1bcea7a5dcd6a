// The leader tables of the rating screen, the partner contest and the cheaters board: rows by place, and
// the player's own row that may take the last slot.
#pragma once

#include "core/game.h"

namespace quimbrell::exhibitions {

struct LeaderRow {
    std::string id; ///< the place, as the server prints it
    AccountId user = 0;
    std::string login, lang;
    /// The table's own figures, such as "foils", by name.
    std::map<std::string, std::string, std::less<>> values;

    std::string value(std::string_view name) const;
};

struct LeaderTable {
    /// By place, from 1; a place may be missing.
    std::map<int, LeaderRow> rows;
    std::optional<LeaderRow> own;
};

/// The named tables of a reply, and the rest of it for the screen's own fields. Nothing unless it is JSON.
struct LeaderReply {
    std::map<std::string, LeaderTable, std::less<>> tables;
    std::map<std::string, std::string, std::less<>> fields;
    std::map<std::string, std::map<std::string, std::string>, std::less<>> objects;
};

/// `ownKeys` names the own row of each table.
std::optional<LeaderReply> readLeaders(const Reply& reply,
                                       const std::vector<std::pair<std::string, std::string>>& ownKeys);

struct ShownRow {
    LeaderRow row;
    bool own = false;    ///< drawn on a band
    bool ownRow = false; ///< the own row in the last slot, whose login is shown as it came
};

struct SlotRule {
    /// The own row takes the last slot unless one of the rows before it was the player's.
    bool marksOwn = true;
};

/// The slots `first` to `last`, empty where the table lacks a row. The own row is placed only where the last
/// row is there to be replaced.
std::vector<std::optional<ShownRow>> leaderSlots(const LeaderTable& table, int first, int last,
                                                 AccountId player, SlotRule rule = {});

} // namespace quimbrell::exhibitions
