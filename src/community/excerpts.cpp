/*
 * Cuts texts by bytes or characters and rearranges dates, measuring whole UTF-8 characters
 * throughout.
 */
#include "community/excerpts.h"

#include "rules/text.h"

#include <algorithm>

namespace quimbrell::community {

std::string leadingBytes(std::string_view text, std::size_t bytes) {
    std::size_t end = 0;
    // A character that would pass the limit ends the loop, so the result may be shorter than
    // `bytes`.
    while (end < text.size() && end + chsize(text[end]) <= bytes)
        end += chsize(text[end]);
    return std::string(text.substr(0, end));
}

std::string excerpt(std::string_view text, std::size_t bytes) {
    return text.size() <= bytes ? std::string(text) : leadingBytes(text, bytes) + "...";
}

std::string preview(std::string_view text, std::size_t characters) {
    // The character limit is turned into the bytes those characters take, which excerpt can
    // compare.
    std::string line = excerpt(text, utf8sub(text, 1, characters).size());
    std::ranges::replace(line, '\n', ' ');
    return line;
}

std::string dayMonthYear(std::string_view date) {
    if (utf8Length(date) < 10)
        return {};
    return concat(utf8sub(date, 9, 2), ".", utf8sub(date, 6, 2), ".", utf8sub(date, 1, 4));
}

} // namespace quimbrell::community
