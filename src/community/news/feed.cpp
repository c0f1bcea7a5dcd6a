/*
 * Fetches the family's news in the game's current language and turns the reply into at most a
 * hundred items, whether they come as a list or as an object's members. Pictures are fetched
 * separately, one call for each item, into temporary files told apart by the item's number.
 */
#include "community/news/feed.h"

#include "community/excerpts.h"

namespace quimbrell::community {
namespace {

/// Each item starts a download.
constexpr std::size_t kMostItems = 100;

/// The items come as a list or as the members of an object.
std::vector<Json> entriesOf(const Json& json) {
    std::vector<Json> entries = json.isArray() ? json.items() : json.numbered();
    if (entries.empty())
        for (const auto& [key, entry] : json.members())
            entries.push_back(entry);
    return entries;
}

std::vector<NewsItem> readNews(const Reply& reply) {
    std::vector<NewsItem> items;
    for (const Json& entry : entriesOf(reply.json())) {
        // A missing or non-text field becomes an empty string, so an incomplete item is still
        // shown.
        const auto text = [&](std::string_view key) { return entry[key].text().value_or(""); };
        if (entry.isObject() && items.size() < kMostItems)
            items.push_back({text("title"), dayMonthYear(text("date")), text("text"), text("img")});
    }
    return items;
}

} // namespace

void getAllNews(Game& game, Guarded<std::vector<NewsItem>> show) {
    game.gateway.fetch(endpoint::kFamily, Form("getAllNews").add("lang", game.translation_main.lang()),
                       readNews, std::move(show));
}

void fetchNewsPicture(Game& game, const NewsItem& item, std::size_t number,
                      Guarded<const std::string&> arrived) {
    const auto file = std::filesystem::absolute(game.folders.temporary() / concat("tmp_img", number, ".png"));
    // A failed download is not reported: `arrived` is simply not called, and the item stays
    // without a picture.
    game.downloads.fetch({.url = item.img}, file, [file, arrived](bool saved) {
        if (saved)
            arrived(file);
    });
}

} // namespace quimbrell::community
