// The fixed world of stamps, series, sections, postmarks and countries, read once into memory.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace quimbrell {

enum class Language { Russian, English };

/// Values of Stamp::type.
constexpr int kRegular = 1;
constexpr int kSpecial = 2;
constexpr int kRare = 3;
constexpr int kVeryRare = 4;

constexpr int kRareSection = 11;
constexpr int kMatchedSection = 15;
constexpr int kRareSeries = 11;

struct Stamp {
    int id;
    std::string name, en, it, es, de, fr, cn, jp, desc;
    int series;
    int section;
    int type;
    int orientation;
    int chance;  ///< the drop class, from 1 (common) to 3 (scarce)
    int archive; ///< a piece's place on the board of a matched series

    bool landscape() const { return orientation == 1; }
};

struct Series {
    int id;
    int section;
    std::string name, en;
    int sort;
    std::string country;
    int stamps_amount;
    int bonus;
    int bonus_duration;
    int result;
};

struct Section {
    int id;
    std::string name, en;
    int sort;
};

struct Postmark {
    int id;
    int date; ///< the day of release, YYYYMMDD
    std::string name, en, desc, desc_en, image;
};

struct Country {
    std::string lower, upper, name_ru, name_en;
};

/// The name of a stamp, series, section or postmark, in English where there is no Russian one.
template <class Named>
const std::string& nameOf(const Named& named, Language language) {
    return language == Language::Russian && !named.name.empty() ? named.name : named.en;
}

class Catalogue {
public:
    /// Throws StartupError.
    explicit Catalogue(const std::filesystem::path& file);

    /// Each list is in the order of its ids.
    const std::vector<Stamp>& stamps() const { return stamps_; }
    const std::vector<Series>& allSeries() const { return series_; }
    const std::vector<Section>& sections() const { return sections_; }
    const std::vector<Postmark>& postmarks() const { return postmarks_; }
    const std::vector<Country>& countries() const { return countries_; }

    /// Each gives null for an unknown id.
    const Stamp* stamp(int id) const;
    const Series* series(int id) const;
    const Section* section(int id) const;
    const Postmark* postmark(int id) const;

    /// The stamp that a copy shows; null also when the identifier is malformed.
    const Stamp* stampOf(std::string_view uid) const;

    std::vector<const Stamp*> stampsWhere(const std::function<bool(const Stamp&)>& test) const;
    std::vector<const Stamp*> stampsOfSeries(int series) const;

    /// The postmarks whose day of release is not after `today` (YYYYMMDD).
    std::vector<const Postmark*> releasedPostmarks(int today) const;

private:
    std::vector<Stamp> stamps_;
    std::vector<Series> series_;
    std::vector<Section> sections_;
    std::vector<Postmark> postmarks_;
    std::vector<Country> countries_;
};

} // namespace quimbrell
