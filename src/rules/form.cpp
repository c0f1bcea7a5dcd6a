/*
 * Turns named fields into form-encoded text and back. Parsing cuts at "&" and at the first "="
 * before it decodes, so an escaped "&" or "=" stays part of its value. Only values are escaped and
 * decoded; names pass through as they are.
 */
#include "rules/form.h"

#include <charconv>

namespace quimbrell {

std::string urlencode(std::string_view text) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size() * 2);
    // The byte must be unsigned: a negative one would give a negative index into kHex below.
    for (const unsigned char byte : text) {
        if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z'))
            encoded += static_cast<char>(byte);
        else if (byte == ' ')
            encoded += '+';
        else if (byte == '\n')
            encoded += "%0D%0A";
        else
            encoded += {'%', kHex[byte >> 4], kHex[byte & 15]};
    }
    return encoded;
}

std::optional<std::string> urldecode(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i] == '+' ? ' ' : text[i];
            continue;
        }
        unsigned char byte = 0;
        const char* const digits = text.data() + i + 1;
        // Both digits must exist and be consumed, so "%4" at the end and "%4G" are refused.
        if (i + 2 >= text.size() || std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2)
            return std::nullopt;
        // Undoes the CR LF of urlencode: the carriage return is already in the result when the
        // line feed arrives. A lone one stays.
        if (byte == '\n' && decoded.ends_with('\r'))
            decoded.pop_back();
        decoded += static_cast<char>(byte);
        i += 2;
    }
    return decoded;
}

std::optional<Form> Form::parse(std::string_view encoded) {
    Form form;
    while (!encoded.empty()) {
        const std::string_view pair = encoded.substr(0, encoded.find('&'));
        // The last pair has no "&" behind it, so the step is capped: "a=1&b=2" loses 4 characters,
        // then 3 rather than 4.
        encoded.remove_prefix(std::min(encoded.size(), pair.size() + 1));
        const std::size_t equals = pair.find('=');
        // An empty pair, as in "a=1&&b=2", fails here, while a single closing "&" does no harm.
        if (equals == std::string_view::npos)
            return std::nullopt;
        const auto value = urldecode(pair.substr(equals + 1));
        if (!value)
            return std::nullopt;
        form.add(pair.substr(0, equals), *value);
    }
    return form;
}

std::optional<std::string> Form::find(std::string_view name) const {
    for (const auto& [field, value] : fields_)
        if (field == name)
            return value;
    return std::nullopt;
}

std::string Form::encoded() const {
    std::string body;
    for (const auto& [name, value] : fields_)
        body += concat(body.empty() ? "" : "&", name, "=", urlencode(value));
    return body;
}

} // namespace quimbrell
