/*
 * Loads the five tables of the catalogue into vectors and answers lookups from memory. The
 * database is open only while the constructor runs. Lookups by id use a binary search, the
 * filtered lists walk through a whole vector, and both return pointers into these vectors, so a
 * result must not outlive the Catalogue.
 */
#include "rules/catalogue.h"

#include "rules/database.h"
#include "rules/stamp_uid.h"
#include "rules/startup_error.h"
#include "rules/text.h"

#include <algorithm>

namespace quimbrell {
namespace {

template <class Row>
const Row* findById(const std::vector<Row>& rows, int id) {
    // The search relies on rows sorted by id, which the ORDER BY id of the queries provides.
    // lower_bound stops at the first id that is not smaller, so for 5 among 3, 4 and 7 it finds 7,
    // and the comparison turns that into null.
    const auto found = std::ranges::lower_bound(rows, id, {}, &Row::id);
    return found != rows.end() && found->id == id ? &*found : nullptr;
}

template <class Row, class Test>
std::vector<const Row*> select(const std::vector<Row>& rows, const Test& test) {
    std::vector<const Row*> selected;
    for (const Row& row : rows)
        if (test(row))
            selected.push_back(&row);
    return selected;
}

} // namespace

// The try block encloses the whole constructor, so a DatabaseError from opening the file or from
// any query leaves as a StartupError that names the file.
Catalogue::Catalogue(const std::filesystem::path& file) try {
    Database db(file, Database::Access::ReadOnly);
    // The columns stand in the order of the fields of Stamp; keep the two in step. "desc" is
    // quoted because it is an SQL keyword.
    stamps_ = db.all<Stamp>("SELECT id, name, en, it, es, de, fr, cn, jp, \"desc\", series, section, type, "
                            "orientation, chance, archive FROM stamps ORDER BY id");
    series_ = db.all<Series>("SELECT id, section, name, en, sort, country, stamps_amount, bonus, "
                             "bonus_duration, result FROM series ORDER BY id");
    sections_ = db.all<Section>("SELECT id, name, en, sort FROM sections ORDER BY id");
    postmarks_ =
        db.all<Postmark>("SELECT id, date, name, en, \"desc\", desc_en, image FROM postmarks ORDER BY id");
    countries_ = db.all<Country>("SELECT lower, upper, name_ru, name_en FROM countries ORDER BY lower");
} catch (const DatabaseError& error) {
    throw StartupError(concat("The catalogue ", file.string(), " cannot be read: ", error.what()));
}

const Stamp* Catalogue::stamp(int id) const {
    return findById(stamps_, id);
}

const Series* Catalogue::series(int id) const {
    return findById(series_, id);
}

const Section* Catalogue::section(int id) const {
    return findById(sections_, id);
}

const Postmark* Catalogue::postmark(int id) const {
    return findById(postmarks_, id);
}

const Stamp* Catalogue::stampOf(std::string_view uid) const {
    // A malformed identifier gives null here, and a well-formed one with an unknown stamp number
    // gives null from stamp.
    const auto copy = StampUid::parse(uid);
    return copy ? stamp(copy->stamp) : nullptr;
}

std::vector<const Stamp*> Catalogue::stampsWhere(const std::function<bool(const Stamp&)>& test) const {
    return select(stamps_, test);
}

std::vector<const Stamp*> Catalogue::stampsOfSeries(int series) const {
    return select(stamps_, [&](const Stamp& stamp) { return stamp.series == series; });
}

std::vector<const Postmark*> Catalogue::releasedPostmarks(int today) const {
    return select(postmarks_, [&](const Postmark& postmark) { return postmark.date <= today; });
}

} // namespace quimbrell
