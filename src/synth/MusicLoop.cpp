// MusicLoop: eight chords of two bars each, a melody on the D major pentatonic, an echo.
#include "synth/MusicLoop.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "synth/Voices.h"

namespace Synth {

namespace {

constexpr int CHORD_BEATS = 8;
constexpr double PAD_ATTACK = 2.0;
constexpr double PAD_RELEASE = 3.0;
constexpr float PAD_GAIN = 0.11f;
constexpr float BASS_GAIN = 0.2f;
constexpr float BELL_GAIN = 0.16f;
constexpr double ECHO_BEATS = 0.75;
constexpr float ECHO_FEEDBACK = 0.38f;
constexpr float ECHO_LEVEL = 0.45f;
constexpr int ECHO_PASSES = 8;  // enough rounds for the wrapped repeats to settle

struct Chord {
    int bass;
    std::array<int, 4> pad;
};
// Dmaj7, Bm9, Gmaj7, A6sus, D/F#, Em9, Gmaj9, A7: back to D at the loop's start.
constexpr std::array<Chord, 8> CHORDS{{
    {38, {50, 57, 61, 66}},
    {35, {54, 57, 61, 62}},
    {43, {55, 59, 62, 66}},
    {45, {57, 59, 64, 66}},
    {42, {54, 57, 61, 64}},
    {40, {55, 59, 62, 66}},
    {43, {57, 59, 62, 66}},
    {45, {57, 61, 64, 67}},
}};

struct Note {
    double beat;
    int midi;
};
constexpr std::array<Note, 32> MELODY{{
    {0.0, 78},  {1.5, 81},  {3.0, 76},  {5.0, 74},  {8.0, 74},  {9.5, 78},  {11.0, 83}, {13.5, 81},
    {16.0, 83}, {17.5, 81}, {19.0, 78}, {21.0, 74}, {24.0, 76}, {25.5, 81}, {27.0, 83}, {29.5, 88},
    {32.0, 81}, {33.0, 78}, {34.5, 76}, {37.0, 74}, {40.0, 76}, {41.5, 83}, {43.0, 78}, {45.5, 74},
    {48.0, 86}, {49.5, 83}, {51.0, 81}, {53.0, 78}, {56.0, 81}, {57.5, 76}, {59.0, 73}, {61.0, 76},
}};

}  // namespace

SampleBuffer MusicLoop::Render() {
    SampleBuffer out(LENGTH_SECONDS);
    AddChords(out);
    SampleBuffer bells(LENGTH_SECONDS);
    AddMelody(bells);
    SampleBuffer echo = bells;
    Echo(echo, ECHO_BEATS * BEAT_SECONDS, ECHO_FEEDBACK);
    out.Mix(bells, 0.0, 1.0f);
    out.Mix(echo, 0.0, ECHO_LEVEL);
    StartAtACrossing(out);
    return out;
}

void MusicLoop::StartAtACrossing(SampleBuffer& loop) {
    // The loop has no seam, so where it starts is free: the first time the wave rises through
    // zero, a few milliseconds in, so the very first play does not start on a step.
    std::vector<float>& samples = loop.Samples();
    for (std::size_t i = 1; i < samples.size(); ++i) {
        if (samples[i - 1] < 0.0f && samples[i] >= 0.0f) {
            std::rotate(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(i),
                        samples.end());
            return;
        }
    }
}

void MusicLoop::AddChords(SampleBuffer& out) {
    const double chordSeconds = CHORD_BEATS * BEAT_SECONDS;
    std::uint64_t wobble = 100;
    for (std::size_t c = 0; c < CHORDS.size(); ++c) {
        const double at = chordSeconds * static_cast<double>(c);
        // Each chord swells in over the previous one's release.
        const double start = at - PAD_ATTACK * 0.5;
        for (const int midi : CHORDS[c].pad) {
            out.Mix(Pad(NoteHz(midi), chordSeconds, PAD_ATTACK, PAD_RELEASE, ++wobble), start,
                    PAD_GAIN, true);
        }
        out.Mix(Pad(NoteHz(CHORDS[c].bass), chordSeconds - 1.0, 0.4, PAD_RELEASE, ++wobble), at,
                BASS_GAIN, true);
    }
}

void MusicLoop::AddMelody(SampleBuffer& out) {
    for (const Note& note : MELODY) {
        out.Mix(Bell(NoteHz(note.midi), 3.5, 1.1, 2.0, 1.1), note.beat * BEAT_SECONDS, BELL_GAIN,
                true);
    }
}

void MusicLoop::Echo(SampleBuffer& buffer, double delaySeconds, float feedback) {
    const std::size_t frames = buffer.Frames();
    const std::size_t delay = SampleBuffer::FrameOf(delaySeconds) % frames;
    const std::vector<float> dry = buffer.Samples();
    std::vector<float>& wet = buffer.Samples();
    std::fill(wet.begin(), wet.end(), 0.0f);
    for (int pass = 0; pass < ECHO_PASSES; ++pass) {
        for (std::size_t i = 0; i < frames; ++i) {
            const std::size_t from = (i + frames - delay) % frames;
            wet[i] = dry[from] + feedback * wet[from];
        }
    }
}

}  // namespace Synth
