/*
 * Drives the letter actions of the server with requests from two accounts: anna sends, boris
 * receives. A batch goes out through send, which returns the server's answer, and the letters are
 * read back with fetch, which leaves them waiting. They stop coming back after acknowledge names
 * their ids, so the order of fetching and acknowledging matters throughout. The tests follow
 * letters through delivery, resending, return to the sender, damaged content and the daily limit.
 */
#include "rules/attachment.h"
#include "tests/server/server_fixture.h"

namespace quimbrell::server {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Letters : public ServerFixture {
protected:
    // Builds a letter as the sender's side holds it: type 2, the recipient's name in `user`, and
    // `userid` 0. The date is the clock at the time of the call, so a letter built before `now`
    // moves keeps its old date when it is sent again.
    Json letter(int id, std::string_view to, std::string_view text, std::string_view first = "",
                std::string_view third = "") {
        return Json::object({{"id", id},
                             {"type", 2},
                             {"user", to},
                             {"text", text},
                             {"userid", 0},
                             {"date", now},
                             {"status", 0},
                             {"origin", "en"},
                             {"attach_1", first},
                             {"attach_2", ""},
                             {"attach_3", third}});
    }

    std::string attached(AccountId sender, std::string_view to) {
        return sendingForm({sender, "2026-06-15", plainUid(17)}, to, signer);
    }

    // Posts the batch as anna. The answer is the id, in her own numbering, of the last letter that
    // the server has dealt with.
    std::string send(const std::vector<Json>& letters) {
        const Json data = Json::object({{"messages", Json::array(letters)}, {"newmessages", letters.size()}});
        return post(signedForm("sendMessages", anna).add("data", data.dump())).body;
    }

    std::vector<Json> fetch(AccountId account) {
        const Json reply = ask(signedForm("getMessages", account));
        EXPECT_EQ(reply["newmessages"].integer(), reply["messages"].items().size());
        return reply["messages"].items();
    }

    std::vector<std::string> textsFor(AccountId account) {
        std::vector<std::string> texts;
        for (const Json& fetched : fetch(account))
            texts.push_back(fetched["text"].text().value());
        return texts;
    }

    // `maxid` is in the server's numbering of delivered letters, not the sender's, and covers the
    // lower ids too.
    void acknowledge(AccountId account, std::int64_t id) {
        post(formOf("getMessagesResponse", account).add("maxid", id));
    }

    std::optional<Attachment> claim(const Json& fetched, const char* slot, AccountId account) {
        return verifyDeliveredForm(fetched[slot].text().value(), account, signer);
    }

    // The order of signing up matters: the tests spell out "Player #3" for anna, and "Player #4"
    // and id 4 for boris.
    const AccountId anna = signUp(), boris = signUp();
};

TEST_F(Letters, ALetterArrivesWithItsCopiesSignedOverToTheRecipient) {
    const std::string text = "\"Привет\" & 100%\nit's 🙂";
    // Lower case and a trailing space in the name still lead to Player #4.
    EXPECT_EQ(send({letter(5, "player #4 ", text, "", attached(anna, "player #4 "))}), "5");
    EXPECT_THAT(fetch(anna), IsEmpty());
    const Json got = fetch(boris).at(0);
    // On delivery the sender's id 5 becomes 1, type 2 becomes 1, `user` names the sender and
    // `userid` holds the recipient.
    const Json expected =
        Json::object({{"id", 1},
                      {"type", 1},
                      {"user", "Player #3"},
                      {"text", text},
                      {"userid", 4},
                      {"date", now},
                      {"status", 0},
                      {"origin", "en"},
                      {"attach_1", ""},
                      {"attach_2", ""},
                      {"attach_3", deliveredForm({anna, "2026-06-15", plainUid(17)}, boris, signer)}});
    EXPECT_EQ(got.dump(), expected.dump());
}

TEST_F(Letters, EachIsDeliveredOnceThoughResentAndThoughIdsAreReused) {
    const Json first = letter(7, "Player #4", "one");
    EXPECT_EQ(send({first}), "7");
    EXPECT_EQ(send({first, letter(8, "Player #4", "two")}), "8");
    EXPECT_THAT(textsFor(boris), ElementsAre("one", "two"));
    acknowledge(boris, 2);

    // What was delivered must outlast both a restart and 400 days, or the resent letter would
    // arrive twice.
    restart();
    now += 400 * kDay;
    EXPECT_EQ(send({first}), "7");
    EXPECT_THAT(textsFor(boris), IsEmpty());
    // This letter 7 differs from `first` in its date alone, which is enough to make it a new one.
    EXPECT_EQ(send({letter(2, "Player #4", "lower id"), letter(7, "Player #4", "one")}), "7");
    EXPECT_THAT(textsFor(boris), ElementsAre("lower id", "one"));
    // A new letter must get an id above the acknowledged 2.
    EXPECT_GT(fetch(boris).at(0)["id"].integer(), 2);
}

TEST_F(Letters, OnlyTheRecipientsFetchedLettersCanBeAcknowledged) {
    send({letter(1, "Player #4", "one"), letter(2, "Player #4", "two")});
    fetch(boris);
    // This one arrives after the fetch.
    send({letter(3, "Player #4", "three")});
    acknowledge(anna, 999);
    acknowledge(boris, 1);
    EXPECT_THAT(textsFor(boris), ElementsAre("two", "three"));
    send({letter(4, "Player #4", "four")});
    // Though 999 exceeds all ids, "four" has not been fetched yet and so stays.
    acknowledge(boris, 999);
    EXPECT_THAT(textsFor(boris), ElementsAre("four"));
}

TEST_F(Letters, ALetterToNobodyComesBackWithItsCopies) {
    const Json lost = letter(1, "Nobody", "hello", attached(anna, "Nobody"));
    EXPECT_EQ(send({lost}), "1");
    // Sending it again must not bring a second copy back.
    EXPECT_EQ(send({lost}), "1");
    const auto back = fetch(anna);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_THAT(*back[0]["text"].text(), testing::AllOf(HasSubstr("Nobody"), HasSubstr("hello")));
    EXPECT_EQ(back[0]["userid"].integer(), anna);
    EXPECT_EQ(claim(back[0], "attach_1", anna).value().stamp, plainUid(17));
}

TEST_F(Letters, ABadAttachmentOrAHugeTextDoesNotBlockTheQueue) {
    EXPECT_EQ(send({letter(1, "Player #4", "signed by another", attached(boris, "Player #4"),
                           attached(anna, "Player #4")),
                    letter(2, "Player #4", std::string(500'000, 'x'), "not JSON")}),
              "2");
    const auto got = fetch(boris);
    ASSERT_EQ(got.size(), 2u);
    // The copy that boris signed is dropped from anna's letter, while her own in the third slot
    // still arrives.
    EXPECT_EQ(got[0]["attach_1"].text(), "");
    EXPECT_TRUE(claim(got[0], "attach_3", boris));
    EXPECT_LT(got[1]["text"].text()->size(), 500'000u);
}

TEST_F(Letters, TheHundredthOfADayWaitsForTheNext) {
    std::vector<Json> queue;
    for (int id = 1; id <= 100; ++id)
        queue.push_back(letter(id, "Player #4", "hello"));
    EXPECT_EQ(send(queue), "99");
    // The 99 already delivered are not counted again, and the hundredth is still held back.
    EXPECT_EQ(send(queue), "99");
    EXPECT_EQ(checkVersion(anna)["today_outbox"].integer(), 99);
    now += kDay;
    EXPECT_EQ(send({queue.back()}), "100");
    EXPECT_EQ(checkVersion(anna)["today_outbox"].integer(), 1);
}

} // namespace
} // namespace quimbrell::server
