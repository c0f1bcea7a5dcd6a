// A bar that shows how many copies the player has, with a word of advice under it.
#pragma once

#include "shell/controls/panel.h"

namespace quimbrell {

class CollectionGauge : public Panel {
public:
    CollectionGauge(Shell& shell, Point center);
};

} // namespace quimbrell
