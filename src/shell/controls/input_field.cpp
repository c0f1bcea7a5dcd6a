/*
 * Lays a text field and its hint over an optional plate, both in the same inner rectangle, so that
 * the hint stands where the typed text will begin.
 */
#include "shell/controls/input_field.h"

namespace quimbrell {
namespace {

constexpr double kSidePadding = 18;
constexpr double kTopPadding = 12;

} // namespace

InputField::InputField(Stage& stage, const InputLook& look, Point at, const std::string& hint)
    : Group(stage) {
    setPosition(at);
    if (look.plate)
        addImage(look.plate, look.size);

    const bool box = look.lines == TextField::Lines::Many;
    // The reserved room comes off the right end only, hence the shift by half of it. A width of
    // 400 with 60 reserved gives 304 centred at -30, from -182 to 122.
    const Rect inner =
        Rect::around({-look.reserved / 2, 0}, {look.size.width - 2 * kSidePadding - look.reserved,
                                               look.size.height - (box ? 2 * kTopPadding : 0)});
    const Anchor start = box ? Anchor::TopLeft : Anchor::Left;
    const TextStyle hintStyle =
        look.text.colored(kFadedInk).aligned(Align::Left).wrapped(box ? inner.width : 0);
    hint_ = &addText(hint, hintStyle.within(inner.width, inner.height), inner.point(start), start);
    field_ = &add<TextField>(inner, look.text, look.lines);
    field_->onEditingBegan([this] { hint_->setVisible(false); });
}

void InputField::setText(const std::string& text) {
    // The hint goes even when the new text is empty.
    hint_->setVisible(false);
    field_->setText(text);
}

} // namespace quimbrell
