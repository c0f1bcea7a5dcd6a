// What the screens that list lots have in common: a table above three buttons.
#pragma once

#include "auction/controls/table.h"
#include "auction/controls/windows.h"
#include "auction/lists.h"
#include "auction/screens/screens.h"
#include "shell/controls/switch_widget.h"
#include "shell/frame/screen.h"

namespace quimbrell::auction {

class TableScreen : public Screen {
protected:
    /// The title scrolls with the table; an empty key leaves it out.
    TableScreen(Shell& shell, std::string_view titleKey, const TableLayout& layout);

    /// A switch that scrolls with the table.
    Switcher& addSwitch(std::initializer_list<std::string_view> labelKeys, double y, int initial,
                        Switcher::Listener selected);
    /// The footer of the lists of one stamp.
    void addStampFooter();

    /// Like `whileHere`, but the callback is also dropped once a later list has been asked for.
    template <class Callback>
    OwnedCallback<Callback> unlessSuperseded(Callback callback) {
        latestList_.renew();
        return whileAlive(latestList_, std::move(callback));
    }

    /// The parameters with which "auction_stamp_info" lists a variant.
    static Params stampInfoParams(const Variant& variant, const std::string& uid);

    Table& table;

private:
    Lifetime latestList_;
};

/// The player's own lots and own bids, from which coins and copies are collected.
class CollectingScreen : public TableScreen {
protected:
    CollectingScreen(Shell& shell, SharedBroker broker, std::string_view titleKey, const TableLayout& layout);

    /// One claim goes out in a visit, and an accepted one begins the next visit. False when none was sent.
    bool collect(const Lot& lot, Claim claim);
    /// The action of a row's button that collects.
    Task collecting(const Lot& lot, Claim claim);
    /// Offers an update instead, and says no, when the collection could not take the lot's copy in.
    bool checkCopyIsKnown(const Lot& lot);

    const SharedBroker broker;

private:
    bool claimSent_ = false;
};

} // namespace quimbrell::auction
