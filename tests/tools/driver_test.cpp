/*
 * Feeds text commands to a driver over a world with one launched player, and checks the JSON they
 * print, what the player then sees, or the exception a refused command throws. The driver lives as
 * long as the test, so each command goes on from where the one before left the game.
 */
#include "tests/support/game_test.h"
#include "tools/drive/driver.h"

namespace quimbrell {
namespace {

class DriverTest : public GameTest {
protected:
    /// What the last command printed.
    Json run(std::initializer_list<const char*> lines) {
        for (const char* line : lines) {
            // Emptied before each line, so that only the last command's output is parsed. That
            // command has to print valid JSON, as "dump" and "sql" do here.
            output.str("");
            driver.run(line);
        }
        return Json::parse(output.str());
    }

    // Members are built in the order of their declaration, and the driver takes this stream, so it
    // has to stand above the driver.
    std::ostringstream output;
    Driver driver{world, world.launch(), output};
};

TEST_F(DriverTest, PlaysFromTheLaunchAndTellsWhatItSees) {
    const Json dump = run({"# a comment", "skip-tour", "wait 10000", "give coins 50", "tap @settings",
                           "tap 716 85", "open rules {\"page\": 2}", "drag 300 800 300 790", "dump"});
    EXPECT_EQ(dump["scene"].text(), "rules");
    // The menu is there twice: a scene that is left stays in the stack, and coming back adds it
    // again.
    EXPECT_EQ(dump["stack"].dump(), R"(["menu","settings","menu","rules"])");
    // The place of an object is its centre: 384 is half of 768, and 682.5 half of 1365.
    EXPECT_EQ(dump["objects"].items().at(0).dump(),
              R"({"alpha":1,"h":1365,"picture":"images/bg","w":768,"x":384,"y":682.5})");
    EXPECT_THAT(dump.dump(), testing::HasSubstr(R"("text":"250")"));

    EXPECT_EQ(run({"give stamp 000170000000000000 2 15",
                   R"(sql "SELECT stamp_unique_id AS uid, count, placement FROM stamps_collection")"})
                  .dump(),
              R"([{"count":2,"placement":15,"uid":"000170000000000000"}])");
}

TEST_F(DriverTest, TapsTheNthOfTheObjectsThatShareAPicture) {
    Player& player = *world.players().front();
    const std::string series = toText(player.game().catalogue.stamp(3)->series);
    // The keys of the price's keypad, from the top left: 1 to 9, then backspace, 0 and clear.
    run({"skip-tour", "wait 10000", "give stamp 000030000000000000 1",
         concat("open auction_sell_series {\"id\": ", series, "}").c_str(), "tap @input-nick", "wait 250",
         "tap @dial-buttons 4", "tap @dial-buttons 11", "tap @dial-buttons 9", "tap @dial-buttons 10",
         "tap @dial-buttons 2"});
    // Counting from 1, key 4 types 4, key 11 types 0 and key 9 types 9. Key 10 is the backspace,
    // which turns 409 into 40, and key 2 makes it 402.
    EXPECT_TRUE(player.sees("402"));
    // The keypad has 12 keys, so 0 and 13 lie just past its two ends.
    for (const char* line : {"tap @dial-buttons 0", "tap @dial-buttons 13", "tap @dial-buttons two"})
        EXPECT_THROW(driver.run(line), std::runtime_error) << line;
    // A refused tap must not have pressed another key instead.
    EXPECT_TRUE(player.sees("402"));
}

TEST_F(DriverTest, RefusesWhatCannotBeDone) {
    for (const char* line :
         {"fly", "wait soon", "wait -1", "wait 1 2", "open nowhere", "open menu {", "tap \"Nothing\"",
          "tap @nothing", "type \"no field\"", "give stamp 999990000000000000 1", "sql \"SELEKT\""})
        EXPECT_THROW(driver.run(line), std::runtime_error) << line;
}

} // namespace
} // namespace quimbrell
