// Opens web addresses in the system's browser.
#pragma once

#include "core/game.h"

namespace quimbrell {

/// Does nothing unless the address is http or https.
inline void openLink(Game& game, const std::string& address) {
    if (isWebAddress(address))
        game.device.openAddress(address);
}

inline void openStorePage(Game& game) {
    openLink(game, game.config.text(game.device.info().isAndroid() ? "storePageUrl.android"
                                                                   : "storePageUrl.other"));
}

} // namespace quimbrell
