// The windows of the two exchanges, and the one request that they may have under way between them.
#pragma once

#include "collection/detail/exchange.h"
#include "shell/windows/window.h"

namespace quimbrell::collection {

class ExchangeDesk : public Panel {
public:
    /// `made` is called when an exchange has been made while the desk is still there.
    ExchangeDesk(Shell& shell, Task made) : Panel(shell), made_(std::move(made)) {}

    void offer(const Exchange& exchange);
    void showShortage(const Exchange& exchange);

private:
    Window& openWindow(std::string_view openingKey, int copies, std::string_view closingKey);
    void confirm(const Exchange& exchange);
    void answered(ExchangeOutcome outcome);
    void setPending(bool pending);

    Task made_;
    /// Only a refusal clears it, so after any other answer this visit makes no further exchange.
    bool pending_ = false;
    NodeRef<Button> confirm_;
};

} // namespace quimbrell::collection
