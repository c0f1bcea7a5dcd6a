/*
 * Checks the text formats that pass between the game, its server and its files: encoded forms,
 * UTF-8 substrings, names and addresses from outside, JSON, stamp ids and collection rows written
 * as SQL. Most cases pair an accepted text with near misses that must be refused. Refusal comes
 * back as an empty or null value instead of an exception, so the checks can test the result
 * directly.
 */
#include "rules/copy_row.h"
#include "rules/form.h"

#include <gmock/gmock.h>

namespace quimbrell {
namespace {

TEST(Form, EscapesEverythingButLettersAndDigits) {
    // A space becomes a plus and a newline becomes the pair %0D%0A. The é is escaped as its two
    // UTF-8 bytes, and the marks - _ . ~ are escaped too, although many encoders leave them alone.
    EXPECT_EQ(urlencode("aZ9 &+%\né-_.~"), "aZ9+%26%2B%25%0D%0A%C3%A9%2D%5F%2E%7E");
    EXPECT_EQ(Form("getPing").add("userid", 7).add("text", "a=b").encoded(),
              "action=getPing&userid=7&text=a%3Db");
}

TEST(Form, DecodesWhatItEncodedAndRefusesBrokenEscapes) {
    // The newline is sent as two characters, so parsing has to join them into one again for the
    // texts to match.
    const std::string text = "Привет & \"hi\"\n🙂";
    EXPECT_EQ(Form::parse(Form("x").add("text", text).encoded())->find("text"), text);
    // An escape needs two hexadecimal digits, and a sign as in %-1 is not one of them. A field
    // without an equals sign spoils the whole form.
    for (const char* broken : {"a=%", "a=%4", "a=%G1", "a=%-1", "nameOnly"})
        EXPECT_FALSE(Form::parse(broken)) << broken;
}

TEST(Text, CountsCharactersRatherThanBytes) {
    // Positions start at 1, so 2 and 3 mean three characters from the second on.
    EXPECT_EQ(utf8sub("Марка", 2, 3), "арк");
    EXPECT_EQ(utf8sub("a🙂b", 2, 1), "🙂");
    EXPECT_EQ(utf8sub("abc", 5, 2), "");
    // The last byte announces a longer character that never comes, and the count runs past the
    // end; the text is returned as it is.
    EXPECT_EQ(utf8sub("a\xF0", 1, 9), "a\xF0");
}

TEST(Text, NamesAndAddressesFromOutsideCannotLeadElsewhere) {
    EXPECT_TRUE(isPlainFileName("advert-1.png"));
    // The escaped slash is refused as well, since a later decoding would turn it into a/b.
    for (const char* name : {"", "..", "../data.db", "a/b", "a\\b", "a%2Fb", "a\nb"})
        EXPECT_FALSE(isPlainFileName(name)) << name;
    EXPECT_TRUE(isWebAddress("https://example.org/a"));
    EXPECT_FALSE(isWebAddress("file:///etc/passwd"));
}

TEST(Json, ReadsNumbersLenientlyAndMissingThingsAsNull) {
    const Json json = Json::parse(R"({"a":"57","b":1.5,"c":1e300,"list":{"1":5,"2":6,"4":7}})");
    // Digits in quotes count as a number, but a fraction or a value beyond the integer range gives
    // nothing instead of being rounded.
    EXPECT_EQ(json["a"].integer(), 57);
    EXPECT_FALSE(json["b"].integer());
    EXPECT_FALSE(json["c"].integer());
    EXPECT_TRUE(json["missing"]["deeper"].isNull());
    // Counting goes 1, 2 and stops at the missing 3, so the entry under 4 is left out.
    EXPECT_EQ(json["list"].numbered().size(), 2u);
    EXPECT_TRUE(Json::parse(std::string(100000, '[')).isNull());
}

TEST(Json, ReadsDeeplyNestedTextWithoutExhaustingTheStack) {
    // Repeats the opening and then the closing text: depth 2 with brackets gives [[]].
    const auto nested = [](int depth, std::string_view open, std::string_view close) {
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += open;
        for (int i = 0; i < depth; ++i)
            text += close;
        return text;
    };
    for (const int depth : {100'000, 2'000'000}) {
        EXPECT_TRUE(Json::parse(nested(depth, "[", "]")).isNull()) << depth;
        EXPECT_TRUE(Json::parse(nested(depth, R"({"a":)", "}")).isNull()) << depth;
    }
    // What is read is shallow enough to be walked, written and dropped again.
    const Json deepest = Json::parse(nested(500, "[", "]"));
    ASSERT_TRUE(deepest.isArray());
    EXPECT_EQ(deepest.dump(), nested(500, "[", "]"));
}

TEST(StampUid, DecodesEachField) {
    const StampUid expected{
        .stamp = 615, .foil = 2, .stampel = 12, .st_place = 9, .st_rot = 4, .serial = 7, .alternative = true};
    // Read from the left, the digits are 00615, 2, 012, 09, 4, 007, 1 and 00, in the order of the
    // fields above.
    EXPECT_EQ(StampUid::parse("006152012094007100"), expected);
    EXPECT_EQ(expected.text(), "006152012094007100");
    EXPECT_EQ(plainUid(42), "000420000000000000");
    EXPECT_FALSE(StampUid::parse("00042000000000000"));
    EXPECT_FALSE(StampUid::parse("0004200000x0000000"));
    // The serial has three digits, so 1000 could not be written without shifting those after it.
    EXPECT_FALSE((StampUid{.stamp = 1, .serial = 1000}.fits()));
    // The marker is the letter after the 18 digits, and an unknown letter counts as none.
    EXPECT_EQ(markerOf("000070000000000000A"), Marker::EmptySlot);
    EXPECT_EQ(markerOf("000070000000000000Q"), Marker::None);
}

TEST(CopyRow, OnlyASingleInsertIntoTheCollectionIsAccepted) {
    const std::string columns = "(hash, id, stamp, stamp_unique_id, series, placement, `count`, type)";
    // Lower case, both kinds of quotes, a number in quotes and a closing semicolon are all
    // accepted, and the values follow the named columns. The 15 is read as IndividualAlbum.
    const std::string values = " values ('ab12', 7, '17', \"000171000000000000\", 2, 15, 3, 1)";
    const CopyRow row{7, 17, "000171000000000000", 2, Placement::IndividualAlbum, 3, 1, "ab12"};
    EXPECT_EQ(copyRowFromInsertText("insert into stamps_collection " + columns + values + ";"), row);
    EXPECT_EQ(copyRowFromInsertText(toInsertText(row)), row);

    // Refused are another table, a second statement, a second row, an update and a value that is
    // itself a query.
    for (const std::string& text :
         {"INSERT INTO settings " + columns + values, toInsertText(row) + "; DELETE FROM settings",
          toInsertText(row) + ", (8, 17, '000171000000000000', 2, 1, 3, 1, 'ab')",
          std::string("UPDATE stamps_collection SET count = 9"),
          std::string("INSERT INTO stamps_collection (id) VALUES ((SELECT 1))")})
        EXPECT_FALSE(copyRowFromInsertText(text)) << text;
}

} // namespace
} // namespace quimbrell
