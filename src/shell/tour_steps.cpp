#include "shell/tour.h"

namespace quimbrell {

std::vector<TourStep> tutorial_data(Rect) {
    return {{"menu", TourStep::Kind::Next, "tour_welcome"}};
}

} // namespace quimbrell
