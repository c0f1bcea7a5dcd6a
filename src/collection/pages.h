// Dividing a list into pages, which count from 1.
#pragma once

#include "engine/display/params.h"

#include <algorithm>
#include <span>

namespace quimbrell::collection {

constexpr int pageCount(std::size_t items, std::size_t perPage) {
    return static_cast<int>((items + perPage - 1) / perPage);
}

/// None when the page lies past the end.
template <class Item>
std::span<const Item> itemsOnPage(const std::vector<Item>& items, int page, std::size_t perPage) {
    const std::size_t first = std::min((page - 1) * perPage, items.size());
    return std::span(items).subspan(first, std::min(perPage, items.size() - first));
}

/// The page that a scene's parameter names, where `first` stands for the first page.
inline int pageIn(const Params& params, const std::string& name, int first = 1) {
    constexpr int kFarthest = 99'999;
    return std::clamp(params.integer(name, first), first, kFarthest) - first + 1;
}

} // namespace quimbrell::collection
