// The main menu's board with the feed of events.
#pragma once

#include "shell/controls/panel.h"

namespace quimbrell {

class NoticeBoard : public Panel {
public:
    /// The control that clears the feed hangs below `frame`. Dismissing anything reopens the menu.
    NoticeBoard(Shell& shell, Rect frame, const std::vector<MenuEvent>& events);

private:
    /// Returns where the next row starts.
    double addRow(Group& feed, const MenuEvent& event, Point top);
    void addClearControl(Point at);
};

} // namespace quimbrell
