/*
 * Keeps the list as a JSON array in one settings row, which both functions read through
 * storedList, so that a change also writes back the list without its duplicates and unusable
 * items.
 */
#include "core/storage/auto_sell.h"

#include "rules/json.h"

#include <algorithm>

namespace quimbrell {
namespace {

constexpr std::string_view kRow = "autosell_stamps";

std::vector<int> storedList(const Settings& settings) {
    std::vector<int> stamps;
    // A repeated number keeps its first position: [5, 3, 5] reads as 5, 3.
    for (const Json& item : Json::parse(settings.text(kRow)).items())
        if (const auto stamp = item.smallInteger(); stamp && std::ranges::count(stamps, *stamp) == 0)
            stamps.push_back(*stamp);
    return stamps;
}

} // namespace

std::set<int> autoSellStamps(const Settings& settings) {
    const std::vector<int> stamps = storedList(settings);
    return {stamps.begin(), stamps.end()};
}

void setAutoSell(Settings& settings, int stamp, bool on) {
    std::vector<int> stamps = storedList(settings);
    // Erased even when switching on, so the stamp is never listed twice.
    std::erase(stamps, stamp);
    if (on)
        stamps.push_back(stamp);
    settings.setText(kRow, Json::array({stamps.begin(), stamps.end()}).dump());
}

} // namespace quimbrell
