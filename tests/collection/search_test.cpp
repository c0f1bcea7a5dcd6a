/*
 * Checks the search by name, both through the screen and by calling find directly. On the screen,
 * text is typed piece by piece to find where searching begins, and a result is tapped to see which
 * copy opens. The direct calls compare the stamps found, in order, for ordinary, wildcard and
 * hostile text.
 */
#include "collection/search/search.h"
#include "tests/collection/collection_test.h"

namespace quimbrell::collection {
namespace {

using SearchTest = CollectionTest;

TEST_F(SearchTest, ResultsComeFromTheThirdByteOnAndOpenTheirCopy) {
    player.giveStamp(copyOf(kPanda, kFoil), 3);
    player.giveStamp(copyOf(kPanda), 9);
    player.tapPicture("searchbtn");
    player.tapKey("search_input");
    // Two bytes are too few to search, so neither a result nor the not-found message may appear;
    // the third letter brings the result.
    player.type("pa");
    EXPECT_FALSE(player.sees("Giant panda") || player.seesKey("not_found"));

    player.type("n");
    EXPECT_THAT(player.withText("Giant panda"), SizeIs(1));
    player.tap("Quantity: 3");
    EXPECT_EQ(params().text("stampID"), copyOf(kPanda, kFoil));

    player.back();
    player.tapKey("search_input");
    // Each of these letters takes two bytes in UTF-8, so the text is four bytes long and is
    // searched.
    player.type("ъъ");
    EXPECT_TRUE(player.seesKey("not_found"));
}

TEST_F(SearchTest, InRussianTwoLettersAreEnoughAndTheNamesAreRussian) {
    Player& reader = world.join({.language = "ru"});
    reader.giveStamp(copyOf(kPanda), 2);
    reader.giveStamp(copyOf(136));
    reader.tapPicture("searchbtn");
    reader.tapKey("search_input");
    // One Cyrillic letter is two bytes and still too short; the second makes four and passes the
    // limit of three.
    reader.type("п");
    EXPECT_FALSE(reader.seesKey("not_found"));
    reader.type("а");
    EXPECT_TRUE(reader.sees("Большая панда"));
    EXPECT_TRUE(reader.sees("Количество: 2"));

    reader.open("search");
    reader.tapKey("search_input");
    // The match is on the Italian name, but the result is shown in the reader's own language.
    reader.type("Bilan");
    EXPECT_TRUE(reader.sees("Созвездие Весов"));
    EXPECT_FALSE(reader.sees("Большая панда"));

    reader.open("search");
    reader.tapKey("search_input");
    reader.type("ПАНД");
    EXPECT_TRUE(reader.sees("Большая панда")) << "a name begins with a capital that the player need not type";
}

TEST_F(SearchTest, EveryLanguageIsSearchedAndAnyTextIsSafe) {
    constexpr int kLibra = 136;
    player.giveStamp(copyOf(kLibra));
    player.giveStamp(copyOf(kPanda));
    // Stamp 1 lies in another placement, so even a pattern that matches everything must leave it
    // out.
    player.giveStamp(copyOf(1), 1, Placement::IndividualAlbum);

    // Percent and underscore act as wildcards, while the asterisk and brackets do not. Case is
    // ignored in Cyrillic too, and the quote is taken as part of the text.
    const std::pair<std::string, std::vector<int>> cases[] = {{"GIANT", {kPanda}},
                                                              {"панд", {kPanda}},
                                                              {"бОЛЬШАЯ", {kPanda}},
                                                              {"созвездие в_сов", {kLibra}},
                                                              {"bilancia", {kLibra}},
                                                              {"%%%", {kLibra, kPanda}},
                                                              {"*", {}},
                                                              {"[a-z]", {}},
                                                              {"kingfisher", {}},
                                                              {"' OR 1=1 --", {}},
                                                              {std::string(60'000, 'a'), {}}};
    Search search(game.collection);
    for (const auto& [text, stamps] : cases) {
        std::vector<int> found;
        std::ranges::transform(search.find(text), std::back_inserter(found), &CopyRow::stamp);
        EXPECT_EQ(found, stamps) << text.substr(0, 20);
    }
}

} // namespace
} // namespace quimbrell::collection
