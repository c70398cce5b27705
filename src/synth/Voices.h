// The instruments every sound is played on. Each renders one note into a buffer of its own,
// starting and ending at silence, so mixing notes never adds a step to the wave.
#pragma once

#include <cstdint>

#include "synth/SampleBuffer.h"

namespace Synth {

// The frequency of a MIDI note number (69 is A at 440 Hz).
double NoteHz(double midi);

// A struck bell (two-operator FM): `ratio` sets the partials (2 soft and even, 3.5 metallic),
// `index` the brightness at the strike, fading faster than the tone's `decay` seconds.
SampleBuffer Bell(double hz, double seconds, double decay, double ratio, double index);

// A soft pad: a few partials, each doubled a little out of tune, rising over `attack`, held,
// then falling over `release` (both raised cosines). `wobble` seeds its slow tremolo.
SampleBuffer Pad(double hz, double hold, double attack, double release, std::uint64_t wobble);

// A short bright pluck that glides up by `glide` (a frequency ratio) as it starts.
SampleBuffer Blip(double hz, double seconds, double decay, double glide);

// A tone whose pitch falls from `fromHz` to `toHz` along an exponential curve.
SampleBuffer Sweep(double fromHz, double toHz, double seconds, double decay);

// Noise through a band-pass whose centre moves from `fromHz` to `toHz`, swelling and fading
// with a sine-shaped envelope.
SampleBuffer Whoosh(double fromHz, double toHz, double seconds, std::uint64_t seed);

// A burst of noise through a low-pass that closes from `fromHz` to `toHz` as it decays.
SampleBuffer Rumble(double fromHz, double toHz, double seconds, double decay, std::uint64_t seed);

// Rounds the loudest parts off (tanh after scaling the peak to `drive`), so a burst keeps its
// weight at a lower peak.
void Saturate(SampleBuffer& buffer, double drive);

// Fades the last `seconds` of a buffer to silence along a raised cosine.
void FadeOut(SampleBuffer& buffer, double seconds);

}  // namespace Synth
