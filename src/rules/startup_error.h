// The failure that stops a program before it has changed anything.
#pragma once

#include <stdexcept>

namespace quimbrell {

/// Its message is written for the person who started the program.
struct StartupError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace quimbrell
