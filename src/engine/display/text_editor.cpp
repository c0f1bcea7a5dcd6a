/*
 * Holds the editable text in a QTextDocument and changes it through one cursor, whose anchor and
 * position also form the selection. Typed characters, pastes, setText() and input-method commits
 * end in insert(), which cleans the text and replaces the selection. For a key, caret moves are
 * tried first, then the editing commands, then plain typing. Text still being composed lives in
 * the block's layout and not in the document, so text() leaves it out while caret() has to count
 * it.
 */
#include "engine/display/text_editor.h"

#include "engine/paint/text_block.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTextBlock>

namespace quimbrell {
namespace {

struct CaretMove {
    QKeySequence::StandardKey plain;
    QKeySequence::StandardKey selecting;
    QTextCursor::MoveOperation operation;
};

// The key bindings come from the platform through QKeySequence; a row ties the plain and the
// selecting form of a move to the same cursor operation.
constexpr CaretMove kCaretMoves[] = {
    {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, QTextCursor::Left},
    {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, QTextCursor::Right},
    {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord, QTextCursor::WordLeft},
    {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, QTextCursor::WordRight},
    {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, QTextCursor::Up},
    {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, QTextCursor::Down},
    {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, QTextCursor::StartOfLine},
    {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, QTextCursor::EndOfLine},
    {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, QTextCursor::Start},
    {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, QTextCursor::End},
};

const QColor kSelection(70, 130, 200, 90);

// Qt separates paragraphs with U+2029 in raw and selected text, which callers and the clipboard
// should see as line feeds.
QString withLineFeeds(QString text) {
    return text.replace(QChar::ParagraphSeparator, '\n');
}

} // namespace

TextEditor::TextEditor(const FontFace& face, double size, std::optional<double> wrapWidth)
    : wraps_(wrapWidth.has_value()) {
    QTextOption option;
    option.setWrapMode(wraps_ ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    document_.setDefaultTextOption(option);
    document_.setDefaultFont(scalableFont(face, qRound(size)));
    document_.setDocumentMargin(2);
    // A width of -1 sets no limit, so a single line grows with its text and width() reports its
    // real length.
    document_.setTextWidth(wrapWidth.value_or(-1));
}

QString TextEditor::text() const {
    return withLineFeeds(document_.toRawText());
}

void TextEditor::setText(const QString& text) {
    // With the whole document selected, insert() replaces it and leaves the caret after the new
    // text.
    cursor_.select(QTextCursor::Document);
    insert(text);
}

void TextEditor::insert(QString text) {
    // Tabs have to become spaces before the control characters are removed below, or "a", tab, "b"
    // would end up as "ab".
    text.replace("\r\n", "\n").replace('\t', ' ');
    if (!wraps_)
        text.replace('\n', ' ');
    text.removeIf([](QChar letter) { return letter.category() == QChar::Other_Control && letter != '\n'; });
    cursor_.removeSelectedText();
    cursor_.insertText(text);
}

void TextEditor::handleKey(const QKeyEvent& event) {
    if (handleMove(event))
        return;
    if (event.matches(QKeySequence::SelectAll)) {
        cursor_.select(QTextCursor::Document);
    } else if (event.matches(QKeySequence::Copy)) {
        copy();
    } else if (event.matches(QKeySequence::Cut)) {
        copy();
        cursor_.removeSelectedText();
    } else if (event.matches(QKeySequence::Paste)) {
        insert(QGuiApplication::clipboard()->text());
    } else if (event.matches(QKeySequence::Undo)) {
        // Passing the cursor moves the caret to where the change was undone.
        document_.undo(&cursor_);
    } else if (event.key() == Qt::Key_Backspace) {
        cursor_.deletePreviousChar();
    } else if (event.key() == Qt::Key_Delete) {
        cursor_.deleteChar();
    } else if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        // On a single line insert() would make this a space, but TextField handles Enter itself
        // there.
        insert("\n");
    } else if (!event.text().isEmpty() && event.text().front().category() != QChar::Other_Control &&
               event.modifiers() != Qt::ControlModifier) {
        // Control alone marks a shortcut and types nothing; Control with Alt still gets here, as
        // some keyboard layouts produce characters that way.
        insert(event.text());
    }
}

// Returns true for a caret key even when the caret is already at the edge and cannot move, so the
// key is not then taken for typing.
bool TextEditor::handleMove(const QKeyEvent& event) {
    for (const CaretMove& move : kCaretMoves) {
        const bool selecting = event.matches(move.selecting);
        if (selecting || event.matches(move.plain)) {
            cursor_.movePosition(move.operation,
                                 selecting ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
            return true;
        }
    }
    return false;
}

void TextEditor::copy() const {
    // Without a selection the clipboard keeps what it has, for Cut as well.
    if (cursor_.hasSelection())
        QGuiApplication::clipboard()->setText(withLineFeeds(cursor_.selectedText()));
}

void TextEditor::compose(const QInputMethodEvent& event) {
    // The old composition is cleared first, while the cursor is still in the block that shows it;
    // the commit below may move it to another.
    cursor_.block().layout()->setPreeditArea(-1, {});
    if (event.replacementLength() > 0) {
        // The count includes the final paragraph separator, so the last caret position is one
        // less: 0 in an empty document.
        const int last = document_.characterCount() - 1;
        // The start is relative to the caret: at 5, a start of -2 and a length of 2 select 3 to 5.
        // A start before the text is held at 0.
        const int first = std::clamp(cursor_.position() + event.replacementStart(), 0, last);
        cursor_.setPosition(first);
        cursor_.setPosition(std::min(first + event.replacementLength(), last), QTextCursor::KeepAnchor);
    }
    // An empty commit with a replacement length still calls insert(), which then just deletes the
    // selected range.
    if (event.replacementLength() > 0 || !event.commitString().isEmpty())
        insert(event.commitString());
    const QTextBlock block = cursor_.block();
    if (!event.preeditString().isEmpty())
        block.layout()->setPreeditArea(cursor_.positionInBlock(), event.preeditString());
    // The preedit text changes the layout but not the document, so the block must be marked for a
    // new layout by hand.
    document_.markContentsDirty(block.position(), block.length());
}

void TextEditor::moveCaret(QPointF to, bool selecting) {
    // Above or below a single line, the finger still means a place along it.
    if (!wraps_)
        to.setY(height() / 2);
    const int position = document_.documentLayout()->hitTest(to, Qt::FuzzyHit);
    // A hit test that finds nothing gives -1, which the clamp turns into 0.
    cursor_.setPosition(std::clamp(position, 0, document_.characterCount() - 1),
                        selecting ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
}

QRectF TextEditor::caret() const {
    const QTextBlock block = cursor_.block();
    const QPointF corner = document_.documentLayout()->blockBoundingRect(block).topLeft();
    // The caret stands behind the composed text: at position 3 with 2 composed letters, it is
    // looked up at 5 in the layout.
    const int position =
        cursor_.positionInBlock() + static_cast<int>(block.layout()->preeditAreaText().size());
    const QTextLine line = block.layout()->lineForTextPosition(position);
    if (!line.isValid())
        return {};
    return {corner.x() + line.cursorToX(position), corner.y() + line.y(), 0, line.height()};
}

void TextEditor::paint(QPainter& painter, const QColor& ink, bool showSelection) const {
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, ink);
    if (showSelection && cursor_.hasSelection()) {
        QTextCharFormat highlight;
        highlight.setBackground(kSelection);
        context.selections.append({cursor_, highlight});
    }
    document_.documentLayout()->draw(&painter, context);
}

} // namespace quimbrell
