/*
 * Adds up the copies in the collection and draws the sum as a bar that is full at 10000, with the
 * advice for the step reached.
 */
#include "shell/screens/collection_gauge.h"

namespace quimbrell {
namespace {

constexpr Size kBar{530, 55};
constexpr Size kFrame{536, 65};
constexpr double kFullAt = 10000;
constexpr std::int64_t kAdviceSteps[] = {1000, 3000, 5000, 10000};
constexpr ShapeStyle kGreenToRed{
    .fill = {70, 160, 70}, .fadeTo = Color{200, 50, 40}, .fadeDirection = ShapeStyle::Direction::Right};

} // namespace

CollectionGauge::CollectionGauge(Shell& shell, Point center) : Panel(shell) {
    std::int64_t copies = 0;
    for (const CopyRow& row : game.collection.rows())
        copies += row.count;
    // The mask moves left by the empty share: 2500 copies give 0.75, a shift of 402. Above 10000
    // the bar simply stays full.
    const double empty = 1 - std::min(1.0, copies / kFullAt);
    // Runs from 1 to 5: 999 copies give 1, 1000 give 2, and 10000 give 5.
    const auto advice =
        1 + std::ranges::count_if(kAdviceSteps, [&](std::int64_t step) { return copies >= step; });

    setPosition(center);
    addText(concat(tr("stamps_in_collection"), " ", copies), serifBold(26), {0, -64});
    addRect(Rect::around({}, kBar), kGreenToRed).setMask(Mask{"images/mask", {-empty * kFrame.width, 0}});
    addImage("images/stamps-count", kFrame);
    addText(tr(concat("recommendation", advice)), serif(24).wrapped(600), {0, 48}, Anchor::Top);
}

} // namespace quimbrell
