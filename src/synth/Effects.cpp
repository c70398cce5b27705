// Effects: notes placed on a short timeline; the levels here only balance one effect's parts.
#include "synth/Effects.h"

#include <array>

#include "synth/Voices.h"

namespace Synth {

namespace {

// Builds six effects by rendering notes on the voices and mixing them into one buffer of fixed
// length. Each function makes its own buffer, adds layers at start times in seconds, and returns
// it; they share only the two bell ratios. Sums may pass 1.0 here, since samples are floats and
// the gains matter relative to one another. Mix cuts off what outlasts the buffer, closing fade
// included, so note lengths are worked out from their start times.
constexpr double METALLIC = 3.5;  // bell ratios: inharmonic partials
constexpr double SOFT = 2.0;      // and even ones

}  // namespace

SampleBuffer PlanetOpenEffect() {
    constexpr double LENGTH = 1.9;
    constexpr double STEP = 0.085;                              // between the arpeggio's notes
    constexpr std::array<double, 5> NOTES{72, 76, 79, 84, 88};  // C major, up two octaves
    SampleBuffer out(LENGTH);
    out.Mix(Whoosh(350.0, 2800.0, 0.7, 11), 0.0, 0.5f);
    out.Mix(Pad(NoteHz(60), 0.5, 0.25, 1.0, 12), 0.0, 0.25f);
    for (std::size_t i = 0; i < NOTES.size(); ++i) {
        const double at = 0.12 + STEP * static_cast<double>(i);
        // The length shrinks as the start moves, so every note fades out with the buffer: the last
        // one starts at 0.12 + 4 × 0.085 = 0.46 and lasts 1.44 seconds.
        out.Mix(Bell(NoteHz(NOTES[i]), LENGTH - at, 0.45, SOFT, 1.4), at, 0.32f);
    }
    out.Mix(Bell(NoteHz(96), 1.0, 0.3, METALLIC, 0.8), 0.12 + STEP * 5.0, 0.12f);
    return out;
}

SampleBuffer CurrencyEffect() {
    constexpr double LENGTH = 0.55;
    SampleBuffer out(LENGTH);
    out.Mix(Bell(NoteHz(83), 0.12, 0.05, SOFT, 2.5), 0.0, 0.55f);             // B5, short
    out.Mix(Bell(NoteHz(88), LENGTH - 0.075, 0.14, SOFT, 2.5), 0.075, 0.6f);  // then E6
    out.Mix(Bell(NoteHz(100), LENGTH - 0.075, 0.07, METALLIC, 1.0), 0.075, 0.12f);
    return out;
}

SampleBuffer UpgradeEffect() {
    constexpr double LENGTH = 0.75;
    constexpr double STEP = 0.07;
    constexpr std::array<double, 4> NOTES{67, 72, 76, 79};  // G4 C5 E5 G5
    SampleBuffer out(LENGTH);
    for (std::size_t i = 0; i < NOTES.size(); ++i) {
        const double at = STEP * static_cast<double>(i);
        // Only the last note gets the long decay; the earlier ones die away quickly to stay
        // distinct at steps of 0.07 seconds.
        const bool last = i + 1 == NOTES.size();
        out.Mix(Blip(NoteHz(NOTES[i]), LENGTH - at, last ? 0.22 : 0.06, 1.03), at, 0.45f);
    }
    // 3 * STEP is the start of the last of the four notes, so a change to NOTES has to move this
    // bell too.
    out.Mix(Bell(NoteHz(91), LENGTH - 3 * STEP, 0.18, SOFT, 1.0), 3 * STEP, 0.18f);
    return out;
}

SampleBuffer AbilityEffect() {
    constexpr double LENGTH = 1.7;
    constexpr std::array<double, 4> CHORD{64, 71, 76, 80};  // E major, open
    constexpr std::array<double, 6> SPARKLE{88, 92, 95, 100, 95, 104};
    SampleBuffer out(LENGTH);
    out.Mix(Whoosh(900.0, 5000.0, 0.35, 21), 0.0, 0.3f);
    for (std::size_t i = 0; i < CHORD.size(); ++i) {
        out.Mix(Bell(NoteHz(CHORD[i]), LENGTH - 0.05, 0.55, SOFT, 1.6), 0.05, 0.26f);
    }
    out.Mix(Pad(NoteHz(52), 0.6, 0.05, 0.9, 22), 0.05, 0.3f);
    for (std::size_t i = 0; i < SPARKLE.size(); ++i) {
        const double at = 0.2 + 0.06 * static_cast<double>(i);
        out.Mix(Bell(NoteHz(SPARKLE[i]), 0.8, 0.16, METALLIC, 0.7), at, 0.1f);
    }
    return out;
}

SampleBuffer ShotEffect() {
    constexpr double LENGTH = 0.32;
    SampleBuffer out(LENGTH);
    out.Mix(Sweep(1700.0, 170.0, LENGTH, 0.09), 0.0, 0.7f);
    out.Mix(Rumble(8000.0, 2000.0, 0.03, 0.006, 31), 0.0, 0.8f);  // the click of the gun
    return out;
}

SampleBuffer BlowUpEffect() {
    constexpr double LENGTH = 1.5;
    SampleBuffer out(LENGTH);
    out.Mix(Rumble(3500.0, 180.0, LENGTH, 0.5, 41), 0.0, 3.0f);
    out.Mix(Sweep(95.0, 32.0, 0.9, 0.22), 0.0, 0.8f);            // the thump
    out.Mix(Rumble(6000.0, 1500.0, 0.6, 0.08, 42), 0.04, 0.8f);  // debris
    // Comes after every layer is mixed, as it bends their sum: the peak lands at tanh(3), about
    // 0.995, and quieter parts rise towards it.
    Saturate(out, 3.0);
    return out;
}

}  // namespace Synth
