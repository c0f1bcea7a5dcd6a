// The postmaster owl who guides the player.
#pragma once

#include "content/interface/kit/easel.h"

namespace quimbrell::content::art {

/// The head in its cap, about 170 units wide, with the origin between the eyes.
void owlHead(Easel& c);
/// The whole owl with a letter under its wing, about 190 by 300 units, with the origin between its feet.
void owl(Easel& c);

} // namespace quimbrell::content::art
