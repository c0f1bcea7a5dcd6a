// The game's inks and type. Whatever carries text is light, so text is dark brown unless it says otherwise.
#pragma once

#include "engine/display/stage.h"

namespace quimbrell {

constexpr double kScreenWidth = Stage::kWidth;
constexpr double kCenterX = kScreenWidth / 2;

constexpr Color kInk{82, 54, 7};
constexpr Color kFadedInk{132, 104, 62};
constexpr Color kLightGold{242, 197, 116};
constexpr Color kRedInk{160, 32, 26};
constexpr Color kGreenInk{40, 104, 56};

/// The opacity of a control that cannot be used now.
constexpr double kDimmed = 0.5;

constexpr TextStyle serifBold(double size) {
    return {.font = Font::SerifBold, .size = size, .color = kInk};
}
constexpr TextStyle serif(double size) {
    return {.font = Font::Serif, .size = size, .color = kInk};
}
constexpr TextStyle sans(double size) {
    return {.font = Font::Sans, .size = size, .color = kInk};
}
constexpr TextStyle italic(double size) {
    return {.font = Font::Italic, .size = size, .color = kInk};
}

} // namespace quimbrell
