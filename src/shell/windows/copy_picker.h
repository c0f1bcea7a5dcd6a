// Picks one copy from the collection in two steps: a series, then a copy of it.
#pragma once

#include "shell/windows/list_window.h"

namespace quimbrell {

struct PickerOffer {
    /// Which rows of the collection may be picked; all of them when empty.
    std::function<bool(const CopyRow&)> offers;
    /// Also lists the series of which copies are held but none is offered.
    bool listsEverySeries = false;
};

class CopyPicker : public ListWindow {
public:
    using Listener = std::function<void(const CopyRow& picked)>;

    /// The picker closes before it calls either listener. The copy may have gone since it was listed.
    CopyPicker(Shell& shell, PickerOffer offer, Listener picked, Task cancelled = {});

private:
    bool offers(const CopyRow& row) const { return !offer_.offers || offer_.offers(row); }
    void listSeries();
    void listCopies(int series);
    void addBackRow(Group& content);
    void addCopyRow(Group& row, const CopyRow& copies);
    void slideTo(double x, std::string_view titleKey);

    PickerOffer offer_;
    Listener picked_;
    NodeRef<ListView> copyPane_;
};

} // namespace quimbrell
