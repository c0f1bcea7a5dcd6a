// The games hub: four tiles that count down to their game's next play, the choice of difficulty, and the
// offer to reopen every game at once.

#include "games/model.h"
#include "games/screens/screens.h"
#include "rules/endpoints.h"
#include "shell/frame/screen.h"

namespace quimbrell::games {
namespace {

// Positions in this block are offsets from the window's centre, with negative y above it. Tile
// parts add their own offset to the row's, so a button in the lower row sits at 47 + 212 = 259.
constexpr Size kGamesWindow{632, 701};
constexpr double kWindowTitleY = -305;
constexpr double kWindowRuleY = -268;
constexpr double kRowsRuleY = 5;
constexpr double kColumnOffset = 130;
constexpr double kRowY[] = {-232, 47};
constexpr double kTileTitleFromRow = 0;
constexpr double kTilePictureFromRow = 100;
constexpr double kTileButtonFromRow = 212;
constexpr double kTilePictureScale = 0.8;
constexpr double kAllLockedAlpha = 0.1;
constexpr ButtonLook kTileButton{"images/button1", {185, 73}};

constexpr Size kPopup{655, 496};
constexpr double kPopupTitleY = -205;
constexpr double kPopupRuleY = -175;
constexpr double kColumnPitch = 200;
// Wider than the 200 of a zone, which leaves a gap of 10 between neighbouring tap zones.
constexpr double kZonePitch = 210;
constexpr Size kColumnZone{200, 400};
constexpr double kLabelY = -140;
constexpr double kLevelPictureY = -20;
constexpr Size kLevelPicture{190, 178};
constexpr double kQuestionsY = -32;
constexpr double kQuestionWordY = 22;
constexpr double kPrizeLinesY[] = {105, 140};
constexpr double kSeparatorY = 25;

constexpr double kOfferAlpha = 0.9;
constexpr double kOfferTextY = -60;
constexpr Point kOfferButton{0, 90};
constexpr ButtonLook kGreenButton{"images/lotereya-green-button", {160, 65}};
constexpr Coins kClearAllPrice = 400;

/// Tour steps that point at a tile's button, with the tile they point at.
constexpr std::pair<int, int> kTourSteps[] = {{19, 0}, {22, 1}, {25, 2}};

struct Tile {
    // Tiles are told apart by the address of this object, as in the comparisons with kWheel and
    // kQuiz.
    const GameKind& kind;
    const char* title;
    const char* picture;
    Size pictureSize;
    /// The stem of the pictures of its difficulties, and the page it hands the tour, if any.
    const char* levelPictures;
    const char* tourPage;
};

// The order matters: kTourSteps refers to tiles by index, the window is filled left to right and
// row by row, and the wheel must stay last because tapped() takes its button from the end of
// buttons_. The wheel needs no level pictures since it never opens the difficulty popup.
const Tile kTiles[] = {
    {kShellGame,
     "lottery",
     "images/minigames-ugadayka3",
     {226, 180},
     "images/minigames-ugadayka",
     "ugadayka"},
    {kQuiz, "quiz", "images/minigames-victorina", {180, 160}, "images/lotereya", "millionaire"},
    {kSafe, "SAFE", "images/minigames-safe2", {180, 160}, "images/minigames-safe", nullptr},
    {kWheel, "wheel_of_fortune", "images/minigames-wheel", {180, 160}, nullptr, nullptr},
};

constexpr const char* kLevelKeys[] = {"novice", "pro", "expert"};
constexpr const char* kPrizeCopyKeys[] = {"common_stamp", "silver_stamp", "silver_stamp"};
// Must agree with the totals of the runs that drawKindOrder deals: 3, 5 and 7.
constexpr int kQuestions[] = {3, 5, 7};

// Built anew each time the hub opens, and the constructor decides from the cooldowns what each
// tile offers. A playable tile leads to the difficulty popup, or for the wheel to a connection
// check. When a cooldown runs out or is bought off, the screen reopens itself instead of changing
// tiles in place.
class HubScreen : public Screen {
public:
    explicit HubScreen(Shell& shell) : Screen(shell, {.stack = StackRule::Always}) {
        const Point middle = area().center();
        int locked = 0;
        // Counted before anything is drawn because the window's opacity depends on the result. The
        // limit of one second matches the one in addTile, so a tile counted here is also drawn as
        // locked.
        for (const Tile& tile : kTiles)
            locked += remainingTime(lastPlayed(game, tile.kind), game.now()) >= 1;
        allLocked_ = locked == std::ssize(kTiles);

        window_ = &content.addGroup(middle);
        window_->addImage("images/minigames-window-632x701", kGamesWindow);
        window_->setAlpha(allLocked_ ? kAllLockedAlpha : 1);
        window_->addText(tr("what_game_to_play"), serifBold(32).embossed().cutTo(540), {0, kWindowTitleY});
        addRule(*window_, {0, kWindowRuleY}, 540);
        addRule(*window_, {0, kRowsRuleY}, 540);
        tourRect_ = window_->stageBounds();
        // Tile 3 is odd and in the second pair, so it lands at x 130 and row 47.
        for (std::size_t i = 0; i < std::size(kTiles); ++i)
            addTile(kTiles[i], {(i % 2 ? 1 : -1) * kColumnOffset, kRowY[i / 2]});

        // Has to come before the loop below, which reads the active step to choose the rectangle.
        // That loop in turn needs the buttons made by addTile.
        passOverLockedGames();
        for (const auto& [step, tile] : kTourSteps)
            if (game.state.tutorial_active_step == step)
                tourRect_ = buttons_[static_cast<std::size_t>(tile)]->stageBounds();
        if (allLocked_)
            showClearAllOffer();
        shell.tour.show_tutorial_step(tourRect_);
    }

private:
    /// A tour that has begun again may point at a game that is still locked, whose button does nothing.
    void passOverLockedGames() {
        // Starts over after each step passed, since the next one may point at a locked game too.
        // It ends only if passOver moves the active step on.
        for (bool passed = true; passed;) {
            passed = false;
            for (const auto& [step, tile] : kTourSteps)
                if (game.state.tutorial_active_step == step &&
                    remainingTime(lastPlayed(game, kTiles[tile].kind), game.now()) >= 1) {
                    shell.tour.passOver(name);
                    passed = true;
                }
        }
    }

    void addTile(const Tile& tile, Point row) {
        window_->addText(tr(tile.title), serifBold(26).embossed().cutTo(250),
                         row + Point(0, kTileTitleFromRow));
        window_->addImage(tile.picture, tile.pictureSize, row + Point(0, kTilePictureFromRow))
            .setScale(kTilePictureScale);
        const std::int64_t remaining = remainingTime(lastPlayed(game, tile.kind), game.now());
        const Point at = row + Point(0, kTileButtonFromRow);
        if (remaining < 1) {
            // The handler keeps a reference to the tile, which is valid because kTiles has static
            // storage.
            buttons_.push_back(&window_->add<Button>(shell, kTileButton, tr("start_game"), at,
                                                     [this, &tile] { tapped(tile); }));
            return;
        }
        // A locked tile gets a button with an empty task, whose label serves as the countdown.
        Button& button = window_->add<Button>(shell, kTileButton, hoursText(remaining), at, Task());
        button.setAlpha(1);
        buttons_.push_back(&button);
        // The count is a copy that drops by one each second. From 3 the label shows 2, then 1, and
        // the third tick reopens the hub, where the cooldown is worked out again.
        button.every(1s, [this, &button, left = remaining]() mutable {
            if (--left <= 0)
                return open(name);
            button.label().setText(hoursText(left));
        });
    }

    void tapped(const Tile& tile) {
        // The wheel has no difficulty to choose; its button is the last one added.
        if (&tile.kind == &kWheel)
            return checkConnection(*buttons_.back());
        showPopup(tile);
        if (tile.tourPage)
            shell.tour.show_tutorial_step(window_->stageBounds(), tile.tourPage);
    }

    /// Every tap asks again, also while an earlier one waits.
    void checkConnection(Button& button) {
        game.gateway.post(endpoint::kProduct, Form("getPing"),
                          [open = Guarded<bool>(whileHere([this, &button](bool pong) {
                               // Only the answer "pong" opens the wheel; any other reply dims the
                               // button.
                               if (pong)
                                   return Screen::open(std::string(kWheel.scene));
                               button.setAlpha(kDimmed);
                           }))](const Reply& reply) { open(reply.is("pong")); });
    }

    void showPopup(const Tile& tile) {
        // Hidden by opacity and not removed, so window_ and the buttons stay valid for the tour
        // and the countdowns.
        window_->setAlpha(0);
        Group& popup = controls.addGroup(area().center());
        popup.addImage("images/service-window3", kPopup).swallowTouches();
        popup.addText(tr("difficulty_level"), serifBold(30).embossed().cutTo(520), {0, kPopupTitleY});
        addRule(popup, {0, kPopupRuleY}, 560);
        for (int level = 1; level <= 3; ++level) {
            // Levels 1, 2 and 3 fall at x -200, 0 and 200.
            const double x = (level - 2) * kColumnPitch;
            const auto index = static_cast<std::size_t>(level - 1);
            popup.addText(tr(kLevelKeys[index]), serifBold(25).embossed().cutTo(190), {x, kLabelY});
            // The level completes the picture's name, so the quiz loads "images/lotereya1" to
            // "images/lotereya3". The stem must not be null here.
            popup.addImage(concat(tile.levelPictures, level), kLevelPicture, {x, kLevelPictureY});
            if (&tile.kind == &kQuiz) {
                popup.addText(toText(kQuestions[index]), serifBold(64).colored(kInk), {x, kQuestionsY});
                // Russian uses one form of the word after 3 and another after 5 and 7.
                popup.addText(tr(level == 1 ? "questiona" : "questionov"), serifBold(19).cutTo(100),
                              {x, kLevelPictureY + kQuestionWordY});
            }
            const Prize prize = prizeFor(level);
            popup.addText(concat(prize.coins, " ", tr("COINS")), serifBold(24).cutTo(190),
                          {x, kPrizeLinesY[0]});
            popup.addText(concat("+ ", tr(kPrizeCopyKeys[index])), serifBold(20).cutTo(190),
                          {x, kPrizeLinesY[1]});
            // The separators stand midway between columns, at x -100 and 100, so the first column
            // has none.
            if (level > 1)
                popup.addImage("images/vert-sep", {5, 400}, {x - kColumnPitch / 2, kSeparatorY})
                    .setScale(0.75);
            const Point zone{(level - 2) * kZonePitch, kSeparatorY};
            // The whole column is the target, and the level travels to the game's scene as its
            // difficulty.
            popup.addZone(Rect::around(zone, kColumnZone))
                .onTap(clicking(opening(std::string(tile.kind.scene), {{"difficulty", level}})));
        }
    }

    void showClearAllOffer() {
        Group& offer = controls.addGroup(area().center());
        offer.addImage("images/service-window3", kPopup).setAlpha(kOfferAlpha);
        offer.addText(tr("tired_of_waiting"), serifBold(28).embossed().wrapped(520).within(520, 200),
                      {0, kOfferTextY});
        offer.add<Button>(shell, kGreenButton, tr("buy"), kOfferButton, [this] { clearAll(); });
    }

    void clearAll() {
        // With too few coins the tap changes nothing.
        if (game.wallet.available() < kClearAllPrice)
            return;
        game.wallet.add(-kClearAllPrice);
        game.version.incr_version();
        for (const GameKind& kind : kAllGames) {
            // The row is read first and written back with only its integer changed, so its other
            // fields are kept.
            SettingsRow row = game.settings.row(kind.cooldownRow);
            row.integer = 0;
            game.settings.setRow(kind.cooldownRow, row);
        }
        // Reopening runs the constructor again, which finds the cleared cooldowns and draws the
        // tiles as playable.
        open(name);
    }

    bool allLocked_ = false;
    Group* window_ = nullptr;
    // One button for each tile in the order of kTiles, locked or not, so a tile's index is also
    // its button's.
    std::vector<Button*> buttons_;
    Rect tourRect_;
};

} // namespace

void addHubScene(Shell& shell) {
    shell.addScene<HubScreen>("choose_game");
}

} // namespace quimbrell::games
