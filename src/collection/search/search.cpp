#include "collection/search/search.h"

#include "rules/text.h"

namespace quimbrell::collection {
namespace {

/// The same letter in the other case, for Latin and Cyrillic letters; empty for any other character.
std::string otherCase(std::string_view character) {
    if (character.size() == 1) {
        const char c = character.front();
        if (c >= 'a' && c <= 'z')
            return std::string(1, static_cast<char>(c - 'a' + 'A'));
        if (c >= 'A' && c <= 'Z')
            return std::string(1, static_cast<char>(c - 'A' + 'a'));
        return {};
    }
    if (character.size() != 2)
        return {};
    const int code = (character[0] & 0x1F) << 6 | (character[1] & 0x3F);
    const int other = code >= 0x400 && code < 0x410   ? code + 0x50
                      : code >= 0x410 && code < 0x430 ? code + 0x20
                      : code >= 0x430 && code < 0x450 ? code - 0x20
                      : code >= 0x450 && code < 0x460 ? code - 0x50
                                                      : 0;
    if (other == 0)
        return {};
    return {static_cast<char>(0xC0 | other >> 6), static_cast<char>(0x80 | (other & 0x3F))};
}

/// Matches as SQLite's LIKE does, "%" and "_" being wildcards, but takes Cyrillic letters in either case as
/// well as Latin ones: LIKE compares every other character byte for byte.
std::string globPattern(std::string_view text) {
    std::string pattern = "*";
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view character = text.substr(at, chsize(text[at]));
        at += character.size();
        if (character == "%")
            pattern += '*';
        else if (character == "_")
            pattern += '?';
        else if (character == "*" || character == "?" || character == "[")
            pattern += concat("[", character, "]");
        else if (const std::string other = otherCase(character); !other.empty())
            pattern += concat("[", character, other, "]");
        else
            pattern += character;
    }
    return pattern + "*";
}

} // namespace

std::vector<CopyRow> Search::find(const std::string& text) {
    // Far longer than any name, and short enough for SQLite to take as a pattern.
    constexpr std::size_t kMostBytes = 1000;
    if (text.size() > kMostBytes)
        return {};

    const std::vector<int> ids = catalogue_.all<int>(
        "SELECT id FROM stamps WHERE name GLOB ?1 OR en GLOB ?1 OR it GLOB ?1 OR es GLOB ?1 OR de GLOB ?1 "
        "OR fr GLOB ?1 OR cn GLOB ?1 OR jp GLOB ?1",
        globPattern(text));
    std::set<int> unlisted(ids.begin(), ids.end());

    std::vector<CopyRow> found;
    for (CopyRow& row : collection_.rowsAt(Placement::Collection))
        if (unlisted.erase(row.stamp) > 0)
            found.push_back(std::move(row));
    return found;
}

} // namespace quimbrell::collection
