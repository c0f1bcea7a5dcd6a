// A node that holds other nodes, drawn in the order they were added.
#pragma once

#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"

namespace quimbrell {

class Group : public Node {
public:
    explicit Group(Stage& stage);
    ~Group() override;

    /// Makes a node on top of the others. A constructor that starts with the stage is given it.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        std::unique_ptr<T> node;
        if constexpr (std::is_constructible_v<T, Stage&, Arguments...>)
            node = std::make_unique<T>(stage(), std::forward<Arguments>(arguments)...);
        else
            node = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *node;
        attach(std::move(node));
        return added;
    }

    Group& addGroup(Point at = {});
    Image& addImage(std::string picture, Size size, Point at = {}, Anchor anchor = Anchor::Center);
    Image& addFrame(std::string picture, const ImageSheet& sheet, int frame, Point at = {});
    Text& addText(std::string text, const TextStyle& style, Point at = {}, Anchor anchor = Anchor::Center);
    Shape& addRect(Rect area, const ShapeStyle& style);
    Shape& addCircle(Point center, double radius, ShapeStyle style);
    Shape& addLine(Point from, Point to, Color color, double width);
    /// An invisible rectangle to give a touch listener to.
    Shape& addZone(Rect area);

    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    bool empty() const { return children_.empty(); }
    void clear();

    /// Makes these the bounds for touching, placing and fitting, in place of those of the children.
    void setBounds(Rect bounds) { fixedBounds_ = bounds; }

    /// Paints the children into one bitmap, shared by all groups with the same `looks`. They must not change
    /// afterwards, and what multiplies among them does not reach what lies beneath the group.
    void flatten(std::string looks);

    Rect localBounds() const override;
    void draw(Canvas& canvas) override;

protected:
    void retire() override;

private:
    friend class Node;

    void attach(std::unique_ptr<Node> child);
    std::unique_ptr<Node> detach(Node& child);
    Rect childBounds() const;

    std::vector<std::unique_ptr<Node>> children_;
    std::optional<Rect> fixedBounds_;
    std::string looks_;
    Rect flatArea_;
    std::unique_ptr<Raster> raster_;
};

} // namespace quimbrell
