/*
 * Drives the weekly exhibition, the rating tables and the partner stamp through the forms a game
 * would send, and checks the server's replies. A typical test uploads a player's copies, enters
 * them, lets others vote, then moves the shared clock `now` past the week and claims prizes and
 * copies. The order matters, because an entry is checked against the last upload, and the copies
 * that come back depend on where uploads place them. The fixture's helpers fill in and sign the
 * forms, so the tests mostly differ in who acts and when.
 */
#include "rules/exhibition_terms.h"
#include "server/shared/invites.h"
#include "tests/server/server_fixture.h"

namespace quimbrell::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// An entry in a week of kind 1 takes six copies, and the tests that enter run in such a week.
// Kinds 2 and 3 take 9 and 12, so rows() would be too short for them.
constexpr int kWeeklySlots = 6;

class ExhibitionServerTest : public ServerFixture {
protected:
    Json current(AccountId player = 0) { return ask(formOf("getActualExhibition", player)); }
    // The id belongs to the exhibition running at `now`, so it changes once the clock passes the
    // week. Tests that need the old exhibition afterwards save its id first.
    std::int64_t show() { return current()["id"].integer().value(); }

    // Builds six copies of six different stamps, since `nth` serves as both the row's number and
    // its stamp: with `first` at 1 they run from 1 to 6. Repeated calls with the same arguments
    // describe the same copies, which lets a test enter what it uploaded earlier.
    std::vector<CopyRow> rows(AccountId owner, Placement placement = Placement::Collection, int first = 1) {
        std::vector<CopyRow> held;
        for (int nth = first; nth < first + kWeeklySlots; ++nth) {
            held.push_back(rowOf(owner, nth, {.stamp = nth}));
            held.back().placement = placement;
            // The hash is taken last because the placement has just changed, and it has to match
            // the row as it is uploaded.
            held.back().hash = rowHash(held.back(), signer, owner);
        }
        return held;
    }

    // Replaces what the server knows of the owner's copies. It asks for the stored version and
    // uploads the next one, so that a test can upload repeatedly without counting; a reply without
    // a version counts as 1 and sends 2.
    void uploadRows(AccountId owner, const std::vector<CopyRow>& held) {
        const std::int64_t version =
            Json::parse(post(signedForm("getAllUserData", owner)).body)["version"].integer().value_or(1);
        // A fatal assertion in a helper ends only the helper, so the calling test runs on after a
        // failure here.
        ASSERT_EQ(upload(owner, payload(version + 1, 100, held)).body, "ok");
    }

    // Lists the unique ids and the row ids in the same order, one pair for each copy. The signed
    // text holds the tag and the exhibition but not the copies, so forms with a wrong set of
    // copies still carry a matching hash. A `signer_` of 0 means that the player signs; any other
    // account gives a form signed by someone else.
    Form entryForm(AccountId player, std::int64_t exhibition, const std::vector<CopyRow>& held,
                   AccountId signer_ = 0) {
        std::vector<Json> uids, ids;
        for (const CopyRow& row : held) {
            uids.emplace_back(row.stamp_unique_id);
            ids.emplace_back(row.id);
        }
        return formOf("submitAlbum", player)
            .add("exhibition_id", exhibition)
            .add("hash",
                 signer.sign(concat(config.text("tag.submitAlbum"), exhibition), signer_ ? signer_ : player))
            .add("data",
                 Json::object({{"stampsUID", Json::array(uids)}, {"stampsID", Json::array(ids)}}).dump());
    }

    // Returns the server's status: 0 when the last upload lacks the copies, 1 when the entry is
    // taken, 2 when the player has already entered.
    std::int64_t enter(AccountId player, std::int64_t exhibition) {
        return ask(entryForm(player, exhibition, rows(player)))["status"].integer().value();
    }

    // The vote goes to whatever exhibition runs now, so this helper cannot vote in a closed one.
    // The signed text starts with the index, then the tag, then the owner, and the voter signs it;
    // `path` sends the same form to another endpoint.
    Json vote(AccountId voter, AccountId owner, bool up = true, std::string_view path = endpoint::kProduct) {
        constexpr int kIndex = 3;
        return ask(formOf(up ? "submitVote" : "submitDisvote", voter)
                       .add("exhibition_id", show())
                       .add("votefor", owner)
                       .add("index", kIndex)
                       .add("hash", signer.sign(concat(kIndex, config.text("tag.vote"), owner), voter)),
                   path);
    }

    // Serves both getPrize and getStampsBack, which sign alike except for their opening tag: that
    // tag, the exhibition, then the shared closing tag. The action and the tag must be passed as a
    // matching pair.
    Json claim(std::string_view action, std::string_view tag, AccountId player, std::int64_t exhibition) {
        return ask(formOf(action, player)
                       .add("exhibition_id", exhibition)
                       .add("hash", signer.sign(concat(config.text(tag), exhibition,
                                                       config.text("tag.exhibitionClose")),
                                                player)));
    }

    Json result(AccountId player, std::int64_t exhibition) {
        return ask(formOf("getExhibitionResult", player).add("exhibition_id", exhibition));
    }

    // GoogleTest builds a new fixture for each test, so these three accounts start every test
    // without uploads, entries or votes.
    const AccountId ann = signUp();
    const AccountId bob = signUp();
    const AccountId cyd = signUp();
};

TEST_F(ExhibitionServerTest, OneAlwaysRunsAndTheCalendarSetsItsKind) {
    struct Case {
        const char* monday;
        int kind;
        int slots;
        Coins jackpot;
    };
    // The week of 29 June runs into July and that of 28 December into the new year, while 15 June
    // lies inside its month. The hours differ as well, so the start date must come from the week
    // and not from the moment of the request.
    for (const auto& [monday, kind, slots, jackpot] : {Case{"2026-06-15 12:00:00", 1, 6, 1000},
                                                       {"2026-06-29 08:00:00", 2, 9, 5000},
                                                       {"2026-12-28 23:00:00", 3, 12, 25'000}}) {
        now = parseUtcText(monday).value();
        const Json exhibition = current();
        EXPECT_EQ(exhibition["type"].integer(), kind) << monday;
        EXPECT_EQ(exhibition["stamps_limit"].integer(), slots) << monday;
        EXPECT_EQ(exhibition["jackpot"].integer(), jackpot) << monday;
        EXPECT_EQ(exhibition["date_start"].integer(), weekStart(now));
        EXPECT_EQ(exhibition["date_end"].integer(), weekStart(now) + kWeek);
    }
}

TEST_F(ExhibitionServerTest, AnEntryNeedsItsCopiesInTheLastUploadAndComesOnce) {
    const std::int64_t exhibition = show();
    // Nothing has been uploaded yet, so the entry is turned down with 0. That attempt does not use
    // up the player's one entry, as the next one succeeds.
    EXPECT_EQ(enter(ann, exhibition), 0);
    uploadRows(ann, rows(ann));
    EXPECT_EQ(enter(ann, exhibition), 1);
    EXPECT_EQ(enter(ann, exhibition), 2);
    const Json seen = current(ann);
    EXPECT_EQ(seen["participant"].integer(), 1);
    EXPECT_EQ(seen["participants"].integer(), 1);
    // One entry adds 100 to the starting 1000. The repeated entry above adds neither a participant
    // nor coins.
    EXPECT_EQ(seen["jackpot"].integer(), 1100);

    uploadRows(bob, rows(bob));
    // Bob's upload holds all six copies, so only the shape of the entry is wrong: five copies in
    // one case, six with the first one named twice in the other.
    std::vector<CopyRow> short_ = rows(bob);
    short_.pop_back();
    std::vector<CopyRow> twice = rows(bob);
    twice.back() = twice.front();
    for (const auto& held : {short_, twice})
        EXPECT_EQ(post(entryForm(bob, exhibition, held)).status, 400);
    // The copies are right this time and only the signature is Ann's, which gives 403 instead of
    // 400.
    EXPECT_EQ(post(entryForm(bob, exhibition, rows(bob), ann)).status, 403);
}

TEST_F(ExhibitionServerTest, EachVotesOnceForAnEntryNeverForTheirOwnAndNotAfterTheEnd) {
    for (const AccountId player : {ann, bob}) {
        uploadRows(player, rows(player));
        enter(player, show());
    }
    EXPECT_EQ(vote(ann, ann)["result"].text(), "refused");
    EXPECT_EQ(vote(ann, bob)["result"].text(), "ok");
    // A vote against Bob after a vote for him is still a second vote by Ann, so the direction does
    // not matter.
    EXPECT_EQ(vote(ann, bob, false)["result"].text(), "refused");
    // Cyd has entered nothing, which shows that a voter needs no entry. The vote also arrives
    // through the other endpoint and counts in the same total.
    EXPECT_EQ(vote(cyd, bob, false, endpoint::kFamily)["result"].text(), "ok");
    EXPECT_EQ(vote(cyd, ann)["index"].integer(), 3);
    const Json list = ask(formOf("getExhibitionParticipants", ann).add("exhibition_id", show()));
    std::vector<std::string> shown;
    for (const Json& entry : list["galleries"].items())
        shown.push_back(concat(entry["user"].integer().value() == ann ? "ann" : "bob", " ",
                               entry["votes"].text().value(), " ", entry["voted"].text().value()));
    // Each line is the owner, the votes and whether Ann, who asks, has voted for that entry. Ann
    // has Cyd's one vote; Bob has one for and one against, which makes 0, and Ann's vote marks him
    // with 1.
    EXPECT_THAT(shown, ElementsAre("ann 1 0", "bob 0 1"));

    const std::int64_t exhibition = show();
    now += kWeek;
    // The form is built by hand because vote() would name the new exhibition that runs after the
    // week has passed.
    const Json late = ask(formOf("submitVote", bob)
                              .add("exhibition_id", exhibition)
                              .add("votefor", ann)
                              .add("index", 1)
                              .add("hash", signer.sign(concat(1, config.text("tag.vote"), ann), bob)));
    EXPECT_EQ(late["actual"].integer(), 0);
    EXPECT_EQ(late["result"].text(), "refused");
}

TEST_F(ExhibitionServerTest, ASearchIgnoresTheCaseOfLatinAndCyrillicLetters) {
    const std::array<std::pair<AccountId, const char*>, 3> names = {
        std::pair{ann, "Ольга Ёлкина"}, {bob, "OLGA"}, {cyd, "Ярослав"}};
    for (const auto& [player, name] : names) {
        // The names are written straight into the accounts table, before each player enters.
        inWorld(
            [&](World& world) { world.db.run("UPDATE accounts SET login = ? WHERE id = ?", name, player); });
        uploadRows(player, rows(player));
        enter(player, show());
    }
    const auto found = [&](std::string_view query) {
        std::vector<std::string> logins;
        for (const Json& entry : ask(formOf("getExhibitionParticipants", ann)
                                         .add("exhibition_id", show())
                                         .add("query", query))["galleries"]
                                     .items())
            logins.push_back(entry["login"].text().value());
        return logins;
    };
    EXPECT_THAT(found("ОЛЬГА"), ElementsAre("Ольга Ёлкина"));
    // The query matches inside the login, here at the second word, and Ё folds to ё like the other
    // letters. Scripts stay apart: "olga" below finds only the Latin name.
    EXPECT_THAT(found("ёлк"), ElementsAre("Ольга Ёлкина"));
    EXPECT_THAT(found("ярос"), ElementsAre("Ярослав"));
    EXPECT_THAT(found("olga"), ElementsAre("OLGA"));
    EXPECT_THAT(found("Пётр"), IsEmpty());
}

TEST_F(ExhibitionServerTest, PrizesAndCopiesAreHandedOutOnceHoweverLateThePlayerReturns) {
    const std::int64_t exhibition = show();
    for (const AccountId player : {ann, bob, cyd}) {
        uploadRows(player, rows(player));
        enter(player, exhibition);
        // The game moves the entered copies into the exhibition, and its next upload says so.
        uploadRows(player, rows(player, Placement::Exhibition));
    }
    // Ann ends with two votes, Bob with one and Cyd with none, which sets the places that the
    // claims below rely on.
    vote(bob, ann);
    vote(cyd, ann);
    vote(ann, bob);
    EXPECT_TRUE(current(ann)["show_result"].isNull());

    // Five weeks pass without a request, so later exhibitions have had time to run. The old result
    // must still be offered.
    now += 5 * kWeek;
    // Three entries bring the jackpot to 1300, and the prizes are shares of that sum.
    const Coins jackpot = 1000 + 3 * 100;
    EXPECT_EQ(current(ann)["show_result"].integer(), exhibition);
    const Json seen = result(ann, exhibition);
    EXPECT_EQ(seen["place"].integer(), 1);
    EXPECT_EQ(seen["jackpot"].integer(), jackpot);
    EXPECT_EQ(seen["redeem"].integer(), 1);
    EXPECT_EQ(seen["return"].integer(), 1);

    const Json prize = claim("getPrize", "tag.getPrize", ann, exhibition);
    EXPECT_EQ(prize["money"].integer(), prizeShares(jackpot)[0]);
    EXPECT_EQ(prize["hash"].text(),
              signer.sign(concat(config.text("tag.award"), prize["money"].text().value(),
                                 config.text("tag.awardMiddle"), 1),
                          toText(ann)));
    // A second claim is answered with 0 coins and not with an error.
    EXPECT_EQ(claim("getPrize", "tag.getPrize", ann, exhibition)["money"].integer(), 0);
    // The prize is taken but the copies are not, so the result is still shown. It disappears only
    // after both have been handed out.
    EXPECT_EQ(current(ann)["show_result"].integer(), exhibition);
    EXPECT_EQ(claim("getStampsBack", "tag.getStampsBack", ann, exhibition)["data"].items().size(),
              kWeeklySlots);
    EXPECT_THAT(claim("getStampsBack", "tag.getStampsBack", ann, exhibition)["data"].items(), IsEmpty());
    EXPECT_TRUE(current(ann)["show_result"].isNull());

    const Json trophies = ask(formOf("getTrophies", ann).add("lang", "en").add("trophies_count", 0));
    ASSERT_EQ(trophies["trophies"].items().size(), 1U);
    EXPECT_EQ(trophies["trophies"].items()[0]["event_type"].integer(), 1);
    EXPECT_EQ(trophies["trophies"].items()[0]["place"].integer(), 1);

    // Third place still has a prize; a player without one has only the copies, and then nothing.
    EXPECT_EQ(result(cyd, exhibition)["place"].integer(), 3);
    // Cyd claims in the opposite order to Ann, copies first, so that neither claim depends on the
    // other.
    EXPECT_EQ(claim("getStampsBack", "tag.getStampsBack", cyd, exhibition)["data"].items().size(),
              kWeeklySlots);
    EXPECT_EQ(current(cyd)["show_result"].integer(), exhibition);
    EXPECT_EQ(claim("getPrize", "tag.getPrize", cyd, exhibition)["money"].integer(), prizeShares(jackpot)[2]);
    EXPECT_TRUE(current(cyd)["show_result"].isNull());
}

TEST_F(ExhibitionServerTest, CopiesThatTheLastUploadDoesNotShowInTheExhibitionDoNotComeBack) {
    const std::int64_t exhibition = show();
    uploadRows(ann, rows(ann));
    enter(ann, exhibition);
    now += kWeek;
    // The last upload still has the copies in the collection, so returning them would double them.
    // The empty answer does not use up the claim, and the next upload makes all six available.
    EXPECT_THAT(claim("getStampsBack", "tag.getStampsBack", ann, exhibition)["data"].items(), IsEmpty());
    uploadRows(ann, rows(ann, Placement::Exhibition));
    EXPECT_EQ(claim("getStampsBack", "tag.getStampsBack", ann, exhibition)["data"].items().size(),
              kWeeklySlots);
}

TEST_F(ExhibitionServerTest, CopiesThatNeverReachedTheExhibitionDoNotHoldBackTheOthers) {
    const std::int64_t exhibition = show();
    uploadRows(ann, rows(ann));
    enter(ann, exhibition);
    // One copy stayed in the collection, as when it went elsewhere while the entry was on its way.
    std::vector<CopyRow> moved = rows(ann, Placement::Exhibition);
    moved.back().placement = Placement::Collection;
    // The placement was changed after rows() had signed the row, so it needs a new hash.
    moved.back().hash = rowHash(moved.back(), signer, ann);
    uploadRows(ann, moved);
    now += kWeek;
    // The game may not have told yet where the copies went.
    EXPECT_THAT(claim("getStampsBack", "tag.getStampsBack", ann, exhibition)["data"].items(), IsEmpty());
    EXPECT_EQ(result(ann, exhibition)["return"].integer(), 1);

    // The rows are the same as before, but this upload comes after the end. It confirms that the
    // sixth copy never moved, so the other five are released and nothing is left to return.
    uploadRows(ann, moved);
    std::vector<std::string> back;
    for (const Json& copy : claim("getStampsBack", "tag.getStampsBack", ann, exhibition)["data"].items())
        back.push_back(copy["uniqueID"].text().value());
    EXPECT_EQ(back.size(), kWeeklySlots - 1U);
    EXPECT_EQ(std::ranges::count(back, moved.back().stamp_unique_id), 0);
    EXPECT_EQ(result(ann, exhibition)["return"].integer(), 0);
    EXPECT_THAT(claim("getStampsBack", "tag.getStampsBack", ann, exhibition)["data"].items(), IsEmpty());
}

TEST_F(ExhibitionServerTest, RatingTablesComeFromTheFiguresOfEachUpload) {
    const auto foils = [&](AccountId owner, int count) {
        std::vector<CopyRow> held;
        for (int nth = 1; nth <= count; ++nth)
            held.push_back(rowOf(owner, nth, {.stamp = nth, .foil = kFoil}));
        uploadRows(owner, held);
    };
    foils(ann, 3);
    foils(bob, 5);
    foils(cyd, 1);
    const Json tables = ask(formOf("foilRating", cyd));
    std::vector<std::string> leaders;
    // Ann and Cyd both read as "other" here; their counts of 3 and 1 tell them apart. The id in
    // front is the place in the table.
    for (const Json& row : tables["rating"].numbered())
        leaders.push_back(concat(row["id"].text().value(), ":",
                                 row["user"].integer().value() == bob ? "bob" : "other", ":",
                                 row["foils"].text().value()));
    EXPECT_THAT(leaders, ElementsAre("1:bob:5", "2:other:3", "3:other:1"));
    EXPECT_EQ(tables["user"]["id"].integer(), 3);
    EXPECT_THAT(tables["mythic"].numbered(), IsEmpty());

    foils(cyd, 6);
    // Six foils pass Bob's five, so Cyd's own place moves from 3 to 1 with the upload alone.
    EXPECT_EQ(ask(formOf("foilRating", cyd))["user"]["id"].integer(), 1);
}

TEST_F(ExhibitionServerTest, APartnerStampComesWithEveryRestoreUntilAnUploadHoldsIt) {
    uploadRows(ann, {});
    inWorld([&](World& world) {
        // Ann gains a redemption for inviting Bob. Bob's repost to Cyd gives him none, so only the
        // invite counts towards the stamp.
        recordInvite(world, InviteKind::Invite, ann, bob);
        recordInvite(world, InviteKind::Repost, bob, cyd);
    });
    const Json contest = ask(formOf("partnerRating", ann));
    EXPECT_EQ(contest["redemption"]["1"].integer(), 1);
    EXPECT_EQ(contest["rating"]["1"]["invites"].integer(), 1);
    EXPECT_EQ(ask(formOf("partnerRating", bob))["redemption"]["1"].integer(), 0);

    const auto request = [&](AccountId player) {
        return ask(formOf("partnerStampRequest", player)
                       .add("hash", signer.sign(concat(config.text("tag.partnerStamp"), player), player)));
    };
    // The version is read before the claim, because granting the stamp raises it by one.
    const std::int64_t version = download(ann)["version"].integer().value();
    const Json claimed = request(ann);
    ASSERT_EQ(claimed["isok"].text(), "ok");
    const std::string stamp = claimed["stamp"].text().value();
    // Looks for the stamp in a fresh download each time, so it tells what a restore would bring at
    // that moment.
    const auto holds = [&] {
        for (const Json& row : download(ann)["stamps"].items())
            if (copyRowFromInsertText(row.text().value())->stamp_unique_id == stamp)
                return true;
        return false;
    };
    EXPECT_EQ(download(ann)["version"].integer(), version + 1);
    EXPECT_TRUE(holds());
    EXPECT_EQ(request(ann)["isok"].text(), "no");

    // A game that uploads before it has restored would lose the stamp.
    ASSERT_EQ(upload(ann, payload(version + 5, 100)).body, "ok");
    EXPECT_TRUE(holds());
    // The upload left the stamp out, so the server adds it again and answers with version + 6, one
    // above the version + 5 that was uploaded.
    EXPECT_EQ(download(ann)["version"].integer(), version + 6);
    const auto copy = StampUid::parse(stamp).value();
    // This upload holds the stamp, which ends the server's duty to add it. When the next upload
    // lacks it, it stays gone, though the partner table still names it.
    ASSERT_EQ(upload(ann, payload(version + 7, 100, {rowOf(ann, 1, copy)})).body, "ok");
    ASSERT_EQ(upload(ann, payload(version + 8, 100)).body, "ok");
    EXPECT_FALSE(holds());
    EXPECT_EQ(ask(formOf("partnerRating", ann))["rating"]["1"]["personal_stamp"].text(), stamp);
}

} // namespace
} // namespace quimbrell::server
