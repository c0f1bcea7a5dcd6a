/*
 * Works out how far a series has come and drives its bonus period. reviewSeries counts distinct
 * stamps and, for a complete series, begins a record if there is none before stateOfRecords judges
 * them all. The call writes as well as reads, so it may unlock, begin or interrupt.
 */
#include "collection/series/progress.h"

namespace quimbrell::collection {
namespace {

using State = SeriesProgress::State;

State stateOfRecords(Game& game, const std::vector<SeriesRecord>& records) {
    if (std::ranges::count(records, 1, &SeriesRecord::series_interrupted) > 0)
        return State::Closed;
    State state = State::Running;
    for (const SeriesRecord& record : records) {
        if (!record.isDue(game.now()))
            continue;
        if (!game.completedSeries.hashHolds(record)) {
            game.completedSeries.interrupt(record.series);
            return State::Closed;
        }
        state = State::BonusWaiting;
    }
    return state;
}

} // namespace

SeriesProgress reviewSeries(Game& game, const Series& series) {
    std::set<int> stamps;
    for (const CopyRow& row : game.collection.rowsOfSeries(series.id))
        stamps.insert(row.stamp);

    SeriesProgress progress{.owned = static_cast<int>(stamps.size())};
    // The division cuts down, so 199 of 200 stamps read 99, and max keeps an amount of 0 from
    // dividing.
    progress.percent = std::min(100, 100 * progress.owned / std::max(series.stamps_amount, 1));
    if (progress.owned != series.stamps_amount)
        return progress;

    game.achievements.unlock(concat("seriesComplete", series.id));
    if (game.completedSeries.of(series.id).empty())
        game.completedSeries.begin(series);

    // Read again after begin, since back() below needs at least one record.
    const std::vector<SeriesRecord> records = game.completedSeries.of(series.id);
    progress.state = stateOfRecords(game, records);
    // A started day counts in full: a day and a half left gives 2.
    progress.daysLeft =
        std::llround(std::ceil(static_cast<double>(records.back().end() - game.now()) / kDay));
    progress.nextBonus = records.back().lastPayment() + kBonusPeriod;
    return progress;
}

// 10747 seconds give 2 hours, 59 minutes and 7 seconds; hours run on past 24.
std::string showCorrectTime(std::int64_t seconds) {
    if (seconds <= 0)
        return {};
    return concat(zeroPadded(seconds / kHour, 2), ":", zeroPadded(seconds % kHour / kMinute, 2), ":",
                  zeroPadded(seconds % kMinute, 2));
}

} // namespace quimbrell::collection
