/*
 * Checks the exhibitions' calculations without a screen or a server: prize shares, the gauge, time
 * and vote texts, the choice of samples for a plate, the reading of a reply, and the rows of a
 * leader table. The texts come from the real resource files, so the plural forms are tested with
 * the words that players see.
 */
#include "core/texts.h"
#include "exhibitions/leaders.h"
#include "exhibitions/model.h"
#include "rules/exhibition_terms.h"
#include "rules/files.h"

#include <gmock/gmock.h>

namespace quimbrell::exhibitions {
namespace {

using testing::ElementsAre;

// Read once, at the first call, and shared by the tests that build Texts.
const std::vector<TextEntry>& entries() {
    static const auto read = readTextFiles(resourceFolder() / "texts");
    return read;
}

TEST(ExhibitionTerms, EachShareIsRoundedByItself) {
    using Shares = std::array<Coins, 3>;
    EXPECT_EQ(prizeShares(1000), (Shares{500, 300, 200}));
    // Half of 5 is 2.5 and becomes 3, 1.5 becomes 2, and 1 stays. The shares add up to 6, so their
    // sum may exceed the pot.
    EXPECT_EQ(prizeShares(5), (Shares{3, 2, 1}));
    EXPECT_EQ(prizeShares(1005), (Shares{503, 302, 201}));
    EXPECT_EQ(prizeShares(3333), (Shares{1667, 1000, 667}));
    EXPECT_EQ(prizeShares(0), (Shares{0, 0, 0}));
    // Only three places have a share.
    EXPECT_EQ(prizeOf(4, 1000), 0);
}

TEST(ExhibitionModel, TheGaugeIsFullAtThreeThousand) {
    // One level is 30 participants, rounded to the nearest: 14 / 30 is 0.47 and gives 0, 15 / 30
    // is 0.5 and gives 1, 2985 / 30 is 99.5 and gives 100. Beyond that the level stays at 100.
    for (const auto& [participants, level] : std::initializer_list<std::pair<int, int>>{
             {0, 0}, {14, 0}, {15, 1}, {1500, 50}, {2985, 100}, {4500, 100}})
        EXPECT_EQ(gaugeLevel(participants), level) << participants;
}

TEST(ExhibitionModel, TheTimeLeftCountsDaysOnlyBeyondOne) {
    const Texts english(entries(), Language::English);
    const Texts russian(entries(), Language::Russian);
    // Exactly one day is still written as 24 hours; one second more turns it into a day and a
    // clock that starts again. Zero still shows a clock, and only a negative time says that the
    // exhibition is over.
    EXPECT_EQ(timeLeftText(english, 86400), " 24:00:00");
    EXPECT_EQ(timeLeftText(english, 86401), " 1 day, 0:00:01");
    EXPECT_EQ(timeLeftText(english, 3600), " 1:00:00");
    EXPECT_EQ(timeLeftText(english, 0), " 0:00:00");
    EXPECT_EQ(timeLeftText(english, -5), english["exhibition_over"]);
    // Count words follow the plural rule: 11 days are not one day, 21 are.
    EXPECT_EQ(timeLeftText(russian, 11 * kDay + 61), " 11 дней, 0:01:01");
    EXPECT_EQ(timeLeftText(russian, 21 * kDay + 1), " 21 день, 0:00:01");
    EXPECT_EQ(timeLeftText(russian, 22 * kDay + 1), " 22 дня, 0:00:01");
}

TEST(ExhibitionModel, VoteWordsFollowThePluralRule) {
    const Texts russian(entries(), Language::Russian);
    const Texts english(entries(), Language::English);
    // Russian looks at the last digits, so 101 goes with 1, while 11 and 13 take the form of 0.
    // English keeps the singular for 1 alone, and in both languages the sign does not matter.
    const std::tuple<int, const char*, const char*> cases[] = {
        {1, "1 голос", "1 vote"},    {11, "11 голосов", "11 votes"}, {101, "101 голос", "101 votes"},
        {2, "2 голоса", "2 votes"},  {13, "13 голосов", "13 votes"}, {24, "24 голоса", "24 votes"},
        {0, "0 голосов", "0 votes"}, {15, "15 голосов", "15 votes"}, {-1, "-1 голос", "-1 vote"}};
    for (const auto& [count, ru, en] : cases) {
        EXPECT_EQ(votesText(russian, count), ru) << count;
        EXPECT_EQ(votesText(english, count), en) << count;
    }
}

TEST(ExhibitionModel, APlateShowsPortraitsOnlyWhenThereAreMoreThanThree) {
    const auto entry = [](int portraits, int landscapes) {
        EntryRecord record;
        // Portraits come first and the flag marks landscapes, so with three portraits the uids 0
        // to 2 are portraits and 3 onwards are landscapes.
        for (int nth = 0; nth < landscapes + portraits; ++nth)
            record.copies.push_back({toText(nth), nth >= portraits});
        return samplesOf(record);
    };
    EXPECT_TRUE(entry(4, 8).portrait);
    EXPECT_THAT(entry(4, 8).uids, ElementsAre("0", "1", "2"));
    EXPECT_FALSE(entry(3, 9).portrait);
    EXPECT_THAT(entry(3, 9).uids, ElementsAre("3", "4", "5"));
    // Two landscapes give two samples; portraits do not fill the third place.
    EXPECT_THAT(entry(3, 2).uids, ElementsAre("3", "4"));
}

TEST(ExhibitionModel, TheExhibitionReplyFillsWhatIsMissing) {
    const Texts english(entries(), Language::English);
    const auto read = [&](const char* body) { return readExhibition({true, body}, english); };
    EXPECT_FALSE(read("oops"));
    const Exhibition bare = read("{}").value();
    EXPECT_EQ(bare.jackpot, 0);
    EXPECT_TRUE(bare.takesEntries());
    EXPECT_FALSE(bare.show_result);
    // A result numbered 0 is a value, unlike false or a missing field, which both mean that no
    // result is pending.
    EXPECT_EQ(read(R"({"show_result":0})")->show_result, 0);
    EXPECT_FALSE(read(R"({"show_result":false})")->show_result);
    const Exhibition full =
        read(R"({"id":"7","name_ru":"Р","name_en":"E","participant":"1","jackpot":"12"})").value();
    EXPECT_EQ(full.id, 7);
    EXPECT_EQ(full.name, "E");
    EXPECT_FALSE(full.takesEntries());
    EXPECT_EQ(kindText(english, 4), "");
}

class LeaderSlots : public testing::Test {
protected:
    static LeaderRow row(int place, AccountId user) {
        return {.id = toText(place), .user = user, .login = concat("p", place)};
    }

    /// The players whose rows fill the slots, 0 for an empty one, and a star for a band.
    static std::vector<std::string> shown(const std::vector<std::optional<ShownRow>>& slots) {
        std::vector<std::string> users;
        for (const auto& slot : slots)
            users.push_back(slot ? concat(slot->row.user, slot->own ? "*" : "") : "0");
        return users;
    }

    LeaderTable table(int rows, std::optional<LeaderRow> own = {}) {
        LeaderTable made{.own = std::move(own)};
        // Place 4 belongs to user 104, and so on, so an expected user shows the place it came
        // from.
        for (int place = 1; place <= rows; ++place)
            made.rows.emplace(place, row(place, 100 + place));
        return made;
    }

    static constexpr AccountId kMe = 42;
};

TEST_F(LeaderSlots, TheOwnRowTakesTheLastPlaceOnlyWhenThePlayerIsNotListedBefore) {
    // The own row, place 152, pushes out user 107 in the last slot.
    EXPECT_THAT(shown(leaderSlots(table(7, row(152, kMe)), 4, 7, kMe)),
                ElementsAre("104", "105", "106", "42*"));
    LeaderTable listed = table(7, row(152, kMe));
    listed.rows[5].user = kMe;
    EXPECT_THAT(shown(leaderSlots(listed, 4, 7, kMe)), ElementsAre("104", "42*", "106", "107"));
    // With six rows slot 7 is empty, and the own row does not fill it.
    EXPECT_THAT(shown(leaderSlots(table(6, row(152, kMe)), 4, 7, kMe)),
                ElementsAre("104", "105", "106", "0"));
    EXPECT_THAT(shown(leaderSlots(table(7), 4, 7, 0)), ElementsAre("104", "105", "106", "107"));
    // The cheaters board marks nobody, so its own row always takes the last place.
    EXPECT_THAT(shown(leaderSlots(listed, 4, 7, kMe, {.marksOwn = false})),
                ElementsAre("104", "42", "106", "42"));
}

} // namespace
} // namespace quimbrell::exhibitions
