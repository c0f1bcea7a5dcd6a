/*
 * Checks the rules of the games as plain functions and small objects, with no screen and no
 * running clock. Countdown texts, prizes, judged tries, boards, wheel sectors and lottery replies
 * are compared with worked values. Where a rule draws at random, the generator has a fixed seed
 * and the test checks what must hold for each draw, not which values come out. The prize and
 * remaining-time tests also read the catalogue and the texts from the resource folder.
 */
#include "games/lottery.h"
#include "games/model.h"
#include "games/puzzle.h"
#include "games/quiz.h"
#include "games/safe.h"
#include "games/shell_game.h"
#include "games/wheel.h"
#include "rules/files.h"
#include "rules/stamp_uid.h"

#include <gmock/gmock.h>
#include <numbers>

namespace quimbrell::games {
namespace {

using testing::Each;
using testing::ElementsAre;

TEST(GameRules, CountdownsReadInTwoDigitsAndTheCooldownEndsAfterThreeHours) {
    EXPECT_EQ(hoursText(2 * 3600 + 30 * 60 + 5), "02:30:05");
    EXPECT_EQ(hoursText(1), "00:00:01");
    // Hours do not wrap at a day, and a third digit is kept when needed.
    EXPECT_EQ(hoursText(123 * 3600), "123:00:00");
    EXPECT_EQ(minutesText(90), "01:30");
    EXPECT_EQ(minutesText(9), "00:09");

    const UnixTime now = 1'781'524'800;
    // The lock lasts 10800 s from the last game: at 10800 s nothing remains, and at 10799 s one
    // second does.
    EXPECT_EQ(remainingTime(now - 10800, now), 0);
    EXPECT_EQ(remainingTime(now - 10799, now), 1);
    EXPECT_EQ(remainingTime(0, now) < 1, true);
    // A last game 600 s in the future leaves 10800 + 600 = 11400 s.
    EXPECT_EQ(remainingTime(now + 600, now), 11400) << "a clock moved back keeps the game locked longer";

    EXPECT_EQ(prizeFor(1).coins, 35);
    EXPECT_EQ(prizeFor(2).coins, 50);
    EXPECT_EQ(prizeFor(3).coins, 70);
    EXPECT_EQ(prizeFor(1).stampType, kRegular);
    EXPECT_EQ(prizeFor(3).stampType, kSpecial);
}

TEST(ShellGameRules, TheCardsReactWhenTheLastPassEnds) {
    EXPECT_EQ(shuffleEnd(shellGameRules(1)), 2501ms);
    EXPECT_EQ(shuffleEnd(shellGameRules(2)), 4551ms);
    EXPECT_EQ(shuffleEnd(shellGameRules(3)), 10101ms);
    EXPECT_EQ(cardPlaces(3).size(), 3u);
    // Index 3 is the middle one of seven places.
    EXPECT_EQ(cardPlaces(7)[3], Point(370, 614.5));
}

TEST(SafeRules, ATryIsColouredDigitByDigit) {
    const std::vector<int> code{3, 0, 7, 1, 9};
    // 3, 1 and 9 stand where the code has them, so they are green. 7 and 0 are in the code but
    // have changed places, so they are yellow.
    EXPECT_THAT(judgeTry(code, {3, 7, 0, 1, 9}),
                ElementsAre(DigitColour::Green, DigitColour::Yellow, DigitColour::Yellow, DigitColour::Green,
                            DigitColour::Green));
    EXPECT_THAT(judgeTry(code, {2, 4, 5, 6, 8}), Each(DigitColour::Red));

    Random random(4);
    for (int round = 0; round < 50; ++round) {
        auto drawn = drawCode(7, random);
        // Sorting puts equal digits side by side, so finding no equal neighbours proves that the
        // code repeats no digit.
        std::ranges::sort(drawn);
        EXPECT_EQ(std::ranges::adjacent_find(drawn), drawn.end());
        EXPECT_EQ(drawn.size(), 7u);
    }
}

TEST(SafeRules, TheEntryHoldsDistinctDigitsAndTheListTheLastFiveTries) {
    SafeEntry entry(3);
    EXPECT_TRUE(entry.push(4));
    EXPECT_FALSE(entry.push(4));
    EXPECT_TRUE(entry.push(0));
    EXPECT_EQ(entry.undo(), 0);
    EXPECT_TRUE(entry.push(0)) << "backspace frees the digit that it takes away";
    EXPECT_TRUE(entry.push(8));
    // Refused because 4, 0 and 8 already fill the entry, although 9 itself is not yet in it.
    EXPECT_FALSE(entry.push(9));
    EXPECT_TRUE(entry.full());

    Attempts attempts;
    // Six tries go into a list that keeps five, so the first falls out: the rows run from 2, the
    // oldest, to 6, the newest.
    for (int row = 1; row <= 6; ++row)
        attempts.add({{row}, {DigitColour::Red}});
    ASSERT_EQ(attempts.rows().size(), 5u);
    EXPECT_EQ(attempts.rows().front().digits, std::vector{2});
    EXPECT_EQ(attempts.rows().back().digits, std::vector{6});
}

TEST(SafeRules, TheClockRunsOutExactlyAtTheTimeAndWarnsOnceAtTenSeconds) {
    SafeClock clock(safeRules(3).seconds);
    std::vector<SafeClock::Step> steps;
    // The step that reports the end is stored too, since the checks below count back from it.
    do
        steps.push_back(clock.step());
    while (!steps.back().timeUp);
    EXPECT_EQ(steps.front().shown, 90);
    // The first step comes at entry, so the time spanned is one interval less than the number of
    // steps: at half a second each, 181 steps span 90 s.
    EXPECT_EQ((steps.size() - 1) * SafeClock::kStep, 90s) << "the last step comes the whole time after entry";
    EXPECT_EQ(std::ranges::count_if(steps, &SafeClock::Step::warn), 1);
    const auto warning = std::ranges::find_if(steps, &SafeClock::Step::warn);
    EXPECT_EQ(warning->shown, 10);
    EXPECT_EQ(steps.end()[-2].shown, 0) << "00:00 shows from half a second before the end";
    EXPECT_EQ(steps.end()[-3].shown, 1);
}

TEST(PuzzleRules, TheDealCanAlwaysBeSolvedAndIsNeverSolvedAlready) {
    Random random(9);
    for (const int side : {3, 4, 5})
        for (int round = 0; round < 100; ++round) {
            const Board board = Board::deal(side, random);
            EXPECT_TRUE(board.solvable());
            EXPECT_FALSE(board.solved());
        }
    // Pieces 0 and 1 are exchanged while the blank is in its own corner. A single exchange like
    // this is an odd permutation, which no series of slides can undo.
    const auto swapped = Board::arranged(3, {1, 0, 2, 3, 4, 5, 6, 7, 8});
    ASSERT_TRUE(swapped);
    EXPECT_FALSE(swapped->solvable());
    // Piece 0 appears twice and piece 1 is missing, so no board is made at all.
    EXPECT_FALSE(Board::arranged(3, {0, 0, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(PuzzleRules, OnlyAPieceBesideTheBlankMoves) {
    // A new board is already put together with the blank in cell 8, so only cells 5 and 7 can
    // move.
    Board board(3);
    EXPECT_TRUE(board.solved());
    EXPECT_FALSE(board.move(4)) << "diagonal";
    EXPECT_FALSE(board.move(2)) << "two away in the column";
    EXPECT_FALSE(board.move(8)) << "the blank itself";
    EXPECT_TRUE(board.move(7));
    EXPECT_EQ(board.cellOf(board.blank()), 7);
    EXPECT_FALSE(board.solved());
    // Piece 7 now lies in cell 8 and the blank in cell 7, so this touch takes the first move back.
    EXPECT_TRUE(board.move(8));
    EXPECT_TRUE(board.solved()) << "only with the blank back in the corner";
}

TEST(WheelRules, LossesAndSpinsAgainHaveFixedSectors) {
    const std::array<std::string, 8> copies{"a", "b", "c", "d", "e", "f", "g", "h"};
    Random random(3);
    const Sectors sectors = arrangeSectors(copies, random);
    std::vector<Coins> gains;
    std::vector<std::string> won;
    for (int n = 1; n <= kSectors; ++n) {
        const Sector& sector = sectors[static_cast<std::size_t>(n - 1)];
        // Sectors are counted from 1 here and from 0 in the array. Apart from the two losses and
        // the two spins again, odd sectors hold coins and even ones hold stamp copies.
        if (n == 3 || n == 11)
            EXPECT_EQ(sector.amount, n == 3 ? -10 : -500);
        else if (n == 6 || n == 14)
            EXPECT_EQ(sector.kind, Sector::Kind::Again);
        else if (n % 2)
            gains.push_back(sector.amount);
        else
            won.push_back(sector.uid);
    }
    // The places of the gains and copies are drawn, so both lists are sorted before comparing.
    // This shows that each value is used exactly once.
    std::ranges::sort(gains);
    std::ranges::sort(won);
    EXPECT_THAT(gains, ElementsAre(10, 50, 100, 150, 200, 300, 500, 1000));
    EXPECT_THAT(won, ElementsAre("a", "b", "c", "d", "e", "f", "g", "h"));
}

TEST(WheelRules, TheLowestMarkerWinsAndFlicksThePointer) {
    // The bottom is at 90 degrees: 81.2 is 8.8 away from it and 99.2 is 9.2 away.
    EXPECT_EQ(lowestSector(0), 4) << "81.2 degrees lies nearer the bottom than 99.2";
    // Turning by this much brings marker 3 exactly to the bottom. On the next line, two full turns
    // count the same as none.
    EXPECT_EQ(lowestSector(90 - markerAngle(3)), 3);
    EXPECT_EQ(lowestSector(720), 4);
    // The offset is the horizontal part of a radius of 230, here about 35.2.
    EXPECT_NEAR(lowestMarkerOffset(0), 230 * std::cos(81.2 * std::numbers::pi / 180), 1e-9);
    EXPECT_EQ(pointerAngle(0, -7), -7);
    // With no marker pushing it, the pointer comes back by 2 at a time and stops at 0: -7 gives
    // -5, and -1 gives 0, not 1.
    EXPECT_EQ(pointerAngle(-7, 30), -5);
    EXPECT_EQ(pointerAngle(-1, 30), 0);
    EXPECT_EQ(pointerAngle(0, 5), 0);
}

TEST(LotteryRules, TicketLabelsKeepSixDigits) {
    EXPECT_EQ(ticketLabel(7), "#000007");
    EXPECT_EQ(ticketLabel(42), "#000042");
    EXPECT_EQ(ticketLabel(123456), "#123456");
    // A seventh digit does not widen the label: the leading 1 is dropped and the last six digits
    // stay.
    EXPECT_EQ(ticketLabel(1234567), "#234567");
}

TEST(LotteryRules, TheGaugeFillsByTheNumberOfPlayers) {
    // The scale is uneven, with straight stretches between the listed points. From 6500 to 7500
    // players the drop goes from 75 to 0: 7000 gives 37.5, rounded to 38, and 7001 gives 37.425,
    // rounded to 37. Beyond 7500 it stays at 0.
    const std::pair<std::int64_t, int> cases[] = {{0, 545},   {500, 475}, {1500, 275}, {6500, 75},
                                                  {7000, 38}, {7001, 37}, {7500, 0},   {20000, 0}};
    for (const auto& [players, drop] : cases)
        EXPECT_EQ(gaugeDrop(players), drop) << players;
}

class RemainingTime : public testing::Test {
protected:
    std::string remaining(std::int64_t seconds) {
        // The end is written in the contest's zone.
        return remainingText(texts, utcText(kNow + seconds + kContestZone), kNow);
    }

    static constexpr UnixTime kNow = 1'781'524'800;
    const Texts texts{readTextFiles(resourceFolder() / "texts"), Language::English};
};

TEST_F(RemainingTime, TheDayWordFollowsTheCountAndAPassedEndReadsZero) {
    // Builds the expected text from the same text files, so the test depends on which key is
    // chosen for the day word and not on its wording.
    const auto words = [&](std::int64_t days, std::string_view key, std::int64_t hours,
                           std::int64_t minutes) {
        return concat(days, " ", texts[key], ",\n", hours, " ", texts["hours"], " ", minutes, " ",
                      texts["mins"]);
    };
    EXPECT_EQ(remaining(kDay + 5 * kHour + 30 * kMinute), words(1, "days_ending1", 5, 30));
    EXPECT_EQ(remaining(3 * kDay), words(3, "days_ending3", 0, 0));
    // The 59 s left over are dropped, not rounded up to a minute.
    EXPECT_EQ(remaining(21 * kDay + 59), words(21, "days_ending2", 0, 0));
    EXPECT_EQ(remaining(600), words(0, "days_ending2", 0, 10));
    EXPECT_EQ(remaining(-60), words(0, "days_ending2", 0, 0));
}

TEST(LotteryRules, RepliesCountOnlyWithOk) {
    const auto reply = [](std::string body) { return Reply{true, std::move(body)}; };
    // Well-formed and with a contest in it, yet refused because the response is not "ok". The next
    // body has the right word but is not JSON.
    EXPECT_FALSE(readContestInit(reply(R"({"response":"no","contest_id":3,"contest_state":"0"})")));
    EXPECT_FALSE(readContestInit(reply("ok")));
    const auto init = readContestInit(reply(R"({"response":"ok","contest_id":3,"contest_state":"2"})"));
    ASSERT_TRUE(init);
    EXPECT_EQ(init->contest_state, "2");
    // The third entry is not a list and is left out without spoiling the other two. In the first
    // ticket, 1 reads as takeable and 35 as the reward.
    const auto results =
        readContestResults(reply(R"({"response":"ok","my_tickets":[[12,1,35],[13,0,0],"x"]})"));
    ASSERT_TRUE(results);
    ASSERT_EQ(results->my_tickets.size(), 2u);
    EXPECT_TRUE(results->my_tickets[0].takeable);
    EXPECT_EQ(results->my_tickets[0].reward, 35);
    // A negative reward is refused even though the response is "ok".
    EXPECT_FALSE(readTakenReward(reply(R"({"response":"ok","taken_reward":-5})")));
    EXPECT_EQ(startText("2026-06-15 14:00:00"), "2026-06-15 14:00(CET)");
}

TEST(QuizRules, EachRunAsksItsKindsInSomeOrder) {
    Random random(2);
    const auto count = [](const std::vector<QuestionKind>& kinds, QuestionKind kind) {
        return std::ranges::count(kinds, kind);
    };
    const auto novice = drawKindOrder(1, random);
    EXPECT_EQ(novice.size(), 3u);
    EXPECT_EQ(count(novice, QuestionKind::Stamp), 1);
    EXPECT_EQ(count(novice, QuestionKind::Section), 1);
    const auto expert = drawKindOrder(3, random);
    EXPECT_EQ(expert.size(), 7u);
    // Two, three and two make up all seven questions. Only the counts are checked, since the order
    // is drawn.
    EXPECT_EQ(count(expert, QuestionKind::Stamp), 2);
    EXPECT_EQ(count(expert, QuestionKind::Series), 3);
    EXPECT_EQ(count(expert, QuestionKind::Section), 2);
}

TEST(PrizeCopies, FollowTheTypeTheDropClassAndEachGamesFilter) {
    const Catalogue catalogue(resourceFolder() / "data.db");
    Random random(5);
    // One draw could meet the conditions by luck, so each is repeated 200 times.
    for (int round = 0; round < 200; ++round) {
        const Stamp* const regular = catalogue.stampOf(drawPrizeCopy(
            catalogue, random, kRegular, [](const Stamp& s) { return s.series != 11 && s.series != 13; }));
        ASSERT_TRUE(regular);
        EXPECT_EQ(regular->type, kRegular);
        EXPECT_NE(regular->chance, 3);
        EXPECT_NE(regular->series, 13);
        const Stamp* const quiz = catalogue.stampOf(drawQuizPrize(catalogue, random, 2));
        ASSERT_TRUE(quiz);
        EXPECT_EQ(quiz->type, kSpecial);
        EXPECT_NE(quiz->series, kRareSeries);

        const auto question = drawQuestion(catalogue, random, QuestionKind::Series, Language::English);
        ASSERT_TRUE(question);
        EXPECT_TRUE(askable(*question->stamp));
        // The right answer comes first in the question as drawn, so the loop below starts at 1 to
        // look at the wrong ones. None of them may be the stamp's own series, or two answers would
        // be right.
        EXPECT_TRUE(question->answers.front().right);
        for (std::size_t i = 1; i < question->answers.size(); ++i) {
            EXPECT_NE(question->answers[i].id, question->stamp->series);
            EXPECT_NE(question->answers[i].id, kRareSeries);
        }
    }
    const auto copies = drawWheelCopies(catalogue, random);
    for (std::size_t i = 0; i < copies.size(); ++i) {
        const auto uid = StampUid::parse(copies[i]);
        ASSERT_TRUE(uid);
        // The place in the list decides the kind of copy: indexes 0 to 5 are plain, and those from
        // 6 on are foil.
        EXPECT_EQ(uid->foil, i >= 6 ? kFoil : kPlain) << i;
        EXPECT_NE(catalogue.stamp(uid->stamp)->type, kVeryRare);
    }
}

} // namespace
} // namespace quimbrell::games
