/*
 * Builds the window for a new topic or comment and hands over what was written. The kind decides
 * whether there is a title field, and from then on title_ being null is what marks a comment. The
 * text is cut while it is typed, and the lengths are checked when the player presses the create
 * button; a writing that is too short leaves the window open.
 */
#include "community/forum/writing_window.h"

#include "community/excerpts.h"

namespace quimbrell::community {
namespace {

// In bytes.
constexpr std::size_t kShortest = 4;
constexpr std::size_t kLongest = 260;

constexpr double kShade = 0.97;
constexpr double kHeadingY = -258;
constexpr double kFirstFieldTop = -200;
constexpr double kSecondFieldTop = -98;
constexpr double kTextBottom = 176;
constexpr double kFieldWidth = 460;
constexpr Point kCreateAt{-110, 229};
constexpr Point kCancelAt{110, 229};

} // namespace

WritingWindow::WritingWindow(Shell& shell, Kind kind, double fontSize, const Writing& unsent,
                             Listener created)
    : Window(shell, kTallWindow, kShade), created_(std::move(created)) {
    const TextStyle type = serif(fontSize);
    addLine(tr(kind == Kind::Topic ? "new_topic" : "new_comment"), kHeadingY, serifBold(28));
    if (kind == Kind::Topic)
        title_ = &addField("topic_title",
                           {"images/forum-new-post-header", {kFieldWidth, 60}, TextField::Lines::One, type},
                           kFirstFieldTop, unsent.title);
    // Without a title the text field moves up and takes that room: it is 376 high for a comment
    // and 274 for a topic.
    const double top = title_ ? kSecondFieldTop : kFirstFieldTop;
    text_ = &addField("message_text",
                      {"images/pochta-text2", {kFieldWidth, kTextBottom - top}, TextField::Lines::Many, type},
                      top, unsent.text);
    text_->field().onEdited([this] {
        // Counted in bytes, so letters that take two bytes in UTF-8, such as Cyrillic ones, fill
        // the limit at 130.
        if (text_->text().size() > kLongest)
            text_->setText(leadingBytes(text_->text(), kLongest));
    });
    add<Button>(shell, kButton, tr("create"), kCreateAt, [this] { create(); }).silent();
    addButton(tr("cancel"), kCancelAt).silent();
}

InputField& WritingWindow::addField(std::string_view labelKey, const InputLook& look, double top,
                                    const std::string& text) {
    addText(tr(labelKey), serifBold(21), {4 - kFieldWidth / 2, top - 18}, Anchor::Left);
    InputField& field = add<InputField>(look, Point(0, top + look.size.height / 2));
    field.setText(text);
    return field;
}

void WritingWindow::create() {
    // A comment gets an empty title, which the length test below passes over. For a topic both
    // fields count: a title of 3 bytes stops it, and one of 4 is enough.
    const Writing writing{title_ ? title_->text() : "", text_->text()};
    if (writing.text.size() < kShortest || (title_ && writing.title.size() < kShortest))
        return;
    remove();
    created_(writing);
}

} // namespace quimbrell::community
