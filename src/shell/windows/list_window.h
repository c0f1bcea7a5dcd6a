// A tall window with a title and a list to choose from. A touch outside the list closes it.
#pragma once

#include "shell/controls/list_view.h"
#include "shell/windows/window.h"

namespace quimbrell {

class ListWindow : public Window {
public:
    static constexpr Size kListSize{440, 508};

    ListWindow(Shell& shell, const std::string& title, Task cancelled = {});

    ListView& list() { return list_; }

    /// Fills a row of the list with a line of text and a rule under it.
    static void addTextRow(Group& row, const std::string& text, double indent = 0);

protected:
    void setTitle(const std::string& title) { title_.setText(title); }
    /// Holds the list, with the origin at its top left corner. It shows only within the list's frame.
    Group& panes() { return panes_; }

private:
    Text& title_;
    Group& frame_;
    Group& panes_;
    ListView& list_;
};

} // namespace quimbrell
