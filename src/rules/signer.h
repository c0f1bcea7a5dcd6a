// The integrity hash that guards stored values and signs requests.
#pragma once

#include "rules/config.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quimbrell {

using AccountId = std::int64_t;

/// Phones use a keyed hash; the two desktop simulator platforms an unkeyed digest.
enum class HashForm { Keyed, Digest };

/// Lower-case hexadecimal HMAC-MD5.
std::string hmacMd5(std::string_view key, std::string_view message);

class Signer {
public:
    Signer(const Config& config, HashForm form);

    /// The hash of `value` as made by `holder`: an install id, the substitute id or an account.
    std::string sign(std::string_view value, std::string_view holder) const;
    std::string sign(std::string_view value, AccountId account) const;

    const Config& config() const { return config_; }

    /// Differs whenever stored hashes would: it covers the form, the keys and the tags of stored values.
    std::string fingerprint() const;

private:
    const Config& config_;
    HashForm form_;
};

} // namespace quimbrell
