#include "tests/community/community_test.h"
#include "tests/support/vk_stand_in.h"

namespace quimbrell::community {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class ProfileTest : public CommunityTest {
protected:
    // The options are handed on so that a derived fixture can change the world's configuration
    // before the world is built.
    explicit ProfileTest(WorldOptions options = {}) : CommunityTest(std::move(options)) {}

    /// The first stamp of this type in a series that is not the rare one.
    int stampOfType(int type) {
        for (const Stamp& stamp : anna.game().catalogue.stamps())
            if (stamp.type == type)
                return stamp.id;
        // Throwing stops the test here instead of letting it go on with the id of a stamp that
        // doesn't exist.
        throw DriveError("no stamp of that type");
    }

    void nameFriend(std::string_view buttonKey, const std::string& name) {
        anna.open("profile");
        anna.tapKey(buttonKey);
        // The two windows use different pictures for their input field. The last match is taken
        // because the window lies over the page, which may show the same picture.
        anna.tap(anna.withPicture(buttonKey == "invite" ? "user-nick-add" : "input").back().bounds.center());
        anna.type(name);
        anna.tapKey("send");
    }

    std::int64_t copiesInAll(Player& player) {
        // SUM over an empty table gives NULL, which coalesce turns into 0. Copies are added up
        // whatever their placement.
        return player.game().db_storage.number("SELECT coalesce(sum(count), 0) FROM stamps_collection");
    }
};

TEST_F(ProfileTest, ThePageCountsEveryCopyAndReportsTheWealth) {
    // Giving the difference brings the balance to exactly 1,500,000, whatever Anna started with.
    anna.giveCoins(1'500'000 - anna.coins());
    // Three plain copies leave two duplicates, worth 20, and the two mythical ones below leave
    // one, worth 100,000. With the 1,000,000 for coins this makes 1,100,020. All copies together
    // are 3 + 2 + 4 + 1 = 10.
    anna.giveStamp(plainUid(stampOfType(1)), 3);
    anna.giveStamp(StampUid{.stamp = stampOfType(4), .foil = kMythical, .stampel = 2}.text(), 2);
    anna.giveStamp(StampUid{.stamp = stampOfType(2), .foil = kFoil}.text(), 4, Placement::IndividualAlbum);
    anna.giveStamp(StampUid{.stamp = stampOfType(2), .foil = kFoil}.text(), 1);
    anna.open("profile");
    // 1000000 above half a million, two duplicates at 10 and one at 100000; the foil ones are worth nothing.
    for (const char* figure : {"4", "5", "2", "10", "1100020", "200", "50%", "100"})
        EXPECT_TRUE(anna.sees(figure)) << figure;
    EXPECT_FALSE(anna.seesKey("completed_series"));
    EXPECT_EQ(anna.network.requests("updateTax").back().body,
              concat("action=updateTax&userid=", anna.game().state.userid, "&tax=1100020"));

    Player& stranger = world.launch();
    // With userid 0 the player has no account, yet the page still opens and reports a wealth of 0.
    stranger.act([](Game& game) { game.state.userid = 0; });
    stranger.open("profile");
    EXPECT_EQ(stranger.network.requests("updateTax").back().body, "action=updateTax&userid=0&tax=0");
}

TEST_F(ProfileTest, OnATallScreenTheSeriesHeldCompleteAreCounted) {
    Player& tall = world.join({.name = "Tall", .screen = {1080, 1920}});
    const Catalogue& catalogue = tall.game().catalogue;
    int placed = 0;
    // The series is spread over two placements in turn: the first stamp goes to the collection,
    // the second to the individual album, and so on. It must still count as complete, so
    // completeness can't be judged from one placement.
    for (const Stamp* stamp : catalogue.stampsOfSeries(2)) {
        tall.giveStamp(plainUid(stamp->id), 1,
                       placed++ % 2 ? Placement::IndividualAlbum : Placement::Collection);
        tall.giveStamp(StampUid{.stamp = stamp->id, .foil = kMythical}.text());
    }
    for (const Stamp* stamp : catalogue.stampsOfSeries(3))
        tall.giveStamp(StampUid{.stamp = stamp->id, .foil = kFoil, .serial = 7}.text());
    tall.open("profile");
    ASSERT_TRUE(tall.seesKey("completed_series"));
    const auto figures = tall.withText("1");
    const double seriesRow = tall.withText(tall.tr("profile_regular")).at(0).bounds.center().y;
    // Other figures on the page may also read "1", so just those within 60 units of the regular
    // row's height are counted.
    EXPECT_EQ(std::ranges::count_if(figures,
                                    [&](const VisibleObject& seen) {
                                        return std::abs(seen.bounds.center().y - seriesRow) < 60;
                                    }),
              2);
}

TEST_F(ProfileTest, AChosenCountryIsStoredAndNamedInTheInterfaceLanguage) {
    Player& russian = world.join({.name = "Ru", .language = "ru"});
    russian.open("profile");
    EXPECT_TRUE(russian.sees("Россия"));
    russian.tapKey("choose_country");
    russian.tap("Австрия");
    // The setting keeps the country's code, not the name tapped, so the choice doesn't depend on
    // the language it was made in.
    EXPECT_EQ(russian.game().settings.text("userlang"), "at");
    EXPECT_TRUE(russian.sees("Австрия"));
    russian.open("profile");
    EXPECT_TRUE(russian.sees("Austria"));
}

TEST_F(ProfileTest, AnInviteOfAnotherPlayerIsRewardedOncePerPair) {
    const std::int64_t before = copiesInAll(anna);
    const auto version = anna.game().state.current_version;
    nameFriend("invite", "Boris");
    EXPECT_TRUE(anna.seesKey("you_got"));
    EXPECT_EQ(copiesInAll(anna), before + 1);
    // The reward changes the collection, and the state's version has to rise with it.
    EXPECT_GT(anna.game().state.current_version, version);
    anna.tapKey("continue");
    EXPECT_THAT(anna.stack(), ElementsAre("menu", "profile", "profile"));

    // Boris was invited a moment ago, Anna names herself, and Nobody has no account. The first two
    // get the same refusal and the third its own, and none of them brings a stamp.
    for (const auto& [name, key] :
         {std::pair{"Boris", "request_fail"}, {"Anna", "request_fail"}, {"Nobody", "request_nouser"}}) {
        nameFriend("invite", name);
        EXPECT_TRUE(anna.seesKey(key)) << name;
        anna.tapKey("continue");
    }
    EXPECT_EQ(copiesInAll(anna), before + 1);

    // Telling a friend is rewarded apart from inviting one, so Boris's name brings a second stamp
    // here although his invite is used up.
    nameFriend("tell", "Boris, VK");
    EXPECT_TRUE(anna.seesKey("you_got"));
    EXPECT_EQ(copiesInAll(anna), before + 2);
}

TEST_F(ProfileTest, TheTellAFriendWindowSendsItsFieldOnce) {
    anna.network.fates["tellFriend"] = Fate::reply(R"({"status":4})");
    nameFriend("tell", "Boris");
    EXPECT_FALSE(anna.seesKey("nick_and_social"));
    // The window's button is tapped again after the request has gone out. It must not send a
    // second one, which the count of requests below confirms.
    anna.tapKey("send");
    EXPECT_THAT(anna.network.requests("tellFriend"), SizeIs(1));
    EXPECT_EQ(anna.network.requests("tellFriend")[0].body,
              concat("action=tellFriend&userid=", anna.game().state.userid, "&invited=Boris"));
}

TEST_F(ProfileTest, TheSignInWindowTellsOfAMissingGameNetworkSilently) {
    anna.act([](Game& game) { game.settings.setText("gc_id", ""); });
    anna.open("profile");
    EXPECT_TRUE(anna.seesPicture("victorina-button-red"));
    // The length of the sound log is noted before the taps. If it is unchanged afterwards, neither
    // opening the window nor the failed sign-in played anything.
    const std::size_t sounds = anna.audio.log.size();
    anna.tapPicture("victorina-button-red");
    EXPECT_DOUBLE_EQ(anna.withPicture("reg-btn-email").back().alpha, 0.5);
    anna.tapPicture("reg-btn-gamecenter");
    EXPECT_TRUE(anna.seesKey("gc_is_not_found"));
    EXPECT_EQ(anna.audio.log.size(), sounds);
    // Once the setting holds an id, the same button succeeds and the registration window closes.
    anna.act([](Game& game) { game.settings.setText("gc_id", "G:1"); });
    anna.tapPicture("reg-btn-gamecenter");
    EXPECT_FALSE(anna.seesKey("registration"));
    EXPECT_TRUE(anna.seesPicture("victorina-button-red"));
}

struct VkHost {
    WorldOptions options() const {
        WorldOptions options;
        vk.configure(options.config);
        return options;
    }
    VkStandIn vk;
};

// Bases are constructed in the order listed and destroyed in reverse. VkHost must stay first:
// ProfileTest's constructor argument already uses vk, and the world should be gone before vk is.
// As a member of this class, vk would not exist yet at that point.
class VkLinkTest : protected VkHost, public ProfileTest {
protected:
    VkLinkTest() : ProfileTest(options()) {
        vk.answer("/method/users.get",
                  R"({"response":[{"id":77,"first_name":"Ann","last_name":"O'Lee & Co"}]})");
    }

    // A failed assertion in here leaves just this helper, so the calling test goes on. The short
    // wait lets the replies that follow the popup be handled.
    void linkVk(Player& player) {
        player.open("profile");
        player.tapPicture("victorina-button-green");
        player.tapPicture("reg-btn-vk");
        ASSERT_TRUE(followWebPopup(player));
        world.wait(100ms);
    }
};

TEST_F(VkLinkTest, TheVkNameBecomesTheAccountsNameOrTheInstallSwitchesToTheAccountBoundAlready) {
    linkVk(anna);
    EXPECT_EQ(anna.game().settings.integer("vk"), 77);
    // The apostrophe and the ampersand must survive the JSON reply, the form sent to the game
    // server and the stored state without being escaped twice.
    EXPECT_EQ(anna.game().settings.text("vkName"), "Ann O'Lee & Co");
    EXPECT_EQ(vk.heard("/method/users.get").target, "/method/users.get?user_ids=77&v=5.25");
    EXPECT_EQ(anna.network.lastForm("updateLogin").find("login"), "Ann O'Lee & Co");
    EXPECT_EQ(anna.game().state.username, "Ann O'Lee & Co");
    EXPECT_FALSE(anna.seesKey("registration"));

    const AccountId annasAccount = anna.game().state.userid;
    // Boris links the same VK id 77, which is bound to Anna's account by now. Instead of taking
    // the name, his install moves over to her account once he agrees.
    linkVk(boris);
    EXPECT_TRUE(boris.seesKey("already_game_string1"));
    boris.tapKey("continue");
    world.wait(2s);
    EXPECT_EQ(boris.game().state.userid, annasAccount);
    EXPECT_EQ(boris.game().state.username, "Ann O'Lee & Co");
}

} // namespace
} // namespace quimbrell::community
