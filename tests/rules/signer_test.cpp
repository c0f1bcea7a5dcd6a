/*
 * Checks the signatures on rows and letter attachments, and the configuration that supplies their
 * keys. A signer is built from a configuration and a hash form, and its digest depends on the
 * text, the keys and the player's id. Forms are therefore verified once with the values they were
 * made for and then with one value changed.
 */
#include "rules/attachment.h"
#include "rules/copy_row.h"
#include "rules/files.h"
#include "rules/temporary_folder.h"

#include <gmock/gmock.h>

namespace quimbrell {
namespace {

Config simpleKeys() {
    // The keys are replaced by fixed ones, so the expected digests do not depend on the configured
    // values.
    Config config = Config::load();
    config.set("key.wordA", "AAAAAAAAA");
    config.set("key.wordB", "BBBBBBB");
    config.set("key.prefix", "PPPPPPPPPPPPPPP");
    config.set("stored.rowA", "aaa");
    config.set("stored.rowB", "bbb");
    return config;
}

// The expected digests were worked out with Python's hmac module and with OpenSSL.
TEST(Signer, AgreesWithOtherTools) {
    const Config config = simpleKeys();
    const Signer keyed(config, HashForm::Keyed);
    EXPECT_EQ(keyed.sign("200", 42), "d6e195e917381fce1adeda7e6c7c4e79");
    EXPECT_EQ(Signer(config, HashForm::Digest).sign("200", 42), "a055925499a35eed73869dffd3fa792e");
    // The row is given without a hash of its own, and the player's id 42 goes into the digest with
    // it.
    EXPECT_EQ(rowHash({7, 17, "000171000000000000", 2, Placement::IndividualAlbum, 2, 3}, keyed, 42),
              "14d65be5db001ec5a4490b898349e1b8");
}

TEST(Signer, AnAttachmentHoldsOnlyForThePlayersItNames) {
    const Config config = simpleKeys();
    const Signer signer(config, HashForm::Keyed);
    const Attachment attachment{3, "2026-06-15", plainUid(17)};

    // The form is tied both to the 3 from the attachment and to the name, so changing either one
    // alone must fail.
    const std::string sent = sendingForm(attachment, "Anna", signer);
    EXPECT_TRUE(verifySendingForm(sent, 3, "Anna", signer));
    EXPECT_FALSE(verifySendingForm(sent, 4, "Anna", signer));
    EXPECT_FALSE(verifySendingForm(sent, 3, "Boris", signer));

    std::string delivered = deliveredForm(attachment, 5, signer);
    EXPECT_TRUE(verifyDeliveredForm(delivered, 5, signer));
    EXPECT_FALSE(verifyDeliveredForm(delivered, 6, signer));
    // Turns the foil digit of stamp 17 from 0 to 2. The id keeps its length and stays readable, so
    // only the signature can give the change away.
    delivered.replace(delivered.find("000170"), 6, "000172");
    EXPECT_FALSE(verifyDeliveredForm(delivered, 5, signer));
}

TEST(Config, ABadEntryIsNamed) {
    const TemporaryFolder folder;
    const auto file = folder.path() / "mine.conf";
    // The entries fail for different reasons: a value that is too short, an address of the wrong
    // kind, an unknown choice, an unknown name and a line without an equals sign. The error must
    // name the entry in each case, so that the player can find the line.
    const std::pair<const char*, const char*> cases[] = {{"key.wordA = short", "key.wordA"},
                                                         {"serverBaseUrl = ftp://x/", "serverBaseUrl"},
                                                         {"server.hashForm = other", "server.hashForm"},
                                                         {"no.such = 1", "no.such"},
                                                         {"vkAppId 5", "vkAppId"}};
    for (const auto& [line, name] : cases) {
        ASSERT_TRUE(writeFile(file, line));
        EXPECT_THAT([&] { Config::load(file); },
                    testing::ThrowsMessage<StartupError>(testing::HasSubstr(name)));
    }
    // A comment line is skipped, and the spaces around the equals sign are not part of the value.
    ASSERT_TRUE(writeFile(file, "# mine\nvkAppId = 5\n"));
    EXPECT_EQ(Config::load(file).text("vkAppId"), "5");
}

} // namespace
} // namespace quimbrell
