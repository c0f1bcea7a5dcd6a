/*
 * Exercises the albums that keep stamps in slots, mostly through their screens. Placing a copy
 * moves it from the collection into a slot, and the detail screen's return button reverses that,
 * so the stored slot list is compared with the copy counts per placement. An empty slot is stored
 * as "0". The last tests put data into the albums directly, partly while a picker is open.
 */
#include "collection/slots/slots.h"
#include "tests/collection/collection_test.h"

namespace quimbrell::collection {
namespace {

class SlotsTest : public CollectionTest {
protected:
    // The index counts only the slots still empty on the screen, so it shifts as they fill:
    // placing at 0 twice fills the first two slots.
    void tapEmptySlot(std::size_t index) {
        player.tap(player.withPicture("vistavka-stamp-add").at(index).bounds.center());
    }

    void pickSeries() {
        player.tap("Mighty Animals");
        world.wait(200ms);
    }

    void placePanda(std::size_t emptySlot) {
        tapEmptySlot(emptySlot);
        pickSeries();
        player.tap("Giant panda");
    }

    SlotList individual() { return game.slotAlbums.slots(SlotAlbum::Individual).value(); }

    const std::string panda = copyOf(kPanda);
};

TEST_F(SlotsTest, ACopyGoesIntoEachAlbumAndComesBack) {
    const std::string postmarked = copyOf(kPanda, kPlain, 14);
    player.giveStamp(postmarked, 2);
    for (const auto& [scene, album] : {std::pair{"individualki_album", SlotAlbum::Individual},
                                       {"alti_album", SlotAlbum::Alti},
                                       {"postmarks_album", SlotAlbum::Postmarks}}) {
        SCOPED_TRACE(scene);
        const std::int64_t before = version();
        player.open(scene);
        placePanda(1);
        EXPECT_EQ(version(), before + 2);
        EXPECT_EQ(player.copies(postmarked), 1);
        EXPECT_EQ(player.copies(postmarked, placementOf(album)), 1);
        EXPECT_THAT(game.slotAlbums.text(album),
                    testing::HasSubstr(concat("[\"0\",\"", postmarked, "\",\"0\"")));

        tapStamp(kPanda);
        // The screen's parameter counts slots from 1 and the stored list from 0, so the copy at
        // list index 1 is slot 2 here.
        EXPECT_EQ(params().integer("slot"), 2);
        player.tapKey("return2collection");
        EXPECT_EQ(player.scene(), scene);
        EXPECT_EQ(player.copies(postmarked), 2);
        EXPECT_FALSE(player.seesPicture(pictureOf(kPanda)));
    }
}

TEST_F(SlotsTest, AUsedPageBringsAnotherWhoseArrowActsAfterAMoment) {
    player.giveStamp(panda, 2);
    player.open("individualki_album");
    EXPECT_EQ(individual(), SlotList(9, "0"));
    placePanda(8);
    // Filling the ninth slot has added a page, but its arrow ignores a tap that follows at once;
    // after 300 ms the same tap works.
    player.tapPicture("arrow-next");
    EXPECT_FALSE(params().has("album_page"));

    world.wait(300ms);
    player.tapPicture("arrow-next");
    placePanda(0);
    ASSERT_THAT(individual(), SizeIs(27));
    EXPECT_EQ(individual()[9], panda);

    tapStamp(kPanda);
    player.tapKey("return2collection");
    EXPECT_EQ(individual()[8], panda);
    EXPECT_EQ(individual()[9], "0");
    EXPECT_EQ(player.copies(panda, Placement::IndividualAlbum), 1);
}

TEST(Slots, ARepairedListGrowsBackToWholePages) {
    SlotList slots{"a", "b"};
    // Each pair works on the list the previous one left. A step adds at most nine slots and stops
    // at a whole page: 2 grows to 11, later 11 grows to 18 rather than 20, and 18 stays. Pages 2
    // and 7 leave 11 alone.
    for (const auto& [page, length] : {std::pair{1, 11}, {2, 11}, {7, 11}, {1, 18}, {1, 18}}) {
        growAlbum(slots, page, 9);
        EXPECT_THAT(slots, SizeIs(length)) << page;
    }
}

TEST_F(SlotsTest, APostmarkRowOffersOnlyCopiesWithItsPostmark) {
    player.giveStamp(copyOf(1));
    player.giveStamp(copyOf(kPanda, kPlain, 14), 3);
    player.giveStamp(copyOf(kPanda, kPlain, 13), 5);
    player.open("postmarks_album");
    EXPECT_THAT(game.slotAlbums.postmarkRows().value(), SizeIs(14));

    // Rows start with postmark 14 and have three slots each, so empty slot 3 opens the row of
    // postmark 13, stored at index 12.
    tapEmptySlot(3);
    EXPECT_FALSE(player.sees("Feathered Friends"));
    pickSeries();
    EXPECT_FALSE(player.sees("Quantity: 3"));
    player.tap("Quantity: 5");
    EXPECT_THAT(game.slotAlbums.postmarkRows()->at(12), ElementsAre(copyOf(kPanda, kPlain, 13), "0", "0"));
}

TEST_F(SlotsTest, ADetailScreenReachedAgainByBackMovesNoSecondCopy) {
    player.giveStamp(panda, 2);
    player.open("alti_album");
    placePanda(0);
    placePanda(0);
    tapStamp(kPanda);
    player.tapKey("return2collection");

    // Back reopens the detail screen of a copy that has already been returned. Its button must not
    // fetch the other placed panda, so the front slot stays filled and the collection count stays
    // at 1.
    player.back();
    player.tapKey("return2collection");
    EXPECT_EQ(player.scene(), "alti_album");
    EXPECT_EQ(player.copies(panda), 1);
    EXPECT_EQ(game.slotAlbums.slots(SlotAlbum::Alti)->front(), panda);
}

TEST_F(SlotsTest, BackFromACardSkipsTheIndividualAlbumButReturnsToTheOthers) {
    const std::string postmarked = copyOf(kPanda, kPlain, 14);
    player.giveStamp(panda, 1, Placement::IndividualAlbum);
    player.giveStamp(postmarked, 1, Placement::PostmarkAlbum);
    player.act([&](Game&) {
        SlotList slots(18, kEmptySlot);
        slots[10] = panda;
        game.slotAlbums.store(SlotAlbum::Individual, slots);
        // Gives a slot to the postmarked copy, which so far has only its placement; its card later
        // reports slot 1 of postmark 14.
        game.slotAlbums.repair(14);
    });

    player.open("sections_album");
    player.open("individualki_album");
    world.wait(300ms);
    player.tapPicture("arrow-next");
    tapStamp(kPanda);
    player.back();
    EXPECT_EQ(player.scene(), "individualki_album");
    EXPECT_FALSE(params().has("album_page")) << "the page shown before the card";
    player.back();
    EXPECT_EQ(player.scene(), "sections_album");

    player.open("postmarks_album");
    tapStamp(kPanda);
    EXPECT_EQ(params(), Params({{"stampID", postmarked}, {"slot", 1}, {"pID", 14}}));
    player.back();
    EXPECT_EQ(player.scene(), "postmarks_album");
    player.back();
    EXPECT_EQ(player.scene(), "sections_album");
}

TEST_F(SlotsTest, APlacementWorksOnTheAlbumAsARestoreLeftIt) {
    player.giveStamp(panda, 2);
    // Changes the stored data after the picker has opened and before the stamp is chosen, so the
    // placement has to go by what is stored at the final tap.
    const auto placeDuring = [&](const std::function<void()>& restore) {
        player.open("individualki_album");
        tapEmptySlot(0);
        pickSeries();
        player.act([&](Game&) { restore(); });
        player.tap("Giant panda");
    };
    const std::string bird = copyOf(1);

    placeDuring([&] { game.slotAlbums.store(SlotAlbum::Individual, {bird, "0", bird, "0"}); });
    EXPECT_EQ(player.copies(panda), 2) << "the slot has been filled";

    // Overwrites the birds with text that cannot be read as slots. The placement still succeeds,
    // on a list that holds the panda once.
    placeDuring([&] { game.slotAlbums.storeText(SlotAlbum::Individual, "[1,2,3,4,5,6,7]"); });
    EXPECT_THAT(individual(), Contains(panda).Times(1)) << "the row is no list of slots";
    EXPECT_THAT(individual(), Contains(bird).Times(0));

    const SlotList before = individual();
    // Removes the last panda in the collection, since one of the two went into the album in the
    // case before. The open picker still offers it, but choosing it must change nothing.
    placeDuring([&] { game.collection.removeStamp(panda, 1); });
    EXPECT_EQ(individual(), before) << "the copy has gone";
    EXPECT_EQ(player.copies(panda, Placement::IndividualAlbum), 1);
}

} // namespace
} // namespace quimbrell::collection
