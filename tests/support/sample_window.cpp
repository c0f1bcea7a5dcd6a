// A real window over a small stage, for the tests that send real input. It prints what reaches the stage.

#include "engine/desktop/desktop_window.h"
#include "engine/display/scroll_view.h"
#include "engine/display/text_field.h"
#include "rules/files.h"

#include <QApplication>

#include <iostream>

namespace quimbrell {
namespace {

// One line goes out for each event, and std::endl flushes it at once, so a program reading this
// output through a pipe sees it while the window is still open.
void report(const std::string& event) {
    std::cout << event << std::endl;
}

void furnish(Stage& stage) {
    Group& root = stage.root();
    root.addRect(stage.area(), {.fill = kWhite});

    Shape& button = root.addRect({0, 0, 200, 200}, {.fill = {255, 0, 0}});
    // A tap prints "tapped" straight away and "moved" when the transition of 100 ms has run out,
    // so a reader can tell the input from the animation it started.
    button.onTap([&button] {
        report("tapped");
        button.transition(100ms, {.x = 668}, [] { report("moved"); });
    });

    auto& field = root.add<TextField>(Rect{0, 300, 768, 100}, TextStyle{});
    field.onSubmitted([&field] { report("typed " + field.text()); });

    // The content is 200 + 800 = 1000 high in a view of 200. The green part is exactly as high as
    // the view, so a scroll down brings blue into it.
    auto& list = root.add<ScrollView>(Rect{0, 500, 768, 200});
    list.content().addRect({0, 0, 768, 200}, {.fill = {0, 255, 0}});
    list.content().addRect({0, 200, 768, 800}, {.fill = {0, 0, 255}});

    stage.onBack([] {
        report("back");
        return false;
    });
}

} // namespace
} // namespace quimbrell

int main(int argc, char** argv) {
    using namespace quimbrell;
    const QApplication application(argc, argv);
    const SystemClock clock;
    Scheduler scheduler(clock);
    const WindowSizes sizes = sizesForMonitor(std::nullopt);
    Stage stage(scheduler, resourceFolder(), sizes.screen, {});
    furnish(stage);
    const DesktopWindow window(stage, "Sample", sizes.window);
    return QApplication::exec();
}
