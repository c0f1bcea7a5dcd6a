/*
 * Reads and writes the rows of `settings` by name, all through row() and setRow(). The guarded
 * pairs store a hash beside the value, compute it again on reading, and give nothing when the two
 * differ.
 */
#include "core/storage/settings.h"

namespace quimbrell {

bool Settings::has(std::string_view var) const {
    return db_.number("SELECT count(*) FROM settings WHERE var = ?", var) > 0;
}

SettingsRow Settings::row(std::string_view var) const {
    // Should a name have several rows, the newest is read.
    return db_.one<SettingsRow>("SELECT int, text, hash FROM settings WHERE var = ? ORDER BY id DESC", var)
        .value_or(SettingsRow{});
}

// Updates first and inserts only when no row matched. The number, text and hash are replaced
// together, so a call that names just one of them clears the others.
void Settings::setRow(std::string_view var, const SettingsRow& row) {
    if (db_.run("UPDATE settings SET int = ?, text = ?, hash = nullif(?, '') WHERE var = ?", row.integer,
                row.text, row.hash, var) == 0)
        db_.run("INSERT INTO settings (int, text, hash, var) VALUES (?, ?, nullif(?, ''), ?)", row.integer,
                row.text, row.hash, var);
}

// A balance of 250 is hashed as "250" followed by the tag "stored.balance", under the current
// account, which must therefore be set before guarded rows are read or written.
std::string Settings::hashOf(std::string_view var, std::int64_t value) const {
    return hashes_.enhash(value, hashes_.tag(concat("stored.", var)));
}

std::optional<std::int64_t> Settings::guarded(std::string_view var) const {
    const SettingsRow stored = row(var);
    return stored.hash == hashOf(var, stored.integer) ? std::optional(stored.integer) : std::nullopt;
}

std::optional<std::int64_t> Settings::guardedPositive(std::string_view var) const {
    const auto value = guarded(var);
    // An empty optional compares as less than 0, so a failed hash also ends as nothing.
    return value > 0 ? value : std::nullopt;
}

void Settings::setGuarded(std::string_view var, std::int64_t value) {
    setRow(var, {.integer = value, .hash = hashOf(var, value)});
}

std::optional<std::string> Settings::guardedText(std::string_view var, std::string_view prefix) const {
    const SettingsRow stored = row(var);
    return stored.hash == hashes_.enhash(prefix, stored.text) ? std::optional(stored.text) : std::nullopt;
}

void Settings::setGuardedText(std::string_view var, std::string_view prefix, const std::string& value) {
    setRow(var, {.text = value, .hash = hashes_.enhash(prefix, value)});
}

} // namespace quimbrell
