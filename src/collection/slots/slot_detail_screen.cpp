// A copy that sits in a slot album, with the one thing to do with it: take it back.
#include "collection/detail/stamp_card.h"
#include "collection/screens.h"
#include "collection/slots/slot_scenes.h"
#include "collection/slots/slots.h"
#include "engine/display/scroll_view.h"
#include "shell/frame/screen.h"

namespace quimbrell::collection {
namespace {

constexpr ButtonLook kReturnButton{"images/victorina-button-def", {242.1, 65.7}};

// The screen of the alternative-picture album mounts the whole stamp in four corners.
constexpr double kMountTop = 160;
// The copy's height is the screen area's height divided by this, so 1080 gives 400.
constexpr double kMountShare = 2.7;
constexpr double kFactsBelowMount = 80;
constexpr double kDescriptionBelowFacts = 50;

// Shows the copy named in the scene's parameters, either on the common card or, for the
// alternative pictures, in a mount of its own, and puts the return button below.
class SlotDetailScreen : public Screen {
public:
    SlotDetailScreen(Shell& shell, SlotAlbum album)
        : Screen(shell, {.stack = album == SlotAlbum::Individual ? StackRule::Never : StackRule::Always}) {
        const std::string uid = params.text("stampID", kDefaultCopy);
        // Fixed before the content, because the card ends 45 above the button's middle.
        const Point buttonAt{kCenterX, area().height - (album == SlotAlbum::Alti ? 70 : 50)};
        if (album == SlotAlbum::Alti)
            addMountedCopy(uid);
        else
            content.add<StampCard>(shell, CardContents{.uid = uid, .bottom = buttonAt.y - 45});

        // Missing parameters fall back to the first slot, which stays as it is unless it names
        // this very copy.
        const Slot slot{album, params.integer("slot", 1), params.integer("pID", 1)};
        // The copy goes back before the album opens, so that the album draws the slot already
        // emptied.
        const Task takeBack = [this, slot, uid] {
            returnFromCollection(game, slot, uid);
            open(scenesOf(slot.album).album);
        };
        controls.add<Button>(shell, kReturnButton, tr("return2collection"), buttonAt, takeBack).silent();
    }

private:
    void addMountedCopy(const std::string& uid) {
        StampView& copy = addCopy(game, content, uid, {}, {0, area().height / kMountShare});
        // The size was set by height, so a wide picture may come near the edges or pass them; it
        // is then fitted again by width.
        if (copy.bounds().width > 0.9 * kScreenWidth)
            copy.fit({0.75 * kScreenWidth, 0});
        copy.place(Anchor::Top, {kCenterX, kMountTop});
        addTitle(background, cardTitle(game, copy.stamp));

        // In the copy's own coordinates, since the corners and the padlock are added to the copy
        // itself.
        const Rect mount = copy.localBounds().grown(3);
        double turn = 0;
        // The order runs clockwise and matters: exchange hands out the old angle, so the corners
        // are turned by 0, 90, 180 and 270.
        for (const Anchor corner :
             {Anchor::TopLeft, Anchor::TopRight, Anchor::BottomRight, Anchor::BottomLeft})
            addCorner(copy, corner, mount.point(corner), std::exchange(turn, turn + 90));
        addPadlock(copy, false, mount.grown(-2).point(Anchor::BottomRight));

        // Has to follow the fitting and placing, which decide where the copy ends.
        const double factsY = copy.bounds().bottom() + kFactsBelowMount;
        addFacts(game, content, copy, std::nullopt, factsY);

        // The description starts 130 below the copy (80 and then 50) and scrolls in what is left
        // above the footer.
        const Rect window =
            Rect::between({0, factsY + kDescriptionBelowFacts}, {kScreenWidth, footerTop() - 5});
        addDescription(game, content.add<ScrollView>(window).content(), copy.stamp);
        addRule(content, {kCenterX, footerTop()});
    }
};

} // namespace

void addSlotDetailScenes(Shell& shell) {
    for (const SlotAlbum album : {SlotAlbum::Individual, SlotAlbum::Alti, SlotAlbum::Postmarks})
        shell.addScene<SlotDetailScreen>(scenesOf(album).detail, album);
}

} // namespace quimbrell::collection
