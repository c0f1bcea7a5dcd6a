// The lines that the game and quimbrell-browser exchange over the browser's standard input and output.
//
// The game sends the first address, which may hold a token and so stays off the command line. The browser
// reports each event as its word and an address, and waits. The game answers kGoOn, or ends the browser.
#pragma once

#include <string_view>

namespace quimbrell::browser {

inline constexpr std::string_view kLoading = "loading ";
inline constexpr std::string_view kFailed = "failed ";
inline constexpr std::string_view kGoOn = "go on";

} // namespace quimbrell::browser
