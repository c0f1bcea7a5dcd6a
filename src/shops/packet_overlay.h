// The sealed packet over everything on screen, its tear, and the copies that come out of it.
#pragma once

#include "shell/controls/panel.h"
#include "shops/packets.h"

namespace quimbrell::shops {

/// Opens the paid packet above the screen, the status bar and the service layers. It outlives a change of
/// screen and closes itself with Continue. Returns false when a packet is open already.
bool showPacket(Shell& shell, PacketChoice packet);

/// Whether a packet is open above the screen.
bool packetIsOpen(const Shell& shell);

} // namespace quimbrell::shops
