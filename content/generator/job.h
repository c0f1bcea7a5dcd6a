// One unit of the generator's work, and the fingerprint that tells whether it must be done again.
#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <stdexcept>

namespace quimbrell::content {

/// Stops the generator with a message for whoever runs it.
struct Error : std::runtime_error {
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};

struct Job {
    /// The files it writes, relative to the resources folder.
    QStringList outputs;
    /// A digest of all that shapes the outputs. It holds no times and no absolute paths, so that a finished
    /// resources folder stays valid wherever it is copied.
    QByteArray fingerprint;
    /// Writes the outputs to the given full paths, whose folders exist. Runs on any thread; throws to fail.
    std::function<void(const QStringList& paths)> run;
};

inline QByteArray fingerprint(std::initializer_list<QByteArray> parts) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QByteArray& part : parts) {
        hash.addData(QByteArray::number(part.size()) + ':');
        hash.addData(part);
    }
    return hash.result().toHex();
}

} // namespace quimbrell::content
