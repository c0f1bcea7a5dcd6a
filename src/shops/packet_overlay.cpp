/*
 * Shows a closed packet above the screen and lets the player tear it open by dragging along its
 * strip. The drag moves the stripe's mask until it passes the tear line; only then are the
 * contents fetched with `openPacket`, and `torn_` sees to it that this happens once. From there
 * timers lead on: the copies are made hidden, shown on a pile behind the packet, uncovered as it
 * slides off, and spread out by `sortMarks`, which also adds the button that closes the overlay.
 * The steps rely on that order, since each uses the nodes made before it.
 */
#include "shops/packet_overlay.h"

#include "shell/stamps/stamp_view.h"
#include "shell/windows/window.h"
#include "shops/draws.h"

#include <array>

namespace quimbrell::shops {
namespace {

// Offsets from the centre of the screen.
constexpr Size kBody{506, 434};
constexpr Size kCover{389, 418};
constexpr Size kLowerEdge{506, 35};
constexpr double kLowerEdgeY = 230;
constexpr Size kShadow{500, 46};
constexpr double kShadowY = 266;
constexpr Size kFlap{506, 68};
constexpr double kFlapY = -253;
constexpr Size kCrown{506, 53};
constexpr double kCrownY = -310;
constexpr double kTitleY = -250;
constexpr Size kStripe{506, 39};
constexpr double kStripeY = -217;
constexpr double kMaskHalfWidth = 268;
constexpr Size kStrip{610, 70};
constexpr double kStripY = -209;
constexpr Size kHint{56, 100};
constexpr double kHintY = -175;

// Across the screen.
constexpr double kStartLimit = 210;
constexpr double kTearLine = 600;
constexpr double kHintStart = 200;
constexpr double kHintEnd = 600;

constexpr Millis kHintDelay = 1000ms;
constexpr Millis kHintSlide = 2000ms;
constexpr Millis kFade = 1000ms;
constexpr Millis kHintDismiss = 500ms;
constexpr Millis kSlideDelay = 1000ms;
constexpr Millis kSlide = 1000ms;
constexpr Millis kSettle = 1500ms;
// Starts the fade just after the slide's own time is over, at 1001 ms.
constexpr Millis kFadeDelay = 1ms;
/// Leaves the copies' pictures time to decode before they join the pile, and them time to join it before
/// the packet slides away.
constexpr Millis kDealDelay = 300ms;
/// The copies' nodes are made a few a frame: each asks for its large picture, and thirty at once would
/// stall the frame in which the strip comes off.
constexpr std::size_t kMadePerFrame = 5;

constexpr double kPileScale = 0.42;
constexpr double kPileOffsetX = 10;
constexpr int kPileTurn = 40;
constexpr double kDiscardedAlpha = 0.4;

constexpr Size kContinue{200, 60};
constexpr double kContinueRadius = 5;

constexpr TextStyle kTitleStyle = serifBold(45).embossed();

struct Tint {
    int section;
    Color color;
};

// Searched by section id and not by index, so gaps are allowed: an id without an entry, such as
// 11, keeps the white of `PacketLook`.
constexpr std::array kTints = {
    Tint{1, {194, 148, 100}},  Tint{2, {197, 101, 107}},  Tint{3, {171, 247, 137}},
    Tint{4, {230, 205, 153}},  Tint{5, {255, 241, 226}},  Tint{6, {220, 177, 255}},
    Tint{7, {255, 130, 136}},  Tint{8, {154, 205, 255}},  Tint{9, {159, 159, 159}},
    Tint{10, {255, 241, 226}}, Tint{12, {255, 197, 130}}, Tint{13, {255, 154, 158}},
    Tint{14, {204, 204, 204}},
};

// Slow at both ends: the first half is `inExpo` at half size, the second its mirror image, and the
// two meet at 0.5.
double inOutExpo(double t) {
    return t < 0.5 ? easing::inExpo(2 * t) / 2 : 1 - easing::inExpo(2 - 2 * t) / 2;
}

/// What one kind of packet looks like.
struct PacketLook {
    std::string title;
    std::string cover;
    std::string stripe;
    Color tint = kWhite; ///< a section without its own colour keeps the paper's
};

PacketLook lookOf(const Game& game, PacketChoice packet) {
    // A megapack has no section of its own, so it is settled before the lookup. A section that the
    // catalogue lacks gets the mixed cover and no title.
    if (packet.isMegapack())
        return {"", "images/cover-megapack", "images/pack-notcutline"};
    const Section* const section = game.catalogue.section(packet.section);
    if (!section)
        return {"", "images/cover-raznoe", "images/pack-notcutline"};
    PacketLook look{game.translation_main.nameOf(*section), concat("images/cover", section->id),
                    concat("images/pack-notcutline", section->id)};
    for (const Tint& tint : kTints)
        if (tint.section == section->id)
            look.tint = tint.color;
    return look;
}

/// Where each copy comes to rest, and how large.
struct Place {
    Point at;
    double scale;
};

class PacketOverlay : public Panel {
public:
    PacketOverlay(Shell& shell, PacketChoice packet)
        : Panel(shell), packet_(packet), stampsGroup_(addGroup()), topGroup_(addGroup()) {
        // The blocker is the first child of the lowest group, so it lies beneath the copies as
        // well as the packet.
        addBlocker(stampsGroup_, kModalShade);
        const PacketLook look = lookOf(game, packet);
        const Point centre = area().center();
        const auto below = [&](double offset) { return Point(centre.x, centre.y + offset); };

        // The order of these four parts matters: `slideAway` pairs them by index with their end
        // positions and treats index 3, the shadow, differently.
        packetParts_[0] = &addImage("images/pack-bottom", kBody, centre).setTint(look.tint);
        packetParts_[1] = &addImage(look.cover, kCover, centre).setMultiply();
        packetParts_[2] = &addImage("images/pack-bottom2", kLowerEdge, below(kLowerEdgeY));
        packetParts_[3] = &addImage("images/pack-shadow", kShadow, below(kShadowY));
        topGroup_.addImage("images/pack-top2", kFlap, below(kFlapY)).setTint(look.tint);
        topGroup_.addImage("images/pack-top", kCrown, below(kCrownY));
        topGroup_.addText(look.title, kTitleStyle.cutTo(kBody.width), below(kTitleY));

        stripe_ = &addImage(look.stripe, kStripe, below(kStripeY));
        stripe_->setMask(Mask{"images/mask"});
        // The centre is half the strip's width, so the zone reaches across from 0 to 610, well
        // beyond the stripe's picture.
        strip_ = &addZone(Rect::around({kStrip.width / 2, centre.y + kStripY}, kStrip));
        strip_->onTouch([this](const Touch& touch) { return startDrag2(touch); });
        hint_ = &addImage("images/swipe-help", kHint, {kHintStart, centre.y + kHintY});
        hint_->after(kHintDelay, [this] {
            hint_->transition(kHintSlide, {.x = kHintEnd, .easing = inOutExpo}, [this] {
                // A drag may have dismissed the hint while it was sliding; then its fade has
                // already been started. Setting the flag afterwards keeps a later drag from fading
                // it again.
                if (!hintDismissed_)
                    hint_->transition(kFade, {.alpha = 0});
                hintDismissed_ = true;
            });
        });
    }

    const PacketChoice packet_;

private:
    // Handles a press, then moves, then the release, which is the last branch. It reports every
    // touch as taken, even one that cuts nothing.
    bool startDrag2(const Touch& touch) {
        const double x = touch.position.x;
        if (touch.began()) {
            if (torn_)
                return true;
            // The first press starts the sound; later ones resume the channel that the last
            // release paused, so the sound follows the hand.
            if (!soundStarted_)
                channel_ = game.sounds.play(Sound::open_packet);
            else
                game.sounds.resume(channel_);
            strip_->captureTouch();
            // A cut has to begin left of the limit, which is 210 at first and afterwards the place
            // of the last release. After letting go at 400, the next drag must start left of 400
            // and cuts further only once it is past 400.
            mayCut_ = x < startLimit_;
            furthest_ = x;
        } else if (touch.moved()) {
            dismissHint();
            // `furthest_` lets the cut only grow within a drag: moving back to the left does not
            // close the strip again.
            if (mayCut_ && !torn_ && x > startLimit_ && x > furthest_) {
                furthest_ = x;
                // The mask moves one to one with the finger; with the finger at `kCenterX` it is
                // shifted by 268.
                stripe_->setMask(Mask{"images/mask", {x - kCenterX + kMaskHalfWidth, 0}});
                if (x > kTearLine)
                    topIsGoingAway();
            }
        } else if (torn_) {
            endSound();
        } else {
            game.sounds.pause(channel_);
            soundStarted_ = true;
            startLimit_ = x;
        }
        return true;
    }

    /// A paused channel stays taken, so the sound of a packet that is open ends for good: a long session
    /// of packets would otherwise leave no channel for any other sound.
    void endSound() {
        // Emptying the member along with the stop makes a second call harmless to a channel that
        // may by then play something else.
        if (const Sounds::Channel channel = std::exchange(channel_, std::nullopt))
            game.sounds.stop(channel);
    }

    void dismissHint() {
        if (std::exchange(hintDismissed_, true))
            return;
        // The slide is stopped first, so the hint fades where it is.
        hint_->cancelTransitions();
        hint_->transition(kHintDismiss, {.alpha = 0});
    }

    void topIsGoingAway() {
        // Set before anything else, so that further moves of the same drag cannot open the packet
        // again.
        torn_ = true;
        for (const OpenedCopy& copy : openPacket(game, packet_))
            opened_.push_back({copy, game.random.between(-kPileTurn, kPileTurn)});
        makeCopies(kMadePerFrame);
        // Five nodes are made at once and five in each later frame, so a megapack needs five more
        // frames: 5 + 5 * 5 = 30.
        game.scheduler.eachFrame(making_, [this] { makeCopies(copies_.size() + kMadePerFrame); });
        // The packet hides the pile until it slides away, so the copies may join it one a frame once their
        // pictures are decoded: drawing thirty new copies at once would stall the frame in which the strip
        // comes off.
        after(kDealDelay, [this] { game.scheduler.eachFrame(dealing_, [this] { deal(dealt_ + 1); }); });
        topGroup_.transition(kFade, {.alpha = 0});
        // Counted from the tear, like the deal that starts at 300 ms, which leaves 700 ms for
        // showing copies one a frame.
        after(kSlideDelay, [this] { slideAway(); });
    }

    /// Makes the nodes of the first `count` copies, hidden on the pile.
    void makeCopies(std::size_t count) {
        const Point pile(area().center().x + kPileOffsetX, area().center().y);
        // `count` is a total and not an increment, so a call for copies that already exist does
        // nothing, and one beyond the contents stops at their number.
        while (copies_.size() < std::min(count, opened_.size())) {
            const auto& [copy, turn] = opened_[copies_.size()];
            StampView& view = addCopy(game, stampsGroup_, copy.copy.text(), pile);
            view.setScale(kPileScale);
            view.setRotation(turn);
            if (!copy.kept)
                view.setAlpha(kDiscardedAlpha);
            view.setVisible(false);
            view.setAwaited();
            copies_.push_back(&view);
        }
        if (copies_.size() == opened_.size())
            making_.end();
    }

    /// Lets the first `count` copies show.
    void deal(std::size_t count) {
        // Makes nodes that are still lacking, so dealing does not depend on how far the other
        // per-frame call has come.
        makeCopies(count);
        for (; dealt_ < std::min(count, copies_.size()); ++dealt_)
            copies_[dealt_]->setVisible(true);
        if (dealt_ == opened_.size())
            dealing_.end();
    }

    void slideAway() {
        // At a low frame rate some copies may still be hidden. They are all shown now, before the
        // packet uncovers the pile.
        deal(opened_.size());
        const double bottom = area().bottom();
        const std::array<double, 4> lowerEdges = {bottom + 200, bottom + 200, bottom + 219, bottom + 255};
        for (std::size_t part = 0; part < packetParts_.size(); ++part) {
            Node& node = *packetParts_[part];
            // Pictures are placed by their centre, so half the height is taken off to bring the
            // lower edge to its target. The body, 434 high, ends with its centre at bottom + 200 -
            // 217 = bottom - 17, so part of it is still on the screen and has to fade. The
            // shadow's value is already that of its centre.
            const double lift = part == 3 ? 0 : node.bounds().height / 2;
            node.transition(kSlide, {.y = lowerEdges[part] - lift, .easing = easing::inQuad});
        }
        after(kSlide + kFadeDelay, [this] {
            for (Node* part : packetParts_)
                part->transition(kFade, {.alpha = 0});
            stripe_->transition(kFade, {.alpha = 0});
            // The copies spread out only when the packet has faded: 1000 + 1001 + 1000 = 3001 ms
            // after the tear.
            after(kFade, [this] { sortMarks(); });
        });
    }

    std::vector<Place> layout() const {
        const double w = kScreenWidth;
        const double h = area().height;
        const double top = area().top;
        const double r = h / w;
        std::vector<Place> places;
        if (packet_.isMegapack()) {
            // Filled row by row, five across and six down: index 7 lands in row 2, column 3. The
            // divisors 6 and 7 leave an equal gap at the edges.
            for (int row = 1; row <= 6; ++row)
                for (int column = 1; column <= 5; ++column)
                    places.push_back({{w / 6 * column, top + h / 7 * row}, 0.4});
            return places;
        }
        const std::array rows = {top + h / 4 - 30 * r / 1.3, top + h / 2 + 20 * r / 1.3,
                                 top + 3 * h / 4 + 60 * r / 1.3};
        // Even positions go left and odd ones right, two to a row: 0 and 1, 2 and 3, then 4 alone.
        // The free sixth spot is where `addContinue` puts its button. Scale 0 means that the
        // copy's shape decides.
        for (std::size_t position = 0; position < kFivePacket; ++position)
            places.push_back({{position % 2 == 0 ? w / 4 + 10 : 3 * w / 4 - 10, rows[position / 2]}, 0});
        return places;
    }

    void sortMarks() {
        const std::vector<Place> places = layout();
        // Stops at the shorter list, so a packet with more copies than places leaves the surplus
        // on the pile.
        for (std::size_t position = 0; position < copies_.size() && position < places.size(); ++position) {
            StampView& view = *copies_[position];
            const Rect drawn = view.localBounds();
            double scale = places[position].scale;
            // Upright stamps get 0.45; wide and square ones get 0.52.
            if (scale == 0)
                scale = drawn.height > drawn.width ? 0.45 : 0.52;
            view.transition(kSettle, {.x = places[position].at.x,
                                      .y = places[position].at.y,
                                      .scale = scale,
                                      .rotation = 0,
                                      .easing = easing::outExpo});
        }
        addContinue();
    }

    void addContinue() {
        const double h = area().height;
        // Same formula as the right column and third row in `layout`; the two have to change
        // together.
        const Point at(3 * kScreenWidth / 4 - 10, area().top + 3 * h / 4 + 60 * (h / kScreenWidth) / 1.3);
        Group& button = addGroup(at);
        button.addRect(
            Rect::around({}, kContinue),
            {.fill = {0, 0, 0, 100}, .radius = kContinueRadius, .stroke = kWhite, .strokeWidth = 3});
        button.addText(tr("continue"), serifBold(28).colored(kWhite).within(kContinue.width - 10));
        button.onTap([this] {
            soundStarted_ = false;
            game.sounds.play(Sound::click);
            closePacket();
        });
    }

    void closePacket() {
        // The reference is taken before `remove`, because the overlay's own members must not be
        // read after it. The tour goes on only once the packet is gone.
        Shell& shell = this->shell;
        remove();
        shell.tour.show_tutorial_step();
    }

    static constexpr std::size_t kFivePacket = kFivePacketSize;

    Group& stampsGroup_;
    Group& topGroup_;
    std::array<Node*, 4> packetParts_{};
    Image* stripe_ = nullptr;
    Shape* strip_ = nullptr;
    Image* hint_ = nullptr;
    /// A copy that the packet held, with the turn it lies at on the pile.
    struct Opened {
        OpenedCopy copy;
        int turn;
    };

    std::vector<Opened> opened_;
    // Pointers to nodes that `stampsGroup_` holds, in the order of `opened_`, so one index serves
    // both lists.
    std::vector<StampView*> copies_;
    Lifetime making_;
    // Number of copies already shown. It never exceeds the number made, which in turn never
    // exceeds the packet's contents.
    std::size_t dealt_ = 0;
    Lifetime dealing_;

    bool hintDismissed_ = false;
    bool soundStarted_ = false;
    Sounds::Channel channel_;
    double startLimit_ = kStartLimit;
    double furthest_ = 0;
    bool mayCut_ = false;
    bool torn_ = false;
};

} // namespace

bool packetIsOpen(const Shell& shell) {
    // Looks for the node itself instead of keeping a flag, so there is nothing to reset when the
    // overlay is removed.
    return std::ranges::any_of(shell.overlays.children(), [](const auto& node) {
        return dynamic_cast<const PacketOverlay*>(node.get()) != nullptr;
    });
}

bool showPacket(Shell& shell, PacketChoice packet) {
    // False tells the caller that another packet is still open and that this one was not shown.
    if (packetIsOpen(shell))
        return false;
    shell.overlays.add<PacketOverlay>(shell, packet);
    return true;
}

} // namespace quimbrell::shops
