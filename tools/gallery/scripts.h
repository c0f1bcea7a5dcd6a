// The scripts that walk through every screen and window. Each area keeps its own in scripts/.
#pragma once

#include "tools/gallery/studio.h"

namespace quimbrell::gallery {

struct Script {
    std::string name;
    std::function<void(Studio&)> play;
    /// Changes the settings or the date that the script's world starts with.
    std::function<void(WorldOptions&)> prepare;
};

std::vector<Script> shellScripts();
std::vector<Script> collectionScripts();
std::vector<Script> shopsScripts();
std::vector<Script> auctionScripts();
std::vector<Script> communityScripts();
std::vector<Script> exhibitionsScripts();
std::vector<Script> gamesScripts();

/// Every script, its name prefixed with its area: "shell-menu".
std::vector<Script> allScripts();

struct Outcome {
    std::set<std::string> faults;
    std::set<std::string> scenesShown;
};

/// Plays a script in a world of its own. Without a camera nothing is painted, and the checks still run.
Outcome play(const Script& script, const Variant& variant, Studio::Camera camera = {});

} // namespace quimbrell::gallery
