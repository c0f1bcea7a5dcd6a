// A modal window in the middle of the screen, and the few kinds that many screens show.
#pragma once

#include "shell/controls/button.h"

namespace quimbrell {

struct WindowLook {
    const char* picture;
    Size size;
};

constexpr WindowLook kShortWindow{"images/service-window1", {539, 362}};
constexpr WindowLook kTallWindow{"images/service-window2", {539, 619}};
constexpr WindowLook kWideWindow{"images/service-window3", {655, 496}};

/// How dark the screen behind a window is.
constexpr double kModalShade = 0.75;
constexpr double kNoticeShade = 0.5;

/// Its origin is its centre. It closes with `remove`.
class Window : public Panel {
public:
    Window(Shell& shell, const WindowLook& look = kShortWindow, double shade = kModalShade);

    /// A centred line that shrinks to the window's width.
    Text& addLine(const std::string& text, double y, TextStyle style = serifBold(25));
    /// Centred lines, one under the other, around `centerY`.
    void addLines(const std::vector<std::string>& lines, double centerY, TextStyle style = serifBold(25));
    /// Centred text that wraps, and shrinks to the given height.
    Text& addParagraph(const std::string& text, double centerY, double height,
                       TextStyle style = serifBold(25));

    /// A button that closes the window and then acts.
    Button& addButton(const std::string& label, Point at, Task action = {}, const ButtonLook& look = kButton);
    /// One button in the middle of the window's foot.
    Button& addFootButton(const std::string& label, Task action = {}, const ButtonLook& look = kButton);
    /// Two buttons side by side at the window's foot. Returns the left one, which is the one that agrees.
    Button& addFootButtons(const std::string& left, Task onLeft, const std::string& right, Task onRight = {});
    /// A cross at the upper right corner.
    void addCloseCross(Task action = {});

    /// Takes the click sound from the buttons that it has so far.
    Window& silent();

    /// Where the buttons at the window's foot lie.
    double footY() const;
    /// Under the window, over the whole screen.
    Shape& blocker() { return blocker_; }
    Size size() const { return size_; }

private:
    Task closing(Task action);

    Size size_;
    Shape& blocker_;
};

/// A short text and one button, "continue" unless another label is given.
Window& showNotice(Shell& shell, Group& layer, const std::string& text, Node::Task dismissed = {},
                   const std::string& label = {});

struct Question {
    std::vector<std::string> lines;
    std::string agree;
    Node::Task onAgree;
    std::string refuse;
    Node::Task onRefuse;
};

/// Returns the button that agrees.
Button& showQuestion(Shell& shell, Group& layer, const Question& question);

/// "You got", with one copy or with coins.
Window& showReward(Shell& shell, Group& layer, const std::string& uid, Node::Task dismissed = {});
Window& showCoinReward(Shell& shell, Group& layer, Coins amount, Node::Task dismissed = {});

} // namespace quimbrell
