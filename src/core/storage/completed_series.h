// The records of completed series, each of which pays a bonus every three hours for some days.
#pragma once

#include "core/storage/hashes.h"
#include "engine/runtime/clock.h"
#include "rules/catalogue.h"
#include "rules/database.h"

namespace quimbrell {

constexpr std::int64_t kBonusPeriod = 3 * kHour;

/// The times are UTC texts, as they are stored and sent.
struct SeriesRecord {
    std::int64_t id = 0;
    int series = 0;
    std::string date;
    std::string date_end;
    int series_interrupted = 0; ///< 1 once it pays no more
    std::string last_time_money_received;
    int bonuses_received = 0;
    int bonuses_total = 0;
    std::string hash;
    Coins bonus = 0;

    UnixTime end() const { return parseUtcText(date_end).value_or(0); }
    UnixTime lastPayment() const { return parseUtcText(last_time_money_received).value_or(0); }
    bool isDue(UnixTime now) const { return series_interrupted != 1 && lastPayment() < now - kBonusPeriod; }
};

class CompletedSeries {
public:
    CompletedSeries(Database& db, const Hashes& hashes, const Clock& clock)
        : db_(db), hashes_(hashes), clock_(clock) {}

    std::vector<SeriesRecord> all() const;
    std::vector<SeriesRecord> of(int series) const;
    bool hashHolds(const SeriesRecord& record) const {
        return record.hash == hashes_.enhash(record.lastPayment());
    }

    /// Starts the bonus period of a series, with its first payment due at once.
    void begin(const Series& series);
    void notePayment(int series);
    void interrupt(int series);
    /// Interrupts every record whose days or payments have run out.
    void closeFinished();

    void replaceAll(const std::vector<SeriesRecord>& records);

private:
    void insert(const SeriesRecord& record);

    Database& db_;
    const Hashes& hashes_;
    const Clock& clock_;
};

} // namespace quimbrell
