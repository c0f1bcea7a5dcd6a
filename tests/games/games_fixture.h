// A player at the games, and the eyes and hands that the tests of each game share.
#pragma once

#include "games/model.h"
#include "rules/stamp_uid.h"
#include "tests/support/game_test.h"

namespace quimbrell::games {

class GamesTest : public GameTest {
protected:
    std::int64_t played(const GameKind& kind) { return hero.game().settings.integer(kind.cooldownRow); }
    /// The row holds this time, under a hash that matches it.
    bool playedAt(const GameKind& kind, UnixTime time) {
        return hero.game().settings.guarded(kind.cooldownRow) == time;
    }
    /// The row holds a time within these, under a hash that matches it.
    bool playedWithin(const GameKind& kind, UnixTime from, UnixTime to) {
        const auto stored = hero.game().settings.guarded(kind.cooldownRow);
        return stored && *stored >= from && *stored <= to;
    }
    std::size_t notices() const { return hero.device.notifications.size(); }
    std::int64_t version() { return hero.game().state.current_version; }

    /// The copies of the collection, each with its count.
    std::map<std::string, std::int64_t> collection() {
        struct Row {
            std::string uid;
            std::int64_t count;
        };
        std::map<std::string, std::int64_t> copies;
        for (const Row& row : hero.game().db_storage.all<Row>(
                 "SELECT stamp_unique_id, count FROM stamps_collection WHERE placement = 1"))
            copies[row.uid] += row.count;
        return copies;
    }

    /// The copy that the collection gained since `before`, if it gained exactly one.
    std::optional<std::string> gained(const std::map<std::string, std::int64_t>& before) {
        std::optional<std::string> found;
        for (const auto& [uid, count] : collection())
            if (count > (before.contains(uid) ? before.at(uid) : 0)) {
                if (found)
                    return std::nullopt;
                found = uid;
            }
        return found;
    }

    /// As the hub's difficulty popup opens a game, over the hub's entry on the stack.
    void enter(const std::string& scene, int difficulty = 0) {
        hero.open("choose_game");
        hero.open(scene, difficulty ? Params{{"difficulty", difficulty}} : Params{});
    }

    const Stamp* stampOf(const std::string& uid) { return hero.game().catalogue.stampOf(uid); }

    /// The stamp whose picture the screen shows, found by the picture's name.
    const Stamp* stampShown() {
        for (const VisibleObject& object : visibleObjects(hero.stage())) {
            const auto at = object.picture.find("stamps/stamp");
            if (at != std::string::npos)
                return hero.game().catalogue.stamp(std::atoi(object.picture.c_str() + at + 12));
        }
        return nullptr;
    }

    Player& hero = world.join({.name = "Hero"});
};

} // namespace quimbrell::games
