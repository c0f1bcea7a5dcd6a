/*
 * Draws one series as a plate in layers and keeps its countdown running. Everything but the bonus
 * offer goes into the group plate_, so that the offer can fade the rest with one call. The state
 * in the progress picks the status line, the day badge and the offer; the stamps come later, when
 * the owner calls addPictures.
 */
#include "collection/series/series_plate.h"

#include "collection/series/cover_grid.h"
#include "shell/stamps/stamp_view.h"

namespace quimbrell::collection {
namespace {

using State = SeriesProgress::State;

constexpr double alphaMoneyGrab = 0.2;

constexpr Point kName{0, -122};
constexpr TextStyle kNameStyle = serifBold(24).wrapped(184).cutTo(184, 64);
constexpr Point kNameRule{0, -85.5};
constexpr Point kFlag{120, -142};
constexpr Point kDayBadge{-120, -146};

/// The slot in the plate through which the progress bar shows.
constexpr Rect kGauge{-121, 121, 242, 40};
constexpr TextStyle kStatus = serifBold(20).within(224);

constexpr double kLandscapeScale = 0.19;
constexpr Point kLandscapePlaces[] = {{62, -25}, {-62, -25}, {62, 63}, {-62, 63}};
constexpr double kPortraitScale = 0.25;
constexpr Point kPortraitPlaces[] = {{-62, 20}, {59, 20}};

constexpr Rect kTakeButton = Rect::around({0, 76}, {180, 40});
constexpr ShapeStyle kTakeStyle{.fill = {252, 247, 230}, .radius = 12, .stroke = kGreenInk, .strokeWidth = 3};

} // namespace

SeriesPlate::SeriesPlate(Shell& shell, const Series& series, const SeriesProgress& progress, Task bonusDue)
    : Panel(shell), series_(series), plate_(addGroup()) {
    // Laid down before the plate, whose slot it shows through. At 50 percent it is 121 wide and
    // its green is 173 + 38 = 211, since whole division drops the half.
    if (progress.percent > 0)
        plate_.addRect({kGauge.left, kGauge.top, kGauge.width * progress.percent / 100, kGauge.height},
                       {.fill = {238, 173 + 77 * progress.percent / 100, 134}});
    plate_.addImage("images/plashka-serii-292x347", CoverGrid::kCover);
    plate_.addImage("images/plashka-serii-rule", {214, 10}, kNameRule);
    plate_.addText(game.translation_main.nameOf(series), kNameStyle, kName);
    addStatus(progress, std::move(bonusDue));

    if (!series.country.empty())
        addCountry();
    if (progress.state == State::Running || progress.state == State::BonusWaiting)
        addDayBadge(progress.daysLeft);
    if (progress.state == State::BonusWaiting)
        addBonusOffer();
}

void SeriesPlate::addPictures() {
    const std::vector<const Stamp*> stamps = game.catalogue.stampsOfSeries(series_.id);
    for (std::size_t index = 0; index < stamps.size(); ++index) {
        const bool landscape = stamps[index]->landscape();
        // The place goes by the stamp's index in the whole series, not among its own orientation:
        // index 2 gets a picture if landscape, with four places, but none if portrait, with two.
        const auto places = landscape ? std::span<const Point>(kLandscapePlaces) : kPortraitPlaces;
        if (index < places.size())
            addCopy(game, plate_, plainUid(stamps[index]->id), places[index])
                .setScale(landscape ? kLandscapeScale : kPortraitScale);
    }
}

void SeriesPlate::addCountry() {
    addFlag(plate_, series_.country, {48, 48}, kFlag).setRotation(6);
    plate_.addImage("images/skrepka", Size(35, 78) * 0.6, kFlag + Point(10, -16)).setRotation(12);
}

void SeriesPlate::addDayBadge(std::int64_t days) {
    plate_.addImage("images/days", {52, 52}, kDayBadge);
    plate_.addText(std::to_string(days), serifBold(21).cutTo(38), kDayBadge - Point(0, 7));
    plate_.addText(game.translation_main.daysWord(days), serifBold(13), kDayBadge + Point(0, 9));
}

// BonusWaiting matches no branch and leaves the line empty; addBonusOffer speaks for that state.
void SeriesPlate::addStatus(const SeriesProgress& progress, Task bonusDue) {
    Text& status = plate_.addText("", kStatus, kGauge.center() - Point(0, 1));
    if (progress.state == State::Collecting) {
        status.setText(
            concat(tr("collected"), " ", progress.owned, " ", tr("of"), " ", series_.stamps_amount));
    } else if (progress.state == State::Closed) {
        status.setText(tr("series_complete"));
    } else if (progress.state == State::Running) {
        // Read from the clock at each tick, so that it is right again after the device has slept.
        const auto remaining = [this, due = progress.nextBonus] { return due - game.now(); };
        // Set once here, so that the line need not wait for the first tick.
        status.setText(showCorrectTime(remaining()));
        every(1s, [&status, remaining, bonusDue = std::move(bonusDue)] {
            status.setText(showCorrectTime(remaining()));
            // The text is already empty by now, as showCorrectTime gives nothing for 0 or less. On
            // the list screen bonusDue opens the section again, where the series is reviewed anew.
            if (remaining() <= 0)
                bonusDue();
        });
    }
}

void SeriesPlate::addBonusOffer() {
    // Dims what is in plate_; the offer below is added to the panel itself and stays at full
    // strength.
    plate_.setAlpha(alphaMoneyGrab);
    addText(tr("get_bonus"), serifBold(26).embossed().wrapped(250).within(250, 100), {0, -66});
    const Text& sum = addText(std::to_string(series_.bonus), serifBold(60).embossed(), {24, 6});
    // Placed from the bounds of the text, so the coins keep 8 clear of the number however many
    // digits it has.
    addImage("images/pochtampt-coins", {47, 39}, sum.bounds().point(Anchor::Left) - Point(8, 0),
             Anchor::Right);
    addRect(kTakeButton, kTakeStyle);
    addText(tr("take"), serifBold(23).colored(kGreenInk).within(160), kTakeButton.center() - Point(0, 1));
}

} // namespace quimbrell::collection
