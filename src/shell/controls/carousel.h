// A sideways scroll view that comes to rest only on whole pages.
#pragma once

#include "engine/display/scroll_view.h"

namespace quimbrell {

struct CarouselPaging {
    double step;             ///< from one page to the next
    double threshold = 100;  ///< a shorter drag snaps back
    bool skipsPages = false; ///< a long drag moves one page for each step begun, and not just one
};

class Carousel : public ScrollView {
public:
    Carousel(Stage& stage, Rect frame, CarouselPaging paging);

    /// The number of resting places.
    void setPageCount(int count);
    int pageCount() const { return pageCount_; }

    /// Counts from 0.
    int page() const { return page_; }
    /// Goes as near to that page as there is one.
    void goTo(int page, Millis duration = 300ms);
    /// Called after every gesture and every goTo, also when the page is the same.
    void onPage(std::function<void(int page)> listener) { listener_ = std::move(listener); }

protected:
    void released(double speed) override;
    bool wheelTurned(double units) override;

private:
    CarouselPaging paging_;
    int pageCount_ = 1;
    int page_ = 0;
    std::function<void(int)> listener_;
};

} // namespace quimbrell
