// Voices: oscillators, envelopes and two simple filters.
#include "synth/Voices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "synth/Noise.h"

namespace Synth {

namespace {

// Renders each note sample by sample from an oscillator or seeded noise, shaped by an envelope.
// Bell, Blip, Sweep and Rumble share Strike for the attack and decay, then FadeOut, because an
// exponential decay never reaches zero by itself. Pad and Whoosh have envelopes that close on
// their own and skip that fade. Saturate works on an already mixed buffer, and nothing is kept
// between calls.
constexpr double TAU = 2.0 * std::numbers::pi;
constexpr double STRIKE_SECONDS = 0.003;  // the attack of struck and plucked notes
constexpr double TAIL_FADE = 0.02;        // every note ends on this fade

double RaisedCosine(double x) {  // 0 at x <= 0, 1 at x >= 1
    const double clamped = std::clamp(x, 0.0, 1.0);
    return 0.5 - 0.5 * std::cos(std::numbers::pi * clamped);
}

// A frequency moving from `from` to `to` along an exponential curve, `fraction` of the way.
double Glide(double from, double to, double fraction) {
    // Equal steps of `fraction` are equal musical intervals: halfway from 350 to 2800 Hz is about
    // 990, not 1575. Both ends must be above zero.
    return from * std::pow(to / from, fraction);
}

double Strike(double t, double decay) {
    // The short linear rise starts the note at exactly 0, so it has no click; the decay is already
    // running beneath it.
    return std::min(t / STRIKE_SECONDS, 1.0) * std::exp(-t / decay);
}

}  // namespace

double NoteHz(double midi) {
    // Twelve semitones double the frequency, so note 81 gives 880 Hz.
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

void FadeOut(SampleBuffer& buffer, double seconds) {
    // A buffer shorter than the fade is faded over its whole length, which also keeps `start` from
    // going below zero.
    const std::size_t frames = std::min(buffer.Frames(), SampleBuffer::FrameOf(seconds));
    const std::size_t start = buffer.Frames() - frames;
    for (std::size_t i = 0; i < frames; ++i) {
        const double left = static_cast<double>(frames - i) / static_cast<double>(frames);
        buffer[start + i] *= static_cast<float>(RaisedCosine(left));
    }
}

void Saturate(SampleBuffer& buffer, double drive) {
    const float peak = buffer.Peak();
    // A silent buffer would divide by zero below.
    if (peak <= 0.0f) {
        return;
    }
    for (float& sample : buffer.Samples()) {
        // With a drive of 3, a sample at a third of the peak becomes tanh(1), about 0.76, while
        // the peak itself becomes 0.995.
        sample = static_cast<float>(std::tanh(drive * sample / peak));
    }
}

SampleBuffer Bell(double hz, double seconds, double decay, double ratio, double index) {
    SampleBuffer out(seconds);
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        const double t = SampleBuffer::TimeOf(i);
        // The modulation dies away in about a third of the tone's decay time, so the strike is
        // bright and what rings on is nearly a pure sine.
        const double modulation =
            index * std::exp(-t / (decay * 0.35)) * std::sin(TAU * ratio * hz * t);
        out[i] = static_cast<float>(Strike(t, decay) * std::sin(TAU * hz * t + modulation));
    }
    FadeOut(out, TAIL_FADE);
    return out;
}

SampleBuffer Pad(double hz, double hold, double attack, double release, std::uint64_t wobble) {
    struct Partial {
        double multiple, level;
    };
    constexpr std::array<Partial, 4> PARTIALS{{{1, 1.0}, {2, 0.3}, {3, 0.1}, {4, 0.04}}};
    constexpr double DETUNE = 0.0035;  // the two copies of a partial, about 6 cents apart
    constexpr double TREMOLO_HZ = 0.13;
    constexpr double TREMOLO_DEPTH = 0.18;
    Noise noise(wobble);
    // The seed serves only to pick where the tremolo starts, so pads with different seeds do not
    // pulse together.
    const double tremoloPhase = TAU * (noise.Next() + 1.0);
    SampleBuffer out(hold + release);
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        const double t = SampleBuffer::TimeOf(i);
        double value = 0.0;
        for (const Partial& p : PARTIALS) {
            const double f = hz * p.multiple;
            // The two detuned sines drift in and out of phase, which gives a slow beat: at 200 Hz
            // they differ by 1.4 Hz. The 0.5 keeps the pair within the partial's level.
            value +=
                p.level * 0.5 *
                (std::sin(TAU * f * (1.0 + DETUNE) * t) + std::sin(TAU * f * (1.0 - DETUNE) * t));
        }
        const double rise = RaisedCosine(t / attack);
        // Stays at 1 until `hold`, then drops to 0 at `hold + release`, which is the buffer's
        // length. The attack runs inside `hold`, not before it.
        const double fall = 1.0 - RaisedCosine((t - hold) / release);
        // Swings between 0.82 and 1, so the tremolo only ever lowers the level.
        const double tremolo =
            1.0 - TREMOLO_DEPTH * 0.5 * (1.0 + std::sin(TAU * TREMOLO_HZ * t + tremoloPhase));
        out[i] = static_cast<float>(value * rise * fall * tremolo);
    }
    return out;
}

SampleBuffer Blip(double hz, double seconds, double decay, double glide) {
    constexpr double GLIDE_SECONDS = 0.04;
    SampleBuffer out(seconds);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        const double t = SampleBuffer::TimeOf(i);
        const double f = Glide(hz, hz * glide, std::min(t / GLIDE_SECONDS, 1.0));
        // The phase is summed frame by frame because the frequency moves; computing it as
        // frequency times time would give the wrong pitch during the glide.
        phase += TAU * f / SampleBuffer::SAMPLE_RATE;
        // A rounded triangle: odd partials falling as the square of their number.
        const double wave =
            std::sin(phase) - std::sin(3.0 * phase) / 9.0 + std::sin(5.0 * phase) / 25.0;
        out[i] = static_cast<float>(Strike(t, decay) * wave);
    }
    FadeOut(out, TAIL_FADE);
    return out;
}

SampleBuffer Sweep(double fromHz, double toHz, double seconds, double decay) {
    SampleBuffer out(seconds);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        const double t = SampleBuffer::TimeOf(i);
        const double f = Glide(fromHz, toHz, t / seconds);
        phase += TAU * f / SampleBuffer::SAMPLE_RATE;
        out[i] =
            static_cast<float>(Strike(t, decay) * (std::sin(phase) + 0.3 * std::sin(2.0 * phase)));
    }
    FadeOut(out, TAIL_FADE);
    return out;
}

SampleBuffer Whoosh(double fromHz, double toHz, double seconds, std::uint64_t seed) {
    constexpr double DAMPING = 0.35;  // the band's width (a state-variable filter's 1/Q)
    Noise noise(seed);
    SampleBuffer out(seconds);
    double low = 0.0;
    double band = 0.0;
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        const double t = SampleBuffer::TimeOf(i);
        const double centre = Glide(fromHz, toHz, t / seconds);
        // The filter's coefficient for this centre, about 0.70 at 5000 Hz. This form of filter
        // turns unstable when it grows large, so centres must stay well below the sample rate.
        const double f = 2.0 * std::sin(std::numbers::pi * centre / SampleBuffer::SAMPLE_RATE);
        // The order matters: `high` uses the last frame's `low` and `band`, and `low` then takes
        // the new `band`.
        const double high = noise.Next() - low - DAMPING * band;
        band += f * high;
        low += f * band;
        out[i] = static_cast<float>(band * std::sin(std::numbers::pi * t / seconds));
    }
    return out;
}

SampleBuffer Rumble(double fromHz, double toHz, double seconds, double decay, std::uint64_t seed) {
    Noise noise(seed);
    SampleBuffer out(seconds);
    double first = 0.0;
    double second = 0.0;
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        const double t = SampleBuffer::TimeOf(i);
        const double cutoff = Glide(fromHz, toHz, t / seconds);
        // Stays between 0 and 1 for any positive cutoff, so the stages cannot run away; 180 Hz
        // gives about 0.025. It is worked out per frame because the cutoff moves.
        const double a = 1.0 - std::exp(-TAU * cutoff / SampleBuffer::SAMPLE_RATE);
        first += a * (noise.Next() - first);  // two one-pole stages: a gentler slope
        second += a * (first - second);
        out[i] = static_cast<float>(Strike(t, decay) * second);
    }
    FadeOut(out, TAIL_FADE);
    return out;
}

}  // namespace Synth
