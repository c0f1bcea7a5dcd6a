/*
 * Sets up the world a script plays in, and checks each screen as it is pictured. A picture records
 * the scene and any text cut off by more than a small slack, then goes to the camera if there is
 * one. Faults gather over the pictures and are joined at the end by those of the players and the
 * server.
 */
#include "tools/gallery/studio.h"

#include "engine/display/scroll_view.h"

namespace quimbrell::gallery {
namespace {

/// A text may be cut by the edge that its list scrolls across, and by no other.
bool leavesItsRoom(const VisibleObject& text) {
    bool scrollsAcross = false;
    bool scrollsDown = false;
    // Looks through all ancestors, so a text inside nested lists is excused in both directions.
    for (const Node* node = text.node; node; node = node->parent())
        if (const auto* view = dynamic_cast<const ScrollView*>(node))
            (view->axis() == ScrollView::Axis::Horizontal ? scrollsAcross : scrollsDown) = true;
    constexpr double kSlack = 3;
    return (!scrollsAcross && text.inView.width < text.bounds.width - kSlack) ||
           (!scrollsDown && text.inView.height < text.bounds.height - kSlack);
}

} // namespace

std::vector<Variant> allVariants() {
    std::vector<Variant> variants;
    for (const char* language : {"ru", "en"})
        for (const PixelSize screen : {PixelSize{768, 1024}, {640, 960}, {1080, 1920}})
            variants.push_back({language, screen});
    return variants;
}

// The hero joins last: joining needs the variant and the world, which the class declares earlier.
Studio::Studio(const Variant& variant, WorldOptions options, Camera camera)
    : variant_(variant), camera_(std::move(camera)), world(std::move(options)),
      hero(join(localised("Мария", "Margaret"))) {}

Player& Studio::join(const std::string& name) {
    return world.join({.name = name, .language = variant_.language, .screen = variant_.screen});
}

void Studio::shot(const std::string& name, Player& player) {
    scenesShown_.insert(player.scene());
    for (const VisibleObject& object : visibleObjects(player.stage()))
        if (object.text && leavesItsRoom(object))
            faults_.insert(concat("text is cut off in ", name, ": ", *object.text));
    // Without a camera, the checks above still run.
    if (camera_)
        camera_(name, player.stage());
}

std::set<std::string> Studio::faults() {
    for (const auto& player : world.players())
        faults_.merge(player->faults());
    for (const std::string& action : world.undeclaredActions())
        faults_.insert("the server does not answer " + action);
    return faults_;
}

} // namespace quimbrell::gallery
