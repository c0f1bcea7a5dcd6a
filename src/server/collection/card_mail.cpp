#include "server/collection/card_mail.h"

#include "rules/files.h"
#include "rules/text.h"

#include <QDateTime>
#include <QProcess>
#include <QRegularExpression>

namespace quimbrell::server {
namespace {

constexpr std::string_view kOutbox = "outbox";
constexpr int kCommandPatienceMs = 30'000;
/// Base 64 has no hyphen, so no part can contain this.
constexpr std::string_view kBoundary = "quimbrell-card";

std::string base64(std::string_view bytes) {
    return QByteArray(bytes.data(), std::ssize(bytes)).toBase64().toStdString();
}

/// Any text as encoded words on short lines, so that nothing in it can start a header of its own.
std::string headerText(std::string_view text) {
    constexpr std::size_t kCharactersPerWord = 9;
    std::string words;
    for (std::size_t first = 1; first <= utf8Length(text); first += kCharactersPerWord)
        words += concat(words.empty() ? "" : "\r\n ", "=?UTF-8?B?",
                        base64(utf8sub(text, first, kCharactersPerWord)), "?=");
    return words;
}

std::string part(std::string_view headers, std::string_view contents) {
    constexpr std::size_t kBytesPerLine = 57;
    std::string text =
        concat("--", kBoundary, "\r\n", headers, "\r\nContent-Transfer-Encoding: base64\r\n\r\n");
    for (std::size_t at = 0; at < contents.size(); at += kBytesPerLine)
        text += base64(contents.substr(at, kBytesPerLine)) + "\r\n";
    return text;
}

std::string compose(const CardMail& mail, std::string_view from, std::string_view jpeg) {
    const std::string subject =
        concat(mail.senderName, mail.card.lang == "ru" ? " присылает вам открытку из Quimbrell"
                                                       : " sends you a card from Quimbrell");
    const QDateTime date = QDateTime::fromSecsSinceEpoch(mail.date).toUTC();
    const std::pair<const char*, std::string> headers[] = {
        {"From", concat("Quimbrell <", from, ">")},
        {"To", mail.to},
        {"Subject", headerText(subject)},
        {"Date", date.toString(Qt::RFC2822Date).toStdString()},
        {"Message-ID", concat("<", mail.id, from.substr(from.find('@')), ">")},
        {"MIME-Version", "1.0"},
        {"Content-Type", concat("multipart/mixed; boundary=\"", kBoundary, "\"")},
    };
    std::string message;
    for (const auto& [name, value] : headers)
        message += concat(name, ": ", value, "\r\n");
    return concat(
        message, "\r\n",
        part("Content-Type: text/plain; charset=UTF-8", concat(subject, ".\r\n\r\n", mail.card.wish, "\r\n")),
        part("Content-Type: image/jpeg\r\nContent-Disposition: attachment; filename=\"card.jpg\"", jpeg),
        "--", kBoundary, "--\r\n");
}

/// No shell is involved, and nothing that a player wrote is among the arguments.
bool pipeTo(const std::string& command, const std::string& message) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.startCommand(QString::fromStdString(command));
    if (!process.waitForStarted())
        return false;
    process.write(message.data(), std::ssize(message));
    process.closeWriteChannel();
    return process.waitForFinished(kCommandPatienceMs) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

} // namespace

bool isMailAddress(std::string_view address) {
    constexpr std::size_t kLongestAddress = 254;
    const QRegularExpression form(
        R"(\A\w[\w%+'-]*(\.[\w%+'-]+)*@([a-z\d]([a-z\d-]*[a-z\d])?\.)+[a-z][a-z\d-]*[a-z\d]\z)",
        QRegularExpression::CaseInsensitiveOption);
    return address.size() <= kLongestAddress &&
           form.match(QString::fromLatin1(address.data(), std::ssize(address))).hasMatch();
}

bool sendCardMail(const Options& options, const CardMail& mail, std::string_view jpeg) {
    const std::string& from = options.config.text("mail.from");
    if (!isMailAddress(from))
        throw std::runtime_error("the setting mail.from is not an address");

    const std::string message = compose(mail, from, jpeg);
    if (const std::string& command = options.config.text("mail.sendmailCommand"); !command.empty())
        return pipeTo(command, message);

    const std::filesystem::path outbox = options.dataFolder / kOutbox;
    std::error_code error;
    std::filesystem::create_directories(outbox, error);
    return !error && writeFile(outbox / (mail.id + ".eml"), message);
}

} // namespace quimbrell::server
