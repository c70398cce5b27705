// sound-synth OUT_DIR: makes the game's sounds and music as WAVE files in OUT_DIR and prints
// each file's levels. The build runs it; its files ship with the game under assets/sounds.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/AudioClip.h"
#include "engine/WavFile.h"
#include "synth/Effects.h"
#include "synth/Mastering.h"
#include "synth/MusicLoop.h"

namespace {

// Effects peak just under full scale; the music peaks lower and is quieter still on average,
// so an effect always sounds over it at the same source volume.
constexpr double EFFECT_PEAK_DB = -1.0;
constexpr double MUSIC_PEAK_DB = -11.5;

struct Sound {
    const char* file;
    std::function<Synth::SampleBuffer()> render;
    double peakDecibels;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sound-synth OUT_DIR\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "sound-synth: cannot make %s: %s\n", folder.c_str(),
                     error.message().c_str());
        return 1;
    }
    const Sound sounds[] = {
        {"planet_open.wav", Synth::PlanetOpenEffect, EFFECT_PEAK_DB},
        {"currency.wav", Synth::CurrencyEffect, EFFECT_PEAK_DB},
        {"upgrade.wav", Synth::UpgradeEffect, EFFECT_PEAK_DB},
        {"ability.wav", Synth::AbilityEffect, EFFECT_PEAK_DB},
        {"shot.wav", Synth::ShotEffect, EFFECT_PEAK_DB},
        {"blow_up.wav", Synth::BlowUpEffect, EFFECT_PEAK_DB},
        {"music.wav", Synth::MusicLoop::Render, MUSIC_PEAK_DB},
    };
    std::printf("%-16s %9s %9s %8s\n", "file", "peak dB", "RMS dB", "seconds");
    for (const Sound& sound : sounds) {
        const Engine::AudioClip clip(sound.file, Synth::SampleBuffer::SAMPLE_RATE, 1,
                                     Synth::Mastering::ToPeak(sound.render(), sound.peakDecibels));
        std::string why;
        if (!Engine::WavFile::Write(clip, folder / sound.file, why)) {
            std::fprintf(stderr, "sound-synth: %s\n", why.c_str());
            return 1;
        }
        const Synth::Levels levels =
            Synth::Mastering::Measure(clip.Samples(), clip.SampleRate(), clip.Channels());
        std::printf("%-16s %9.2f %9.2f %8.3f\n", sound.file, levels.peakDecibels,
                    levels.rmsDecibels, levels.seconds);
    }
    return 0;
}
