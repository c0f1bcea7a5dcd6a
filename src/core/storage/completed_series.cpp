/*
 * Stores when each completed series last paid and when it stops paying. begin() opens a record,
 * notePayment() moves it on by one payment, and interrupt() or closeFinished() ends it. The hash
 * covers only the time of the last payment, so whatever writes that time must write the matching
 * hash with it.
 */
#include "core/storage/completed_series.h"

namespace quimbrell {
namespace {

// insert() binds its values in this order, so the two must change together.
constexpr std::string_view kColumns =
    "id, series, date, date_end, series_interrupted, last_time_money_received, "
    "bonuses_received, bonuses_total, hash, bonus";

} // namespace

std::vector<SeriesRecord> CompletedSeries::all() const {
    return db_.all<SeriesRecord>(concat("SELECT ", kColumns, " FROM completed_series ORDER BY id"));
}

std::vector<SeriesRecord> CompletedSeries::of(int series) const {
    return db_.all<SeriesRecord>(
        concat("SELECT ", kColumns, " FROM completed_series WHERE series = ? ORDER BY id"), series);
}

void CompletedSeries::begin(const Series& series) {
    const UnixTime now = clock_.now();
    // Four hours back is more than the three-hour period, so isDue() holds at once. Exactly three
    // would not do, because the comparison there is strict.
    const UnixTime lastPayment = now - 4 * kHour;
    // A day holds 24 / 3 = 8 payments, so a bonus_duration of 5 gives a bonuses_total of 40.
    insert({.series = series.id,
            .date = utcText(now),
            .date_end = utcText(now + series.bonus_duration * kDay),
            .last_time_money_received = utcText(lastPayment),
            .bonuses_total = series.bonus_duration * static_cast<int>(kDay / kBonusPeriod),
            .hash = hashes_.enhash(lastPayment),
            .bonus = series.bonus});
}

void CompletedSeries::notePayment(int series) {
    const UnixTime now = clock_.now();
    // This moves every record of the series, not only the one that was paid, so a series with two
    // records still pays once in a period.
    db_.run(
        "UPDATE completed_series SET bonuses_received = bonuses_received + 1, last_time_money_received = ?, "
        "hash = ? WHERE series = ?",
        utcText(now), hashes_.enhash(now), series);
}

void CompletedSeries::interrupt(int series) {
    db_.run("UPDATE completed_series SET series_interrupted = 1 WHERE series = ?", series);
}

void CompletedSeries::closeFinished() {
    // The end is compared in its text form, which relies on utcText giving texts that sort in
    // order of time. A record also closes once its payments are used up, even if days remain.
    db_.run("UPDATE completed_series SET series_interrupted = 1 WHERE date_end < ? OR bonuses_received >= "
            "bonuses_total",
            utcText(clock_.now()));
}

void CompletedSeries::replaceAll(const std::vector<SeriesRecord>& records) {
    db_.run("DELETE FROM completed_series");
    // Those with an id first, so that none of them finds its id given to one without.
    for (const bool numbered : {true, false})
        for (const SeriesRecord& record : records)
            if ((record.id != 0) == numbered)
                insert(record);
}

void CompletedSeries::insert(const SeriesRecord& record) {
    // An id of 0 becomes NULL, which leaves the choice of an id to the database; other ids are
    // kept as given.
    db_.run(concat("INSERT INTO completed_series (", kColumns,
                   ") VALUES (nullif(?, 0), ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            record.id, record.series, record.date, record.date_end, record.series_interrupted,
            record.last_time_money_received, record.bonuses_received, record.bonuses_total, record.hash,
            record.bonus);
}

} // namespace quimbrell
