/*
 * Supplies the pieces that screens and controls share: wrapped actions, a touch blocker, rules,
 * titles and flags. The free functions add their nodes to whichever group they are given.
 */
#include "shell/controls/panel.h"

namespace quimbrell {
namespace {

constexpr TextStyle kTitle = serifBold(25).embossed().cutTo(560);

} // namespace

Node::Task Panel::clicking(Task action) const {
    // Captures the sounds and not the panel, so the task does not depend on the panel still being
    // there. An empty action leaves just the click.
    return [&sounds = game.sounds, action = std::move(action)] {
        sounds.play(Sound::click);
        if (action)
            action();
    };
}

Node::Task Panel::opening(std::string scene, Params params) const {
    return [&scenes = shell.scenes, scene = std::move(scene), params = std::move(params)] {
        scenes.open(scene, params);
    };
}

Shape& addBlocker(Group& layer, double alpha) {
    const Rect screen = layer.stage().area();
    // The screen's corners are converted into the layer's own coordinates once, here; a layer
    // moved later takes the blocker along.
    const Rect area =
        Rect::between(layer.fromStage({0, 0}), layer.fromStage(screen.point(Anchor::BottomRight)));
    Shape& blocker = layer.addRect(area, {.fill = kBlack.withAlpha(alpha)});
    blocker.swallowTouches();
    return blocker;
}

Image& addRule(Group& layer, Point center, double width) {
    return layer.addImage("images/line1", {width, 2}, center);
}

void addTitle(Group& layer, const std::string& title, Point center) {
    layer.addImage("images/header-decor", kTitleDecor, center);
    layer.addText(title, kTitle, center - Point(0, 2));
}

Image& addFlag(Group& layer, const std::string& code, Size size, Point at) {
    const std::string picture = "images/flags/" + code;
    // The code becomes part of a picture path, so it must pass as a plain file name before the
    // lookup.
    const bool known = isPlainFileName(code) && layer.stage().hasPicture(picture);
    Image& flag = layer.addImage(known ? picture : "images/flags-neutral", {}, at);
    flag.fit(size);
    return flag;
}

} // namespace quimbrell
