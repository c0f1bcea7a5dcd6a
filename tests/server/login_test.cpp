/*
 * Follows accounts through device login, naming and the switch to an account bound to an outside
 * identity, comparing replies with exact JSON. Forms are signed by the fixture's signer and
 * handled in process, without a socket. The first account in a fresh folder gets id 3 and the next
 * 4, so the expected names and ids depend on the order of the sign-ups.
 */
#include "tests/server/server_fixture.h"

namespace quimbrell::server {
namespace {

class Login : public ServerFixture {
protected:
    // The signed text is login, account id and tag joined without separators, so "Anna" for
    // account 3 starts "Anna3". The order must match the server's.
    Json bind(AccountId account, std::string_view login, std::string_view identity, std::string_view type) {
        const std::string hash = signer.sign(concat(login, account, config.text("tag.updateLogin")), account);
        return ask(formOf("updateLogin", account)
                       .add("hash", hash)
                       .add("login", login)
                       .add("gcid", identity)
                       .add("gctype", type));
    }

    // Both switching actions sign the identity with the tag of continueGame, so signedForm(),
    // which signs the account id and looks up a tag by action, does not fit.
    Form switchForm(std::string_view action, AccountId account, std::string_view identity) {
        return formOf(action, account)
            .add("gcid", identity)
            .add("hash", signer.sign(concat(identity, config.text("tag.continueGame")), account));
    }
};

// The hashes of the device "abc" under the shipped keys were worked out with Python's hmac and with OpenSSL.
const Request kKeyedLogin{
    "POST", "/quimbrell/gateway.php",
    "action=authDeviceID&deviceID=abc&hash=9c41083b37f305e6710bc6ee7ce2cd54&client_version=2"};
const Request kDigestLogin{
    "POST", "/quimbrell/gateway.php",
    "action=authDeviceID&deviceID=abc&hash=b25e8a2da8cb8528a472b1eec1b43729&client_version=2"};

TEST_F(Login, ADeviceKeepsItsAccountWhichIsNewUntilItUploads) {
    const std::string fresh = R"({"level":1,"newuser":1,"usid":3,"uslogin":"Player #3"})";
    EXPECT_EQ(server->handle(kKeyedLogin).body, fresh);
    restart();
    EXPECT_EQ(server->handle(kKeyedLogin).body, fresh);
    EXPECT_EQ(checkVersion(3)["version"].integer(), 1);
    // Id 4 shows that the repeated logins, even across the restart, used up no ids.
    EXPECT_EQ(signUp(), 4);

    upload(3, payload(2, 200));
    EXPECT_EQ(server->handle(kKeyedLogin).body, R"({"level":1,"newuser":0,"usid":3,"uslogin":"Player #3"})");
}

TEST_F(Login, TheHashFormIsASetting) {
    EXPECT_EQ(server->handle(kDigestLogin).status, 403);

    const TemporaryFolder other;
    config.set("server.hashForm", "digest");
    Options digestOptions = options();
    // The fixture's server is still running on its own folder, so the second one gets another.
    digestOptions.dataFolder = other.path();
    Server digestServer(digestOptions);
    EXPECT_EQ(digestServer.handle(kDigestLogin).status, 200);
    EXPECT_EQ(digestServer.handle(kKeyedLogin).status, 403);
}

TEST_F(Login, ATakenOrReservedNameGetsASuffixThatStaysTheSame) {
    const AccountId anna = signUp(), other = signUp();
    EXPECT_EQ(bind(anna, "Anna", "G:1", "1").dump(), R"({"isok":1,"newlogin":"Anna"})");
    // The suffix is the asking account's id, here 4. Names are compared without regard to case or
    // outer spaces, yet "anna " keeps its small letter. "Player #5" is refused although no account
    // 5 exists yet.
    const std::pair<const char*, const char*> cases[] = {
        {"Anna", "Anna #4"},           {"Anna", "Anna #4"},
        {"anna ", "anna #4"},          {"Player #3", "Player #3 #4"},
        {"Player #5", "Player #5 #4"}, {"Grand Dorvantis", "Grand Dorvantis #4"},
        {"Player", "Player #4"},       {"Борис О'Нил", "Борис О'Нил"}};
    for (const auto& [wanted, given] : cases)
        EXPECT_EQ(bind(other, wanted, "G:2", "2")["newlogin"].text(), given);
    // The third account gets id 5 and its default name, which is free because account 4 was not
    // given it.
    EXPECT_EQ(ask(loginForm("a third device"))["uslogin"].text(), "Player #5");
}

TEST_F(Login, AnIdentityLeadsAnotherDeviceToItsAccount) {
    const AccountId anna = signUp();
    bind(anna, "Anna", "77", "1");
    bind(anna, "Anna", "88", "vk");
    upload(anna, payload(5, 900));

    const AccountId tablet = ask(loginForm("tablet"))["usid"].integer().value();
    // The identity already leads to account 3, so nothing is bound: the reply is 2 for type "1"
    // and 3 for "vk", and the tablet's account is still called "Player #4" below.
    EXPECT_EQ(bind(tablet, "Anna", "77", "1").dump(), R"({"isok":2})");
    EXPECT_EQ(bind(tablet, "Anna", "88", "vk").dump(), R"({"isok":3})");
    // The hash is correct, but 77 was bound under type "1", not "vk"; an identity counts only
    // together with its type.
    EXPECT_EQ(post(switchForm("continueGameVK", tablet, "77")).status, 403);
    EXPECT_EQ(ask(loginForm("tablet"))["uslogin"].text(), "Player #4");

    const std::string annas = R"({"level":1,"newuser":0,"usid":3,"uslogin":"Anna"})";
    EXPECT_EQ(post(switchForm("continueGame", tablet, "77")).body, annas);
    EXPECT_EQ(post(switchForm("continueGameVK", tablet, "88")).body, annas);
    // The switch moved the device itself, so a plain login now leads to account 3.
    EXPECT_EQ(post(loginForm("tablet")).body, annas);
}

} // namespace
} // namespace quimbrell::server
