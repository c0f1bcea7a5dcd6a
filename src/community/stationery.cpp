#include "community/stationery.h"

#include "community/excerpts.h"
#include "engine/display/touch_router.h"

#include <cmath>

namespace quimbrell::community {
namespace {

constexpr ShapeStyle kPaper{
    .fill = {255, 251, 238, 0.8}, .radius = 10, .stroke = kFadedInk.withAlpha(0.55), .strokeWidth = 1.5};
/// An outline takes a bitmap of the whole sheet, and a plain fill none.
constexpr double kTallestOutlined = 3000;

constexpr std::size_t kLongestText = 80'000;
constexpr std::size_t kPassageBytes = 2000;
constexpr int kPassageLines = 30;

/// The start of the text, up to a line break if there is a suitable one, else up to a blank.
std::string firstPassage(std::string_view text) {
    const std::string passage = leadingBytes(text, kPassageBytes);
    int lines = 0;
    for (std::size_t at = 0; at < passage.size(); ++at)
        if (passage[at] == '\n' && ++lines == kPassageLines)
            return passage.substr(0, at);
    if (passage.size() == text.size())
        return passage;
    return passage.substr(0, passage.rfind(lines > 0 ? '\n' : ' '));
}

} // namespace

Sheet::Sheet(Stage& stage, Rect area) : Group(stage), paper_(addGroup()) {
    setPosition(area.point(Anchor::TopLeft));
    setBounds({0, 0, area.width, area.height});
    setHeight(area.height);
}

void Sheet::setHeight(double height) {
    setBounds({0, 0, localBounds().width, height});
    paper_.clear();
    paper_.addRect(localBounds(), height > kTallestOutlined ? ShapeStyle{.fill = kPaper.fill} : kPaper);
}

void Sheet::addDatePlate(const std::string& date, Point left, double width) {
    const Image& plate = addImage("images/pochta-date", {width, kDatePlate.height}, left, Anchor::Left);
    addText(date, serifBold(19).cutTo(width - 20, kDatePlate.height), plate.bounds().center() - Point(0, 1));
}

void onStillTap(Node& node, double slack, Node::Task action, Node::Task ended) {
    node.onTouch([&node, slack, action = std::move(action), ended = std::move(ended)](const Touch& touch) {
        if (!touch.ended() || !node.stage().touches().beganOn(node))
            return true;
        if (ended)
            ended();
        const Point travel = touch.travel();
        if (slack == 0 ? travel == Point() : std::abs(travel.x) < slack && std::abs(travel.y) < slack)
            action();
        return true;
    });
}

double addLongText(Group& layer, std::string_view text, const TextStyle& style, Point corner) {
    // Each passage is a bitmap of its own, so only those in view are ever painted.
    for (text = text.substr(0, leadingBytes(text, kLongestText).size()); !text.empty();) {
        const std::string passage = firstPassage(text);
        corner.y =
            layer.addText(passage, style.aligned(Align::Left), corner, Anchor::TopLeft).bounds().bottom();
        text.remove_prefix(passage.size());
        if (text.starts_with('\n') || text.starts_with(' '))
            text.remove_prefix(1);
    }
    return corner.y;
}

} // namespace quimbrell::community
