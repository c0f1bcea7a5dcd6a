// The full-screen adverts that the banner server supplies.
#pragma once

#include "shell/shell.h"

namespace quimbrell::banners {

/// Opens the module's own database, sends its first requests and hands its adverts to the shell.
void load(Shell& shell);

} // namespace quimbrell::banners
