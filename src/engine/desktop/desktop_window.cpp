/*
 * Works out how large the game's window may be, and opens it. sizesForMonitor counts in the
 * monitor's physical pixels, and DesktopWindow converts its size back to Qt's logical units.
 */
#include "engine/desktop/desktop_window.h"

#include "engine/desktop/stage_view.h"
#include "engine/paint/pictures.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

namespace quimbrell {
namespace {

constexpr QSize kTablet{768, 1024};
constexpr QSize kLargestDefault{1536, 2048};
constexpr QSize kSmallestWindow{192, 256};
constexpr QSize kIconSize{256, 256};
constexpr double kShareOfMonitor = 0.92; // The rest is for the title bar.

PixelSize pixels(QSize size) {
    return {size.width(), size.height()};
}

} // namespace

WindowSizes sizesForMonitor(std::optional<PixelSize> wish) {
    const QScreen& monitor = *QGuiApplication::primaryScreen();
    const QSize whole = monitor.availableSize() * monitor.devicePixelRatio();
    const QSize room = whole * kShareOfMonitor;
    if (wish) {
        // A wish that fits the available area is kept, even above 92 percent of it. A larger one
        // keeps its shape and shrinks: 3000x2000 on 1920x1080 gets a window of 1491x994.
        const QSize wished(wish->width, wish->height);
        return {*wish,
                wished.boundedTo(whole) == wished ? *wish : pixels(wished.scaled(room, Qt::KeepAspectRatio))};
    }
    // On an available area of 1920x1080 at ratio 1, the room is 1766x994, so the window becomes
    // 745x994 and the stage's screen 768x1024.
    const QSize window = kTablet.scaled(room.boundedTo(kLargestDefault), Qt::KeepAspectRatio);
    // A small monitor gets the tablet's finer pictures too, scaled down.
    return {pixels(window.expandedTo(kTablet)), pixels(window)};
}

DesktopWindow::DesktopWindow(Stage& stage, const std::string& title, PixelSize size)
    : view_(std::make_unique<StageView>(stage)) {
    QGuiApplication::setWindowIcon(QPixmap::fromImage(stage.pictures().scaled("images/app-icon", kIconSize)));
    view_->setWindowTitle(QString::fromStdString(title));
    view_->setMinimumSize(kSmallestWindow);
    // At a ratio of 2, a width of 1536 pixels is 768 units.
    view_->resize(QSize(size.width, size.height) / view_->screen()->devicePixelRatio());
    view_->show();
}

DesktopWindow::~DesktopWindow() = default;

} // namespace quimbrell
