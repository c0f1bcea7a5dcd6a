/*
 * Publishes news as a JSON file in the simulated server's folder, opens the news scene and checks
 * the cards, their pictures and the whole-item view. Picture downloads go to a handler the tests
 * supply, which answers with an image and, by default, records the address asked for. News has to
 * be published before the scene is opened, and the world settled before pictures are checked.
 */
#include "rules/files.h"
#include "rules/json.h"
#include "tests/community/community_test.h"

#include <QBuffer>
#include <QImage>

namespace quimbrell::community {
namespace {

using testing::SizeIs;

class NewsTest : public CommunityTest {
protected:
    NewsTest() {
        // The handler keeps a pointer to the fixture in order to fill pictureAsked. A test that
        // assigns its own handler replaces this one, and then nothing is recorded.
        world.outside = [this](const HttpRequest& request) {
            pictureAsked.push_back(request.url);
            return HttpReply{200, readFile(resourceFolder() / "images" / "reg-btn-email.png").value()};
        };
    }

    // The number goes into the picture's address, so tests can tell by "pic1.png" or "pic12.png"
    // which item a request belongs to.
    static Json item(const std::string& title, const std::string& text, int number, const char* lang = "en") {
        return Json::object({{"title", title},
                             {"date", "2026-05-21 08:00"},
                             {"text", text},
                             {"img", concat("http://news.invalid/pic", number, ".png")},
                             {"lang", lang}});
    }

    // The whole file is replaced, so the list must hold all items wanted, old ones included. A
    // failed write ends this helper but not the test that called it.
    void publish(const std::vector<Json>& items) {
        ASSERT_TRUE(writeFile(world.serverFolder() / "news.json", Json::array(items).dump()));
    }

    std::vector<std::string> pictureAsked;
};

TEST_F(NewsTest, EachCardShowsItsExcerptAndGetsItsOwnPicture) {
    std::vector<Json> items;
    // One byte plus 50 two-byte letters make 101 bytes. A cut at 100 would split the last letter,
    // so the excerpt is expected to stop at 99 bytes, that is "a" and 49 letters, before the
    // "...".
    const std::string cyrillic101 = "a" + [] {
        std::string text;
        for (int letter = 0; letter < 50; ++letter)
            text += "ж";
        return text;
    }();
    // The titles are 22 and 23 bytes long, on either side of the length at which the text below
    // moves down by 40.
    items.push_back(item("Twenty-two bytes long!", std::string(100, 'x'), 1));
    items.push_back(item("Twenty-three bytes long", cyrillic101, 2));
    for (int number = 3; number <= 12; ++number)
        items.push_back(item(concat("Item ", number), "text", number));
    items.push_back(item("Только по-русски", "текст", 13, "ru"));
    publish(items);
    // The first picture arrives after the others have been answered, so pictures matched to cards
    // by order of arrival would end up in the wrong places.
    anna.network.fates["pic1.png"] = Fate::holdReply();
    anna.open("news");
    anna.network.release();
    world.settle();

    // Thirteen items are published, but the Russian one is not shown to an English reader and its
    // picture isn't fetched.
    EXPECT_THAT(pictureAsked, SizeIs(12));
    EXPECT_FALSE(anna.sees("Только по-русски"));
    EXPECT_TRUE(anna.sees(std::string(100, 'x')));
    EXPECT_TRUE(anna.sees(cyrillic101.substr(0, 99) + "..."));
    EXPECT_TRUE(anna.sees("21.05.2026"));
    const auto below = [&](const std::string& text, const std::string& title) {
        return anna.withText(text).at(0).bounds.top - anna.withText(title).at(0).bounds.top;
    };
    EXPECT_NEAR(below(cyrillic101.substr(0, 99) + "...", "Twenty-three bytes long") -
                    below(std::string(100, 'x'), "Twenty-two bytes long!"),
                40, 0.5);

    for (const int number : {1, 12}) {
        if (number == 12) {
            // The distance is far beyond the length of the list, so the last card comes into view
            // wherever it lies.
            anna.stage().wheel({kCenterX, 500}, 100'000);
            world.wait(kSlide);
        }
        const auto pictures = anna.withPicture(concat("tmp_img", number));
        ASSERT_THAT(pictures, SizeIs(1)) << number;
        const std::string title = number == 1 ? "Twenty-two bytes long!" : "Item 12";
        EXPECT_NEAR(pictures[0].bounds.center().y, anna.withText(title).at(0).bounds.top + 78, 60) << number;
    }
}

TEST_F(NewsTest, OnlyATapThatStaysPutOpensTheWholeItem) {
    // At 120 letters plus a second line the text is longer than a card's excerpt, so seeing it
    // whole proves that the item was opened.
    const std::string text = std::string(120, 'y') + "\nThe end.";
    publish({item("Long news", text, 1)});
    anna.open("news");
    const Point title = anna.withText("Long news").at(0).bounds.center();
    anna.touch(Touch::Phase::Began, title);
    // Moving by a single unit between press and release already stops the touch from counting as a
    // tap.
    anna.touch(Touch::Phase::Ended, title + Point(0, 1));
    EXPECT_FALSE(anna.sees(text));
    anna.tap(title);
    EXPECT_TRUE(anna.sees(text));
    EXPECT_TRUE(anna.seesPicture("tmp_img1"));
    anna.back();
    EXPECT_EQ(anna.scene(), "menu");
}

TEST_F(NewsTest, AnotherVisitShowsThePicturesItDownloadedItself) {
    const auto painted = [](Qt::GlobalColor color) {
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(color);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        image.save(&buffer, "PNG");
        return bytes.toStdString();
    };
    world.outside = [&](const HttpRequest& request) {
        return HttpReply{200, painted(request.url.ends_with("pic1.png") ? Qt::red : Qt::blue)};
    };
    const auto middleOfPicture = [&] {
        const QImage shot = anna.stage().shot();
        // Object positions are in stage units while the screenshot is in pixels, so the centre is
        // scaled by the ratio of the widths.
        const double scale = shot.width() / anna.stage().area().width;
        const Point at = anna.withPicture("tmp_img1").at(0).bounds.center() * scale;
        return shot.pixelColor(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    publish({item("Old news", "text", 1)});
    anna.open("news");
    world.settle();
    EXPECT_GT(middleOfPicture().red(), 200);

    // The new item takes the first place, so tmp_img1 now stands for pic2.png. A picture kept from
    // the first visit under that name would still be red, not blue.
    publish({item("Fresh news", "text", 2), item("Old news", "text", 1)});
    anna.open("menu");
    anna.open("news");
    world.settle();
    EXPECT_GT(middleOfPicture().blue(), 200);
    EXPECT_LT(middleOfPicture().red(), 50);
}

TEST_F(NewsTest, WithoutNewsOnlyTheHeadingShows) {
    anna.open("news");
    EXPECT_TRUE(anna.seesKey("news"));
    EXPECT_THAT(pictureAsked, SizeIs(0));
    EXPECT_EQ(anna.network.requests("getAllNews").back().body, "action=getAllNews&lang=en");
}

} // namespace
} // namespace quimbrell::community
