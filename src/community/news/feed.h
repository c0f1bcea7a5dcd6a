// The news of the family of games, and the pictures that go with them.
#pragma once

#include "core/game.h"

namespace quimbrell::community {

struct NewsItem {
    std::string title;
    std::string date; ///< as it is shown
    std::string text;
    std::string img; ///< the address of its picture
};

/// `show` gets no items when the request fails.
void getAllNews(Game& game, Guarded<std::vector<NewsItem>> show);

/// Downloads the picture for the card with this number, counted from 1. `arrived` gets the file's path.
void fetchNewsPicture(Game& game, const NewsItem& item, std::size_t number,
                      Guarded<const std::string&> arrived);

} // namespace quimbrell::community
