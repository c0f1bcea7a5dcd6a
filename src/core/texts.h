// The interface texts, by key, in the language chosen for this run.
#pragma once

#include "rules/catalogue.h"

#include <map>
#include <set>

namespace quimbrell {

/// The language for the system's preference, which may be a code or a name.
Language chooseLanguage(std::string_view preference);

struct TextEntry {
    std::string key;
    std::string ru;
    std::string en;
};

/// Reads every file of the folder, in which each key stands on a line with its "ru:" and "en:" lines below
/// it.
/// "\n" in a text is a line break. Throws StartupError.
std::vector<TextEntry> readTextFiles(const std::filesystem::path& folder);

class Texts {
public:
    Texts(const std::vector<TextEntry>& entries, Language language);

    Language language() const { return language_; }
    /// "ru" or "en".
    std::string lang() const { return language_ == Language::Russian ? "ru" : "en"; }

    /// An unknown key is shown as it stands, and noted as missing.
    std::string operator[](std::string_view key) const;
    const std::set<std::string>& missing() const { return missing_; }

    /// The word that follows a count: as after 1, after 2, or after 5, by the language's plural rule.
    std::string countWord(std::int64_t count, std::string_view one, std::string_view few,
                          std::string_view many) const;
    std::string daysWord(std::int64_t count) const {
        return countWord(count, "days_ending1", "days_ending3", "days_ending2");
    }
    /// As the object of a verb: "take 1 stamp", "sell 5 stamps".
    std::string stampsWord(std::int64_t count) const {
        return countWord(count, "stamps1", "stamps2", "stamps");
    }

    /// The name of a stamp, series, section or postmark.
    template <class Named>
    const std::string& nameOf(const Named& named) const {
        return quimbrell::nameOf(named, language_);
    }

private:
    Language language_;
    std::map<std::string, std::string, std::less<>> translation_;
    mutable std::set<std::string> missing_;
};

} // namespace quimbrell
