/*
 * Draws the current tour step above the screen and moves the tour along. The position is a counter
 * in the shared game state that starts at 1, while the vector of steps starts at 0.
 * show_tutorial_step clears the old drawing, checks the page, then lays the shade and puts the
 * owl, its words and its buttons on top. A highlight step advances by a touch on the lit control,
 * a next step by its button, and either way the screen that follows asks for its own step to be
 * drawn.
 */
#include "shell/tour.h"

#include "core/storage/stored_state.h"
#include "shell/windows/window.h"

namespace quimbrell {
namespace {

constexpr ShapeStyle kShade{.fill = kBlack.withAlpha(0.5)};
constexpr Size kGuide{250, 412.5};
constexpr Size kCloud{471.25, 166.25};
constexpr TextStyle kWords = serifBold(24).colored(kBlack).wrapped(430).within(430, 106);
constexpr Size kNextButton{170, 60};
constexpr ShapeStyle kNextFace{.fill = {255, 248, 226}, .radius = 10, .stroke = kInk, .strokeWidth = 3};
constexpr Size kCross{43.5, 43.5};

} // namespace

Tour::Tour(Shell& shell) : shell_(shell), tutorial_steps_desc_(tutorial_data(shell.stage.area())) {}

void Tour::show_tutorial_step(std::optional<Rect> rect, const std::string& page) {
    const SharedState& state = shell_.game.state;
    // Comes before the checks, so a step that belongs to another page disappears even when nothing
    // replaces it.
    hide();
    // With 26 steps, counter 26 reads index 25, and 27 means there is nothing left to show.
    if (!state.tutorial_active || state.tutorial_active_step > std::ssize(tutorial_steps_desc_))
        return;
    TourStep& step = tutorial_steps_desc_[state.tutorial_active_step - 1];
    if (step.page != (page.empty() ? shell_.game.navigation.top() : page))
        return;
    // Writes into the stored step, so a rectangle passed once also serves later calls that pass
    // none.
    step.rect = rect.value_or(step.rect);
    addShade(step);
    addGuide(step);
}

void Tour::addShade(const TourStep& step) {
    Group& layer = shell_.tutorialLayer;
    const Rect screen = shell_.stage.area();
    if (step.kind == TourStep::Kind::Next) {
        layer.addRect(screen, kShade).swallowTouches();
        return;
    }
    const Rect lit = step.rect;
    // Four strips leave the lit rectangle open without overlapping, as a double layer of
    // half-transparent shade would look darker. For a rectangle from (72.5, 185) to (207.5, 365),
    // the outer strips run the full height and the two between them are 135 wide.
    for (const Rect& side : {Rect(0, 0, lit.left, screen.height),
                             Rect(lit.right(), 0, screen.width - lit.right(), screen.height),
                             Rect(lit.left, 0, lit.width, lit.top),
                             Rect(lit.left, lit.bottom(), lit.width, screen.height - lit.bottom())})
        layer.addRect(side, kShade).swallowTouches();

    highlight_ = lit;
    Shape& highlight = layer.addZone(lit);
    highlight.onTouch([this, &highlight](const Touch& touch) {
        // A touch that began elsewhere and slid onto the control does not count.
        if (touch.ended() && shell_.stage.touches().beganOn(highlight)) {
            ++shell_.game.state.tutorial_active_step;
            hide();
        }
        // Lets the touch go on to the control beneath, so one tap both advances the tour and works
        // the control.
        return false;
    });
}

void Tour::addGuide(const TourStep& step) {
    Group& layer = shell_.tutorialLayer;
    const Texts& texts = shell_.game.translation_main;
    const Rect screen = shell_.stage.area();
    // The owl takes the side with more free room, and likewise top or bottom. An empty rectangle
    // at (1, 1) leaves more room to the right and below, which gives the bottom right corner.
    const bool right = screen.width - step.rect.right() > step.rect.left;
    const bool top = step.rect.top > screen.height - step.rect.bottom();
    const bool small = step.page == "choose_game";
    const double facing = right ? 1 : -1;

    const Size guide = kGuide * (small ? 0.5 : 1);
    const Point guideAt{right ? screen.width - guide.width / 2 : guide.width / 2,
                        top ? guide.height / 2 : screen.height - guide.height / 2};
    layer.addImage("images/magic-goodie", guide, guideAt).setScale(facing, 1);

    Point cloud{right ? screen.width - (top ? 380 : 390) : guide.width + 140,
                top ? 90 : screen.height - (right ? 380 : 360)};
    if (small)
        cloud = cloud + Point(30, 130);
    layer.addImage("images/magic-goodie-cloud", kCloud, cloud).setScale(facing, 1);
    layer.addText(texts[step.textKey], kWords, cloud - Point(0, 25));

    if (step.kind == TourStep::Kind::Next) {
        // Facing flips the offset, so the button sits on the side of the cloud away from the owl.
        const Point at = cloud + Point(-142 * facing, 80);
        layer.addRect(Rect::around(at, kNextButton), kNextFace).onTap([this] {
            click();
            next();
        });
        layer.addText(texts["next"], serifBold(25).within(kNextButton.width), at);
    }
    layer.addImage("images/del", kCross, cloud + Point(kCloud.width / 2 - 4, 4 - kCloud.height / 2))
        .onTap([this] {
            click();
            askCancel();
        });
}

void Tour::click() {
    shell_.game.sounds.play(Sound::click);
}

void Tour::next() {
    int& step = shell_.game.state.tutorial_active_step;
    // The counter is one ahead of the index, so it already points at the following step: from step
    // 1 this opens the page at index 1. It is raised before open runs, so the new screen sees the
    // new step. On the last step nothing opens and the tour ends.
    if (step < std::ssize(tutorial_steps_desc_))
        shell_.scenes.open(tutorial_steps_desc_[step++].page);
    if (step == std::ssize(tutorial_steps_desc_))
        end();
}

void Tour::askCancel() {
    // Has a layer of its own, so hide leaves the question standing while end clears it too.
    Window& window = shell_.tutorialConfirmLayer.add<Window>(shell_, kShortWindow, kNoticeShade);
    window.addLine(window.tr("cancel_tutorial"), -100);
    window.addLine(window.tr("cancel_tutorial2"), -40);
    window.addButton(window.tr("decline"), {-115, 60}, [this] { end(); });
    window.addButton(window.tr("continue"), {115, 60});
}

void Tour::passOver(const std::string& page) {
    int& step = shell_.game.state.tutorial_active_step;
    const int last = static_cast<int>(std::ssize(tutorial_steps_desc_));
    if (!shell_.game.state.tutorial_active || step >= last)
        return;
    // Moves at least one step, even if the current one is already on the page. From step 10,
    // passing over to the menu skips the sell step at 11 and stops at 12.
    do
        ++step;
    while (step < last && tutorial_steps_desc_[step - 1].page != page);
}

void Tour::hide() {
    shell_.tutorialLayer.clear();
    highlight_.reset();
}

void Tour::end() {
    setTourActive(shell_.game, false);
    hide();
    shell_.tutorialConfirmLayer.clear();
}

} // namespace quimbrell
