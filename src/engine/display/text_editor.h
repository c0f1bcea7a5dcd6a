// The text inside a text field, with its cursor, and what each key does to them.
#pragma once

#include "engine/display/text_style.h"

#include <QTextCursor>
#include <QTextDocument>

#include <optional>

class QInputMethodEvent;
class QKeyEvent;

namespace quimbrell {

class TextEditor {
public:
    /// Without a width the text is one line, and line breaks become spaces.
    TextEditor(const FontFace& face, double size, std::optional<double> wrapWidth);

    QString text() const;
    void setText(const QString& text);
    void insert(QString text);
    void handleKey(const QKeyEvent& event);
    void compose(const QInputMethodEvent& event);
    void moveCaret(QPointF to, bool selecting);

    double width() const { return document_.size().width(); }
    double height() const { return document_.size().height(); }
    QRectF caret() const;
    void paint(QPainter& painter, const QColor& ink, bool showSelection) const;

private:
    bool handleMove(const QKeyEvent& event);
    void copy() const;

    QTextDocument document_;
    QTextCursor cursor_{&document_};
    bool wraps_;
};

} // namespace quimbrell
