/*
 * Plays the mini-games through a player's taps and pictures their stages, from the opening screen
 * to a win or a loss. The scripts share one pattern: open a scene, act, let world time pass, take
 * a picture; the waits decide which stage is caught. To win on purpose, the quiz script reads the
 * answer off the screen, while the safe and puzzle scripts copy the player's random generator
 * before the game opens and work out the same draw. The wheel and the shell game repeat until
 * chance gives the wanted results.
 */
#include "games/model.h"
#include "games/puzzle.h"
#include "games/safe.h"
#include "rules/stamp_uid.h"
#include "shell/stamps/stamp_view.h"
#include "tools/gallery/scripts.h"

#include <deque>

namespace quimbrell::gallery {
namespace {

constexpr Millis kSettle = 600ms;

// The wait comes before the picture, and waits add up: after one tap, shots with 2s and 2600ms
// show the moments 2s and 4.6s later.
void shot(Studio& studio, const std::string& name, Millis wait = kSettle) {
    studio.world.wait(wait);
    studio.shot(name);
}

// Backdates a row by the game's own clock, so 3600 sets it to one hour ago.
void playedAgo(Player& player, std::string_view row, std::int64_t seconds) {
    player.act([&](Game& game) { game.settings.setGuarded(row, game.now() - seconds); });
}

/// The stamp that the quiz asks about, read from the picture that it shows.
std::string quizAnswer(Player& player) {
    const Game& game = player.game();
    for (const VisibleObject& object : visibleObjects(player.stage())) {
        const auto at = object.picture.find("stamps/stamp");
        if (at == std::string::npos)
            continue;
        // The searched text is 12 characters long, so the number starts 12 past the match. Reading
        // stops at the first character that is not a digit: "stamps/stamp3_small.jpg" gives 3.
        const Stamp* const stamp = game.catalogue.stamp(std::atoi(object.picture.c_str() + at + 12));
        if (!stamp)
            continue;
        const Texts& texts = game.translation_main;
        // The prompt on the screen tells which kind of question this is; with neither prompt, the
        // answer is the stamp's own name.
        if (player.seesKey("say_series_name"))
            return texts.nameOf(*game.catalogue.series(stamp->series));
        if (player.seesKey("say_theme_name"))
            return texts.nameOf(*game.catalogue.section(stamp->section));
        return texts.nameOf(*stamp);
    }
    return "";
}

/// Any answer on the grid but the right one.
void tapWrongAnswer(Player& player) {
    // An answer's text belongs to the button whose bounds hold the text's centre. The first text
    // that differs from the right answer is tapped, and if there is none, nothing is tapped.
    const std::string right = quizAnswer(player);
    for (const VisibleObject& button : player.withPicture("victorina-button-def"))
        for (const VisibleObject& object : visibleObjects(player.stage()))
            if (object.text && *object.text != right && button.bounds.contains(object.bounds.center()))
                return player.tap(button.bounds.center());
}

/// The cells to touch, in order, that bring a 3 by 3 board home.
std::vector<int> solve(const games::Board& start) {
    // Spells a layout as nine letters, one for the piece in each cell, so that layouts can be
    // compared and looked up in the map.
    const auto key = [](const games::Board& board) {
        std::string text;
        for (int cell = 0; cell < 9; ++cell)
            text += static_cast<char>('a' + board.pieceAt(cell));
        return text;
    };
    // Breadth-first search: the map holds, for each layout reached, the layout before it and the
    // cell touched to get there. The start has the cell -1, which ends the walk back.
    std::map<std::string, std::pair<std::string, int>> cameFrom{{key(start), {"", -1}}};
    std::deque<games::Board> queue{start};
    while (!queue.empty()) {
        const games::Board board = queue.front();
        queue.pop_front();
        if (board.solved()) {
            std::vector<int> moves;
            // Walks from the solved layout back to the start, putting each move in front of the
            // later ones, so the list comes out in playing order.
            for (std::string at = key(board); cameFrom.at(at).second >= 0; at = cameFrom.at(at).first)
                moves.insert(moves.begin(), cameFrom.at(at).second);
            return moves;
        }
        for (int cell = 0; cell < 9; ++cell) {
            games::Board next = board;
            // A layout that is already in the map is not queued again. This keeps the search
            // finite and the first route found, which has the fewest touches.
            if (next.move(cell) && cameFrom.emplace(key(next), std::pair(key(board), cell)).second)
                queue.push_back(next);
        }
    }
    // Reached when no solved layout can be got to from the start. A board that is solved from the
    // outset gives an empty list too.
    return {};
}

void hub(Studio& studio) {
    Player& hero = studio.hero;
    hero.open("choose_game");
    shot(studio, "hub");
    hero.tap(hero.withText(hero.tr("start_game")).at(0).bounds.center());
    shot(studio, "difficulty-shell-game");
    hero.open("choose_game");
    hero.tap(hero.withText(hero.tr("start_game")).at(1).bounds.center());
    shot(studio, "difficulty-quiz");
    // The times are written before the hub is opened again. The second pair below adds to this
    // one, so the last picture has four rows set.
    playedAgo(hero, "lottery", 3600);
    playedAgo(hero, "safe", 10'000);
    hero.open("choose_game");
    shot(studio, "hub-locked");
    playedAgo(hero, "quiz", 60);
    playedAgo(hero, "fortuna", 7000);
    hero.open("choose_game");
    shot(studio, "hub-all-locked");
}

void shellGame(Studio& studio) {
    Player& hero = studio.hero;
    hero.open("ugadayka", {{"difficulty", 3}});
    shot(studio, "shell-game");
    hero.tapKey("start_game");
    shot(studio, "shell-game-shuffle", 3s);
    studio.world.wait(8s);
    shot(studio, "shell-game-guess");
    // The same spot is tapped in each round, so the result is left to chance. A loss is pictured
    // and another round begins; the first win ends the script, and twenty rounds are the limit.
    for (int round = 0; round < 20; ++round) {
        hero.open("ugadayka", {{"difficulty", 1}});
        hero.tapKey("start_game");
        studio.world.wait(3s);
        hero.tap(Point(160, 564.5));
        studio.world.wait(2500ms);
        if (hero.seesKey("you_lose")) {
            studio.shot("shell-game-lose");
            continue;
        }
        studio.shot("shell-game-win");
        return;
    }
}

void quiz(Studio& studio) {
    Player& hero = studio.hero;
    hero.open("millionaire", {{"difficulty", 2}});
    shot(studio, "quiz");
    hero.tap(quizAnswer(hero));
    studio.world.wait(300ms);
    studio.shot("quiz-right");
    for (int question = 2; question <= 5; ++question) {
        // The next question must be on the screen before its answer is read, since the answer
        // comes from the picture shown.
        studio.world.wait(1s);
        hero.tap(quizAnswer(hero));
    }
    shot(studio, "quiz-win", 1s);
    hero.open("millionaire", {{"difficulty", 1}});
    studio.world.wait(kSettle);
    tapWrongAnswer(hero);
    shot(studio, "quiz-wrong", 1200ms);
    shot(studio, "quiz-lose", 1500ms);
}

// A label that is still fading in does not count, hence the test for nearly full opacity.
bool spinsAgain(Player& hero) {
    const auto label = hero.withText(hero.tr("wheel_rotate"));
    return !label.empty() && label.at(0).alpha > 0.99;
}

void wheel(Studio& studio) {
    Player& hero = studio.hero;
    hero.open("wheel");
    shot(studio, "wheel");
    bool coins = false, copy = false;
    for (int visit = 0; visit < 30 && !(coins && copy); ++visit) {
        hero.open("wheel");
        hero.tapKey("wheel_rotate");
        if (visit == 0)
            shot(studio, "wheel-turning", 2s);
        // One spin may bring neither window, so the wheel is turned again whenever its label is
        // back, until one of the two windows appears.
        do {
            studio.world.wait(9s);
            if (spinsAgain(hero))
                hero.tapKey("wheel_rotate");
        } while (!hero.seesPicture("service-window1") && !hero.seesPicture("service-window2"));
        studio.world.wait(1500ms);
        const bool won = hero.seesPicture("service-window2");
        // The exchange marks this result as seen and returns the old mark. The first win gives
        // false and is pictured; a second win gives true and is skipped.
        if (won ? std::exchange(copy, true) : std::exchange(coins, true))
            continue;
        studio.shot(won ? "wheel-copy" : "wheel-coins");
    }
}

void safe(Studio& studio) {
    Player& hero = studio.hero;
    // Drawing from a copy leaves the player's own generator where it was, so the game, opened
    // afterwards at the same level, can draw the same code. Copying after the opening would give
    // another one.
    Random copy = hero.random;
    const auto code = games::drawCode(games::safeRules(2).codeLength, copy);
    hero.open("safe", {{"difficulty", 2}});
    studio.world.wait(kSettle);
    const auto key = [&](int digit) {
        constexpr double kColumns[] = {167, 254, 341};
        constexpr double kRows[] = {375, 435, 495, 555};
        // Digit 5 has the index 4, which is column 1, row 1. Zero takes the index 10, the middle
        // of the fourth row.
        const int index = digit == 0 ? 10 : digit - 1;
        hero.tap(Point(kColumns[index % 3], kRows[index / 3] + 50));
    };
    const auto dial = [&] { hero.tap(Point(260, 778)); };
    // Two wrong tries made by rotating the code: 4 7 1 9 would be dialled as 7 1 9 4, then as 9 4
    // 7 1.
    for (const int shift : {1, 3}) {
        for (std::size_t i = 0; i < code.size(); ++i)
            key(code[(i + static_cast<std::size_t>(shift)) % code.size()]);
        dial();
        studio.world.wait(2100ms);
    }
    // One more than each of the first two digits, with 9 turning into 0, leaves a wrong entry
    // unfinished for the picture.
    for (const int digit : {(code[0] + 1) % 10, (code[1] + 1) % 10})
        key(digit);
    shot(studio, "safe");
    // The key to the left of zero is pressed before the full code, which must not follow on from
    // the two digits typed above.
    hero.tap(Point(167, 605));
    for (const int digit : code)
        key(digit);
    dial();
    shot(studio, "safe-opening", 2s);
    shot(studio, "safe-open", 2600ms);
    shot(studio, "safe-win", 3000ms);
    // No digit is entered this time; the 45 seconds simply run out.
    hero.open("safe", {{"difficulty", 1}});
    shot(studio, "safe-time-up", 45s);
}

void puzzle(Studio& studio) {
    Player& hero = studio.hero;
    // As with the safe, the copy is taken before the game opens, so that the board solved here is
    // the board dealt there.
    Random copy = hero.random;
    const games::Board board = games::Board::deal(3, copy);
    hero.open("pyatn", {{"difficulty", 1}});
    const Point centre = hero.stage().area().center();
    // The frame's sides are swapped: its height gives the cell's width.
    const Size cell{kStampFrame.height * 0.33, kStampFrame.width * 0.33};
    const std::vector<int> moves = solve(board);
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (i + 1 == moves.size())
            shot(studio, "puzzle-almost");
        // Cells count along the rows from 0, and 4 is the centre. Cell 5 gives the offsets 1 and
        // 0, one cell to the right.
        hero.tap(centre + Point((moves[i] % 3 - 1) * cell.width, (moves[i] / 3 - 1) * cell.height));
        studio.world.wait(150ms);
    }
    shot(studio, "puzzle-solved", 1s);
    shot(studio, "puzzle-win", 1500ms);
    for (const int level : {1, 2, 3}) {
        hero.open("pyatn", {{"difficulty", level}});
        shot(studio, concat("puzzle-", level));
    }
    // The level 3 board opened last is left untouched until its time is up.
    studio.world.wait(600s);
    shot(studio, "puzzle-lose");
}

void lottery(Studio& studio) {
    Player& hero = studio.hero;
    Player& rival = studio.join("Olivia");
    Player& third = studio.join("Kenji");
    for (Player* player : {&hero, &rival, &third})
        player->giveCoins(500);
    hero.open("lottery");
    shot(studio, "lottery");
    hero.tapPicture("lotereya-add-ticket");
    shot(studio, "lottery-confirm");
    hero.tapKey("YES");
    shot(studio, "lottery-ticket-bought");
    // With the ticket bought above, these two make the three of the later picture.
    for (int ticket = 0; ticket < 2; ++ticket) {
        hero.tapPicture("lotereya-add-ticket");
        hero.tapKey("YES");
    }
    for (Player* player : {&rival, &third})
        for (int ticket = 0; ticket < 3; ++ticket) {
            player->open("lottery");
            player->tapPicture("lotereya-add-ticket");
            player->tapKey("YES");
        }
    hero.open("lottery");
    shot(studio, "lottery-three-tickets");
    // Lands one hour short of eight days later.
    studio.world.jump(std::chrono::seconds(8 * kDay - 3600));
    hero.open("lottery");
    shot(studio, "lottery-results");
    // The prepared replies must be in place before the lottery is opened and the reward is taken.
    // They differ in the first ticket's middle number, 1 before the reward and 0 after.
    hero.network.fates["getContestResults"] = Fate::reply(
        R"({"response":"ok","tickets_total":1480,"tickets_count_with_reward":299,"winner_1_place_login":"Player #4",)"
        R"("winner_1_place_reward":22200,"winner_2_place_login":"Bartholomew Finch","winner_2_place_reward":7400,)"
        R"("winner_3_place_login":"Olivia","winner_3_place_reward":7400,"next_contest_date":"2026-06-23 14:00:00",)"
        R"("my_tickets":[[1204,1,7400],[1388,0,40],[1391,0,0]]})");
    hero.network.fates["takeReward"] = Fate::reply(
        R"({"response":"ok","taken_reward":7400,"my_tickets":[[1204,0,7400],[1388,0,40],[1391,0,0]]})");
    hero.open("lottery");
    shot(studio, "lottery-reward");
    hero.tapPicture("lotereya-green-button");
    shot(studio, "lottery-reward-taken");
    hero.network.fates.clear();
}

} // namespace

// The scripts have internal linkage, so a new one is reached only if it is listed here.
std::vector<Script> gamesScripts() {
    return {{"hub", hub},   {"shell-game", shellGame}, {"quiz", quiz},      {"wheel", wheel},
            {"safe", safe}, {"puzzle", puzzle},        {"lottery", lottery}};
}

} // namespace quimbrell::gallery
