// A window onto content that the finger or the mouse wheel moves along one axis.
#pragma once

#include "engine/display/group.h"

namespace quimbrell {

/// It takes a touch away from whatever it holds once the finger has moved far enough, so buttons in it need
/// no code of their own for that. A node that must keep its touches calls captureTouch.
class ScrollView : public Group {
public:
    enum class Axis { Vertical, Horizontal };

    /// The origin of the content lies at the top left corner of `frame`.
    ScrollView(Stage& stage, Rect frame, Axis axis = Axis::Vertical);

    Axis axis() const { return axis_; }
    Group& content() { return content_; }

    /// How far the content is scrolled: 0 at its start, `maxOffset` at its end.
    double offset() const { return offset_; }
    double maxOffset() const;
    void scrollTo(double offset, Millis duration = 0ms);

    /// Fixes the length of the content, which otherwise is that of what it holds.
    void setExtent(double length) { extent_ = length; }
    void setHandOverDistance(double units) { handOver_ = units; }
    /// Called whenever the offset changes. Like a step of an animation, it may only draw.
    void onScroll(Task listener) { scrolled_ = std::move(listener); }

protected:
    bool interceptsTouch(const Touch& touch) override;
    bool wheelTurned(double units) override;

    /// The finger has let go at this speed, in units a second. By default the content coasts to a rest.
    virtual void released(double speed);
    double frameLength() const;

private:
    bool follow(const Touch& touch);
    double along(Point point) const { return axis_ == Axis::Vertical ? point.y : point.x; }
    void setOffset(double offset);

    Axis axis_;
    Group& content_;
    double offset_ = 0;
    double destination_ = 0;
    std::optional<double> extent_;
    double handOver_ = 10;
    Task scrolled_;

    struct Drag {
        double startOffset;
        double lastTravel;
        Millis lastTime;
        double speed = 0;
    };
    std::optional<Drag> drag_;
    Lifetime movement_;
};

} // namespace quimbrell
