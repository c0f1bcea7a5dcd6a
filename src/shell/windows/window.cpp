/*
 * Builds modal windows from a picture, a blocker behind it, and texts and buttons placed relative
 * to the window's centre. Whatever closes a window by a tap gets its handler from `closing`, which
 * removes the window before the caller's action runs. The functions at the end put a window on a
 * given layer, fill it and hand back the window or a button for further changes.
 */
#include "shell/windows/window.h"

#include "shell/stamps/stamp_view.h"

namespace quimbrell {
namespace {

constexpr double kSideMargin = 45;
constexpr double kFootAboveEdge = 80;
constexpr double kFootButtonOffset = 110;
constexpr double kLinePitch = 1.65;
constexpr Size kCross{59, 59};
constexpr double kCrossInset = 14;

/// The middle and the height of the room above the foot of a short window.
constexpr double kShortBodyY = -44;
constexpr double kShortBodyHeight = 190;

// Called from the constructor's initializer list, so the window is in place before the blocker is
// added. The picture follows in the body and so lies above the blocker.
Group& centred(Group& window) {
    window.setPosition(window.stage().area().center());
    return window;
}

} // namespace

Window::Window(Shell& shell, const WindowLook& look, double shade)
    : Panel(shell), size_(look.size), blocker_(addBlocker(centred(*this), shade)) {
    addImage(look.picture, look.size);
}

Text& Window::addLine(const std::string& text, double y, TextStyle style) {
    return addText(text, style.embossed().cutTo(size_.width - 2 * kSideMargin), {0, y});
}

void Window::addLines(const std::vector<std::string>& lines, double centerY, TextStyle style) {
    // Four lines of size 24 around 0 have a pitch of 39.6 and lie at -59.4, -19.8, 19.8 and 59.4.
    // The signed count keeps an empty list from wrapping around to a huge number.
    const double pitch = style.size * kLinePitch;
    double y = centerY - pitch * (std::ssize(lines) - 1) / 2;
    for (const std::string& line : lines)
        addLine(line, std::exchange(y, y + pitch), style);
}

Text& Window::addParagraph(const std::string& text, double centerY, double height, TextStyle style) {
    // A style without a wrap width takes the window's width less both margins: 539 - 90 = 449 for
    // the short window.
    const double width = style.wrapWidth > 0 ? style.wrapWidth : size_.width - 2 * kSideMargin;
    return addText(text, style.embossed().wrapped(width).within(width, height), {0, centerY});
}

Node::Task Window::closing(Task action) {
    // The window goes first, so an action that opens another window or scene does not find this
    // one still there. An empty action only closes.
    return [this, action = std::move(action)] {
        remove();
        if (action)
            action();
    };
}

double Window::footY() const {
    // Measured from the centre: a window 362 high has its foot buttons at 181 - 80 = 101.
    return size_.height / 2 - kFootAboveEdge;
}

Button& Window::addButton(const std::string& label, Point at, Task action, const ButtonLook& look) {
    return add<Button>(shell, look, label, at, closing(std::move(action)));
}

Button& Window::addFootButton(const std::string& label, Task action, const ButtonLook& look) {
    return addButton(label, {0, footY()}, std::move(action), look);
}

Button& Window::addFootButtons(const std::string& left, Task onLeft, const std::string& right, Task onRight) {
    addButton(right, {kFootButtonOffset, footY()}, std::move(onRight));
    return addButton(left, {-kFootButtonOffset, footY()}, std::move(onLeft));
}

void Window::addCloseCross(Task action) {
    addImage("images/del", kCross, {size_.width / 2 - kCrossInset, kCrossInset - size_.height / 2})
        .onTap(closing(std::move(action)));
}

Window& Window::silent() {
    // Looks at direct children of the button type only, so the cross, which is an image, is left
    // as it is.
    for (const auto& child : children())
        if (auto* const button = dynamic_cast<Button*>(child.get()))
            button->silent();
    return *this;
}

Window& showNotice(Shell& shell, Group& layer, const std::string& text, Node::Task dismissed,
                   const std::string& label) {
    Window& window = layer.add<Window>(shell, kShortWindow, kNoticeShade);
    window.addParagraph(text, kShortBodyY, kShortBodyHeight);
    window.addFootButton(label.empty() ? window.tr("continue") : label, std::move(dismissed));
    return window;
}

Button& showQuestion(Shell& shell, Group& layer, const Question& question) {
    Window& window = layer.add<Window>(shell);
    window.addLines(question.lines, kShortBodyY, serifBold(26));
    return window.addFootButtons(question.agree, question.onAgree, question.refuse, question.onRefuse);
}

Window& showReward(Shell& shell, Group& layer, const std::string& uid, Node::Task dismissed) {
    Window& window = layer.add<Window>(shell, kTallWindow);
    window.addLine(window.tr("you_got"), -250, serifBold(28));
    addCopy(shell.game, window, uid, {0, -20}, {380, 380}, kSmallPicture);
    window.addFootButton(window.tr("continue"), std::move(dismissed));
    return window;
}

Window& showCoinReward(Shell& shell, Group& layer, Coins amount, Node::Task dismissed) {
    Window& window = layer.add<Window>(shell);
    window.addLine(window.tr("you_got"), -110, serifBold(28));
    const Text& sum = window.addText(concat(amount, " ", window.tr("coins")),
                                     serifBold(40).embossed().cutTo(380), {28, -25});
    // Hung by its right edge 10 to the left of the drawn text, so the coins keep their distance
    // however long the amount is.
    window.addImage("images/pochtampt-coins", {47, 39}, sum.bounds().point(Anchor::Left) - Point(10, 0),
                    Anchor::Right);
    window.addFootButton(window.tr("continue"), std::move(dismissed));
    return window;
}

} // namespace quimbrell
