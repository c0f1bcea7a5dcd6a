// The game's own tunes.
#pragma once

#include "content/sounds/recording.h"

namespace quimbrell::content {

/// An easy stroll in F major for vibraphone, flute, guitar and bass.
Recording groveStroll();
/// A slow waltz in A minor for clarinet, celesta, piano and strings.
Recording moonlightWaltz();
/// A post-horn call over a harp, for the splash.
Recording postHornCall();

} // namespace quimbrell::content
