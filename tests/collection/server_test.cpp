/*
 * Checks the server's picture and mail requests together with two stamp requests. A card is
 * ordered first and can then be mailed, since mailing without one is refused with 404. The tests
 * compare status codes and the text of the finished message, restarting the server after each
 * change of configuration.
 */
#include "rules/files.h"
#include "tests/server/server_fixture.h"

#include <QByteArray>

namespace quimbrell::server {
namespace {

using testing::HasSubstr;

class PictureServiceTest : public ServerFixture {
protected:
    PictureServiceTest() {
        // Draws the card as plain text, so a test can compare its content without decoding an
        // image.
        paintCard = [](const Card& card) { return concat("card of ", card.uid, ": ", card.wish); };
        restart();
        account = signUp();
    }

    // The stamp must agree with the first five digits of the identifier: 17 goes with 00017, and
    // 18 is refused with 400.
    static Form order(AccountId from, int stamp = 17, std::string_view uid = "000171000000000000") {
        return Form("gen_picture")
            .add("stamp_id", stamp)
            .add("title", "Hi")
            .add("game_user_id", from)
            .add("lang", "en")
            .add("uniqueID", uid);
    }

    int mail(std::string_view address, std::string_view name = "Ann") {
        const Form form =
            Form("send_email").add("game_user_id", account).add("email", address).add("game_user_name", name);
        return post(form, endpoint::kRaster).status;
    }

    AccountId account;
};

TEST_F(PictureServiceTest, AMessageCarriesTheCardAndNoHeaderOfThePlayersMaking) {
    const std::filesystem::path received = folder.path() / "received.eml";
    // Without an input file dd copies its standard input, so the message handed to the mail
    // command ends up in this file. The inner quotes keep a path with spaces together.
    config.set("mail.sendmailCommand", concat("dd status=none \"of=", received.string(), "\""));
    restart();
    post(order(account), endpoint::kRaster);
    ASSERT_EQ(mail(" o'hara+x@mail.example.org ", "Eve\nBcc: all@example.org"), 200);

    const std::string message = readFile(received).value();
    EXPECT_THAT(message,
                testing::StartsWith(
                    "From: Quimbrell <cards@quimbrell.example>\r\nTo: o'hara+x@mail.example.org\r\n"));
    EXPECT_THAT(message, HasSubstr("15 Jun 2026 12:00:00 +0000\r\n"));
    EXPECT_THAT(message, testing::Not(HasSubstr("Bcc")));
    // The 30 bytes of the card give 40 Base64 characters, short enough to stand on one line of the
    // message.
    EXPECT_THAT(message, HasSubstr(QByteArray("card of 000171000000000000: Hi").toBase64().toStdString()));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "outbox"));

    // One command runs and reports failure, the other cannot be started; both give 502. No card is
    // ordered again, so the earlier one has to outlast the restart.
    for (const char* failing : {"false", "no-such-command"}) {
        config.set("mail.sendmailCommand", failing);
        restart();
        EXPECT_EQ(mail("ann@example.org"), 502) << failing;
    }
}

TEST_F(PictureServiceTest, UnsuitableRequestsAreRefused) {
    EXPECT_EQ(mail("ann@example.org"), 404) << "no card has been drawn";
    EXPECT_EQ(post(order(account + 1), endpoint::kRaster).status, 403);
    EXPECT_EQ(post(order(account, 18), endpoint::kRaster).status, 400);
    EXPECT_EQ(post(order(account, 17, "../../etc/passwd"), endpoint::kRaster).status, 400);

    // With a card drawn, a refusal below is due to the address and not to a missing card.
    post(order(account), endpoint::kRaster);
    for (const char* address : {"", "ann", "ann@", "ann@host", "a@b.org, c@d.org", "a@b.org\nBcc: c@d.org",
                                "-oQ@b.org", "a..b@c.org"})
        EXPECT_EQ(mail(address), 400) << address;

    EXPECT_EQ(post(formOf("stampFoilize", account + 1).add("stamp", 17)).status, 403);
    EXPECT_NE(ask(formOf("stampFoilize", account).add("stamp", 99'999))["isok"].text(), "ok");
    // Stamp 52 is the result of a matched board and is accepted, while 17 is a regular stamp and
    // is not.
    EXPECT_EQ(post(formOf("stampGlue", 2).add("stamp", 17), endpoint::kFamily).status, 400);
    EXPECT_EQ(post(formOf("stampGlue", 2).add("stamp", 52), endpoint::kFamily).body, "ok");
}

TEST_F(PictureServiceTest, ATitleAloneGivesTheSampleCard) {
    // No account, stamp or action is given, so the identifier is the plain copy of stamp 17 and
    // the title keeps its Cyrillic letters.
    const Response response = post(Form().add("title", "Привет"), endpoint::kRaster);
    EXPECT_EQ(response.contentType, "image/jpeg");
    EXPECT_EQ(response.body, "card of 000170000000000000: Привет");
}

} // namespace
} // namespace quimbrell::server
