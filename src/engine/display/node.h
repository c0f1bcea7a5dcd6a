// An object of the display tree: where it lies, how it is shown, what it does when touched.
#pragma once

#include "engine/display/touch.h"
#include "engine/runtime/scheduler.h"

#include <optional>
#include <string>

class QTransform;

namespace quimbrell {

class Canvas;
class Group;
class Stage;

/// A greyscale picture, centred on a node's origin, whose white parts let the node show.
struct Mask {
    std::string picture;
    Point offset;
    Point scale{1, 1};
    double rotation = 0;
};

/// Where a transition ends. What is left out does not change.
struct Motion {
    std::optional<double> x, y, scale, scaleX, scaleY, rotation, alpha;
    std::optional<double> maskX, maskY, maskScaleX, maskScaleY, maskRotation;
    Easing easing = easing::linear;
};

/// Nodes are made by Group::add and owned by their group. Their listeners, timers and transitions end when
/// they are removed. A removed node stays in memory until the current action is over, so a listener may
/// remove its own node.
class Node {
public:
    using Task = Scheduler::Task;
    /// Returns true to consume the touch, so that nothing beneath gets it.
    using TouchListener = std::function<bool(const Touch&)>;

    explicit Node(Stage& stage) : stage_(stage) {}
    virtual ~Node() = default;

    Stage& stage() const { return stage_; }
    Group* parent() const { return parent_; }
    Owner owner() const { return lifetime_; }
    bool removed() const { return lifetime_.ended(); }

    void remove();
    /// Moves the node to the top of another group, or of its own.
    void moveTo(Group& group);
    void toFront();

    // --- Geometry, in the coordinates of the parent unless said otherwise ---

    Point position() const { return position_; }
    Point scale() const { return scale_; }
    double rotation() const { return rotation_; }
    Node& setPosition(Point position) { return change(position_, position); }
    Node& setScale(double both) { return setScale(both, both); }
    Node& setScale(double x, double y) { return change(scale_, Point{x, y}); }
    Node& setRotation(double degrees) { return change(rotation_, degrees); }

    /// What the node covers before it is scaled, turned and moved.
    virtual Rect localBounds() const = 0;
    Rect bounds() const;
    Rect stageBounds() const;
    Point toStage(Point local) const;
    Point fromStage(Point point) const;
    QTransform transform() const;

    /// Moves the node so that this point of its bounds lies at `at`.
    Node& place(Anchor anchor, Point at);
    /// Scales the node evenly, up or down, until it just fits the box. A side of 0 sets no limit.
    Node& fit(Size box);

    // --- Looks. What is set on a group holds for everything in it ---

    struct Effects {
        bool multiply = false;
        bool desaturated = false;
        Color tint = kWhite;

        bool operator==(const Effects&) const = default;
    };

    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    /// False when hidden or wholly transparent; such a node takes no touches either.
    bool shown() const { return visible_ && alpha_ > 0; }
    /// Hidden, and soon to show: its pictures are decoded ahead, off the frames.
    bool awaited() const { return awaited_ && !shown(); }
    const Effects& effects() const { return effects_; }
    const std::optional<Mask>& mask() const { return mask_; }
    const std::optional<Rect>& clip() const { return clip_; }

    Node& setAlpha(double alpha) { return change(alpha_, alpha); }
    Node& setVisible(bool visible) { return change(visible_, visible); }
    /// Lets the pictures of a hidden node be decoded while it waits to show.
    Node& setAwaited(bool awaited = true) {
        awaited_ = awaited;
        return *this;
    }
    Node& setMultiply(bool on = true) { return change(effects_.multiply, on); }
    Node& setDesaturated(bool on = true) { return change(effects_.desaturated, on); }
    Node& setTint(Color tint) { return change(effects_.tint, tint); }
    Node& setMask(std::optional<Mask> mask);
    /// Nothing shows or takes touches outside this rectangle of the node's own coordinates.
    Node& setClip(std::optional<Rect> clip) { return change(clip_, clip); }

    // --- Touch. A node has one listener; each of these replaces it ---

    Node& onTouch(TouchListener listener);
    /// Acts when a touch that began on the node also ends on it. Consumes the touch.
    Node& onTap(Task action);
    /// Acts when a touch begins on the node. Consumes the touch.
    Node& onPress(Task action);
    Node& swallowTouches();
    /// An untouchable node, with all that it holds, lets touches through to what lies beneath.
    Node& setTouchable(bool touchable);
    /// Gives the rest of the current touch to this node alone, wherever the finger goes.
    void captureTouch();

    // --- Time ---

    void after(Millis delay, Task task);
    void every(Millis period, Task task);
    void eachFrame(Task task);
    void transition(Millis duration, const Motion& to, Task done = {});
    /// Stops the node's transitions where they are; their `done` is not called.
    void cancelTransitions() { transitions_.renew(); }

    /// Wraps a callback that something longer-lived will hold, such as the drawing half of a reply.
    template <class Callback>
    OwnedCallback<Callback> whileHere(Callback callback) const {
        return whileAlive(owner(), std::move(callback));
    }

    virtual void draw(Canvas& canvas) = 0;

protected:
    void invalidate();
    /// Ends everything that is tied to this node.
    virtual void retire();

    /// Asked of each ancestor of a touched node as the finger moves; true takes the touch away from it.
    virtual bool interceptsTouch(const Touch&) { return false; }
    /// True when the node used the turn of the mouse wheel, given in units to scroll forward.
    virtual bool wheelTurned(double) { return false; }

private:
    friend class Group;
    friend class TouchRouter;

    template <class Value>
    Node& change(Value& property, const Value& value) {
        if (property != value) {
            property = value;
            invalidate();
        }
        return *this;
    }

    Stage& stage_;
    Group* parent_ = nullptr;
    Point position_;
    Point scale_{1, 1};
    double rotation_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    bool awaited_ = false;
    bool touchable_ = true;
    Effects effects_;
    std::optional<Mask> mask_;
    std::optional<Rect> clip_;
    TouchListener listener_;
    Lifetime transitions_;
    Lifetime lifetime_;
};

/// A pointer to a node that becomes null when the node is removed.
template <class T>
class NodeRef {
public:
    NodeRef() = default;
    NodeRef(T& node) : node_(&node), owner_(node.owner()) {}

    T* get() const { return owner_.alive() ? node_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return owner_.alive(); }

    /// Removes the node if it is still there.
    void remove() const {
        if (T* node = get())
            node->remove();
    }

private:
    T* node_ = nullptr;
    Owner owner_;
};

} // namespace quimbrell
