// The stamps whose plain copies from packets are not kept. The list stays on the device and has no hash.
#pragma once

#include "core/storage/settings.h"

#include <set>

namespace quimbrell {

/// A row that holds no list counts as an empty one.
std::set<int> autoSellStamps(const Settings& settings);

/// A stamp that is switched on goes to the end of the stored list.
void setAutoSell(Settings& settings, int stamp, bool on);

} // namespace quimbrell
