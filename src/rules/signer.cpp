/*
 * Makes the hashes for values, in a keyed or an unkeyed form, from words kept in the
 * configuration. Both forms of sign build the same message and differ only in the last step.
 * fingerprint condenses the settings behind the hashes into one text that can be compared.
 */
#include "rules/signer.h"

#include "rules/text.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

namespace quimbrell {
namespace {

// The result only points at the text, which must stay alive while it is used.
QByteArray bytes(std::string_view text) {
    return QByteArray::fromRawData(text.data(), std::ssize(text));
}

std::string digest(std::string_view message, QCryptographicHash::Algorithm algorithm) {
    return QCryptographicHash::hash(bytes(message), algorithm).toHex().toStdString();
}

} // namespace

std::string hmacMd5(std::string_view key, std::string_view message) {
    return QMessageAuthenticationCode::hash(bytes(message), bytes(key), QCryptographicHash::Md5)
        .toHex()
        .toStdString();
}

// Only a reference to the configuration is kept, so it must outlive the signer.
Signer::Signer(const Config& config, HashForm form) : config_(config), form_(form) {}

std::string Signer::sign(std::string_view value, std::string_view holder) const {
    const std::string message =
        concat(config_.text("key.wordA"), value, config_.text("key.wordB"), value, holder);
    if (form_ == HashForm::Digest)
        return digest(message, QCryptographicHash::Md4);
    // The value is part of the key as well as of the message, so the key differs from value to
    // value.
    return hmacMd5(concat(config_.text("key.prefix"), value), message);
}

std::string Signer::sign(std::string_view value, AccountId account) const {
    return sign(value, std::to_string(account));
}

std::string Signer::fingerprint() const {
    std::string keys = form_ == HashForm::Keyed ? "keyed" : "digest";
    for (const auto& [name, value] : config_.entries())
        if (name.starts_with("key.") || name.starts_with("stored."))
            keys += concat("\n", name, "=", value);
    return digest(keys, QCryptographicHash::Sha256);
}

} // namespace quimbrell
