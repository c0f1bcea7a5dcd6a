/*
 * Gathers the scripts of the areas under prefixed names, and plays a single script in a fresh
 * Studio, collecting its faults.
 */
#include "tools/gallery/scripts.h"

namespace quimbrell::gallery {

std::vector<Script> allScripts() {
    const std::pair<const char*, std::vector<Script>> areas[] = {
        {"shell", shellScripts()},         {"collection", collectionScripts()},
        {"shops", shopsScripts()},         {"auction", auctionScripts()},
        {"community", communityScripts()}, {"exhibitions", exhibitionsScripts()},
        {"games", gamesScripts()}};
    std::vector<Script> all;
    for (const auto& [area, scripts] : areas)
        for (const Script& script : scripts)
            all.push_back({concat(area, "-", script.name), script.play, script.prepare});
    return all;
}

Outcome play(const Script& script, const Variant& variant, Studio::Camera camera) {
    WorldOptions options;
    // Comes before the studio is built, since the options are moved into it.
    if (script.prepare)
        script.prepare(options);
    Studio studio(variant, std::move(options), std::move(camera));
    std::set<std::string> faults;
    try {
        script.play(studio);
    } catch (const std::runtime_error& error) {
        // The script stops here, but the faults the studio noted up to then are still merged in
        // below.
        faults.insert(error.what());
    }
    faults.merge(studio.faults());
    return {faults, studio.scenesShown()};
}

} // namespace quimbrell::gallery
