// Shortened forms of texts and dates. A cut never falls inside a character.
#pragma once

#include <string>
#include <string_view>

namespace quimbrell::community {

/// The longest run of whole characters at the start that fits into `bytes`.
std::string leadingBytes(std::string_view text, std::size_t bytes);

/// The whole text if it fits into `bytes`, else as much as fits and "...".
std::string excerpt(std::string_view text, std::size_t bytes);

/// The text on one line, and with "..." after `characters` if there are more.
std::string preview(std::string_view text, std::size_t characters);

/// "07.03.2000" for a text that begins "2000-03-07"; empty for one that is too short.
std::string dayMonthYear(std::string_view date);

} // namespace quimbrell::community
