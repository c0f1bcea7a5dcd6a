// The news: a card for each item, and the whole of the one that is tapped.

#include "community/excerpts.h"
#include "community/news/feed.h"
#include "community/scenes.h"
#include "community/stationery.h"
#include "shell/controls/list_view.h"
#include "shell/frame/screen.h"

namespace quimbrell::community {
namespace {

constexpr double kStripHeight = 33;
// The title between the ornament and the same ornament turned over, above the first card.
constexpr Size kDecor{351, 69};
constexpr Point kHeading{kCenterX, 138 - StatusBar::kHeight};
constexpr double kDecorFromTitle = 50;
constexpr double kCardsTop = 220 - StatusBar::kHeight;
constexpr double kCardPitch = 240;
// With a pitch of 240 this leaves 12.5 between one card and the next.
constexpr double kCardHeight = 227.5;
constexpr Rect kPicture{24, 70, 115, 115};
constexpr double kTextLeft = 164;
constexpr double kTextWidth = 440;
constexpr double kTitleTop = 14;
constexpr double kBottomPadding = 14;

// In bytes of a Latin text.
constexpr std::size_t kExcerptLength = 100;
constexpr std::size_t kOneLineTitle = 22;

constexpr TextStyle kTitle = serifBold(32).colored(kWineInk).aligned(Align::Left).wrapped(kTextWidth);
constexpr TextStyle kBody = serif(23).colored(kWineInk).aligned(Align::Left).wrapped(kTextWidth);

class NewsScreen : public Screen {
public:
    // The heading and the strip are there at once, while the cards wait for the server's answer. A
    // failed request delivers no items, which leaves the heading alone on the page.
    explicit NewsScreen(Shell& shell) : Screen(shell, {}), list_(content.add<ListView>(frame())) {
        addHeading(list_.content());
        controls.addImage("images/bottom-bg2", {kScreenWidth, kStripHeight}, {0, area().height},
                          Anchor::BottomLeft);
        getAllNews(game, whileHere([this](std::vector<NewsItem> items) { showCards(std::move(items)); }));
    }

private:
    Rect frame() const { return pageFrame(area().height - kStripHeight); }

    void addHeading(Group& page) {
        page.addText(tr("news"), serifBold(25).embossed().cutTo(560), kHeading);
        for (const int side : {-1, 1})
            page.addImage("images/header-decor", kDecor, kHeading + Point(0, side * kDecorFromTitle))
                .setRotation(side < 0 ? 0 : 180);
    }

    // Title and excerpt limits are compared with sizes in bytes, and a Cyrillic letter takes two
    // bytes in UTF-8. So 22 letters of title become 44 bytes and a 100-letter excerpt 200.
    std::size_t bytesPerLetter() const {
        const std::string& preference = game.device.info().language;
        return preference == "ru" || preference == "1049" ? 2 : 1;
    }

    // Where the text starts under the title: 60 for a title taken to fit one line, 100 for a
    // longer one. The title's own height follows from it, 46 or 86, so a change here moves both.
    double textTop(const NewsItem& item) const {
        return item.title.size() > kOneLineTitle * bytesPerLetter() ? 100 : 60;
    }

    // `items_` and `pictures_` share their indices, and both must have their full size before
    // `setRows`, because the row builder reads them by index.
    void showCards(std::vector<NewsItem> items) {
        items_ = std::move(items);
        pictures_.resize(items_.size());
        list_.setRows({items_.size(), kCardPitch, kCardsTop},
                      [this](Group& row, std::size_t index) { addCard(row, index); });
        // Downloads may finish in any order, so each callback carries its index and fills its own
        // slot. The refresh lets the list build its rows again with the new picture. File numbers
        // start at 1, hence `index + 1`.
        for (std::size_t index = 0; index < items_.size(); ++index)
            fetchNewsPicture(game, items_[index], index + 1,
                             whileHere([this, index](const std::string& file) {
                                 pictures_[index] = file;
                                 list_.refresh();
                             }));
    }

    /// All of an item but its text.
    Sheet& addHead(Group& layer, std::size_t index, double top) {
        const NewsItem& item = items_[index];
        Sheet& sheet = layer.add<Sheet>(Rect(kSheetLeft, top, kSheetWidth, kCardHeight));
        sheet.addDatePlate(item.date, {12, 35});
        sheet.addText(item.title, kTitle.cutTo(kTextWidth, textTop(item) - kTitleTop), {kTextLeft, kTitleTop},
                      Anchor::TopLeft);
        // The slot is empty until the file has arrived, and stays so if the download fails.
        if (!pictures_[index].empty())
            sheet.addImage(pictures_[index], kPicture.size(), kPicture.center());
        return sheet;
    }

    void addCard(Group& row, std::size_t index) {
        const double top = textTop(items_[index]);
        Sheet& card = addHead(row, index, 0);
        // The text gets what is left of the card less 8: 159.5 under a short title, 119.5 under a
        // long one.
        card.addText(excerpt(items_[index].text, kExcerptLength * bytesPerLetter()),
                     kBody.cutTo(kTextWidth, kCardHeight - top - 8), {kTextLeft, top}, Anchor::TopLeft);
        onStillTap(
            card, 0, [this, index] { showNews(index); }, [this] { game.sounds.play(Sound::click); });
    }

    // Opens the item on a page of its own, in the place of the list. The list is hidden and not
    // removed, since picture callbacks still refresh it through `list_`.
    void showNews(std::size_t index) {
        list_.setVisible(false);
        Group& page = content.add<ScrollView>(frame()).content();
        addHeading(page);
        Sheet& sheet = addHead(page, index, kCardsTop);
        const double bottom =
            addLongText(sheet, items_[index].text, kBody, {kTextLeft, textTop(items_[index])});
        // The sheet grows with the whole text but is never lower than a card in the list.
        sheet.setHeight(std::max(kCardHeight, bottom + kBottomPadding));
    }

    ListView& list_;
    std::vector<NewsItem> items_;
    std::vector<std::string> pictures_; ///< each item's file, once it has arrived
};

} // namespace

void addNewsScene(Shell& shell) {
    shell.addScene<NewsScreen>("news");
}

} // namespace quimbrell::community
