// The three integrity hashes of this install.
#pragma once

#include "core/shared_state.h"
#include "rules/text.h"

namespace quimbrell {

/// Each function hashes its arguments joined with nothing between them.
class Hashes {
public:
    Hashes(const Signer& signer, const SharedState& state, std::string deviceId)
        : signer_(signer), state_(state), deviceId_(std::move(deviceId)) {}

    /// Under the account: for stored values and for requests.
    std::string enhash(const auto&... pieces) const {
        return signer_.sign(concat(pieces...), state_.account);
    }
    /// Under the install id.
    std::string enhashdid(const auto&... pieces) const { return signer_.sign(concat(pieces...), deviceId_); }
    /// Under the substitute id, which is the same on every install.
    std::string enhashfake(const auto&... pieces) const {
        return signer_.sign(concat(pieces...), tag("key.substituteId"));
    }

    std::string ofRow(const CopyRow& row) const { return rowHash(row, signer_, state_.account); }

    /// A fixed text from the settings file, such as "tag.getMessages".
    const std::string& tag(std::string_view name) const { return signer_.config().text(name); }

private:
    const Signer& signer_;
    const SharedState& state_;
    std::string deviceId_;
};

} // namespace quimbrell
