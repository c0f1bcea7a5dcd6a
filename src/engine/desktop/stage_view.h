// The widget that shows a stage, letterboxed and pixel for pixel, and turns Qt's input into the stage's.
#pragma once

#include "engine/desktop/frame_loop.h"

#include <QImage>
#include <QWidget>

namespace quimbrell {

/// A finger on a touch screen arrives as the mouse, since the game follows one finger at a time.
class StageView final : public QWidget {
public:
    explicit StageView(Stage& stage);

private:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    /// Where the stage lies in the widget, in the monitor's own pixels.
    QRect placement() const;
    QTransform stageToWidget() const;
    Point onStage(QPointF position) const;

    void present();
    void followKeyboardFocus();
    void goBack();

    Stage& stage_;
    QImage frame_;
    const TextField* composingIn_ = nullptr; ///< only compared, as the field may be gone
    FrameLoop loop_;
};

} // namespace quimbrell
