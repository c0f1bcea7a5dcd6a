// A copy attached to a letter, signed first by its sender and then, by the server, for its recipient.
#pragma once

#include "rules/signer.h"

#include <optional>

namespace quimbrell {

struct Attachment {
    AccountId sender = 0;
    std::string date; ///< YYYY-MM-DD
    std::string stamp;
};

/// The JSON text that a sender queues for the player named `reciever`.
std::string sendingForm(const Attachment& attachment, std::string_view reciever, const Signer& signer);

/// The JSON text that the server delivers to the account `recieverid`.
std::string deliveredForm(const Attachment& attachment, AccountId recieverid, const Signer& signer);

/// Nothing unless the text is a sending form that `sender` signed for `reciever`.
std::optional<Attachment> verifySendingForm(std::string_view text, AccountId sender,
                                            std::string_view reciever, const Signer& signer);

/// Nothing unless the text is a delivered form signed for `recieverid`.
std::optional<Attachment> verifyDeliveredForm(std::string_view text, AccountId recieverid,
                                              const Signer& signer);

/// The identifier of the copy in either form, unverified.
std::optional<std::string> attachedCopy(std::string_view text);

} // namespace quimbrell
