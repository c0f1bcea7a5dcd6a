/*
 * Exercises the exchange of a player's state: uploads, downloads and the version check, which also
 * reports rank, sell count, clock verdict and the week's postmark. An upload must carry a higher
 * version than the stored one, so the version numbers within a test build on each other. Time
 * comes from the fixture's clock, and inWorld() changes or inspects the database directly, next to
 * the running server.
 */
#include "server/shared/postmark_period.h"
#include "tests/server/server_fixture.h"

namespace quimbrell::server {
namespace {

using Sync = ServerFixture;

TEST_F(Sync, ADownloadReturnsWhatWasUploaded) {
    const AccountId anna = signUp();
    EXPECT_EQ(post(signedForm("getAllUserData", anna)).status, 404);
    // The values differ from one another wherever a mix-up of two fields could go unnoticed, and
    // the balance does not fit in 32 bits.
    const Json sent = Json::parse(R"({
        "version": 7, "balance": 5000000000, "lang": "de", "last_bonus": 11, "last_redeemed_score": 12,
        "last_ugadayka": 13, "last_millionaire": 14, "last_15": 15, "last_safe": 16, "last_fortuna": 17,
        "individual": "[\"0\",\"000171000000000000\"]", "alti_album": "", "postmarks_album": "[[\"0\"]]",
        "stampcount": 1, "stamps": [{"id": 41, "stamp": 17, "stamp_unique_id": "000171000000000000", "series": 2,
                                     "placement": 15, "count": 3, "type": 1, "hash": "0123abcd"}],
        "cccount": 1, "cc": [{"id": 4, "series": 2, "date": "2026-06-01 10:00:00", "date_end": "2026-06-08 10:00:00",
                              "series_interrupted": 0, "last_time_money_received": "2026-06-02 10:00:00",
                              "bonuses_received": 3, "bonuses_total": 56, "hash": "beef", "bonus": 40}]})");
    EXPECT_EQ(upload(anna, sent.members()).body, "ok");
    restart();

    Json::Members expected = sent.members();
    expected.emplace_back("request", "getAllUserData");
    // Of two members with one name the later counts, so this replaces the uploaded rows. They come
    // back as INSERT statements, not as the objects that were sent.
    expected.emplace_back("stamps",
                          Json::array({"INSERT INTO stamps_collection (id, stamp, stamp_unique_id, series, "
                                       "placement, count, type, hash) VALUES (41, 17, '000171000000000000', "
                                       "2, 15, 3, 1, '0123abcd')"}));
    EXPECT_EQ(download(anna).dump(), Json::object(expected).dump());
    EXPECT_EQ(checkVersion(anna)["version"].integer(), 7);
}

TEST_F(Sync, AnUploadThatIsStaleOrCouldNotBeRestoredChangesNothing) {
    const AccountId anna = signUp();
    const CopyRow first = rowOf(anna, 1, {17}), second = rowOf(anna, 2, {18});
    upload(anna, payload(5, 300, {first}));
    const std::string before = everythingStored();

    // An equal version is as stale as a lower one.
    EXPECT_EQ(upload(anna, payload(5, 1)).body, "stale");
    EXPECT_EQ(upload(anna, payload(4, 1)).body, "stale");
    CopyRow injected = second;
    // Hashes end up between quotes in the INSERT text of a download, where this quote would close
    // the literal and let the rest run as SQL.
    injected.hash = "'); DROP TABLE settings; --";
    // Each entry spoils one member of an otherwise sound upload: a count that disagrees with its
    // rows, a wrong type, a negative balance, a repeated row.
    const Json::Members faults = {{"version", "six"},
                                  {"balance", -1},
                                  {"stampcount", 3},
                                  {"cccount", 2},
                                  {"last_safe", Json()},
                                  {"individual", Json::array()},
                                  {"stamps", Json::array({toJson(first), toJson(first)})},
                                  {"stamps", Json::array({toJson(first), toJson(injected)})},
                                  {"cc", Json::parse(R"([{"id": 1, "series": 2, "bonus": {}}])")}};
    // Two stamps and one cc entry. The appended cccount and cc override the zero and the empty
    // array from payload().
    Json::Members sound = payload(6, 1, {first, second});
    sound.insert(sound.end(), {{"cccount", 1}, {"cc", Json::parse(R"([{"id": 1, "series": 2}])")}});
    for (const auto& fault : faults) {
        Json::Members members = sound;
        // Appended last, the fault wins over the sound member of the same name.
        members.push_back(fault);
        EXPECT_EQ(upload(anna, members).status, 400) << fault.first;
    }
    EXPECT_EQ(everythingStored(), before);
    // The same upload without a fault is accepted, so each refusal above was due to its fault and
    // not to the common part.
    EXPECT_EQ(upload(anna, sound).body, "ok");
}

TEST_F(Sync, ACopyAddedToAnUploadComesBackOneVersionHigher) {
    std::vector<std::int64_t> keptVersions;
    Router router = allRoutes();
    // This hook adds a copy of stamp 18 to every upload, and the one below records the version it
    // is shown.
    router.amendUpload(
        [](World& world, AccountId owner, PlayerState& state) { state.addCopy(world, owner, {18}); });
    router.keepFigures(
        [&](World&, AccountId, const PlayerState& state) { keptVersions.push_back(state.version); });
    restart(std::move(router));
    const AccountId anna = signUp();
    const auto lastRow = [&] {
        return copyRowFromInsertText(*download(anna)["stamps"].items().back().text());
    };

    // Version 2 is stored as 3 because the state was amended. The highest row id was 9, so the
    // added copy gets 10.
    upload(anna, payload(2, 0, {rowOf(anna, 9, {17})}));
    EXPECT_EQ(checkVersion(anna)["version"].integer(), 3);
    EXPECT_EQ(lastRow(), rowOf(anna, 10, {18}));
    // Version 4 is needed to pass the stored 3. Row 10 already holds stamp 18, so its count rises
    // to 2 instead of a new row appearing.
    upload(anna, payload(4, 0, {rowOf(anna, 10, {18})}));
    EXPECT_EQ(lastRow(), rowOf(anna, 10, {18}, 2));
    // The figures are kept after the amendment, with the raised versions 3 and 5 and not the
    // uploaded 2 and 4.
    EXPECT_THAT(keptVersions, testing::ElementsAre(3, 5));
}

TEST_F(Sync, ACopyCanBeAddedToAStoredState) {
    const AccountId anna = signUp();
    inWorld([&](World& world) { EXPECT_FALSE(loadState(world, anna)); });
    upload(anna, payload(2, 70, {rowOf(anna, 9, {17})}));
    inWorld([&](World& world) {
        PlayerState state = loadState(world, anna).value();
        EXPECT_TRUE(state.holds(plainUid(17)));
        EXPECT_FALSE(state.holds(plainUid(18)));
        state.addCopy(world, anna, {18});
        storeState(world, anna, state);
    });
    const std::string amended = download(anna).dump();
    const AccountId twin = signUp();
    // A second account uploads by hand what the addition should have produced: version 3 instead
    // of 2, and a new row 10. The rows are signed for anna so that the hashes in both downloads
    // agree.
    upload(twin, payload(3, 70, {rowOf(anna, 9, {17}), rowOf(anna, 10, {18})}));
    EXPECT_EQ(amended, download(twin).dump());
}

TEST_F(Sync, AStateStoredAsPlainTextBeforeStatesWerePackedStillComesBack) {
    const AccountId anna = signUp();
    upload(anna, payload(2, 70, {rowOf(anna, 9, {17})}));
    const std::string uploaded = download(anna).dump();
    inWorld([&](World& world) {
        const std::string text = storedDownload(world, anna).value();
        // Puts the unpacked text back in the column, as older rows hold it. The typeof check then
        // makes sure that the test really reads text; only one account has a state, so it needs no
        // condition.
        world.db.run("UPDATE player_states SET download = ? WHERE account = ?", text, anna);
        EXPECT_EQ(world.db.one<std::string>("SELECT typeof(download) FROM player_states"), "text");
    });
    EXPECT_EQ(download(anna).dump(), uploaded);
    // A new upload over such a row has to work too, and its state must load again.
    EXPECT_EQ(upload(anna, payload(3, 80, {rowOf(anna, 9, {17}), rowOf(anna, 10, {18})})).body, "ok");
    inWorld([&](World& world) { EXPECT_TRUE(loadState(world, anna).value().holds(plainUid(18))); });
}

TEST_F(Sync, TheRankCountsThePlayersWithAHigherScore) {
    std::map<AccountId, Coins> balances;
    for (int i = 0; i < 30; ++i)
        balances[signUp()] = 0;
    // The fixed seed gives the same balances on every run.
    Random random(5);
    for (int version = 2; version <= 4; ++version) {
        // Close, equal and far-apart scores, which rise and fall. Ten coins are three points.
        for (auto& [account, balance] : balances) {
            // Multiples of ten keep the points whole: 10 * (1000 + 2 * 15) is 10,300 coins or
            // 3,090 points. The small products often coincide, which produces ties.
            balance = 10 * (random.pick(std::array{0, 1000, 5'000'000}) +
                            random.between(0, 3) * random.between(0, 30));
            upload(account, payload(version, balance));
        }
        // Ranks are checked only after everyone has uploaded, since each upload can shift the
        // others.
        for (const auto& player : balances) {
            const auto better = std::ranges::count_if(
                balances, [&](const auto& other) { return other.second > player.second; });
            // Equal scores share a rank: with two players ahead, all who tie behind them are
            // third.
            EXPECT_EQ(checkVersion(player.first)["rank"].integer(), better + 1);
        }
    }
    const AccountId collector = signUp();
    // No coins, but 100,000 foil copies: stamps count towards the score and put this player first.
    upload(collector, payload(2, 0, {rowOf(collector, 1, {17, kFoil}, 100'000)}));
    EXPECT_EQ(checkVersion(collector)["rank"].integer(), 1);
}

TEST_F(Sync, TheSellCountFollowsThePlayersOwnDay) {
    const AccountId anna = signUp();
    const struct {
        const char* what;
        std::int64_t hours; ///< since noon UTC of 15 June
        // The count the game reports for the day in `tsd`. In these steps 20000 never replaces the
        // stored count, whereas 28500 does.
        Coins tss;
        // The game's own date as a number, or 0 when it has none.
        int tsd;
        // The expected answer; on the same day the higher count stands, so 300 after 700 still
        // gives 700.
        Coins count;
        int day;
    } steps[] = {
        {"a fresh install", 0, 20000, 0, 0, 20260615},
        {"a fresh install that has dated its count", 0, 20000, 20260615, 0, 20260615},
        {"a sale", 0, 700, 20260615, 700, 20260615},
        {"a check that was overtaken", 0, 300, 20260615, 700, 20260615},
        {"a reinstall", 1, 20000, 0, 700, 20260615},
        {"evening in the west, when UTC has the next day", 17, 900, 20260615, 900, 20260615},
        {"midnight there", 20, 0, 20260616, 0, 20260616},
        {"one precious sale", 21, 28500, 20260616, 28500, 20260616},
        {"a late check from yesterday", 21, 900, 20260615, 28500, 20260616},
        {"midnight in the east, before that of UTC", 25, 50, 20260617, 50, 20260617},
        {"a day that has begun nowhere", 25, 0, 20260620, 50, 20260617},
        {"back after a week, when the west is a day behind", 7 * 24 + 14, 50, 20260617, 0, 20260622},
    };
    // The steps share one account and build on each other, so their order matters. The day follows
    // the player's calendar: 17 hours after the start it is 05:00 UTC on 16 June, yet 15 June is
    // still accepted. The last step falls at 02:00 UTC on 23 June; the stored day is long over, so
    // the count restarts at 0 under 22 June, which is still running in the west.
    for (const auto& step : steps) {
        now = kStart + step.hours * kHour;
        const Json reply = checkVersion(anna, step.tss, step.tsd);
        EXPECT_EQ(reply["today_shopsell"].integer(), step.count) << step.what;
        EXPECT_EQ(reply["date_shopsell"].integer(), step.day) << step.what;
    }
}

TEST_F(Sync, VerdictsComeFromTheClockAndTheAccountsRow) {
    config.set("server.clockToleranceSeconds", "100");
    restart();
    const AccountId anna = signUp();
    // Seconds the game's clock is off, the verdict stored for the account, and the expected
    // answer. Exactly 100 s is tolerated and 101 s gives 1, but a stored verdict of 2 goes before
    // that.
    const std::array<int, 3> cases[] = {{100, 0, 0}, {-100, 0, 0}, {101, 0, 1}, {-101, 0, 1},
                                        {0, 2, 2},   {101, 2, 2},  {0, 3, 3}};
    for (const auto& test : cases) {
        inWorld([&](World& world) { world.db.run("UPDATE accounts SET verdict = ?", test[1]); });
        // Built by hand because checkVersion() sends the server's own time.
        const Form check =
            formOf("getDataVersion", anna).add("localtime", now + test[0]).add("tss", 0).add("tsd", 0);
        EXPECT_EQ(ask(check)["wrongtime"].integer(), test[2]) << test[0] << " s off, verdict " << test[1];
    }
}

TEST_F(Sync, ThePostmarkChangesOnMondaysWhileTheHighestIdStays) {
    const AccountId anna = signUp();
    // The fixture starts at noon on a Monday, so twelve hours earlier is the midnight at which the
    // week begins.
    const UnixTime monday = kStart - 12 * kHour;
    const int highest = catalogue.releasedPostmarks(20260615).back()->id;
    // The first and the last second of one week, then the first of the next.
    for (const auto& [time, start] :
         {std::pair{monday, monday}, {monday + kWeek - 1, monday}, {monday + kWeek, monday + kWeek}}) {
        now = time;
        const Json reply = checkVersion(anna);
        EXPECT_EQ(reply["stempel_start"].integer(), start);
        EXPECT_EQ(reply["stempel_end"].integer(), start + kWeek);
        // The highest id may grow as later postmarks are released, but the next check keeps it
        // from naming one dated after the current day.
        EXPECT_GE(reply["max_postmark"].integer(), highest);
        EXPECT_LE(catalogue.postmark(reply["max_postmark"].smallInteger().value())->date, utcDay(now));
    }
    const Postmark* onSale = postmarkPeriod(catalogue, monday).postmark;
    EXPECT_EQ(postmarkPeriod(catalogue, monday + kWeek - 1).postmark, onSale);
    EXPECT_NE(postmarkPeriod(catalogue, monday + kWeek).postmark, onSale);
}

} // namespace
} // namespace quimbrell::server
