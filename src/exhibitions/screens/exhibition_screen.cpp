// The door to the exhibitions: the one that runs now, its jackpot and prizes, its leaders and its time.

#include "exhibitions/requests.h"
#include "exhibitions/screens/screens.h"
#include "rules/exhibition_terms.h"
#include "shell/frame/screen.h"

namespace quimbrell::exhibitions {
namespace {

// The positions and sizes below describe the board at its nominal height. y() moves the vertical
// positions on tall screens, and the scale of board_ shrinks everything on short ones.
constexpr double kLeftMiddle = 290;
constexpr Size kKindPlate{471, 104};
constexpr double kKindY = 205;
constexpr Size kIron{44, 44};
constexpr Size kJackpotPlate{472, 150};
constexpr double kJackpotY = 345;
constexpr Color kJackpotTint{196, 236, 190};
constexpr Size kPrizeBox{150, 142};
constexpr double kPrizesY = 505;
constexpr double kPrizePitch = 160;
constexpr Size kTimeBox{224, 251};
constexpr Size kLeadersBox{240, 251};
constexpr double kBoxesY = 720;
constexpr double kTimeX = 168;
constexpr double kLeadersX = 421;
constexpr double kLeaderRow = 20;
/// The leaders' columns keep inside the box's gilt frame.
constexpr double kLeadersInset = 96;
constexpr double kLeaderFlag = 18;
constexpr double kVotesWidth = 44;
constexpr double kTourLift = 18;

constexpr double kGaugeX = 674;
constexpr double kGaugeTop = 150;
constexpr Size kBoard{120, 700};
constexpr Size kTube{63, 610};
constexpr double kTubeTop = 92;
// Level 100 lies at the tube's top and level 0 at 545 of its 610, so the lowest 65 are filled at
// any level.
constexpr double kScaleHeight = 545;
constexpr std::array<int, 3> kMarks = {200, 1500, 2800};
constexpr Size kMark{100, 4};
constexpr int kHalfFull = 50;

// The nominal board spans 720. It shrinks when the footer's top is above 890 and spreads when it
// is below 920; in between it keeps its size, so the two never act together.
constexpr double kBoardTop = 150;
constexpr double kBoardBottom = 870;
constexpr double kBoardMargin = 20;
/// What a spread board leaves free above the footer.
constexpr double kSpreadMargin = 50;

constexpr Millis kResultDelay = 300ms;

// The constructor builds the whole board with empty texts and keeps pointers to what changes;
// show() fills them in when the exhibition arrives.
class ExhibitionScreen : public Screen {
public:
    explicit ExhibitionScreen(Shell& shell)
        : Screen(shell, {.titleKey = "exhibition"}), board_(content.addGroup()) {
        // On the shortest screens the whole board shrinks about its top middle; on tall ones it spreads.
        const double shrink =
            std::min(1.0, (footerTop() - kBoardMargin - kBoardTop) / (kBoardBottom - kBoardTop));
        board_.setScale(shrink);
        // Scaling moves each point towards the origin, and this offset brings the top middle back
        // to where it was. With the footer at 746 the scale is 576 / 720 = 0.8, and y = 150 lands
        // on 0.8 * 150 + 0.2 * 150 = 150.
        board_.setPosition(Point(kCenterX, kBoardTop) * (1 - shrink));
        // These three must run before the request, because show() writes through the pointers they
        // set.
        addPlates();
        addGauge();
        addBoxes();
        // They wait for the exhibition, and stay inert if it never comes.
        buttons_ = addFooter({tr("participate"), [this] { participate(); }},
                             {tr("choose_winner"), [this] { vote({}); }}, {tr("find_participant"), [this] {
                                                                               vote({{"to_search", 1}});
                                                                           }});
        for (Button* button : buttons_)
            button->setEnabled(false);
        // Without an exhibition in the reply the texts stay empty and the gauge stays half full.
        getActualExhibition(game, whileHere([this](const std::optional<Exhibition>& exhibition) {
                                if (exhibition)
                                    show(*exhibition);
                            }));
    }

private:
    Group& board_;

    /// The space between the title and the footer grows on tall screens; the boxes spread over it.
    double y(double onShortScreen) const {
        // The top at 150 stays put and distances from it grow. With the footer at 1100 the factor
        // is 900 / 720 = 1.25, so the prizes move from 505 to 150 + 355 * 1.25 = 593.75.
        const double spread =
            std::max(1.0, (footerTop() - kSpreadMargin - kBoardTop) / (kBoardBottom - kBoardTop));
        return kBoardTop + (onShortScreen - kBoardTop) * spread;
    }

    void addPlates() {
        const Point kind{kLeftMiddle, y(kKindY)};
        board_.addImage("images/lotereya-status-bg", kKindPlate, kind);
        // One iron at each end, 235.5 - 30 = 205.5 from the plate's middle.
        for (const double side : {-1.0, 1.0})
            board_.addImage("images/lotereya-status-type-iron", kIron,
                            kind + Point(side * (kKindPlate.width / 2 - 30), 0));
        kind_ = &board_.addText("", serif(22).cutTo(360), kind - Point(0, 20));
        name_ = &board_.addText("", serifBold(28).embossed().cutTo(360), kind + Point(0, 16));

        const Point jackpot{kLeftMiddle, y(kJackpotY)};
        board_.addImage("images/lotereya-priz-fond-bg", kJackpotPlate, jackpot).setTint(kJackpotTint);
        board_.addText(tr("jackpot"), serifBold(24).within(400), jackpot - Point(0, 40));
        jackpot_ = &board_.addText("", serifBold(52).embossed().cutTo(400), jackpot + Point(0, 18));

        const std::array<std::string, 3> captions = {"main_prize", "plaze2", "plaze3"};
        for (std::size_t place = 0; place < 3; ++place) {
            // The middles come to 130, 290 and 450, which leaves 10 between boxes 150 wide.
            const Point at{kLeftMiddle + (static_cast<double>(place) - 1) * kPrizePitch, y(kPrizesY)};
            board_.addImage("images/lotereya-mesta-bg", kPrizeBox, at);
            board_.addText(tr(captions[place]), serifBold(20).within(130), at - Point(0, 40));
            prizes_[place] = &board_.addText("", serifBold(32).cutTo(130), at + Point(0, 4));
            board_.addText(tr("coins"), serif(19).within(130), at + Point(0, 42));
        }
    }

    void addGauge() {
        // The board's top is the fixed point of y(), so only its height stretches and its middle
        // moves down with it.
        const Rect board = Rect::around({kGaugeX, y(kGaugeTop) + kBoard.height / 2 * scaleY()},
                                        {kBoard.width, kBoard.height * scaleY()});
        board_.addImage("images/lotereya-term-bg", board.size(), board.center());
        board_.addText(tr("number_of_participiants"), serifBold(15).wrapped(110).within(110, 44),
                       {kGaugeX, board.top + 26});
        participants_ = &board_.addText("", serifBold(24).cutTo(110), {kGaugeX, board.top + 58});

        tube_ = &board_.addGroup({kGaugeX - kTube.width / 2, board.top + kTubeTop * scaleY()});
        // Only the height is stretched. The fill, its clip and the marks all lie inside this group
        // and so keep to the unstretched 63 by 610.
        tube_->setScale(1, scaleY());
        tube_->addImage("images/lotereya-term-empty", kTube, {0, 0}, Anchor::TopLeft);
        // The full tube has a group of its own so that the clip cuts it alone, leaving the empty
        // tube and the marks whole.
        fill_ = &tube_->addGroup();
        fill_->addImage("images/lotereya-term-full", kTube, {0, 0}, Anchor::TopLeft);
        for (const int mark : kMarks) {
            // Marks go through the same gaugeLevel() and scale as the fill, so the fill for 1500
            // participants ends exactly at the mark 1500.
            const double at = kScaleHeight * (1 - gaugeLevel(mark) / 100.0);
            tube_->addImage("images/lotereya-term-levelmark", kMark, {kTube.width / 2, at});
            // The number stands on both sides of the tube. The inverse scale undoes the group's
            // stretch, so the digits keep their shape.
            for (const double side : {-1.0, 1.0})
                tube_->addText(toText(mark), serifBold(13).within(30), {kTube.width / 2 + side * 45, at - 9})
                    .setScale(1, 1 / scaleY());
        }
        setGauge(kHalfFull);
    }

    // The same factor as the spread in y(), taken from how far apart it puts the board's top and
    // foot: at 1.25, (1025 - 150) / 700.
    double scaleY() const { return (y(kGaugeTop + kBoard.height) - y(kGaugeTop)) / kBoard.height; }

    // Takes a level from 0 to 100 and shows the full tube from that height down. Level 50 puts the
    // top at 272.5 and leaves 337.5 visible.
    void setGauge(int level) {
        const double top = kScaleHeight * (1 - level / 100.0);
        fill_->setClip(Rect(0, top, kTube.width, kTube.height - top));
    }

    void addBoxes() {
        const Point time{kTimeX, y(kBoxesY)};
        board_.addImage("images/lotereya-timeinfo", kTimeBox, time);
        board_.addText(tr("ex_end"), serifBold(20).within(200), time - Point(0, 85));
        timeLeft_ = &board_.addText("", serifBold(24).cutTo(200), time - Point(0, 45));
        board_.addText(tr("ex_start"), serifBold(20).within(200), time + Point(0, 25));
        start_ = &board_.addText("", serif(20).cutTo(200), time + Point(0, 65));

        board_.addImage("images/lotereya-mesta-bg", kLeadersBox, {kLeadersX, y(kBoxesY)});
        // A group at the box's middle, so the rows that show() adds later can be placed relative
        // to the box.
        leaders_ = &board_.addGroup({kLeadersX, y(kBoxesY)});
        leadersTitle_ = &leaders_->addText(tr("vote_leaders"), serifBold(20).within(196), {0, -95});
        leaders_->addText(tr("participant"), serif(15).within(100), {-kLeadersInset, -62}, Anchor::Left);
        leaders_->addText(tr("votes_caps"), serif(15).within(80), {kLeadersInset, -62}, Anchor::Right);
    }

    void show(const Exhibition& exhibition) {
        // Kept for the buttons, whose handlers do nothing until it is set.
        exhibition_ = exhibition;
        const Texts& texts = game.translation_main;
        for (const auto& [set, key] :
             {std::pair{exhibition.second_tour, "tour_1"}, {exhibition.blocked, "tour_2"}})
            if (set) {
                // The title rises from -95 to -113 to make room for the red line at -82.
                leadersTitle_->setPosition(leadersTitle_->position() - Point(0, kTourLift));
                leaders_->addText(tr(key), serifBold(17).colored(kRedInk).within(200), {0, -82});
            }
        const auto shares = prizeShares(exhibition.jackpot);
        for (std::size_t place = 0; place < 3; ++place)
            prizes_[place]->setText(toText(shares[place]));
        participants_->setText(toText(exhibition.participants));
        kind_->setText(kindText(texts, exhibition.type));
        name_->setText(exhibition.name);
        jackpot_->setText(toText(exhibition.jackpot));
        start_->setText(formatLocal(exhibition.date_start, "%d.%m.%Y %H:%M:%S"));
        // Worked out once, when the reply comes; the text does not count down while the screen is
        // open.
        timeLeft_->setText(timeLeftText(texts, exhibition.date_end - game.now()));
        setGauge(gaugeLevel(exhibition.participants));

        double row = -40;
        for (const Leader& leader : exhibition.top) {
            // The flag takes 18 and a gap of 4, so names start at -74. They are cut to 96 + 74 -
            // 44 - 4 = 122 and end at 48, which leaves 4 before the votes column from 52 to 96.
            const double nameLeft = -kLeadersInset + kLeaderFlag + 4;
            addFlag(*leaders_, leader.lang, {kLeaderFlag, kLeaderFlag},
                    {-kLeadersInset + kLeaderFlag / 2, row});
            leaders_->addText(game.purify_name(leader.login),
                              serifBold(16).cutTo(kLeadersInset - nameLeft - kVotesWidth - 4),
                              {nameLeft, row}, Anchor::Left);
            leaders_->addText(leader.votes, serifBold(16).cutTo(kVotesWidth), {kLeadersInset, row},
                              Anchor::Right);
            row += kLeaderRow;
        }
        // Only taking part depends on whether entries are still taken; voting and searching open
        // for whatever exhibition arrived.
        buttons_[0]->setEnabled(exhibition.takesEntries());
        buttons_[1]->setEnabled(true);
        buttons_[2]->setEnabled(true);
        if (exhibition.show_result)
            game.scheduler.after(game.lifetime, kResultDelay, [&shell = shell, id = *exhibition.show_result] {
                shell.scenes.open("plovex_result", {{"ex_id", id}});
            });
    }

    void participate() {
        // Asked again at the press, so the answer given when the button was enabled is not relied
        // on.
        if (exhibition_ && exhibition_->takesEntries())
            open(
                "plovex_send",
                {{"ex_id", exhibition_->id}, {"stamps_limit", exhibition_->stamps_limit}, {"album_page", 1}});
    }

    // Serves both the vote and the search button; to_search makes the entries screen show its
    // search bar. The id has to go along, as that screen falls back to exhibition 1 without it.
    void vote(Params with) {
        if (exhibition_)
            open("plovex_vote", with.set("ex_id", exhibition_->id));
    }

    std::optional<Exhibition> exhibition_;
    // In the order of the footer: take part, vote, find a participant. show() enables them by
    // these indexes.
    std::array<Button*, 3> buttons_{};
    Text* kind_ = nullptr;
    Text* name_ = nullptr;
    Text* jackpot_ = nullptr;
    std::array<Text*, 3> prizes_{};
    Text* participants_ = nullptr;
    Group* tube_ = nullptr;
    Group* fill_ = nullptr;
    Text* timeLeft_ = nullptr;
    Text* start_ = nullptr;
    Group* leaders_ = nullptr;
    Text* leadersTitle_ = nullptr;
};

} // namespace

void addExhibitionScene(Shell& shell) {
    shell.addScene<ExhibitionScreen>("plovex");
}

} // namespace quimbrell::exhibitions
