/*
 * Checks what sharing a stamp card costs: one copy once the share has succeeded, and none when it
 * fails. The fixture gives the player five plain copies and opens the card, so a count of 4 after
 * a share means that one was spent. Shares are made by tapping; their effects are read from copy
 * counts, logged requests, the simulated device and the server's folder. The wall-post tests add
 * local hosts, which have to listen before the world reads their addresses.
 */
#include "rules/files.h"
#include "tests/collection/collection_test.h"
#include "tests/support/vk_stand_in.h"

#include <QImage>

namespace quimbrell::collection {
namespace {

using testing::HasSubstr;

class SharingTest : public CollectionTest {
protected:
    explicit SharingTest(WorldOptions options = {}) : CollectionTest(std::move(options)) {
        player.giveStamp(panda, 5);
        openCard(panda);
    }

    void sign(const std::string& wish) {
        player.tapKey("sign_card");
        player.type(wish);
    }

    void save() {
        player.tapPicture("btn-save-to-device");
        player.tapKey("yes");
    }

    void mailTo(const std::string& address) {
        player.tapPicture("btn-send-email");
        player.tapKey("email");
        player.type(address);
        player.tapKey("yes");
    }

    const std::string panda = copyOf(kPanda);
};

TEST_F(SharingTest, ASavedCardBearsTheWishAndUsesUpAPostmarkedCopyFirst) {
    player.giveStamp(copyOf(kPanda, kPlain, 3));
    const std::int64_t before = version();
    save();
    // The postmarked copy goes although five plain ones are there; only the second save takes the
    // plain count from 5 to 4.
    EXPECT_EQ(player.copies(copyOf(kPanda, kPlain, 3)), 0);
    EXPECT_TRUE(player.sees("Qty: 5"));

    sign("С праздником & more!");
    save();
    EXPECT_EQ(player.copies(panda), 4);
    EXPECT_EQ(version(), before);
    EXPECT_EQ(player.network.log.back().url,
              concat(World::kServerUrl,
                     "quimbrell/raster_twitter.php?action=gen_picture_display&stamp_id=17&title=",
                     urlencode("С праздником & more!"), "&game_user_id=", game.state.userid,
                     "&lang=en&system=Android&uniqueID=", panda));

    ASSERT_THAT(player.device.photos, SizeIs(2));
    const QImage blank = QImage::fromData(QByteArray::fromStdString(player.device.photos[0]), "JPEG");
    const QImage written = QImage::fromData(QByteArray::fromStdString(player.device.photos[1]), "JPEG");
    // The wish belongs in the lower half: the upper halves have to match pixel for pixel while the
    // whole pictures differ.
    const QRect upperHalf(0, 0, blank.width(), blank.height() / 2);
    EXPECT_EQ(blank.copy(upperHalf), written.copy(upperHalf));
    EXPECT_NE(blank, written);
}

TEST_F(SharingTest, AShareUsesUpACopyThatNoRequestInFlightHolds) {
    const std::string postmarked = copyOf(kPanda, kPlain, 3);
    player.giveStamp(postmarked);
    CopyHold listed;
    // The hold lasts as long as listed does, to the end of the test, so the share has to pass over
    // the copy it would otherwise take first.
    player.act([&](Game&) { listed = game.collection.hold(postmarked); });
    save();
    EXPECT_EQ(player.copies(postmarked), 1);
    EXPECT_EQ(player.copies(panda), 4);
}

TEST_F(SharingTest, AnEMailReachesTheOutboxAndUsesUpACopyAlsoAfterThePlayerHasLeft) {
    // Keeps the reply back until the player is on another screen. It must still cost a copy, and
    // must not pull the player back to the card.
    player.network.fates["send_email"] = Fate::holdReply();
    mailTo("ann@example.org");
    player.open("settings");
    player.network.release();
    world.settle();
    EXPECT_EQ(player.copies(panda), 4);
    EXPECT_EQ(player.scene(), "settings");

    const std::filesystem::directory_iterator outbox(world.serverFolder() / "outbox");
    EXPECT_THAT(readFile(outbox->path()).value(), HasSubstr("\r\nTo: ann@example.org\r\n"));
}

TEST_F(SharingTest, AShareThatFailsShowsAnAlertAndUsesUpNothing) {
    // The order matters because changes carry over: the third case switches the photo library off,
    // and the last has to switch it on again so that its alert is due to the sign-in page alone.
    const std::function<void()> failures[] = {
        [&] { mailTo("not an address"); },
        [&] {
            player.network.fates["gen_picture"] = Fate::reply("", 500);
            player.tapPicture("btn-send-email");
        },
        [&] {
            player.device.photoLibraryWorks = false;
            save();
        },
        [&] { player.tapPicture("btn-twitter"); },   // no account on the device
        [&] { player.tapPicture("btn-vkontakte"); }, // no application id
        [&] {
            player.device.photoLibraryWorks = true;
            player.network.policy = [](const HttpRequest&) {
                return Fate::reply("<html>Sign in to the Wi-Fi</html>");
            };
            save();
        }};
    for (const auto& fail : failures) {
        fail();
        // Taking the alerts out also empties the list, so each failure answers for exactly one.
        // The pointer difference prints the index of the case.
        EXPECT_THAT(std::exchange(player.device.alerts, {}), SizeIs(1)) << &fail - failures;
        EXPECT_FALSE(player.seesKey("yes"));
    }
    EXPECT_EQ(player.copies(panda), 5);
}

TEST_F(SharingTest, EachPlatformHasItsOwnWordForATweetThatWasSent) {
    Player& onIos = world.join({.platform = "iPhone OS"});
    onIos.giveStamp(panda, 5);
    onIos.open("stamp_info");
    // Each player's counts build on the row before: on Android "done" leaves 5 and "sent" makes it
    // 4, while on iOS "done" is the word that costs a copy.
    const std::tuple<Player*, const char*, int> cases[] = {
        {&player, "done", 5}, {&player, "sent", 4}, {&onIos, "cancelled", 5}, {&onIos, "done", 4}};
    for (const auto& [sharer, outcome, left] : cases) {
        sharer->device.shareOutcome = outcome;
        sharer->tapPicture("btn-twitter");
        world.wait(1ms);
        EXPECT_EQ(sharer->copies(panda), left) << outcome;
        EXPECT_TRUE(std::filesystem::exists(sharer->device.shares.back().picture));
    }
}

/// The hosts that the web pop-up visits, which must listen before the world is set up.
struct Hosts {
    WorldOptions options() const {
        WorldOptions options;
        vk.configure(options.config);
        options.config.set("pictureBaseUrl", pictureService.baseUrl());
        return options;
    }

    VkStandIn vk;
    // Declared ahead of the listener because the listener's handler reads it. It stays null until
    // the world's server exists.
    std::atomic<server::Server*> served = nullptr;
    server::Listener pictureService{
        "127.0.0.1", 0, [this](const server::Request& request) { return served.load()->handle(request); }};
};

// Hosts has to be the first base: bases are built in order and destroyed in reverse, so options()
// can use running hosts while SharingTest is still unbuilt, and they outlive the world.
class WallPostTest : protected Hosts, public SharingTest {
protected:
    WallPostTest() : SharingTest(options()) {
        served = &world.server();
        // These answers cover the steps before the post itself, which a test answers on its own.
        // Owner 77 and photo 900 return later as the attachment photo77_900.
        vk.answer("/method/friends.get", R"({"response":{"count":2,"items":[
            {"id":5,"first_name":"Ann","last_name":"Lee"},{"id":6,"first_name":"Bob","last_name":"Ray"}]}})");
        vk.answer("/method/photos.getWallUploadServer",
                  concat(R"({"response":{"upload_url":")", vk.url(), "upload\"}}"));
        vk.answer("/upload", R"({"server":1,"photo":"[{}]","hash":"h"})");
        vk.answer("/method/photos.saveWallPhoto", R"({"response":[{"id":900,"owner_id":77}]})");
    }

    void chooseBob() {
        world.wait(10ms);
        player.tap("Bob");
        player.tapKey("yes");
    }
};

TEST_F(WallPostTest, ACopyIsUsedUpOnlyOnceVkHasAcceptedThePost) {
    sign("Hello");
    player.tapPicture("btn-vkontakte");
    ASSERT_TRUE(followWebPopup(player));
    EXPECT_THAT(vk.heard("/authorize").target,
                HasSubstr("client_id=4242&scope=friends,wall,messages,photos&"));

    // A refused post costs nothing and leaves the friend list open, so Bob can be chosen again
    // below.
    vk.answer("/method/wall.post", R"({"error":{"error_code":214}})");
    chooseBob();
    EXPECT_EQ(
        vk.heard("/method/friends.get").target,
        "/method/"
        "friends.get?user_id=77&v=5.25&access_token=tok3n&fields=nickname,domain,photo_50,id&order=hints");
    ASSERT_TRUE(followWebPopup(player));
    EXPECT_THAT(player.device.alerts, SizeIs(1));
    EXPECT_EQ(player.copies(panda), 5);

    vk.answer("/method/wall.post", R"({"response":{"post_id":1}})");
    chooseBob();
    ASSERT_TRUE(followWebPopup(player));
    EXPECT_THAT(vk.heard("/upload").body, HasSubstr("JFIF"));
    EXPECT_EQ(vk.heard("/method/wall.post").body,
              "owner_id=6&message=Hello&attachments=photo77%5F900&access_token=tok3n&v=5%2E25");
    EXPECT_TRUE(player.sees("Qty: 4"));
    EXPECT_FALSE(player.sees("Bob"));
}

TEST_F(WallPostTest, ASuccessPageOnAnotherHostDoesNotCount) {
    player.tapPicture("btn-vkontakte");
    player.device.browseTo({vk.url() + "blank.html#access_token=t&user_id=77"});
    chooseBob();
    std::string host = pictureService.baseUrl();
    host.pop_back();
    // The last two begin with the picture server's own address, so comparing beginnings without
    // the closing slash would accept them: an extra digit makes another port, and text before an @
    // is user information, not the host.
    for (const std::string& other : {vk.url(), host + "0/", host + "@elsewhere.example/"})
        EXPECT_TRUE(player.device.browseTo({other + "success.html"})) << other;
    EXPECT_EQ(player.copies(panda), 5);
}

} // namespace
} // namespace quimbrell::collection
