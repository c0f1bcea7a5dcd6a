/*
 * Turns touches, keys and input-method events into changes of a text editor and shows the part of
 * its text that fits. These changes pass through edit(), which runs them as a scheduler action,
 * scrolls the caret into view, sets the looks again and tells the edit listener if the text
 * differs. Painting, hit testing and the caret share one scroll offset. The text goes into the
 * sprite's bitmap while the caret is drawn over it, so a blink needs no new bitmap.
 */
#include "engine/display/text_field.h"

#include "engine/display/stage.h"
#include "engine/display/text_editor.h"
#include "engine/paint/canvas.h"
#include "engine/paint/conversions.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>

namespace quimbrell {
namespace {

constexpr Millis kBlink = 530ms;
constexpr double kCaretWidth = 2;

} // namespace

TextField::TextField(Stage& stage, Rect area, const TextStyle& style, Lines lines)
    : Sprite(stage), ink_(style.color), lines_(lines),
      editor_(std::make_unique<TextEditor>(stage.fontFace(style.font), style.size,
                                           lines == Lines::Many ? std::optional(area.width) : std::nullopt)) {
    setLooks(area.size(), {});
    setPosition(area.center());
    onTouch([this](const Touch& touch) { return select(touch); });
    // Centres the line: text 30 high in an area of 40 gives -5, which moves it down by 5. edit()
    // leaves this value alone in a one-line field.
    if (lines == Lines::One)
        scroll_.y = (editor_->height() - area.height) / 2;
}

TextField::~TextField() = default;

std::string TextField::text() const {
    return editor_->text().toStdString();
}

void TextField::setText(const std::string& text) {
    // Taken out for the duration of the edit, so that edit() finds no listener to tell, and put
    // back afterwards.
    const Task listener = std::exchange(edited_, {});
    edit([&] { editor_->setText(QString::fromStdString(text)); });
    edited_ = listener;
}

void TextField::type(const std::string& text) {
    edit([&] { editor_->insert(QString::fromStdString(text)); });
}

void TextField::keyPressed(const QKeyEvent& event) {
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    edit([&] {
        if (!enter || lines_ == Lines::Many)
            return editor_->handleKey(event);
        // Focus goes first, so the listener for the end of editing runs before the one for
        // submitting.
        stage().setKeyboardFocus(nullptr);
        if (submitted_)
            submitted_();
    });
}

void TextField::inputMethodEvent(const QInputMethodEvent& event) {
    edit([&] { editor_->compose(event); });
}

void TextField::edit(const Task& change) {
    stage().scheduler().perform([&] {
        const QString before = editor_->text();
        change();

        // Scrolls no further than it takes to keep the caret in view.
        const QRectF caret = editor_->caret();
        // With a room of 100, a text of 200 and no scroll, a caret from 120 to 122 gives 22, just
        // enough to show its far edge. A text shorter than the room gives 0.
        const auto reveal = [](double scroll, double from, double to, double room, double length) {
            return std::max(0.0, std::min({std::max(scroll, to - room), from, length - room}));
        };
        if (lines_ == Lines::One)
            scroll_.x =
                reveal(scroll_.x, caret.left(), caret.left() + kCaretWidth, size().width, editor_->width());
        else
            scroll_.y = reveal(scroll_.y, caret.top(), caret.bottom(), size().height, editor_->height());
        caretLit_ = true;
        setLooks(size(), {});

        // Caret moves and selections come through here too and leave the text equal, so they are
        // not reported.
        if (edited_ && editor_->text() != before)
            edited_();
    });
}

bool TextField::select(const Touch& touch) {
    if (touch.began()) {
        captureTouch();
        stage().setKeyboardFocus(this);
    }
    if (!touch.over() && stage().touches().beganOn(*this)) {
        // Stage to local, then relative to the top left corner, then plus the scroll: the result
        // is a place in the whole text.
        const Point inText = fromStage(touch.position) - localBounds().point(Anchor::TopLeft) + scroll_;
        edit([&] { editor_->moveCaret(toQt(inText), touch.moved()); });
    }
    return true;
}

// Returns false when there is nothing to scroll, and true at either end of a longer text, where
// the clamp holds the offset.
bool TextField::wheelTurned(double units) {
    const double hidden = editor_->height() - size().height;
    if (lines_ == Lines::One || hidden <= 0)
        return false;
    scroll_.y = std::clamp(scroll_.y + units, 0.0, hidden);
    setLooks(size(), {});
    return true;
}

// The stage has already switched the focus when it calls this, so keyboardFocus() gives listeners
// the new state.
void TextField::focusChanged(bool focused) {
    blinking_.renew();
    setLooks(size(), {});
    if (!focused) {
        if (ended_)
            ended_();
        return;
    }
    caretLit_ = true;
    stage().scheduler().every(blinking_, kBlink, [this] {
        caretLit_ = !caretLit_;
        invalidate();
    });
    if (began_)
        began_();
}

Rect TextField::caret() const {
    const QRectF caret = editor_->caret();
    const Point corner = fromQt(caret.topLeft()) - scroll_ + localBounds().point(Anchor::TopLeft);
    // Clipped, because the wheel can scroll the caret out of the field.
    return Rect(corner.x, corner.y, kCaretWidth, caret.height()).intersected(localBounds());
}

Rect TextField::caretBounds() const {
    return Rect::between(toStage(caret().point(Anchor::TopLeft)),
                         toStage(caret().point(Anchor::BottomRight)));
}

void TextField::draw(Canvas& canvas) {
    Sprite::draw(canvas);
    if (caretLit_ && stage().keyboardFocus() == this)
        canvas.fill(caret(), ink_);
}

void TextField::paint(QPainter& painter) const {
    painter.translate(-scroll_.x, -scroll_.y);
    editor_->paint(painter, toQt(ink_), stage().keyboardFocus() == this);
}

} // namespace quimbrell
