/*
 * Creates the tables of data.db and fills them in one transaction. Rows go in from parent to
 * child, sections before series before stamps, because the schema's foreign keys are checked as
 * rows are inserted. insert() names no columns, so the order of its arguments must match the order
 * of the columns in kSchema.
 */
#include "content/catalogue/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>

#include <algorithm>

namespace quimbrell::content {
namespace {

// The result column has no REFERENCES: it may be 0, and series are inserted before the stamps that
// it names.
constexpr auto kSchema = R"(
    PRAGMA foreign_keys = ON;
    CREATE TABLE sections (id INTEGER PRIMARY KEY, name TEXT, en TEXT, sort INT);
    CREATE TABLE series (
        id INTEGER PRIMARY KEY, section INT REFERENCES sections, name TEXT, en TEXT, sort INT, country TEXT,
        stamps_amount INT, bonus INT, bonus_duration INT, result INT);
    CREATE TABLE stamps (
        id INTEGER PRIMARY KEY, name TEXT, en TEXT, it TEXT, es TEXT, de TEXT, fr TEXT, cn TEXT, jp TEXT,
        "desc" TEXT, series INT REFERENCES series, section INT, type INT, orientation INT, chance INT,
        archive INT);
    CREATE INDEX stamps_by_series ON stamps (series);
    CREATE TABLE postmarks (
        id INTEGER PRIMARY KEY, date INT, name TEXT, en TEXT, "desc" TEXT, desc_en TEXT, image TEXT);
    CREATE TABLE countries (lower TEXT PRIMARY KEY, upper TEXT, name_ru TEXT, name_en TEXT);
)";

int bindable(int value) {
    return value;
}

std::string bindable(const QString& value) {
    return value.toStdString();
}

template <typename... Values>
void insert(SQLite::Database& database, const std::string& table, const Values&... values) {
    // Three values make "?, ?, ?". The table name is joined into the text, since a parameter can
    // only stand for a value.
    std::string marks = "?";
    for (size_t i = 1; i < sizeof...(values); ++i)
        marks += ", ?";
    SQLite::Statement statement(database, "INSERT INTO " + table + " VALUES (" + marks + ")");
    SQLite::bind(statement, bindable(values)...);
    statement.exec();
}

} // namespace

void writeDatabase(const QString& path, const Catalogue& catalogue, const std::vector<Country>& countries,
                   const ForeignNames& foreignNames) {
    SQLite::Database database(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    database.exec(kSchema);
    // Rolls back if an insert throws before commit(), and spares a disk sync for every row.
    SQLite::Transaction transaction(database);

    // The game shows the highest `sort` first.
    int sort = static_cast<int>(catalogue.sections.size());
    // Three sections get 3, 2 and 1, so the first one listed is shown first.
    for (const Section& section : catalogue.sections)
        insert(database, "sections", section.id, section.name, section.en, sort--);

    sort = static_cast<int>(catalogue.series.size());
    for (const Series& series : catalogue.series) {
        const int amount = static_cast<int>(std::ranges::count(catalogue.stamps, series.id, &Stamp::series));
        insert(database, "series", series.id, series.section, series.name, series.en, sort--, series.country,
               amount, series.bonus, series.bonusDays, series.result);
    }
    for (const Stamp& stamp : catalogue.stamps) {
        // The names are taken by position; the last two are the zh and ja ones, for the columns cn
        // and jp.
        const auto [it, es, de, fr, cn, jp] = foreignNames.of(stamp);
        // Orientation is 2 for portrait and 1 for landscape, and the archive column takes the
        // picture's piece.
        insert(database, "stamps", stamp.id, stamp.name, stamp.en, it, es, de, fr, cn, jp, stamp.description,
               stamp.series, stamp.section, stamp.type, stamp.design.portrait ? 2 : 1, stamp.chance,
               stamp.design.picture.piece);
    }
    for (const Postmark& postmark : catalogue.postmarks)
        insert(database, "postmarks", postmark.id, postmark.date, postmark.name, postmark.en,
               postmark.description, postmark.descriptionEn, postmark.image);
    for (const Country& country : countries)
        insert(database, "countries", country.code, country.code.toUpper(), country.ru, country.en);
    transaction.commit();
}

} // namespace quimbrell::content
