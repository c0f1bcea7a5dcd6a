// The short sounds, built from ringing bodies and filtered noise.
#pragma once

#include "content/sounds/recording.h"

namespace quimbrell::content {

Recording woodenTap();
Recording fallingCoins();
Recording tearingPaper();
/// Long enough for the longest shuffle of the shell game, which stops it.
Recording shufflingCards();
/// A third of the safe's last ten seconds, since it is played three times over.
Recording tickingClock();
Recording keyPress();
Recording turningBolts();
Recording risingChime();
Recording refusingBuzz();
Recording doorBell();

} // namespace quimbrell::content
