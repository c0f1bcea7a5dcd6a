/*
 * Writes and checks the two signed JSON forms of an attachment. Both forms go through write and
 * verify, which share hashOf; they differ in the key and value that name the addressee and in the
 * account the signature is made for. A sending form is signed for the sender's account, a
 * delivered form for the recipient's.
 */
#include "rules/attachment.h"

#include "rules/json.h"
#include "rules/stamp_uid.h"
#include "rules/text.h"

namespace quimbrell {
namespace {

// The order of the parts and the three configured tags between them are part of the signature.
// Changing either makes forms that were signed before fail in verify.
std::string hashOf(const Attachment& attachment, std::string_view addressee, AccountId holder,
                   const Signer& signer) {
    const Config& config = signer.config();
    return signer.sign(concat(attachment.sender, config.text("stored.attachment1"), addressee,
                              config.text("stored.attachment2"), attachment.date,
                              config.text("stored.attachment3"), attachment.stamp),
                       holder);
}

// The hash covers the addressee as text, so account 57 is signed as "57", the same text that
// verifyDeliveredForm makes with std::to_string.
std::string write(const Attachment& attachment, const std::string& addresseeKey, const Json& addressee,
                  AccountId holder, const Signer& signer) {
    return Json::object({{"sender", attachment.sender},
                         {addresseeKey, addressee},
                         {"date", attachment.date},
                         {"stamp", attachment.stamp},
                         {"hash", hashOf(attachment, *addressee.text(), holder, signer)}})
        .dump();
}

std::optional<Attachment> verify(std::string_view text, std::string_view addresseeKey,
                                 std::string_view addressee, AccountId holder, const Signer& signer) {
    const Json json = Json::parse(text);
    const auto sender = json["sender"].integer();
    const auto date = json["date"].text();
    const auto stamp = json["stamp"].text();
    // A missing addressee gives an empty optional, which equals no string, so it is refused just
    // like a wrong one. The missing hash below fails in the same way.
    if (!sender || !date || !stamp || !StampUid::parse(*stamp) || json[addresseeKey].text() != addressee)
        return std::nullopt;
    const Attachment attachment{*sender, *date, *stamp};
    if (json["hash"].text() != hashOf(attachment, addressee, holder, signer))
        return std::nullopt;
    return attachment;
}

} // namespace

std::string sendingForm(const Attachment& attachment, std::string_view reciever, const Signer& signer) {
    return write(attachment, "reciever", reciever, attachment.sender, signer);
}

std::string deliveredForm(const Attachment& attachment, AccountId recieverid, const Signer& signer) {
    return write(attachment, "recieverid", recieverid, recieverid, signer);
}

std::optional<Attachment> verifySendingForm(std::string_view text, AccountId sender,
                                            std::string_view reciever, const Signer& signer) {
    const auto attachment = verify(text, "reciever", reciever, sender, signer);
    // verify proves the signature for the account `sender`, but the sender field inside the text
    // is only compared with that account here.
    return attachment && attachment->sender == sender ? attachment : std::nullopt;
}

std::optional<Attachment> verifyDeliveredForm(std::string_view text, AccountId recieverid,
                                              const Signer& signer) {
    return verify(text, "recieverid", std::to_string(recieverid), recieverid, signer);
}

std::optional<std::string> attachedCopy(std::string_view text) {
    // Neither the hash nor the form of the identifier is checked, so use this only where the text
    // need not be proven.
    return Json::parse(text)["stamp"].text();
}

} // namespace quimbrell
