// quimbrell-browser: shows a web page for the game, and asks the game before it loads any address.
// Its arguments, if any, are the place to cover: x, y, width and height.

#include "engine/desktop/browser/protocol.h"

#include <QApplication>
#include <QShortcut>
#include <QSocketNotifier>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <iostream>
#include <unistd.h>

namespace quimbrell::browser {
namespace {

constexpr QSize kDefaultSize{600, 800};

bool gameAllows(std::string_view event, const QUrl& url) {
    std::cout << event << url.toEncoded().toStdString() << std::endl;
    std::string answer;
    return std::getline(std::cin, answer) && answer == kGoOn;
}

bool isWebAddress(const QUrl& url) {
    return url.scheme() == "http" || url.scheme() == "https";
}

/// It uses the default profile, which keeps no cookie or history on disk.
class WatchedPage final : public QWebEnginePage {
public:
    explicit WatchedPage(QObject* parent) : QWebEnginePage(parent) {
        connect(this, &QWebEnginePage::newWindowRequested,
                [this](const QWebEngineNewWindowRequest& request) { load(request.requestedUrl()); });
        // A script can change the address without loading anything.
        connect(this, &QWebEnginePage::urlChanged, [this](const QUrl& url) {
            if (!reported_.contains(url) && isWebAddress(url))
                report(url);
        });
        connect(this, &QWebEnginePage::loadingChanged, [](const QWebEngineLoadingInfo& load) {
            // A site's own error page is there for the player to read.
            if (load.status() == QWebEngineLoadingInfo::LoadFailedStatus &&
                load.errorDomain() != QWebEngineLoadingInfo::HttpStatusCodeDomain)
                gameAllows(kFailed, load.url());
        });
    }

private:
    bool report(const QUrl& url) {
        reported_.insert(url);
        return gameAllows(kLoading, url);
    }

    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
        return url.scheme() == "about" || (report(url) && isWebAddress(url));
    }

    // A page's messages may quote its address, and with it a token.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                  const QString&) override {}

    QSet<QUrl> reported_;
};

int run(int argc, char** argv) {
    std::string address;
    if (!std::getline(std::cin, address))
        return EXIT_FAILURE;
    // Chromium refuses to start as root with its sandbox on.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    const QApplication application(argc, argv);

    QWebEngineView view;
    view.setPage(new WatchedPage(&view));
    view.setContextMenuPolicy(Qt::NoContextMenu);
    view.resize(kDefaultSize);
    if (const QStringList place = QApplication::arguments().mid(1); place.size() == 4)
        view.setGeometry(place[0].toInt(), place[1].toInt(), place[2].toInt(), place[3].toInt());
    // With no address bar, the title tells the player who is asking for a password.
    QObject::connect(&view, &QWebEngineView::urlChanged,
                     [&](const QUrl& url) { view.setWindowTitle(url.host(QUrl::FullyEncoded)); });
    const QShortcut escape(Qt::Key_Escape, &view, [&] { view.close(); });

    // The game speaks only when asked, so anything else on the input is its end.
    const QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [] { QApplication::exit(); });

    view.load(QUrl(QString::fromStdString(address)));
    view.show();
    return QApplication::exec();
}

} // namespace
} // namespace quimbrell::browser

int main(int argc, char** argv) {
    return quimbrell::browser::run(argc, argv);
}
