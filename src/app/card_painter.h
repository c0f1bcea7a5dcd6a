// Paints the greeting cards of the picture service.
#pragma once

#include "server/server.h"

namespace quimbrell {

/// Needs a QGuiApplication. The painter that it gives uses no stage, so any threads may call it at once.
decltype(server::Options::paintCard) cardPainter();

} // namespace quimbrell
