// Paying for a packet and opening it: what lands in the collection. No display here.
#pragma once

#include "core/game.h"

namespace quimbrell::shops {

/// A packet of one section, the mixed packet (section 0) or the megapack.
struct PacketChoice {
    static constexpr int kMegapack = -1;

    int section = 0;

    bool isMegapack() const { return section == kMegapack; }
    bool operator==(const PacketChoice&) const = default;
};

struct OpenedCopy {
    StampUid copy;
    bool kept; ///< false for a plain copy of a stamp on the auto-sell list, which is shown and not added
};

/// Takes the price and remembers the packet as paid and sealed, in one action, so that a packet whose
/// opening the app did not live to see is offered again.
void payForPacket(Game& game, PacketChoice packet, Coins price);

/// The packet that is paid for and still sealed.
std::optional<PacketChoice> sealedPacket(const Settings& settings);

/// The tear: draws the copies, adds those that are kept, forgets the sealed packet and raises the data
/// version twice. Nothing is drawn for a packet that is not paid for, or already opened.
std::vector<OpenedCopy> openPacket(Game& game, PacketChoice packet);

} // namespace quimbrell::shops
