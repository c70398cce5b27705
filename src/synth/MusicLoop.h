// The calm music of the game: sixteen bars at 64 beats a minute (exactly 60 seconds) of a
// slow pad, a bass and a sparse bell melody with an echo. Every note and echo that runs past
// the end sounds again at the start, so the loop joins with no step and no gap.
#pragma once

#include "synth/SampleBuffer.h"

namespace Synth {

class MusicLoop {
public:
    static constexpr double BEATS_PER_MINUTE = 64.0;
    static constexpr int BEATS = 64;
    static constexpr double BEAT_SECONDS = 60.0 / BEATS_PER_MINUTE;
    static constexpr double LENGTH_SECONDS = BEATS * BEAT_SECONDS;

    static SampleBuffer Render();

private:
    static void AddChords(SampleBuffer& out);
    static void AddMelody(SampleBuffer& out);
    // Turns the loop round to begin where the wave rises through zero.
    static void StartAtACrossing(SampleBuffer& loop);
    // A feedback echo over the whole loop, its repeats wrapping round the end like the notes.
    static void Echo(SampleBuffer& buffer, double delaySeconds, float feedback);
};

}  // namespace Synth
