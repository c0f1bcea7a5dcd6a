// Registers each screen of the auction house under its scene name.
#pragma once

#include "auction/broker.h"
#include "shell/shell.h"

namespace quimbrell::auction {

using SharedBroker = std::shared_ptr<Broker>;

void addShowroomScene(Shell& shell);
void addStampShowroomScene(Shell& shell);
void addStampInfoScene(Shell& shell, SharedBroker broker);
void addMyLotsScene(Shell& shell, SharedBroker broker);
void addMyBidsScene(Shell& shell, SharedBroker broker);
void addSellScene(Shell& shell, SharedBroker broker);

} // namespace quimbrell::auction
