#include "core/series_bonus.h"

namespace quimbrell {
namespace {

/// The amount is not covered by the record's hash, so anything larger has been tampered with.
constexpr Coins kLargestBonus = 500;

} // namespace

void giveBonuses(Game& game, int series) {
    game.completedSeries.closeFinished();
    for (const SeriesRecord& record : game.completedSeries.of(series)) {
        if (!record.isDue(game.now()))
            continue;
        if (!game.completedSeries.hashHolds(record))
            return game.completedSeries.interrupt(series);
        if (record.bonus <= kLargestBonus) {
            game.wallet.add(record.bonus);
            game.version.incr_version();
        }
        game.completedSeries.notePayment(series);
        const Series* const known = game.catalogue.series(series);
        return game.events.sendGameNotification("completed_series", known ? known->name : "");
    }
}

} // namespace quimbrell
