#include "engine/desktop/system_info.h"

#include <QLocale>
#include <QMessageAuthenticationCode>
#include <QSysInfo>

namespace quimbrell {

std::string deviceIdFor(const std::filesystem::path& dataFolder) {
    QByteArray machine = QSysInfo::machineUniqueId();
    if (machine.isEmpty())
        machine = QSysInfo::machineHostName().toUtf8();
    // The same text however the folder is spelt, and whether or not it exists yet.
    std::error_code ignored;
    const auto folder =
        std::filesystem::weakly_canonical(std::filesystem::absolute(dataFolder), ignored) / "";
    const QByteArray digest =
        QMessageAuthenticationCode::hash(folder.c_str(), machine, QCryptographicHash::Sha256);
    return digest.first(16).toHex().toStdString();
}

std::string systemLanguage() {
    const QString code = QLocale::system().uiLanguages().value(0).section('-', 0, 0);
    return code.isEmpty() || code == "C" ? "en" : code.toStdString();
}

} // namespace quimbrell
