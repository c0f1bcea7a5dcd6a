#include "shops/packets.h"

#include "core/storage/auto_sell.h"
#include "shops/draws.h"

namespace quimbrell::shops {
namespace {

/// Outside the rows that every install starts with. It holds the packet's section plus 2, so that every
/// packet is above 0, and 0 when no packet waits.
constexpr std::string_view kSealedRow = "sealed_packet";
constexpr int kStoredOffset = 2;

/// Exactly the plain copies of a listed stamp: the stamp id and the finish digit read as one number.
bool autoSold(const StampUid& copy, const std::set<int>& listed) {
    return copy.foil == kPlain && listed.contains(copy.stamp);
}

} // namespace

void payForPacket(Game& game, PacketChoice packet, Coins price) {
    game.wallet.set_balance(game.wallet.get_balance() - price);
    game.settings.setGuarded(kSealedRow, packet.section + kStoredOffset);
}

std::optional<PacketChoice> sealedPacket(const Settings& settings) {
    const auto stored = settings.guardedPositive(kSealedRow);
    if (!stored)
        return std::nullopt;
    return PacketChoice{static_cast<int>(*stored) - kStoredOffset};
}

std::vector<OpenedCopy> openPacket(Game& game, PacketChoice packet) {
    if (sealedPacket(game.settings) != packet)
        return {};
    game.settings.setInteger(kSealedRow, 0);

    const std::set<int> listed = autoSellStamps(game.settings);
    const std::vector<StampUid> drawn = packet.isMegapack()
                                            ? drawMegapack(game.random, game.catalogue)
                                            : drawPacket(game.random, game.catalogue, packet.section);
    std::vector<OpenedCopy> opened;
    for (const StampUid& copy : drawn) {
        if (copy.foil == kFoil)
            game.achievements.unlock("foilCollected");
        const bool kept = !autoSold(copy, listed) && game.collection.addStamp(copy.text(), 1);
        opened.push_back({copy, kept});
    }
    // Once for the draw and once for the reveal, as the server expects of a packet.
    game.version.incr_version();
    game.version.incr_version();
    return opened;
}

} // namespace quimbrell::shops
