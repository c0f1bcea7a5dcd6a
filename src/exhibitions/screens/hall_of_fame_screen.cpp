// The player's trophies as cups on two shelves, four to a page, and the way to the rankings.

#include "core/online/trophies.h"
#include "exhibitions/controls/cup.h"
#include "exhibitions/controls/hall_decor.h"
#include "exhibitions/screens/screens.h"
#include "shell/frame/screen.h"

namespace quimbrell::exhibitions {
namespace {

constexpr std::size_t kPerPage = 4;
constexpr double kCupAboveShelf = 5;
constexpr double kLowerShelfAboveBottom = 190;
constexpr std::array<double, 2> kCupShares = {0.3, 0.7};
constexpr double kCaptionAboveCup = 20;
constexpr double kCaptionLinePitch = 26;
/// From the middle of the caption's upper line to its top.
constexpr double kCaptionHalfLine = 14;
constexpr double kNumberSize = 60;

/// The upper row of cups stays this far below the title's ornament.
constexpr double kTitleClearance = 10;
/// A shelf and its shadow reach this far below where things stand on it.
constexpr double kShelfUnderside = 70;

constexpr double kControlsAboveBottom = 70;
constexpr Size kArrow{66, 66};
constexpr double kArrowInset = 44;
constexpr double kButtonPitch = 184;
constexpr ButtonLook kGoldLook{"images/zalslavy-btn1", {176, 70}, serifBold(21)};
constexpr ButtonLook kPlainLook{"images/zalslavy-btn2", {176, 70}, serifBold(21)};

/// "2026-06-22 12:00:00" reads "22.06.2026".
std::string dateText(const std::string& date) {
    if (date.size() < 10)
        return date;
    return concat(date.substr(8, 2), ".", date.substr(5, 2), ".", date.substr(0, 4));
}

std::string eventText(const Texts& texts, int event) {
    return event >= 1 && event <= 4 ? texts[concat("exhibition_type_", event)] : "";
}

/// From a shelf to the top of the caption over a cup drawn at that scale. Every cup kind fills the picture's
/// height, so this holds the tallest.
constexpr double rowHeight(double cupScale) {
    return kCupAboveShelf + kCup.height * cupScale + kCaptionAboveCup + kCaptionLinePitch + kCaptionHalfLine;
}

struct Shelving {
    std::array<double, 2> stands; ///< the upper shelf's, then the lower's
    double cupScale;
};

/// Each row of cups with its captions fits between its shelf and what lies above it. Where the full size
/// leaves no room for that, the two rows share the height evenly and the cups shrink to it; otherwise the
/// upper shelf keeps to mid-height, and rises only as far as the lower row needs.
Shelving shelvingFor(double height) {
    const double lower = height - kLowerShelfAboveBottom;
    const double evenShare = (lower - kShelfUnderside - kPageTitleBottom - kTitleClearance) / 2;
    const double scale = std::min(kFullCup, (evenShare - rowHeight(0)) / kCup.height);
    return {{std::min(height / 2, lower - kShelfUnderside - rowHeight(scale)), lower}, scale};
}

class HallOfFameScreen : public Screen {
public:
    explicit HallOfFameScreen(Shell& shell)
        : Screen(shell, {.background = "images/zalslavy-wood-bg"}),
          page_(std::max(params.integer("page", 1), 1)), shelving_(shelvingFor(area().height)) {
        game.events.clearNotifications();
        const std::vector<Trophy> trophies = storedTrophies(game);
        const std::array<double, 2>& shelves = shelving_.stands;
        for (const double stand : shelves)
            addShelf(background, {kCenterX, stand});
        addCurtain(background);
        addTitle(background, tr("hall_of_fame"));

        const std::size_t first = (static_cast<std::size_t>(page_) - 1) * kPerPage;
        for (std::size_t nth = first; nth < trophies.size() && nth < first + kPerPage; ++nth) {
            const std::size_t place = nth - first;
            addTrophy(trophies[nth],
                      {kScreenWidth * kCupShares[place % 2], shelves[place / 2] - kCupAboveShelf});
        }
        addControls(trophies.size());
        updateTrophies(game);
    }

private:
    void addTrophy(const Trophy& trophy, Point foot) {
        const double scale = shelving_.cupScale;
        addCup(content, trophy.type, trophy.place, foot, scale, kNumberSize * scale / kFullCup);
        const double top = foot.y - kCup.height * scale - kCaptionAboveCup;
        content.addText(eventText(game.translation_main, trophy.event_type), serifBold(20).cutTo(300),
                        {foot.x, top - kCaptionLinePitch});
        content.addText(dateText(trophy.date), serif(19).cutTo(300), {foot.x, top});
    }

    void addControls(std::size_t trophies) {
        const double y = area().height - kControlsAboveBottom;
        const auto addArrow = [&](const char* picture, double x, bool active, int page) {
            Image& arrow = controls.addImage(picture, kArrow, {x, y});
            arrow.setAlpha(active ? 1 : kDimmed);
            if (active)
                arrow.onPress(opening(name, {{"page", page}}));
        };
        addArrow("images/zalslavy-arrow-left", kArrowInset, page_ > 1, page_ - 1);
        addArrow("images/zalslavy-arrow-right", kScreenWidth - kArrowInset,
                 trophies > static_cast<std::size_t>(page_) * kPerPage, page_ + 1);
        controls
            .add<Button>(shell, kGoldLook, tr("rating"), Point(kCenterX - kButtonPitch, y),
                         [this] {
                             if (game.state.loggedIntoGC)
                                 game.achievements.showLeaderboard();
                         })
            .silent();
        controls.add<Button>(shell, kPlainLook, tr("leaders"), Point(kCenterX, y), opening("foil_rating"))
            .silent();
        controls
            .add<Button>(shell, kPlainLook, tr("achievements"), Point(kCenterX + kButtonPitch, y),
                         opening("partner_rating"))
            .silent();
    }

    const int page_;
    const Shelving shelving_;
};

} // namespace

void addHallOfFameScene(Shell& shell) {
    shell.addScene<HallOfFameScreen>("hall_of_fame");
}

} // namespace quimbrell::exhibitions
