// Editable text, on one line or in a box, with a caret, selection, the clipboard and input methods.
#pragma once

#include "engine/display/sprite.h"
#include "engine/display/text_style.h"

class QInputMethodEvent;
class QKeyEvent;

namespace quimbrell {

class TextEditor;

/// It has no background of its own. A touch gives it the keyboard, and one that ends elsewhere takes it away.
class TextField : public Sprite {
public:
    enum class Lines { One, Many };

    TextField(Stage& stage, Rect area, const TextStyle& style, Lines lines = Lines::One);
    ~TextField() override;

    std::string text() const;
    /// Puts the caret at the end. The edit listener is not told.
    void setText(const std::string& text);

    void onEditingBegan(Task listener) { began_ = std::move(listener); }
    void onEdited(Task listener) { edited_ = std::move(listener); }
    /// Enter in a one-line field.
    void onSubmitted(Task listener) { submitted_ = std::move(listener); }
    /// The field gave up the keyboard: by Enter, a touch elsewhere or another field's taking it. Not when the
    /// field goes away with its screen.
    void onEditingEnded(Task listener) { ended_ = std::move(listener); }

    // --- Input. Each call is one action ---

    /// Replaces the selection, as typing or pasting does.
    void type(const std::string& text);
    void keyPressed(const QKeyEvent& event);
    void inputMethodEvent(const QInputMethodEvent& event);

    /// On the stage, so that an input method can show its choices beside it.
    Rect caretBounds() const;

    void draw(Canvas& canvas) override;

protected:
    void paint(QPainter& painter) const override;
    bool wheelTurned(double units) override;

private:
    friend class Stage;

    void focusChanged(bool focused);
    bool select(const Touch& touch);
    void edit(const Task& change);
    Rect caret() const;

    Color ink_;
    Lines lines_;
    std::unique_ptr<TextEditor> editor_;
    Point scroll_;
    bool caretLit_ = false;
    Task began_, edited_, submitted_, ended_;
    Lifetime blinking_;
};

} // namespace quimbrell
