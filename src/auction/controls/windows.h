// The windows of the auction house.
#pragma once

#include "auction/broker.h"
#include "shell/windows/window.h"

namespace quimbrell::auction {

/// A question whose window stays open after it is agreed to, while the request is in flight.
class ConfirmWindow : public Window {
public:
    ConfirmWindow(Shell& shell, const std::vector<std::string>& lines, std::string_view confirmKey,
                  std::function<void(ConfirmWindow&)> confirmed);

    /// Dims the button that agrees, which then ignores taps.
    void setWaiting(bool waiting);

private:
    Button* confirm_;
};

/// The name of the stamp that a copy shows; empty when the catalogue lacks it.
std::string stampNameOf(const Game& game, const std::string& uid);

/// Offers the store's page, for a stamp that this version of the game does not know.
void updateGame(Shell& shell, Group& layer);

/// Asks about the next bid on a lot, or about its purchase, and sees it through. `reload` runs once the
/// lot's figures have changed.
void showBidWindow(Shell& shell, Group& layer, Broker& broker, const Lot& lot, const Node::Task& reload);

} // namespace quimbrell::auction
