/*
 * Provides byte-level helpers for numbers and UTF-8 text, and the checks on names and addresses.
 * The character functions step from lead byte to lead byte with chsize and do not validate, so
 * malformed text gives counts of little meaning, though never a read past the end.
 */
#include "rules/text.h"

#include <QByteArrayView>

#include <algorithm>
#include <charconv>

namespace quimbrell {
namespace {

std::size_t skipCharacters(std::string_view text, std::size_t position, std::size_t count) {
    for (; count > 0 && position < text.size(); --count)
        position += chsize(text[position]);
    // A sequence cut off at the end of the text would carry the position beyond it.
    return std::min(position, text.size());
}

bool isControl(unsigned char byte) {
    return byte < 0x20 || byte == 0x7f;
}

} // namespace

std::optional<std::int64_t> parseInteger(std::string_view text) {
    std::int64_t number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Trailing characters, an empty text and a number beyond 64 bits all give nothing; so does a
    // leading plus sign or blank, which from_chars does not accept.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return number;
}

std::string zeroPadded(std::int64_t number, std::size_t digits) {
    std::string text = std::to_string(number);
    if (text.size() < digits)
        text.insert(0, digits - text.size(), '0');
    return text;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The parameter is unsigned because a plain char may be negative for bytes from 128 up, which
// would make every lead byte look like a single one.
std::size_t chsize(unsigned char lead) {
    return lead >= 240 ? 4 : lead >= 224 ? 3 : lead >= 192 ? 2 : 1;
}

std::size_t utf8Length(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t position = 0; position < text.size(); position += chsize(text[position]))
        ++length;
    return length;
}

bool isValidUtf8(std::string_view text) {
    return QByteArrayView(text.data(), std::ssize(text)).isValidUtf8();
}

bool hasControlCharacters(std::string_view text) {
    return std::ranges::any_of(text, isControl);
}

std::string utf8sub(std::string_view text, std::size_t first, std::size_t count) {
    // A `first` of 0 acts like 1. For "añb" with first 2 and count 1, begin is 1 and the end is 3,
    // which takes both bytes of the ñ.
    const std::size_t begin = skipCharacters(text, 0, first > 0 ? first - 1 : 0);
    return std::string(text.substr(begin, skipCharacters(text, begin, count) - begin));
}

bool isPlainFileName(std::string_view name) {
    constexpr std::size_t kLongest = 200;
    // Refusing a leading dot also rules out "." and "..". The length limit counts bytes, not
    // characters.
    return !name.empty() && name.size() <= kLongest && name.front() != '.' &&
           name.find_first_of("/\\:?#%") == std::string_view::npos && std::ranges::none_of(name, isControl);
}

bool isWebAddress(std::string_view address) {
    return (address.starts_with("http://") || address.starts_with("https://")) &&
           std::ranges::none_of(address, isControl);
}

} // namespace quimbrell
