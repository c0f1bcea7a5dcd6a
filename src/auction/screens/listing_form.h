// The page on which one copy of a series is chosen, given a price and a duration, and put up for sale.
#pragma once

#include "auction/controls/windows.h"
#include "shell/controls/list_view.h"

namespace quimbrell::auction {

/// Covers the screen. The keypad lies below the screen's edge, and the whole page slides up to show it.
class ListingForm : public Panel {
public:
    struct Setup {
        std::vector<CopyRow> copies;
        double listTop;
        Group& modal;
        Broker& broker;
        /// Runs when a copy has been listed, on whatever screen is shown by then.
        Task reload;
    };

    ListingForm(Shell& shell, Setup setup);

private:
    void addCopies();
    void fillRow(Group& row, const CopyRow& copies);
    void addTerms();
    void addKeypad();

    void pickDuration();
    void showKeypad(bool shown);
    void showLotsCount(std::optional<std::int64_t> count);
    void askToList();
    void list(ConfirmWindow& window);

    const Setup setup_;
    Listing listing_;
    ListView* list_ = nullptr;
    Button* duration_ = nullptr;
    Text* price_ = nullptr;
    Button* sell_ = nullptr;
    Node* keypadDismisser_ = nullptr;
};

} // namespace quimbrell::auction
