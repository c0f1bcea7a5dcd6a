// The frame of every screen: its stack entry, background, title, layers and status bar.
#pragma once

#include "shell/controls/button.h"
#include "shell/frame/bar.h"

namespace quimbrell {

/// The binding ties down the left edge of the screens that are pages of an album.
enum class Ties { None, Three, Outer };

struct ScreenFrame {
    StackRule stack = StackRule::Always;
    /// The key of a title that stays in place. Any other title is added with addTitle.
    std::string titleKey;
    std::string background = "images/bg";
    Ties ties = Ties::None;
    bool barButtons = true;
    /// The name on the navigation stack, when it is not the scene's own.
    std::string stackName;
};

struct FooterButton {
    std::string label;
    Node::Task action; ///< without one the button is dimmed and inert
};

/// A screen builds itself in its constructor. Its timers, transitions and listeners end when the next one
/// opens, so they may capture `this`; a callback that anything else holds goes through `whileHere`.
class Screen : public Panel {
protected:
    Screen(Shell& shell, const ScreenFrame& frame);

    void open(const std::string& scene, const Params& with = {}) const { shell.scenes.open(scene, with); }
    /// How a screen refreshes.
    void reopen(const Params& with) const { open(name, with); }
    void updateBar() { bar_.updateBar(); }

    /// Three buttons along the bottom, under a rule.
    std::array<Button*, 3> addFooter(const FooterButton& left, const FooterButton& middle,
                                     const FooterButton& right);
    /// The same with two.
    std::array<Button*, 2> addFooter(const FooterButton& left, const FooterButton& right);
    /// Where that rule lies.
    double footerTop() const;

    /// The screen's height over its width: 1.33 on the shortest screens, 1.78 on tall ones.
    double aspect() const { return area().height / kScreenWidth; }
    /// The height of the places, counted from 1, that the ties and the menu's entries share.
    double tieY(int slot) const;

    const std::string name;
    const Params params;

    // The layers, from bottom to top. The status bar lies between the last two.
    Group& background;
    Group& content;
    Group& controls;

private:
    void showZavyazki(Ties ties);
    Button* addFooterButton(const FooterButton& button, double offset);
    StatusBar& renderBar(const ScreenFrame& frame);

    StatusBar& bar_;

protected:
    Group& modal;
};

} // namespace quimbrell
