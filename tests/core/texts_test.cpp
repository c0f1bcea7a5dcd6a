/*
 * Checks the text table and the identity rules against fixed expected values. The wording tests
 * read the shipped text files again in each case and build one table per language from the same
 * entries, so a wrong file and a wrong lookup both show here. The identity test needs no text
 * files: it runs one made-up device through the functions under three platform names. Apart from
 * the settings that Config::load supplies, the cases share no state and can run in any order.
 */
#include "core/identity.h"
#include "core/texts.h"
#include "rules/files.h"

#include <gmock/gmock.h>

namespace quimbrell {
namespace {

TEST(Texts, TheLanguageFollowsTheSystemsPreference) {
    // The match is exact in places: "uk" counts but "uk-UA" does not, lower-case "українська"
    // counts but the capitalised form does not, and "Беларуская" counts only with the three bytes
    // that follow it here. Trimming or folding case in chooseLanguage would break the second list.
    for (const char* russian :
         {"ru-RU", "rus", "uk", "be", "Русский", "українська", "Беларуская\xE2\x80\xAC"})
        EXPECT_EQ(chooseLanguage(russian), Language::Russian) << russian;
    for (const char* other : {"", "en-GB", "fr", "uk-UA", "Українська", "Беларуская"})
        EXPECT_EQ(chooseLanguage(other), Language::English) << other;
}

// Russian picks among three forms by the last digits: 1 and 21 take the first, 3 and 4 the second,
// 0, 11, 12, 105 and 112 the third. The teens override the last digit, so 112 goes with 12 and not
// with 2. English has its singular for 1 alone, which is why 21 is "день" but "days".
TEST(Texts, CountWordsFollowEachLanguagesPluralRule) {
    const auto entries = readTextFiles(resourceFolder() / "texts");
    const Texts russian(entries, Language::Russian);
    const Texts english(entries, Language::English);
    const std::tuple<int, const char*, const char*> cases[] = {{0, "дней", "days"},  {1, "день", "day"},
                                                               {3, "дня", "days"},   {11, "дней", "days"},
                                                               {21, "день", "days"}, {112, "дней", "days"}};
    for (const auto& [count, ru, en] : cases) {
        EXPECT_EQ(russian.daysWord(count), ru) << count;
        EXPECT_EQ(english.daysWord(count), en) << count;
    }
    // The Russian word for one stamp is in the accusative, "марку", as the object of a verb, so it
    // fits only sentences built that way.
    const std::tuple<int, const char*, const char*> stamps[] = {
        {0, "марок", "stamps"},  {1, "марку", "stamp"},   {4, "марки", "stamps"},
        {12, "марок", "stamps"}, {21, "марку", "stamps"}, {105, "марок", "stamps"}};
    for (const auto& [count, ru, en] : stamps) {
        EXPECT_EQ(russian.stampsWord(count), ru) << count;
        EXPECT_EQ(english.stampsWord(count), en) << count;
    }
}

TEST(Texts, TheWordingsThatTheGameHasAlwaysUsedStand) {
    const auto entries = readTextFiles(resourceFolder() / "texts");
    const Texts russian(entries, Language::Russian);
    const Texts english(entries, Language::English);
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"matched_series", "Наборные серии", "Matched Series"},
        {"exhibition_type_1", "Еженедельная выставка", "Weekly exhibition"},
        {"tour_1", "1 ТУР", "1 TOUR"},
        {"tour_2", "2 ТУР", "2 TOUR"},
        {"exhibition_type_2", "Ежемесячная выставка", "Monthly exhibition"},
        {"exhibition_type_3", "Ежегодная выставка", "Annual exhibition"},
        {"exhibition_type_4", "Лидер фойлового рейтинга", "Foil Raiting Leader"},
        {"album_for_exhibition", "Альбом для выставки", "Album for exhibition"},
        {"sell_selected_stamps", "Авто продажа марок", "Automatic selling stamps"},
        {"exhibition_over", "Выставка завершена", "Exhibition is over"},
        {"prize_for", "Приз за", "Awards for"},
        {"return2collection", "Вернуть в Коллекцию", "Return to Collection"},
        {"get_prize", "ЗАБРАТЬ ПРИЗ", "GET PRIZE"},
        {"place_in", "место на выставке", "place in exhibition"},
        {"lang", "ru", "en"}};
    // The comparison is exact, capitals and spelling included, so a change to one of these
    // wordings in the text files has to be made in this table too.
    for (const auto& [key, ru, en] : cases) {
        EXPECT_EQ(russian[key], ru);
        EXPECT_EQ(english[key], en);
    }
}

// The check does not stop at the first gap: each entry that lacks a language is reported by its
// key.
TEST(Texts, EveryKeyHasBothLanguages) {
    for (const TextEntry& entry : readTextFiles(resourceFolder() / "texts"))
        EXPECT_TRUE(!entry.ru.empty() && !entry.en.empty()) << entry.key;
}

TEST(Identity, EachPlatformHasItsOwnInstallIdAndNames) {
    Config config = Config::load();
    // A fixed key makes the digests below repeatable; with another value both would change.
    config.set("key.install", "KKKKKKKKKKKKKKKKK");
    // The ids are the same for each platform, so different results can come only from the platform
    // name.
    const auto device = [](const char* platform) {
        return DeviceInfo{.platform = platform, .deviceId = "dev", .vendorId = "vendor"};
    };
    // Worked out with Python's hmac module.
    EXPECT_EQ(installId(device("Android"), config), "3e2c9368a54a0234a5ec8aa58d412537");
    EXPECT_EQ(installId(device("iPhone OS"), config), "37ab5c89874e4364d55db6ed56999264");
    // Here the device id is passed through as it is, without the key.
    EXPECT_EQ(installId(device("Win"), config), "dev");
    EXPECT_EQ(advertisingId(device("iPhone OS"), config), "vendor");
    // On this platform the number sign, the digits and the space before them all go, while Android
    // keeps the same name whole.
    EXPECT_EQ(purify_name("Player #12", device("iPhone OS")), "Player");
    EXPECT_EQ(purify_name("Player #12", device("Android")), "Player #12");
    // Digits with no number sign before them are part of the name and stay.
    EXPECT_EQ(purify_name("Player12", device("Win")), "Player12");
}

} // namespace
} // namespace quimbrell
