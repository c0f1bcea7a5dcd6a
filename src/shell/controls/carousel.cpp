/*
 * Turns drags and wheel movements into whole page steps. Both measure the offset from the resting
 * place of page_, then go through goTo, which clamps the page, scrolls and tells the listener.
 */
#include "shell/controls/carousel.h"

namespace quimbrell {

Carousel::Carousel(Stage& stage, Rect frame, CarouselPaging paging)
    : ScrollView(stage, frame, Axis::Horizontal), paging_(paging) {
    setPageCount(1);
}

void Carousel::setPageCount(int count) {
    pageCount_ = std::max(count, 1);
    // One frame plus a step for each further page lets the last page rest exactly at the end.
    setExtent(frameLength() + (pageCount_ - 1) * paging_.step);
}

void Carousel::goTo(int page, Millis duration) {
    page_ = std::clamp(page, 0, pageCount_ - 1);
    scrollTo(page_ * paging_.step, duration);
    if (listener_)
        listener_(page_);
}

void Carousel::released(double) {
    const double dragged = offset() - page_ * paging_.step;
    // With a step of 600, a drag of 700 moves two pages if skipping is on, otherwise one.
    const int pages = paging_.skipsPages ? static_cast<int>(std::ceil(std::abs(dragged) / paging_.step)) : 1;
    goTo(std::abs(dragged) < paging_.threshold ? page_ : page_ + (dragged > 0 ? pages : -pages));
}

bool Carousel::wheelTurned(double units) {
    // A touchpad sends many small turns, so the next one counts only when the page has nearly arrived.
    if (std::abs(offset() - page_ * paging_.step) < paging_.threshold / 2)
        goTo(page_ + (units > 0 ? 1 : -1));
    return true;
}

} // namespace quimbrell
