/*
 * Sends touches, wheel turns, keys and input method events to a stage and checks what its nodes
 * make of them. A stroke runs through the points given and ends at the last, while waiting moves
 * time on for timers and coasting. Touches are offered to the topmost node first, and a node may
 * consume them, let them pass, or lose them to a scroll view. The text field tests go through the
 * stage for focus, but hand keys straight to the field.
 */
#include "engine/display/scroll_view.h"
#include "engine/display/text_field.h"
#include "tests/engine/stage_fixture.h"

#include <QKeyEvent>

namespace quimbrell {
namespace {

using testing::ElementsAre;

using InputTest = StageTest;

TEST_F(InputTest, ATouchGoesDownThroughTheNodesUntilOneConsumesIt) {
    std::vector<std::string> heard;
    const auto listen = [&](const char* name, bool consumes) -> Node& {
        // The name and the answer are copied because they end with the call to listen, while the
        // list outlives the listeners' use and is held by reference.
        return root.addZone({0, 0, 100, 100}).onTouch([&heard, name, consumes](const Touch& touch) {
            // Counting only the end makes each node speak once per stroke.
            if (touch.ended())
                heard.emplace_back(name);
            return consumes;
        });
    };
    listen("covered", true);
    listen("consumer", true);
    listen("hidden", true).setVisible(false);
    listen("turned away", true).setPosition({500, 500}).setRotation(45);
    // Added last and so on top: it hears the touch first and lets it through. The rotated node is
    // missed, the invisible one is passed over, and "consumer" stops the touch before "covered".
    listen("watcher", false);
    stroke({{50, 50}});
    EXPECT_THAT(heard, ElementsAre("watcher", "consumer"));
}

TEST_F(InputTest, ATapMustBeginAndEndOnItsNodeWhichMayRemoveItself) {
    int taps = 0;
    Group& window = root.addGroup();
    window.after(1s, [] { FAIL() << "the timer outlived its node"; });
    window.addZone({0, 0, 100, 100}).onTap([&] {
        // The listener goes on using the window and its own captures after removing it, so neither
        // may be destroyed until the listener returns. The zone added to the removed window must
        // stay out of reach of the second tap.
        window.remove();
        window.addZone({0, 0, 100, 100}).onTap([&] { ++taps; });
        ++taps;
    });
    // One stroke starts outside and ends on the zone, the next does the reverse, and neither is a
    // tap.
    stroke({{200, 50}, {50, 50}});
    stroke({{50, 50}, {200, 50}});
    EXPECT_EQ(taps, 0);
    stroke({{50, 50}});
    stroke({{50, 50}});
    // Passes the one-second timer, which has to have gone with its window.
    wait(2s);
    EXPECT_EQ(taps, 1);
}

TEST_F(InputTest, AScrollViewTakesTheTouchAfterTenUnitsCoastsAndKeepsItsLimits) {
    int taps = 0;
    auto& view = root.add<ScrollView>(Rect(0, 100, 400, 500));
    view.content().addZone({0, 0, 400, 3000}).onTap([&] { ++taps; });
    view.setExtent(3000);

    // Moves 40 sideways but only 10 along the scrolling direction, which is not yet enough to take
    // the touch, so the tap still counts.
    stroke({{50, 300}, {90, 290}});
    EXPECT_EQ(taps, 1);
    // The view ends at y = 600, so its longer content must not be touched here.
    stroke({{50, 650}});
    // The finger rises from 400 to 300, so the offset is the full 100, including the first units
    // before the view took over. The tap count stays at 1.
    stroke({{50, 400}, {50, 380}, {50, 340}, {50, 300}});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(view.offset(), 100);
    wait(1s);
    EXPECT_GT(view.offset(), 200);

    // However far the wheel turns, the offset ends at 3000 of content less 500 of view, 2500. A
    // further drag must settle at the same place.
    stage.wheel({50, 300}, 1e6);
    wait(1s);
    EXPECT_EQ(view.offset(), 2500);
    stroke({{50, 400}, {50, 200}});
    wait(1s);
    EXPECT_EQ(view.offset(), 2500);
}

TEST_F(InputTest, AFieldEditsByCharactersWithSelectionClipboardAndInputMethods) {
    auto& field = root.add<TextField>(Rect(0, 0, 400, 60), TextStyle());
    const auto press = [&](int key, Qt::KeyboardModifiers modifiers = {}) {
        field.keyPressed(QKeyEvent(QEvent::KeyPress, key, modifiers));
    };
    stroke({{50, 30}});
    ASSERT_EQ(stage.keyboardFocus(), &field);
    // The line break becomes a space, and one backspace removes the whole emoji, though it is two
    // UTF-16 units.
    field.type("Мир\nда🙂");
    press(Qt::Key_Backspace);
    EXPECT_EQ(field.text(), "Мир да");

    // Selects the word "да", which is cut and then pasted at the start, leaving the space at the
    // end.
    press(Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier);
    press(Qt::Key_X, Qt::ControlModifier);
    press(Qt::Key_Home);
    press(Qt::Key_V, Qt::ControlModifier);
    // Text still being composed is not part of text(); only the commit puts the character in, at
    // the caret behind the pasted word.
    field.inputMethodEvent(QInputMethodEvent("ni", {}));
    EXPECT_EQ(field.text(), "даМир ");
    QInputMethodEvent commit;
    commit.setCommitString("你");
    field.inputMethodEvent(commit);
    EXPECT_EQ(field.text(), "да你Мир ");

    stroke({{50, 300}});
    EXPECT_EQ(stage.keyboardFocus(), nullptr);
}

TEST_F(InputTest, AFieldTellsWhenItGivesUpTheKeyboardButNotWhenItGoesAway) {
    auto& field = root.add<TextField>(Rect(0, 0, 400, 60), TextStyle());
    std::vector<std::string> heard;
    field.onSubmitted([&] { heard.push_back("submitted"); });
    field.onEditingEnded([&] { heard.push_back("ended " + field.text()); });

    stroke({{50, 30}});
    field.type("a");
    // Return gives up the keyboard first and reports the submission second. Touching elsewhere
    // reports only the end.
    field.keyPressed(QKeyEvent(QEvent::KeyPress, Qt::Key_Return, {}));
    stroke({{50, 30}});
    field.type("b");
    stroke({{50, 300}});
    EXPECT_THAT(heard, ElementsAre("ended a", "submitted", "ended ab"));

    stroke({{50, 30}});
    // The field still has the keyboard here, yet its removal must not call the listener: the count
    // stays at three.
    field.remove();
    EXPECT_EQ(heard.size(), 3U);
}

} // namespace
} // namespace quimbrell
