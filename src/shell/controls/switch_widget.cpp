/*
 * Builds a segmented control whose highlight is one full-size picture seen through a movable mask.
 * The constructor gives each label its zone and then sends the initial choice through
 * selectSwitch, the same path that a tap takes. The listener is called from the end of the slide,
 * not from the tap itself.
 */
#include "shell/controls/switch_widget.h"

namespace quimbrell {
namespace {

constexpr Size kSize{620, 50};
constexpr const char* kMask = "images/mask_568_208";
constexpr double kMaskWidth = 568;
constexpr Point kMaskOutOfSight{-1000, 0};
constexpr Color kNormalLabel{83, 51, 12};
constexpr Millis kSlide = 200ms;

} // namespace

Switcher::Switcher(Stage& stage, const std::vector<std::string>& labels, Listener onSelect, int initialIndex,
                   double fontSize)
    : Group(stage), onSelect_(std::move(onSelect)) {
    addImage("images/filter-bg", kSize);
    active_filter_ = &addImage("images/filter-current", kSize);
    active_filter_->setMask(Mask{kMask, kMaskOutOfSight});

    // The width left over by the labels is shared equally, so the zones fill the row. Labels 100,
    // 120 and 160 wide leave 240, and their zones become 180, 200 and 240.
    double spare = kSize.width;
    for (const std::string& label : labels) {
        segments_.push_back({&addText(label, serifBold(fontSize).colored(kNormalLabel))});
        spare -= segments_.back().stampName->size().width;
    }
    double left = -kSize.width / 2;
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        auto& [label, zone] = segments_[i];
        zone = {left, -kSize.height / 2, label->size().width + spare / std::ssize(segments_), kSize.height};
        label->setPosition(zone.center() - Point(0, 1));
        addZone(zone).onTap([this, i] { selectSwitch(i); });
        left = zone.right();
    }
    // Counted from 1 and clamped: with three segments, 0 picks the first and 7 the third.
    selectSwitch(std::clamp<std::int64_t>(initialIndex, 1, std::ssize(segments_)) - 1);
}

void Switcher::selectSwitch(std::size_t segment) {
    const auto highlightLabel = [this](std::optional<std::size_t> chosen) {
        for (std::size_t i = 0; i < segments_.size(); ++i)
            segments_[i].stampName->setColor(i == chosen ? kLightGold : kNormalLabel);
    };
    highlightLabel(std::nullopt);
    const Rect zone = segments_[segment].clickzone;
    // The scale is relative to the mask picture: a zone 180 wide needs 180 / 568, about 0.32.
    active_filter_->transition(kSlide, {.maskX = zone.center().x, .maskScaleX = zone.width / kMaskWidth},
                               [this, segment, highlightLabel] {
                                   highlightLabel(segment);
                                   onSelect_(static_cast<int>(segment) + 1);
                               });
}

} // namespace quimbrell
