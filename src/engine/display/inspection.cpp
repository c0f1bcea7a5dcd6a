/*
 * Walks the display tree depth first and lists the leaves that show a text or a picture. Clip and
 * alpha are passed down by value, so what one branch narrows does not affect its siblings.
 * Children are visited in drawing order, which makes the result run from bottom to top.
 */
#include "engine/display/inspection.h"

#include "engine/display/stage.h"
#include "engine/display/text_field.h"

namespace quimbrell {
namespace {

/// A downloaded file goes by its bare name, which is the same on every machine.
std::string stemOf(const std::filesystem::path& picture) {
    return picture.is_absolute() ? picture.stem() : picture;
}

void collect(const Node& node, Rect clip, double alpha, std::vector<VisibleObject>& found) {
    if (!node.shown())
        return;
    // Alphas multiply down the tree: 0.5 inside a group of 0.5 is reported as 0.25.
    alpha *= node.alpha();
    if (const auto& own = node.clip())
        clip = clip.intersected(Rect::between(node.toStage(own->point(Anchor::TopLeft)),
                                              node.toStage(own->point(Anchor::BottomRight))));

    if (const auto* group = dynamic_cast<const Group*>(&node)) {
        for (const auto& child : group->children())
            collect(*child, clip, alpha, found);
        return;
    }
    const Rect bounds = node.stageBounds();
    VisibleObject object{&node, {}, {}, bounds, bounds.intersected(clip), clip, alpha};
    // An empty Text leaves object.text unset and is dropped below, while an empty field holds an
    // empty string and is still listed.
    if (const auto* text = dynamic_cast<const Text*>(&node); text && !text->text().empty())
        object.text = text->text();
    else if (const auto* field = dynamic_cast<const TextField*>(&node))
        object.text = field->text();
    else if (const auto* image = dynamic_cast<const Image*>(&node))
        object.picture = stemOf(image->picture());
    if (!object.inView.empty() && (object.text || !object.picture.empty()))
        found.push_back(std::move(object));
}

} // namespace

std::vector<VisibleObject> visibleObjects(Stage& stage) {
    std::vector<VisibleObject> found;
    collect(stage.root(), stage.area(), 1, found);
    return found;
}

} // namespace quimbrell
