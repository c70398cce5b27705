// The six effects of the game, before mastering. Each is a few notes on the voices, laid out
// in time and balanced against each other inside the effect.
#pragma once

#include "synth/SampleBuffer.h"

namespace Synth {

SampleBuffer PlanetOpenEffect();  // a planet bought: a rising bell arpeggio over a swell of air
SampleBuffer CurrencyEffect();    // resources sold, a reward claimed: a two-note coin
SampleBuffer UpgradeEffect();     // an upgrade or boost bought: three quick rising plucks
SampleBuffer AbilityEffect();     // an ability researched: a bright chord and a sparkle
SampleBuffer ShotEffect();        // the shot at a comet or asteroid: a falling zap
SampleBuffer BlowUpEffect();      // it explodes: a thump under a closing noise burst

}  // namespace Synth
