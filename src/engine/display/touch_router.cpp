/*
 * Decides which listening nodes hear a finger or the wheel. A Began clears the state of the last
 * touch and records the nodes it is delivered to, while later moves and the lift are hit-tested
 * anew at the finger's current place. On a move, the pressed node or one of its ancestors may take
 * the touch over. From then on, or after a call to capture, the captor alone is served until the
 * next Began.
 */
#include "engine/display/touch_router.h"

#include "engine/display/group.h"
#include "engine/paint/conversions.h"

namespace quimbrell {

void TouchRouter::route(Touch::Phase phase, Point position) {
    if (phase == Touch::Phase::Began) {
        down_ = true;
        start_ = position;
        reached_.clear();
        captor_ = {};
    }
    if (!down_)
        return;
    const Touch touch{phase, position, start_};
    down_ = !touch.over();

    if (touch.moved() && !captor_)
        offerToAncestors(touch);
    if (captor_) {
        deliver(captor_, touch);
        return;
    }
    const Nodes listeners = phase == Touch::Phase::Cancelled ? reached_ : listenersAt(position);
    for (const auto& node : listeners) {
        // Recorded before the call, so that a listener can already ask beganOn, and so that the
        // consuming node ends up last, where offerToAncestors looks for it.
        if (touch.began())
            reached_.push_back(node);
        if (deliver(node, touch))
            break;
    }
}

void TouchRouter::offerToAncestors(const Touch& touch) {
    if (reached_.empty() || !reached_.back())
        return;
    const NodeRef<Node> pressed = reached_.back();
    for (Node* node = pressed.get(); node; node = node->parent()) {
        if (!node->interceptsTouch(touch))
            continue;
        captor_ = *node;
        // From here beganOn is false, even while the pressed node handles its cancel; route then
        // hands this same move to the captor.
        reached_.clear();
        if (node != pressed.get())
            deliver(pressed, {Touch::Phase::Cancelled, touch.position, touch.start});
        return;
    }
}

void TouchRouter::turnWheel(Point position, double units) {
    const Nodes listeners = listenersAt(position);
    if (listeners.empty())
        return;
    Node* node = listeners.front().get();
    while (node && !node->wheelTurned(units))
        node = node->parent();
}

bool TouchRouter::beganOn(const Node& node) const {
    return std::ranges::any_of(reached_, [&](const auto& reached) { return reached.get() == &node; });
}

bool TouchRouter::deliver(const NodeRef<Node>& node, const Touch& touch) {
    // A copy, since a listener may replace itself.
    const Node::TouchListener listener = node ? node->listener_ : nullptr;
    return listener && listener(touch);
}

TouchRouter::Nodes TouchRouter::listenersAt(Point position) const {
    Nodes found;
    collectListeners(root_, position, found);
    return found;
}

void TouchRouter::collectListeners(Node& node, Point inParent, Nodes& found) {
    // A transform that cannot be inverted, such as a scale of zero, rules out the whole subtree.
    bool invertible = false;
    const Point local = fromQt(node.transform().inverted(&invertible).map(toQt(inParent)));
    if (!node.shown() || !node.touchable_ || !invertible || (node.clip() && !node.clip()->contains(local)))
        return;
    // Later children are drawn on top, so they are searched first, and the group itself comes
    // after them.
    if (const auto* group = dynamic_cast<Group*>(&node))
        for (auto child = group->children().rbegin(); child != group->children().rend(); ++child)
            collectListeners(**child, local, found);
    if (node.listener_ && node.localBounds().contains(local))
        found.emplace_back(node);
}

} // namespace quimbrell
