// The three pages about the game: who made it, whose works it uses, and how it is played.

#include "engine/display/scroll_view.h"
#include "shell/frame/screen.h"
#include "shell/screens/scenes.h"

namespace quimbrell {
namespace {

constexpr double kPageTop = 150;
constexpr double kLeftMargin = 100;
constexpr TextStyle kHeading = serifBold(30).embossed();
constexpr TextStyle kBody = serif(25).aligned(Align::Left).wrapped(610);
constexpr Color kLinkInk{24, 52, 128};

/// Lays things out one below the other.
class InformationScreen : public Screen {
protected:
    InformationScreen(Shell& shell, const char* titleKey) : Screen(shell, {.titleKey = titleKey}) {
        game.events.clearNotifications();
    }

    // Puts the node `gap` under the running `bottom` and then moves `bottom` to the node's lower
    // edge, so the order of the calls is the order on the page. With `bottom` at 150 and a gap of
    // 20, a picture 133 high takes 170 to 303. Anchor::Top centres the node; any other anchor
    // starts it at the left margin.
    template <class T>
    T& below(T& node, double gap, Anchor anchor = Anchor::Top) {
        node.place(anchor, {anchor == Anchor::Top ? kCenterX : kLeftMargin, bottom + gap});
        bottom = node.bounds().bottom();
        return node;
    }

    double bottom = kPageTop;
};

class AboutScreen : public InformationScreen {
public:
    explicit AboutScreen(Shell& shell) : InformationScreen(shell, "about_us") {
        below(content.addImage("images/kestrovan-logo", {424, 133}), 20);
        addCredits("programmers", {"credit_code1", "credit_code2", "credit_code3"});
        addCredits("design", {"credit_design"});
        addCredits("author", {"credit_author"});
        addCredits("contacts", {});

        // Two pitches left of the centre, so that the middle one of the five icons lies on it.
        double x = kCenterX - 2 * kIconPitch;
        for (const char* icon : {"mail", "url", "vk", "fb", "tw"})
            content.addImage(concat("images/about-", icon), {71, 71},
                             {std::exchange(x, x + kIconPitch), bottom + 20}, Anchor::Top);
    }

private:
    static constexpr double kIconPitch = 110;

    // The gap above a heading grows with the screen: about 45 at an aspect of 1.33 and 61 at 1.78.
    // Without lines the heading stands alone, as for the contacts, whose icons follow it.
    void addCredits(std::string_view heading, std::initializer_list<const char*> lines) {
        below(content.addText(tr(heading), kHeading), 34 * aspect());
        for (const char* line : lines)
            below(content.addText(tr(line), serifBold(25).colored(kFadedInk).within(640)), 8);
    }
};

class CopyrightScreen : public InformationScreen {
public:
    explicit CopyrightScreen(Shell& shell)
        : InformationScreen(shell, "copyright"),
          // The shortest screens cannot hold every credit, so the page scrolls under the title.
          scroll_(content.add<ScrollView>(Rect(0, kTop, kScreenWidth, area().height - kTop))),
          // The page is laid out in the screen's own coordinates.
          page_(scroll_.content().addGroup({0, -kTop})) {
        below(page_.addText(tr("music"), kHeading), 14);
        below(page_.addText(tr("music_description"), kBody), 6, Anchor::TopLeft);
        below(page_.addText(tr("songs_name"), serifBold(25).within(610)), 4, Anchor::TopLeft);
        // Only the label goes through `below`. The composer is hung on its right edge and leaves
        // `bottom` alone, so the next line is spaced from the label.
        const Text& label = below(page_.addText(tr("author2"), serif(25)), 4, Anchor::TopLeft);
        page_.addText(tr("composer"), serifBold(25), rightOf(label), Anchor::Left);
        below(addLink("composer_site"), 4, Anchor::TopLeft);
        const Text& under = below(page_.addText(tr("under"), serif(25)), 10, Anchor::TopLeft);
        // The licence link and the picture after it continue the same line, each placed from the
        // bounds of the one before.
        const Node& license = addLink("license").place(Anchor::Left, rightOf(under));
        page_.addImage("images/cc", {172, 41}, rightOf(license) + Point(8, 0), Anchor::Left);

        addSection("images", "images_description");
        const Image& mark = below(page_.addImage("images/notcopyright", {59, 59}), 6, Anchor::TopLeft);
        addLink("license_full_text").place(Anchor::Left, rightOf(mark));

        addSection("texts", "texts_description");
        below(addLink("attribution"), 6, Anchor::TopLeft);

        addSection("programs", "programs_description");
        // Has to come last, when `bottom` is final. It is a screen coordinate, so the part above
        // the scroll view is taken off: 1000 gives 1000 - 136 + 30 = 894.
        scroll_.setExtent(bottom - kTop + kBottomMargin);
    }

private:
    // The scroll view starts here and page_ is shifted up by as much, so before any scrolling a
    // node at 150 on the page appears at 150 on the screen. This is what lets `below` serve fixed
    // and scrolled pages alike.
    static constexpr double kTop = 136;
    static constexpr double kBottomMargin = 30;

    static Point rightOf(const Node& node) { return node.bounds().point(Anchor::Right) + Point(6, 0); }

    void addSection(std::string_view heading, std::string_view description) {
        // Taller screens spread the sections further apart: 28 at an aspect of 4:3, about 55 at
        // 1.78.
        const double gap = 28 + 60 * (aspect() - 4.0 / 3);
        below(addRule(page_, {}), gap);
        below(page_.addText(tr(heading), kHeading), gap - 10);
        below(page_.addText(tr(description), kBody), 4, Anchor::TopLeft);
    }

    /// It only looks like one.
    Group& addLink(std::string_view key) {
        Group& link = page_.addGroup();
        const Rect text = link.addText(tr(key), serifBold(25).colored(kLinkInk).within(540)).bounds();
        // The underline is a rectangle 2 units high, measured from the finished text and inset by
        // 2 at both ends.
        link.addRect({text.left + 2, text.bottom() - 3, text.width - 4, 2}, {.fill = kLinkInk});
        return link;
    }

    ScrollView& scroll_;
    Group& page_;
};

class RulesScreen : public InformationScreen {
public:
    // The empty title key keeps Screen from adding a fixed title; this page puts its own into the
    // scrolled group, so that it moves with the text.
    explicit RulesScreen(Shell& shell) : InformationScreen(shell, "") {
        const Rect frame(kCenterX - kWidth / 2, kTop, kWidth, area().height - 150);
        // The page is laid out in the screen's own coordinates.
        Group& page = content.add<ScrollView>(frame).content().addGroup({-frame.left, -frame.top});
        addTitle(page, tr("rules"));
        // The rule and the flourish go into `content`, not into the page, and so stay put while
        // the text scrolls. The frame ends 130 above the screen's bottom, which centres the
        // flourish 65 above it.
        addRule(content, frame.point(Anchor::Bottom));
        content.addImage("images/flourish", {350, 28}, {kCenterX, (frame.bottom() + area().height) / 2});
        // Starts the text at 120 instead of 150, so the first heading, with its gap of 40, begins
        // at 160.
        bottom -= 30;
        // Odd keys are headings and even ones their texts: pair 0 uses rules1 and rules2, pair 5
        // uses rules11 and rules12.
        for (int pair = 0; pair < 6; ++pair) {
            below(page.addText(tr(concat("rules", 2 * pair + 1)), serifBold(25).colored(kRedInk).embossed()),
                  40);
            below(page.addText(tr(concat("rules", 2 * pair + 2)), serifBold(20).wrapped(600)), 9);
        }
    }

private:
    static constexpr double kWidth = 676;
    static constexpr double kTop = 20;
};

} // namespace

void addInformationScenes(Shell& shell) {
    shell.addScene<AboutScreen>("about_us");
    shell.addScene<CopyrightScreen>("copyright");
    shell.addScene<RulesScreen>("rules");
}

} // namespace quimbrell
