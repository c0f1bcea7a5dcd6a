#include "engine/desktop/web_popup.h"

#include "engine/desktop/browser/protocol.h"

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QWindow>

namespace quimbrell {
namespace {

QString browserProgram() {
    // The test programs lie one folder below the others.
    const QString here = QCoreApplication::applicationDirPath();
    return QStandardPaths::findExecutable("quimbrell-browser", {here, here + "/.."});
}

QStringList placeOfGameWindow() {
    const QWindow* window = QGuiApplication::focusWindow();
    if (!window)
        return {};
    return {QString::number(window->x()), QString::number(window->y()), QString::number(window->width()),
            QString::number(window->height())};
}

} // namespace

/// One run of the browser.
class WebPopup::Page : public std::enable_shared_from_this<Page> {
public:
    Page(Scheduler& scheduler, std::string url, Listener listener)
        : scheduler_(scheduler), url_(std::move(url)), listener_(std::move(listener)) {}

    void open() {
        on(&QProcess::readyReadStandardOutput, &Page::answerReports);
        on(&QProcess::stateChanged, &Page::noticeEnd);
        process_.setStandardErrorFile(QProcess::nullDevice());
        process_.start(browserProgram(), placeOfGameWindow());
        writeLine(QUrl(QString::fromStdString(url_)).toEncoded().toStdString());
        // A program that is missing fails without ever changing state.
        if (process_.state() == QProcess::NotRunning)
            QMetaObject::invokeMethod(qApp, whileOpen(&Page::noticeEnd), Qt::QueuedConnection);
    }

    void close() {
        open_ = false;
        process_.kill();
        process_.waitForFinished();
    }

    bool isOpen() const { return open_; }

private:
    using Step = void (Page::*)();

    /// The step holds the page, since its listener may replace the page or destroy the pop-up.
    std::function<void()> whileOpen(Step step) {
        return [weak = weak_from_this(), step] {
            if (const auto page = weak.lock(); page && page->open_)
                (*page.*step)();
        };
    }

    void on(auto signal, Step step) {
        QObject::connect(&process_, signal, qApp, whileOpen(step), Qt::QueuedConnection);
    }

    void writeLine(std::string_view line) {
        if (process_.state() != QProcess::NotRunning)
            process_.write(QByteArray(line.data(), std::ssize(line)) + '\n');
    }

    bool allows(const WebEvent& event) {
        bool allowed = false;
        scheduler_.perform([&] { allowed = listener_(event); });
        return allowed;
    }

    void answerReports() {
        while (open_ && process_.canReadLine()) {
            const std::string line = process_.readLine().chopped(1).toStdString();
            const bool failed = line.starts_with(browser::kFailed);
            if (!failed && !line.starts_with(browser::kLoading))
                continue; // Some library's chatter.
            url_ = line.substr(line.find(' ') + 1);
            allows({url_, failed}) ? writeLine(browser::kGoOn) : close();
        }
    }

    void noticeEnd() {
        if (process_.state() != QProcess::NotRunning)
            return;
        open_ = false;
        const bool closedByPlayer = process_.error() == QProcess::UnknownError && process_.exitCode() == 0;
        if (!closedByPlayer)
            allows({url_, true});
    }

    Scheduler& scheduler_;
    std::string url_;
    Listener listener_;
    QProcess process_;
    bool open_ = true;
};

void WebPopup::show(const std::string& url, Listener listener) {
    close();
    page_ = std::make_shared<Page>(scheduler_, url, std::move(listener));
    page_->open();
}

void WebPopup::close() {
    if (page_)
        page_->close();
    page_.reset();
}

bool WebPopup::isOpen() const {
    return page_ && page_->isOpen();
}

} // namespace quimbrell
