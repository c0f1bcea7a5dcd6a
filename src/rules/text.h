// Small functions on UTF-8 text, and the tests that names and addresses from outside must pass.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quimbrell {

inline std::string_view toText(std::string_view text) {
    return text;
}
inline std::string toText(std::integral auto number) {
    return std::to_string(number);
}

/// Joins texts and whole numbers with nothing between them.
template <class... Pieces>
std::string concat(const Pieces&... pieces) {
    std::string joined;
    (joined.append(toText(pieces)), ...);
    return joined;
}

/// The number that the whole text spells in decimal, with an optional minus sign.
std::optional<std::int64_t> parseInteger(std::string_view text);

std::string zeroPadded(std::int64_t number, std::size_t digits);
std::string_view trimmed(std::string_view text);

/// The length of the UTF-8 sequence that starts with this byte.
std::size_t chsize(unsigned char lead);
std::size_t utf8Length(std::string_view text);
bool isValidUtf8(std::string_view text);
bool hasControlCharacters(std::string_view text);

/// `count` characters starting at character `first`, which counts from 1.
std::string utf8sub(std::string_view text, std::size_t first, std::size_t count);

/// True for a name that cannot lead out of the folder it is looked up in.
bool isPlainFileName(std::string_view name);

/// True for http and https addresses, the only kinds that are ever opened or fetched.
bool isWebAddress(std::string_view address);

} // namespace quimbrell
