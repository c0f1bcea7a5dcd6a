/*
 * Covers the screen with a shade and unrolls a paper list upwards from the given foot. The
 * entries, one for each lot duration, are added when the unrolling ends. A tap on an entry closes
 * the panel and reports its seconds, while a tap on the shade closes it without reporting.
 */
#include "auction/controls/duration_picker.h"

#include "auction/lots.h"
#include "shell/windows/window.h"

namespace quimbrell::auction {
namespace {

constexpr Size kEntry{180, 60};
// Relative to the foot, so the top is negative: four entries would put it at -240.
constexpr Rect kList{-kEntry.width / 2, -kEntry.height* kLotDurations.size(), kEntry.width,
                     kEntry.height* kLotDurations.size()};
constexpr ShapeStyle kPaper{.fill = {255, 248, 226}, .radius = 10, .stroke = kFadedInk, .strokeWidth = 3};
constexpr Millis kOpeningTime = 100ms;

} // namespace

DurationPicker::DurationPicker(Shell& shell, Point foot, std::int64_t current, Listener picked)
    : Panel(shell), picked_(std::move(picked)) {
    Shape& shade = addBlocker(*this, kNoticeShade);
    // A node that is wholly transparent would let the first touch through.
    shade.setAlpha(0.01).onTap([this] { remove(); });
    shade.transition(kOpeningTime, {.alpha = 1});

    Group& list = addGroup(foot);
    // Keeps a tap on the paper, such as one made before the entries exist, from reaching the shade
    // and closing the list.
    list.addRect(kList, kPaper).swallowTouches();
    list.setScale(1, 0.1);
    list.transition(kOpeningTime, {.scaleY = 1}, [this, &list, current] { addEntries(list, current); });
}

void DurationPicker::addEntries(Group& list, std::int64_t current) {
    Rect entry(kList.left, kList.top, kEntry.width, kEntry.height);
    for (const std::int64_t seconds : kLotDurations) {
        if (entry.top > kList.top)
            addRule(list, entry.point(Anchor::Top), kEntry.width - 20);
        list.addText(durationText(game.translation_main, seconds),
                     serifBold(25).colored(seconds == current ? kRedInk : kInk), entry.center());
        list.addZone(entry).onTap([this, seconds] {
            remove();
            picked_(seconds);
        });
        entry.top += kEntry.height;
    }
}

} // namespace quimbrell::auction
