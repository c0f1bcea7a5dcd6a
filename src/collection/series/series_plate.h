// One series in the list of a section: its name, some of its stamps, the player's progress and its bonus.
#pragma once

#include "collection/series/progress.h"
#include "shell/controls/panel.h"

namespace quimbrell::collection {

class SeriesPlate : public Panel {
public:
    /// `bonusDue` is called when the countdown to the next bonus has run out.
    SeriesPlate(Shell& shell, const Series& series, const SeriesProgress& progress, Task bonusDue);

    /// Apart from the rest, since it may start the download of large pictures.
    void addPictures();

private:
    void addCountry();
    void addDayBadge(std::int64_t days);
    void addStatus(const SeriesProgress& progress, Task bonusDue);
    void addBonusOffer();

    const Series& series_;
    Group& plate_;
};

} // namespace quimbrell::collection
