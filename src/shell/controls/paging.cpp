/*
 * Gives two page controls the same behaviour: each builds its own pair of side nodes and hands
 * them to setSides, after which setTurns dims or lights them and attaches the actions. setSides
 * must come first, because setTurns uses both pointers unchecked.
 */
#include "shell/controls/paging.h"

namespace quimbrell {
namespace {

constexpr Size kArrow{65, 75};
constexpr Size kBadge{25, 25};
constexpr Size kDot{14.25, 14.25};
constexpr double kDotOffset = 30;
constexpr Size kLine{205, 9};
constexpr double kLineOffset = 100;
constexpr Size kLineReach{200, 50};

} // namespace

void PageControl::setSides(Node& previous, Node& next) {
    previous_ = &previous;
    next_ = &next;
    setTurns({});
}

void PageControl::setTurns(PageTurns turns, Millis armingDelay) {
    // Delayed arming is tied to this lifetime; renewing it keeps a pending one from bringing back
    // the actions of an earlier call.
    arming_.renew();
    // The old handler is dropped at once, so during the delay a lit side still does nothing.
    previous_->setAlpha(turns.previous ? 1 : kDimmed).onTouch({});
    next_->setAlpha(turns.next ? 1 : kDimmed).onTouch({});
    const auto arm = [this, turns = std::move(turns)] {
        if (turns.previous)
            previous_->onTap(turns.previous);
        if (turns.next)
            next_->onTap(turns.next);
    };
    armingDelay == 0ms ? arm() : game.scheduler.after(arming_, armingDelay, arm);
}

PageArrows::PageArrows(Shell& shell, double y) : PageControl(shell) {
    Image& previous = addImage("images/arrow-prev", kArrow, {0, y}, Anchor::Left);
    Image& next = addImage("images/arrow-next", kArrow, {kScreenWidth, y}, Anchor::Right);
    setSides(previous, next);
}

PageMarker::PageMarker(Shell& shell, double y, std::optional<int> page) : PageControl(shell) {
    setPosition({kCenterX, y});
    const auto addSide = [this](double side) -> Node& {
        Group& line = addGroup({side * kLineOffset, 0});
        // One picture serves both sides: the left keeps its scale of 1, the right is mirrored with
        // -1.
        line.addImage("images/page-arrow", kLine).setScale(-side, 1);
        // The line is only 9 high, so its touch area is made 50 high.
        line.setBounds(Rect::around({}, kLineReach));
        addImage("images/page-current", kDot, {side * kDotOffset, 0});
        return line;
    };
    Node& previous = addSide(-1);
    setSides(previous, addSide(1));
    addImage("images/page-current", kBadge);
    number_ = &addText("", serifBold(18).colored(kWhite).cutTo(kBadge.width + 4), {0, -1});
    setPage(page);
}

void PageMarker::setPage(std::optional<int> page) {
    number_->setText(page ? std::to_string(*page) : "");
}

} // namespace quimbrell
