// The named rows of the table `settings`.
#pragma once

#include "core/storage/hashes.h"
#include "rules/database.h"

namespace quimbrell {

struct SettingsRow {
    std::int64_t integer = 0;
    std::string text;
    std::string hash;
};

/// A missing row reads as 0 or the empty text, and writing creates it.
class Settings {
public:
    Settings(Database& db, const Hashes& hashes) : db_(db), hashes_(hashes) {}

    bool has(std::string_view var) const;
    SettingsRow row(std::string_view var) const;
    void setRow(std::string_view var, const SettingsRow& row);

    // --- Rows without a hash ---

    std::int64_t integer(std::string_view var) const { return row(var).integer; }
    std::string text(std::string_view var) const { return row(var).text; }
    void setInteger(std::string_view var, std::int64_t value) { setRow(var, {.integer = value}); }
    void setText(std::string_view var, const std::string& value) { setRow(var, {.text = value}); }

    // --- Numbers hashed with the tag "stored.<var>". One whose hash fails counts as absent ---

    std::optional<std::int64_t> guarded(std::string_view var) const;
    /// For the many rows in which only a value above 0 counts.
    std::optional<std::int64_t> guardedPositive(std::string_view var) const;
    void setGuarded(std::string_view var, std::int64_t value);

    // --- Texts hashed after a prefix ---

    std::optional<std::string> guardedText(std::string_view var, std::string_view prefix) const;
    void setGuardedText(std::string_view var, std::string_view prefix, const std::string& value);

private:
    std::string hashOf(std::string_view var, std::int64_t value) const;

    Database& db_;
    const Hashes& hashes_;
};

} // namespace quimbrell
