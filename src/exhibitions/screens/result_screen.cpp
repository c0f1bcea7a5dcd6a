// A finished exhibition: the podium, the player's place and prize, and the copies to take back.

#include "exhibitions/controls/cup.h"
#include "exhibitions/controls/hall_decor.h"
#include "exhibitions/requests.h"
#include "exhibitions/screens/screens.h"
#include "rules/exhibition_terms.h"
#include "shell/frame/screen.h"
#include "shell/windows/window.h"

namespace quimbrell::exhibitions {
namespace {

constexpr Point kPodiumAt{kCenterX, 300};
constexpr Size kPrizePanel{381, 350};
constexpr Size kStatsPanel{224, 366};
constexpr double kPanelsY = 640;
constexpr double kPrizeX = 222;
constexpr double kStatsX = 560;
constexpr Size kMedal{110, 170};
constexpr double kPanelCup = 1.0;
constexpr double kPanelNumber = 30;
constexpr ButtonLook kReturnButton{kWideButton.picture, {320, 73}, serifBold(24)};
/// Wide enough for the prize's caption on one line in either language.
constexpr ButtonLook kPrizeButton{kButton.picture, {210, 73}, serifBold(22)};

// The constructor puts up the panels with blank figures and requests the result; show() fills them
// in and decides which buttons work. From there collect() and takeBack() are separate requests,
// each for the same `exhibition_` and each ending in a window of its own.
class ResultScreen : public Screen {
public:
    explicit ResultScreen(Shell& shell)
        : Screen(shell, {.titleKey = "exhibition_result"}), exhibition_(params.bigInteger("ex_id", 1)),
          prizePanel_(content.addGroup({kPrizeX, y(kPanelsY)})),
          stats_(content.addGroup({kStatsX, y(kPanelsY)})) {
        background.addImage("images/lotereya-podium", kPodium, kPodiumAt);
        prizePanel_.addImage("images/lotereya-mytickets-bg", kPrizePanel);
        prizePanel_.addText(tr("your_prize"), serifBold(26).within(340), {0, -140});
        stats_.addImage("images/lotereya-stat-bg", kStatsPanel);
        stats_.addText(tr("statistics"), serifBold(24).within(200), {0, -145});
        stats_.addText(tr("number_of_participiants"), serif(19).wrapped(190).within(190, 50), {0, -85});
        // Added empty and kept by pointer, so that show() can set the number once it is known.
        participants_ = &stats_.addText("", serifBold(34).cutTo(190), {0, -35});
        stats_.addText(tr("your_place"), serif(19).wrapped(190).within(190, 50), {0, 35});
        place_ = &stats_.addText("", serifBold(34).cutTo(190), {0, 85});
        return_ = &controls.add<Button>(shell, kReturnButton, concat(tr("return_stamps"), "!"),
                                        Point(kCenterX, area().height - 80), [this] { takeBack(); });
        // Stays disabled until show() learns whether there are copies to return. If no result
        // comes, the panels keep their blanks and the button stays off.
        return_->setEnabled(false);
        getExhibitionResult(game, exhibition_, whileHere([this](const std::optional<Result>& result) {
                                if (result)
                                    show(*result);
                            }));
    }

private:
    /// The panels move down on tall screens, halfway to the button.
    double y(double onShortScreen) const { return onShortScreen + (area().height - 1152) / 2; }

    void show(const Result& result) {
        const auto shares = prizeShares(result.jackpot);
        // The loop reads the first three names, so a shorter list draws neither names nor shares
        // instead of reading past its end.
        if (result.top.size() >= 3)
            for (std::size_t place = 0; place < 3; ++place) {
                // Finds the step as an offset from the middle of the podium's top edge; the name
                // stands 52 above it and the coins 26.
                const Point top = kPodiumAt - Point(0, kPodium.height / 2) + kPodiumSteps[place];
                content.addText(game.purify_name(result.top[place]), serifBold(22).cutTo(190),
                                top - Point(0, 52));
                content.addText(concat(shares[place], " ", tr("coins")), serif(19).cutTo(190),
                                top - Point(0, 26));
            }
        participants_->setText(result.participants);
        if (result.place)
            place_->setText(toText(*result.place));
        // Without a place there is no prize text, cup or prize button, and the return button stays
        // disabled.
        if (!result.place)
            return;
        const int place = *result.place;
        // Places 1 to 3 get a cup bearing the place and a line that names it; place 4 and beyond
        // get the medal and the line for taking part.
        const bool placed = place >= 1 && place <= 3;
        const std::string line =
            placed ? concat(tr("prize_for"), " ", place, " ", tr("place_in"), " \"", result.name, "\"")
                   : concat(tr("part_prize"), " \"", result.name, "\"");
        prizePanel_.addText(line, serifBold(20).wrapped(180).within(180, 190), {-85, -20});
        if (placed) {
            addCup(prizePanel_, result.glory_type, place, {90, 70}, kPanelCup, kPanelNumber);
        } else {
            prizePanel_.addImage("images/medalko", kMedal, {90, -10});
            prizePanel_.addText(tr("for_part"), serifBold(13).embossed().within(58), {90, 44});
        }
        // The button is created only here, for a player with a place. collect() can rely on
        // `prize_` because this button's tap is what calls it.
        auto& prize = prizePanel_.add<Button>(shell, kPrizeButton, tr("get_prize"), Point(0, 125),
                                              [this] { collect(); });
        prize.setEnabled(result.redeem);
        prize_ = &prize;
        return_->setEnabled(result.returnable);
    }

    // The button is disabled before the request goes out, so a second tap cannot ask for the same
    // prize while the first is pending. Nothing here enables it again.
    void collect() {
        prize_->setEnabled(false);
        getPrize(game, exhibition_, whileHere([this](const Prize& prize) { showPrize(prize); }));
    }

    // The money, cup type and place come from the prize reply, not from the result shown earlier.
    void showPrize(const Prize& prize) {
        updateBar();
        game.sounds.play(Sound::coins);
        Window& window = modal.add<Window>(shell, kTallWindow);
        window.addLine(tr("you_got"), -250, serifBold(28));
        window.addLine(concat(prize.money, " ", tr("coins")), -195, serifBold(36));
        Group& cup = addCup(window, prize.glory_type, prize.place, {0, 170});
        // The cup's origin is at the middle of its foot, so its bounds run from a full cup height
        // above to zero, and half a width to either side. They are set to cover the whole cup,
        // which opens the hall of fame when tapped.
        cup.setBounds(Rect(-kCup.width / 2, -kCup.height, kCup.width, kCup.height));
        cup.onTap(clicking(opening("hall_of_fame")));
        window.addFootButton(tr("continue"));
    }

    // Disabled first for the same reason as in collect(). The callback ignores the number it
    // receives, and the window shows the same two lines whatever it is.
    void takeBack() {
        return_->setEnabled(false);
        getStampsBack(game, exhibition_, whileHere([this](std::size_t) {
                          Window& window = modal.add<Window>(shell, kShortWindow);
                          window.addLines({tr("stamps_returned1"), tr("stamps_returned2")}, -40);
                          window.addFootButton(tr("continue"));
                      }));
    }

    const std::int64_t exhibition_;
    Group& prizePanel_;
    Group& stats_;
    Text* participants_ = nullptr;
    Text* place_ = nullptr;
    // Null until show() has met a result with a place, unlike the other pointers, which the
    // constructor sets.
    Button* prize_ = nullptr;
    Button* return_ = nullptr;
};

} // namespace

void addResultScene(Shell& shell) {
    shell.addScene<ResultScreen>("plovex_result");
}

} // namespace quimbrell::exhibitions
