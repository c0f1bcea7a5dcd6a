// Hands each phase of a touch to the nodes under the finger, from the top down, until one consumes it.
#pragma once

#include "engine/display/node.h"

#include <vector>

namespace quimbrell {

class TouchRouter {
public:
    explicit TouchRouter(Group& root) : root_(root) {}

    void route(Touch::Phase phase, Point position);
    void turnWheel(Point position, double units);

    /// Whether the current touch reached this node when it began.
    bool beganOn(const Node& node) const;
    void capture(Node& node) { captor_ = node; }

private:
    using Nodes = std::vector<NodeRef<Node>>;

    static void collectListeners(Node& node, Point inParent, Nodes& found);
    static bool deliver(const NodeRef<Node>& node, const Touch& touch);
    Nodes listenersAt(Point position) const;
    void offerToAncestors(const Touch& touch);

    Group& root_;
    bool down_ = false;
    Point start_;
    Nodes reached_;
    NodeRef<Node> captor_;
};

} // namespace quimbrell
