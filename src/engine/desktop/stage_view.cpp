#include "engine/desktop/stage_view.h"

#include "engine/display/text_field.h"
#include "engine/paint/conversions.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

namespace quimbrell {
namespace {

constexpr double kUnitsPerNotch = 120;

} // namespace

StageView::StageView(Stage& stage) : stage_(stage), loop_(stage, [this] { present(); }) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
}

// --- Output ---

QRect StageView::placement() const {
    const QSize whole = size() * devicePixelRatio();
    const Rect area = stage_.area();
    const QSize fitted = QSizeF(area.width, area.height).scaled(whole, Qt::KeepAspectRatio).toSize();
    const QSize margins = whole - fitted;
    return {QPoint(margins.width() / 2, margins.height() / 2), fitted};
}

QTransform StageView::stageToWidget() const {
    const QRect place = placement();
    return QTransform::fromScale(1 / devicePixelRatio(), 1 / devicePixelRatio())
        .translate(place.x(), place.y())
        .scale(place.width() / stage_.area().width, place.height() / stage_.area().height);
}

void StageView::present() {
    followKeyboardFocus();
    const QRect place = placement();
    if (frame_.size() != place.size())
        return repaint();
    const QRectF changed = stage_.paint(frame_).translated(place.topLeft());
    if (changed.isEmpty())
        return;
    const QRectF inWidget(changed.topLeft() / devicePixelRatio(), changed.size() / devicePixelRatio());
    // At fractional scaling Qt's own rounding could leave out the last row of pixels.
    update(inWidget.toAlignedRect().adjusted(-1, -1, 1, 1));
}

void StageView::paintEvent(QPaintEvent*) {
    const QRect place = placement();
    if (frame_.size() != place.size()) {
        frame_ = QImage(place.size(), QImage::Format_RGB32);
        stage_.paint(frame_);
        loop_.plan();
    }
    QPainter painter(this);
    // Undoes Qt's scaling, so that the frame is copied and never resampled.
    painter.scale(1 / devicePixelRatio(), 1 / devicePixelRatio());
    for (const QRect& bar : QRegion(QRect(QPoint(), size() * devicePixelRatio())) - place)
        painter.fillRect(bar, Qt::black);
    painter.drawImage(place.topLeft(), frame_);
}

bool StageView::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
        loop_.setWatched(event->type() == QEvent::Show);
        break;
    case QEvent::WindowBlocked:
    case QEvent::WindowDeactivate:
        // The button's release will go to another window.
        stage_.touch(Touch::Phase::Cancelled, onStage(mapFromGlobal(QCursor::pos())));
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

// --- Mouse and touch ---

Point StageView::onStage(QPointF position) const {
    return fromQt(stageToWidget().inverted().map(position));
}

void StageView::mousePressEvent(QMouseEvent* event) {
    const Point position = onStage(event->position());
    if (event->button() == Qt::BackButton) {
        goBack();
    } else if (event->button() == Qt::LeftButton && stage_.area().contains(position)) {
        QGuiApplication::inputMethod()->commit();
        stage_.touch(Touch::Phase::Began, position);
    }
}

void StageView::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton)
        stage_.touch(Touch::Phase::Moved, onStage(event->position()));
}

void StageView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        stage_.touch(Touch::Phase::Ended, onStage(event->position()));
}

void StageView::wheelEvent(QWheelEvent* event) {
    const QPoint turn = event->angleDelta();
    const int angle = std::abs(turn.y()) >= std::abs(turn.x()) ? turn.y() : turn.x();
    stage_.wheel(onStage(event->position()),
                 -angle * kUnitsPerNotch / int{QWheelEvent::DefaultDeltasPerStep});
}

// --- Keyboard ---

void StageView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back) {
        if (!event->isAutoRepeat())
            goBack();
    } else if (TextField* field = stage_.keyboardFocus()) {
        field->keyPressed(*event);
    }
}

void StageView::goBack() {
    // As on a phone, the key first puts the keyboard away: a half-written letter survives one slip.
    if (stage_.keyboardFocus())
        stage_.scheduler().perform([this] { stage_.setKeyboardFocus(nullptr); });
    else
        stage_.back();
}

void StageView::inputMethodEvent(QInputMethodEvent* event) {
    if (TextField* field = stage_.keyboardFocus())
        field->inputMethodEvent(*event);
}

QVariant StageView::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (const TextField* field = stage_.keyboardFocus(); field && query == Qt::ImCursorRectangle)
        return stageToWidget().mapRect(toQt(field->caretBounds()));
    return QWidget::inputMethodQuery(query);
}

void StageView::followKeyboardFocus() {
    QInputMethod& method = *QGuiApplication::inputMethod();
    if (const TextField* field = stage_.keyboardFocus(); field != composingIn_) {
        composingIn_ = field;
        method.reset();
        setAttribute(Qt::WA_InputMethodEnabled, field != nullptr);
        method.setVisible(field != nullptr);
    }
    if (composingIn_)
        method.update(Qt::ImCursorRectangle);
}

} // namespace quimbrell
