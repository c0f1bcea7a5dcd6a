// The windows that end a game: the prize with its copy, and the loss.
#pragma once

#include "shell/windows/window.h"

namespace quimbrell::games {

/// The Cyrillic "OK" that the prize windows of the games read.
constexpr const char* kCyrillicOk = "ОК";

/// The tall window: the text over the prize copy at half size, and one button that acts as its touch ends.
Window& showPrizeWindow(Shell& shell, Group& layer, const std::string& text, const std::string& uid,
                        const std::string& label, Node::Task pressed);

/// The short window with a text and one button.
Window& showLoseWindow(Shell& shell, Group& layer, const std::string& text, const std::string& label,
                       Node::Task pressed);

/// "You won 35 coins and a stamp." under the key that opens it.
std::string prizeText(const Texts& texts, std::string_view openingKey, Coins coins);

} // namespace quimbrell::games
