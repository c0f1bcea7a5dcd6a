// Holds the generated catalogue and its pictures to what the game expects of them.

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QSet>

#include <string>
#include <vector>

namespace {

using testing::IsEmpty;

// Opens the generated data.db in the resources directory and lets the tests state their
// expectations as pieces of SQL. SQLiteCpp opens a database read-only by default, so no test can
// change it. A missing file throws while the fixture is built, which fails the test before its
// body runs.
class CatalogueContent : public testing::Test {
protected:
    /// The first column of every row.
    std::vector<std::string> select(const std::string& sql) const {
        std::vector<std::string> values;
        // executeStep returns false after the last row. A mistake in the SQL throws, so a misspelt
        // query cannot pass for one that found nothing.
        for (SQLite::Statement query(database_, sql); query.executeStep();)
            values.push_back(query.getColumn(0).getString());
        return values;
    }
    // Counts returned rows, so the argument may carry its own WHERE and GROUP BY; with GROUP BY
    // the result is the number of groups.
    size_t count(const std::string& rows) const { return select("SELECT 1 FROM " + rows).size(); }
    QString path(const std::string& file) const { return resources_.filePath(QString::fromStdString(file)); }
    // A missing or unreadable picture gives an invalid size, which equals none of the expected
    // ones.
    QSize sizeOf(const std::string& picture) const { return QImageReader(path(picture)).size(); }

private:
    QDir resources_{QUIMBRELL_RESOURCES_DIR};
    // Must stay below resources_: path() reads it, and members are initialised in the order of
    // their declaration.
    SQLite::Database database_{path("data.db").toStdString()};
};

TEST_F(CatalogueContent, HasEnoughToCollectAndEveryRowTheGameNames) {
    EXPECT_EQ(count("sections"), 15);
    // Together with the total above this pins the ids: there are fifteen rows and all fifteen lie
    // between 1 and 15.
    EXPECT_EQ(count("sections WHERE id BETWEEN 1 AND 15"), 15);
    EXPECT_GE(count("series"), 50);
    EXPECT_EQ(count("series WHERE id BETWEEN 2 AND 40"), 39);
    EXPECT_GE(count("stamps WHERE section <> 15"), 620);
    EXPECT_EQ(count("stamps WHERE id IN (3, 7, 16, 17, 117, 136, 180, 615)"), 8);
    EXPECT_EQ(count("stamps WHERE id IN (7, 117, 136) AND orientation = 1 AND type = 1"), 3)
        << "empty album slots borrow the plain, wide frames of these";
    EXPECT_GE(count("series WHERE section = 15"), 4);
    EXPECT_GE(count("postmarks"), 12);
    EXPECT_GE(count("countries"), 249);
    EXPECT_THAT(
        select("SELECT name_en FROM countries WHERE lower = 'de' AND upper = 'DE' AND name_ru = 'Германия'"),
        testing::ElementsAre("Germany"));
    EXPECT_THAT(select("SELECT de FROM stamps WHERE en IN ('Strawberry', 'Leo') ORDER BY de"),
                testing::ElementsAre("Erdbeere", "Löwe"));
}

TEST_F(CatalogueContent, NoRowBreaksARule) {
    // Pairs a rule with the tail of a SELECT for the rows that break it, so a new rule has to be
    // written as its opposite. An ordinary comparison with NULL selects nothing; the section rule
    // uses IS NOT, so a stamp whose series does not exist is still caught. In the rare series rule
    // two truth values are compared: series 11 in section 4 gives 1 <> 0 and offends. A board
    // passes with 8 rows, 8 distinct pieces, lowest 1 and highest 8.
    const std::vector<std::pair<std::string, std::string>> offenders{
        {"coded values", "id FROM stamps WHERE type NOT IN (1, 2, 3, 4) OR chance NOT IN (1, 2, 3) "
                         "OR orientation NOT IN (1, 2) OR id NOT BETWEEN 1 AND 99999"},
        {"a Russian name, an English name and a Russian sentence",
         "id FROM stamps WHERE name NOT GLOB '[А-ЯЁ]*' OR en NOT GLOB '[A-Z]*' OR en GLOB '*[а-я]*' "
         "OR desc NOT GLOB '[А-ЯЁ]*.'"},
        {"distinct Russian names", "name FROM stamps GROUP BY name HAVING count(*) > 1"},
        {"distinct English names", "en FROM stamps GROUP BY lower(en) HAVING count(*) > 1"},
        {"distinct series names", "name FROM series GROUP BY name HAVING count(*) > 1"},
        {"a stamp is in the section of its series",
         "id FROM stamps WHERE section IS NOT (SELECT section FROM series WHERE id = stamps.series)"},
        {"one orientation a series",
         "series FROM stamps GROUP BY series HAVING count(DISTINCT orientation) > 1"},
        {"stamps_amount", "id FROM series WHERE stamps_amount = 0 "
                          "OR stamps_amount <> (SELECT count(*) FROM stamps WHERE series = series.id)"},
        {"a bonus that can be paid",
         "id FROM series WHERE bonus NOT BETWEEN 1 AND 500 OR bonus_duration < 1"},
        {"paging skips equal sort values",
         "sort FROM series GROUP BY section, sort HAVING count(*) > 1 "
         "UNION SELECT sort FROM sections GROUP BY sort HAVING count(*) > 1"},
        {"the rare series",
         "id FROM stamps WHERE (series = 11) <> (section = 11) OR (series = 11 AND type <> 4)"},
        {"a board has each of its eight pieces once",
         "series FROM stamps WHERE section = 15 GROUP BY series HAVING count(*) <> 8 "
         "OR count(DISTINCT archive) <> 8 OR min(archive) <> 1 OR max(archive) <> 8 OR min(orientation) <> "
         "2"},
        {"no packet or rare-stamp shop gives a board's result",
         "id FROM series WHERE section = 15 AND result NOT IN (SELECT id FROM stamps WHERE type = 4 AND "
         "series <> 11)"},
        {"a series' country exists",
         "id FROM series WHERE country <> '' AND country NOT IN (SELECT lower FROM countries)"},
        {"countries are translated", "lower FROM countries WHERE name_ru NOT GLOB '*[А-я]*'"},
        {"postmarks are complete", "id FROM postmarks WHERE '' IN (name, en, desc, desc_en) "
                                   "OR id NOT BETWEEN 1 AND 999 OR date NOT BETWEEN 20000101 AND 29991231"},
    };
    for (const auto& [rule, rows] : offenders)
        EXPECT_THAT(select("SELECT " + rows), IsEmpty()) << rule;
}

TEST_F(CatalogueContent, EveryDrawFindsAStamp) {
    // The draws of the mixed packet, the games and the profile each take in at least one of these groups.
    for (const std::string& section : select("SELECT id FROM sections WHERE id <> 11")) {
        // Types 1 to 3 with chances 1 to 3 make nine groups, and a group exists only if it has a
        // row. A section without a stamp of type 2 and chance 3 would yield eight.
        EXPECT_EQ(count("stamps WHERE series <> 11 AND type <= 3 AND section = " + section +
                        " GROUP BY type, chance"),
                  9)
            << "the packet of section " << section;
    }
    for (const std::string draw : {
             "type = 1 AND chance <> 3 AND series NOT IN (11, 13)", // shell game
             "type = 2 AND chance <> 3 AND series NOT IN (11, 13)",
             "type = 1 AND chance <> 3 AND orientation = 2", // sliding puzzle
             "type = 2 AND chance <> 3 AND orientation = 2",
             "type = 3 AND orientation = 2 AND series <> 11", // partner contest
             "orientation = 1",                               // profile
             "series = 11",                                   // rare-stamp shop
         })
        EXPECT_GT(count("stamps WHERE " + draw), 0) << draw;
}

TEST_F(CatalogueContent, EveryStampHasItsOwnPicturesAtTheirSizes) {
    // Kept across both orientations and all stems, so a picture reused anywhere in the catalogue
    // is noticed.
    QSet<size_t> seen;
    for (const auto& [orientation, size] : {std::pair{"1", QSize(605, 393)}, {"2", QSize(393, 605)}}) {
        const std::string stamps = std::string(" FROM stamps WHERE orientation = ") + orientation;
        // Yields a stem such as stamp17 for a stamp of this orientation, and a second one ending
        // in _alt for those of series 11 and for stamp 615.
        for (const std::string& stem :
             select("SELECT 'stamp' || id" + stamps + " UNION SELECT 'stamp' || id || '_alt'" + stamps +
                    " AND (series = 11 OR id = 615)")) {
            const QImage small(path("images/stamps/" + stem + "_small.jpg"));
            // Stops the test here, because a picture that failed to load has no pixels to hash
            // below.
            ASSERT_EQ(small.size(), size) << stem;
            EXPECT_EQ(sizeOf("static/quimbrell/stamps/" + stem + ".jpg"), size * 2) << stem;
            // Hashes the decoded pixels instead of the file, so differing metadata does not hide a
            // repeated picture.
            const size_t pixels = qHashBits(small.constBits(), static_cast<size_t>(small.sizeInBytes()));
            EXPECT_FALSE(seen.contains(pixels)) << stem << " repeats another picture";
            seen << pixels;
        }
    }
}

TEST_F(CatalogueContent, EveryPostmarkAndFlagHasItsPicture) {
    for (const std::string& image : select("SELECT image FROM postmarks"))
        EXPECT_EQ(sizeOf("images/postmarks/" + image + ".png"), QSize(400, 400)) << image;
    // The three added codes need a flag whether or not the table lists them; UNION drops
    // duplicates, so a code that is in both is checked once.
    for (const std::string& code :
         select("SELECT lower FROM countries UNION VALUES ('ru'), ('en'), ('info')")) {
        const QImage flag(path("images/flags/" + code + ".png"));
        ASSERT_EQ(flag.size(), QSize(96, 96)) << code;
        // The size has to be asserted first, since this point must lie inside the picture.
        EXPECT_GT(qAlpha(flag.pixel(20, 60)), 200) << code << " is blank";
    }
}

TEST_F(CatalogueContent, TheCreditsNameTheSourceAndLicenceOfEveryStamp) {
    QFile file(path("credits.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray credits = file.readAll();
    // For a stamp 17 called Strawberry this looks for "stamp17 (Strawberry)". The space and
    // bracket after the id keep stamp1 from being satisfied by the entry of stamp17.
    for (const std::string& use : select("SELECT 'stamp' || id || ' (' || en || ')' FROM stamps"))
        EXPECT_TRUE(credits.contains(use.c_str())) << use;
    // A line break straight after the label means an entry whose licence was left empty.
    EXPECT_FALSE(credits.contains("Licence: \n"));
}

} // namespace
