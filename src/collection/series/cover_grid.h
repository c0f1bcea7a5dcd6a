// Album covers or series plates, four to a page, on pages that slide sideways.
#pragma once

#include "collection/pages.h"
#include "shell/controls/carousel.h"
#include "shell/style.h"

namespace quimbrell::collection {

class CoverGrid : public Carousel {
public:
    static constexpr Size kCover{292, 347};
    static constexpr std::size_t kPerPage = 4;

    CoverGrid(Stage& stage, Rect room)
        : Carousel(stage, {kSpine, room.top, kScreenWidth - kSpine, room.height}, {.step = kPageStep}) {}

    /// An empty group at the middle of the next free place.
    Group& addPlace() {
        const double height = stage().area().height;
        const double aspect = height / kScreenWidth;
        const double rowOffset = 175 * aspect / 1.3 + 60 * (aspect - 1.333);

        const std::size_t index = places_++;
        setPageCount(collection::pageCount(places_, kPerPage));
        const Point onScreen{kCenterX + (index % 2 == 0 ? -kColumnOffset : kColumnOffset) +
                                 kPageStep * static_cast<double>(index / kPerPage),
                             height / 2 + (index % kPerPage < 2 ? -rowOffset : rowOffset)};
        Group& place = content().addGroup(onScreen - position());
        place.setBounds(Rect::around({}, kCover));
        return place;
    }

private:
    /// The covers slide in under the album's spine.
    static constexpr double kSpine = 43;
    static constexpr double kPageStep = 765;
    static constexpr double kColumnOffset = 160;

    std::size_t places_ = 0;
};

} // namespace quimbrell::collection
