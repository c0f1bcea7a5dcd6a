// Waiting in real time, for the tests that talk to sockets and other programs.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <chrono>
#include <thread>

namespace quimbrell {

/// Runs Qt's event loop until the condition holds. False when it never did.
[[nodiscard]] bool eventually(auto condition, std::chrono::milliseconds patience = std::chrono::seconds(60)) {
    for (const QDeadlineTimer deadline(patience); !condition();) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace quimbrell
