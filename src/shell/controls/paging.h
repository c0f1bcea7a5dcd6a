// The two ways to turn a page: arrows at the screen's edges, and the marker that shows the page's number.
#pragma once

#include "shell/controls/panel.h"

namespace quimbrell {

/// An empty action leaves its side dimmed and inert. Wrap one in `clicking` to give it the click sound.
struct PageTurns {
    Node::Task previous;
    Node::Task next;
};

class PageControl : public Panel {
public:
    /// The sides light up at once, and act only after the delay.
    void setTurns(PageTurns turns, Millis armingDelay = 0ms);

protected:
    using Panel::Panel;

    /// Makes these the two sides, both inert at first.
    void setSides(Node& previous, Node& next);

private:
    Node* previous_ = nullptr;
    Node* next_ = nullptr;
    Lifetime arming_;
};

class PageArrows : public PageControl {
public:
    PageArrows(Shell& shell, double y);
};

class PageMarker : public PageControl {
public:
    /// Pages count from 1; without one the badge is blank.
    PageMarker(Shell& shell, double y, std::optional<int> page);

    void setPage(std::optional<int> page);

private:
    Text* number_;
};

} // namespace quimbrell
