// The chances of the shops: what a packet holds and which copy the post office hands over. No display here.
#pragma once

#include "rules/catalogue.h"
#include "rules/random.h"
#include "rules/stamp_uid.h"

#include <vector>

namespace quimbrell::shops {

constexpr int kFivePacketSize = 5;
constexpr int kMegapackSize = 30;

/// The five copies of a packet: of one section, or of every section when `section` is 0.
std::vector<StampUid> drawPacket(Random& random, const Catalogue& catalogue, int section);

/// The thirty copies of a megapack: three foil ones first, then three gold, nine silver and fifteen regular.
std::vector<StampUid> drawMegapack(Random& random, const Catalogue& catalogue);

/// One stamp of this type and drop class outside the rare series. When there is none, the nearest drop class
/// of the same type stands in, then the nearest type, so a packet always holds its full number. Null only
/// for a catalogue that has nothing to drop at all.
const Stamp* pickStamp(Random& random, const Catalogue& catalogue, int type, int chance, int section);

/// Which post office draws the copy: the older one leaves no series out and numbers no copy.
enum class PostOfficeForm { Current, Older };

/// A copy of a stamp that may carry the postmark. `stampType` below 4 names one type, 4 or more types 1 and
/// 2. Nothing when no stamp is allowed, or the postmark does not fit its three digits.
std::optional<StampUid> postmarkCopy(Random& random, const Catalogue& catalogue, PostOfficeForm form,
                                     std::int64_t stampType, std::int64_t stempel);

/// A copy of a stamp of the rare shop, numbered when the serial is above 0. Nothing when the catalogue lacks
/// the stamp or the serial does not fit its three digits.
std::optional<StampUid> rareCopy(Random& random, const Catalogue& catalogue, PostOfficeForm form,
                                 std::int64_t stamp, std::int64_t serial);

} // namespace quimbrell::shops
