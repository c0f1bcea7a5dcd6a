/*
 * Provides the game's device services with what a desktop has: the session bus for notifications,
 * and Qt for dialogs, web addresses and the pictures folder. Whatever has to happen later goes
 * through the scheduler together with lifetime_. Scores and the player's name are left to the game
 * network, which calls back to showScore when a score is to be seen. Web pop-ups are handed on to
 * webPopup_.
 */
#include "engine/desktop/desktop_device.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QStandardPaths>
#include <QUrl>

namespace quimbrell {
namespace {

// The ampersand is replaced first; the other way round, "<" would become "&lt;" and then
// "&amp;lt;". The typed constants matter as well, since D-Bus tells an unsigned id from a signed
// time-out. The call is sent without waiting for an answer.
void notifyDesktop(const QString& appName, QString text) {
    const QString service = "org.freedesktop.Notifications";
    const uint replacesNone = 0;
    const int usualTime = -1;
    auto call = QDBusMessage::createMethodCall(service, "/org/freedesktop/Notifications", service, "Notify");
    // The body is read as markup.
    text.replace('&', "&amp;").replace('<', "&lt;");
    call << appName << replacesNone << QString() << appName << text << QStringList() << QVariantMap()
         << usualTime;
    QDBusConnection::sessionBus().send(call);
}

} // namespace

// The game network gets a callback to this object while later members are not built yet, so it
// must not call it from its constructor.
DesktopDevice::DesktopDevice(Scheduler& scheduler, DeviceInfo info, const std::filesystem::path& dataFolder,
                             std::string playerName)
    : scheduler_(scheduler), info_(std::move(info)),
      gameNetwork_(scheduler, dataFolder / "game_network.json", std::move(playerName),
                   [this](std::int64_t highScore) { showScore(highScore); }),
      webPopup_(scheduler) {}

void DesktopDevice::scheduleNotification(const Notification& notification) {
    // The notification is copied, as the caller's may be gone after the delay. The badge is set
    // before the listener is called, so the listener can already read the new number.
    scheduler_.after(lifetime_, notification.delay, [this, notification] {
        notifyDesktop(QString::fromStdString(info_.appName), QString::fromStdString(notification.alert));
        badge_ = notification.badge;
        if (notified_)
            notified_();
    });
}

void DesktopDevice::openAddress(const std::string& url) {
    const QUrl address(QString::fromStdString(url));
    if (address.scheme() == "http" || address.scheme() == "https")
        QDesktopServices::openUrl(address);
}

void DesktopDevice::alert(const std::string& title, const std::string& text, const std::string& button) {
    // open returns at once, so the box has to outlive this call; it deletes itself when closed.
    auto* box =
        new QMessageBox(QMessageBox::Information, QString::fromStdString(title), QString::fromStdString(text),
                        QMessageBox::NoButton, QApplication::activeWindow());
    // Keeps Qt from guessing that a text with tags in it is rich text.
    box->setTextFormat(Qt::PlainText);
    box->addButton(QString::fromStdString(button), QMessageBox::AcceptRole);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

bool DesktopDevice::saveToPhotoLibrary(const std::filesystem::path& picture) {
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    const QString stem =
        QString::fromStdString(info_.appName) +
        QDateTime::fromSecsSinceEpoch(scheduler_.clock().now()).toString(" yyyy-MM-dd hh.mm.ss");
    const QString extension = QString::fromStdString(picture.extension().string());
    QString name = stem + extension;
    // Two pictures saved within one second would share a name, so the second gets " (2)" before
    // its extension and a third " (3)". QFile does not copy over an existing file.
    for (int number = 2; folder.exists(name); ++number)
        name = QString("%1 (%2)%3").arg(stem, QString::number(number), extension);
    // The folder may not exist yet, and copying would not create it.
    return folder.mkpath(".") && QFile(picture).copy(folder.filePath(name));
}

void DesktopDevice::share(const Share&, std::function<void(const std::string&)> listener) {
    alert(info_.appName,
          wording("This kind of sharing is not available on a computer.",
                  "На компьютере этот способ отправки недоступен."),
          "OK");
    // Answers from the scheduler, so the listener is not called before share has returned.
    scheduler_.after(lifetime_, 0ms, [listener] { listener("cancelled"); });
}

void DesktopDevice::showWebPopup(const std::string& url, std::function<bool(const WebEvent&)> listener) {
    webPopup_.show(url, std::move(listener));
}

std::string DesktopDevice::wording(const char* english, const char* russian) const {
    return info_.language.starts_with("ru") ? russian : english;
}

void DesktopDevice::showScore(std::int64_t highScore) {
    alert(wording("Leaderboard", "Таблица рекордов"),
          wording("Your best score: ", "Ваш лучший результат: ") + std::to_string(highScore), "OK");
}

} // namespace quimbrell
