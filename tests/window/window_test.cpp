/*
 * Starts a sample program on an X server without a monitor and drives it with real clicks and
 * keys, once at each of two scalings. The fixture starts the program, takes its window and sets
 * the window's size, so the test body begins with known pixel positions. What the program did is
 * then read from two sides: colours on the screen, polled through shows, and lines that it prints,
 * which must come in the expected order. At the end the kernel's count of context switches shows
 * whether the program has gone to sleep.
 */
#include "rules/files.h"
#include "tests/support/event_loop.h"
#include "tests/window/virtual_desktop.h"

#include <gmock/gmock.h>

namespace quimbrell {
namespace {

using namespace std::chrono_literals;

// X reports a notch of the wheel as a press of a button, so a click with this number scrolls.
constexpr int kWheelDown = 5;
constexpr int kBackButton = 8;

/// The parameter is the desktop's scaling.
struct RealWindow : testing::TestWithParam<const char*> {
    RealWindow() {
        desktop.environment().insert("QT_SCALE_FACTOR", GetParam());
        desktop.start(sample, "sample_window");
        opened = desktop.takeWindow("Sample");
        // The stage is then 600 pixels wide, between bars of 210.
        desktop.resizeWindow({1020, 800});
    }

    // Turns stage units, 768 across, into screen pixels: (190, 190) becomes (148, 148) after
    // rounding, and (358, 148) past the left bar.
    static QPoint pixelOf(int x, int y) { return QPoint(x, y) * (600 / 768.0) + QPoint(210, 0); }

    bool shows(QPoint at, QColor color) const {
        return eventually([&] { return desktop.screen().pixelColor(at) == color; });
    }

    /// How often the program's main thread has been woken.
    int wakings() const {
        const auto status = readFile("/proc/" + std::to_string(sample.processId()) + "/status").value();
        // The leading line break keeps the search from stopping inside
        // "nonvoluntary_ctxt_switches:".
        const std::string label = "\nvoluntary_ctxt_switches:";
        return std::stoi(status.substr(status.find(label) + label.size()));
    }

    // Declared before the program, so that the display outlives it: members are destroyed in
    // reverse order.
    VirtualDesktop desktop;
    RunningProgram sample;
    QSize opened;
};

TEST_P(RealWindow, AnswersRealClicksAndKeysAndThenSleeps) {
    EXPECT_LT(opened.height(), VirtualDesktop::kSize.height());
    EXPECT_NEAR(opened.width(), opened.height() * 3 / 4, 2);

    // The picture starts at a whole pixel, and no blur softens its edges.
    ASSERT_TRUE(shows({209, 50}, Qt::black));
    ASSERT_TRUE(shows({809, 50}, Qt::white));
    EXPECT_EQ(desktop.screen().pixelColor(210, 50), Qt::red);
    EXPECT_EQ(desktop.screen().pixelColor(810, 50), Qt::black);

    desktop.click(pixelOf(190, 190));
    ASSERT_EQ(sample.nextLine(), "tapped");
    ASSERT_EQ(sample.nextLine(), "moved");
    EXPECT_TRUE(shows({809, 50}, Qt::red));
    QImage trail = desktop.screen().copy(QRect(pixelOf(0, 0), pixelOf(560, 220)));
    QImage clean = trail;
    clean.fill(Qt::white);
    EXPECT_TRUE(trail.convertToFormat(QImage::Format_RGB888) == clean.convertToFormat(QImage::Format_RGB888));

    desktop.click(pixelOf(300, 350));
    desktop.xdotool("type \"Penny Bluck\"");
    // Two steps left put the cursor after the "u" of "Bluck"; BackSpace removes it and "a" makes
    // "Black".
    desktop.xdotool("key Left Left BackSpace a Escape"); // The first Escape only leaves the field.
    desktop.click(pixelOf(700, 350));
    desktop.xdotool("key Return Escape");
    EXPECT_EQ(sample.nextLine(), "typed Penny Black");
    EXPECT_EQ(sample.nextLine(), "back");
    desktop.click(pixelOf(300, 900), kBackButton);
    EXPECT_EQ(sample.nextLine(), "back");

    EXPECT_TRUE(shows(pixelOf(300, 690), Qt::green));
    desktop.click(pixelOf(300, 600), kWheelDown);
    EXPECT_TRUE(shows(pixelOf(300, 690), Qt::blue));

    // Passes as soon as one whole second goes by without a voluntary switch, so late work may
    // still finish first.
    EXPECT_TRUE(eventually([&] {
        const int before = wakings();
        std::this_thread::sleep_for(1s);
        return wakings() == before;
    }));
    EXPECT_EQ(sample.state(), QProcess::Running);
}

INSTANTIATE_TEST_SUITE_P(Scaling, RealWindow, testing::Values("1", "1.25"));

} // namespace
} // namespace quimbrell
