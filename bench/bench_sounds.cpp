// What the game's sounds cost at start: reading the seven shipped WAVE files into clips, and
// the SDL backend's one conversion of each to the device's format on its first play (on the
// dummy device). The music is most of it: a minute of 16-bit mono is 5.3 MB.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "core/ILogSink.h"
#include "core/Log.h"
#include "engine/sdl/SdlMixerBackend.h"
#include "scene/SoundLibrary.h"

namespace {

struct SilentLog : Core::ILogSink {
    void Write(Core::LogLevel, std::string_view) override {}
};

void BM_ReadSounds(benchmark::State& state) {
    SilentLog sink;
    Core::Log log(sink);
    for (auto _ : state) {
        const Scene::SoundLibrary library = Scene::SoundLibrary::Load(OH_BENCH_SOUNDS_DIR, log);
        benchmark::DoNotOptimize(library.Music());
    }
}
BENCHMARK(BM_ReadSounds)->Unit(benchmark::kMillisecond);

void BM_FirstPlayOfEverySound(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SilentLog sink;
    Core::Log log(sink);
    Engine::SdlMixerBackend backend([](const std::string&) {});
    for (auto _ : state) {
        state.PauseTiming();
        const Scene::SoundLibrary library = Scene::SoundLibrary::Load(OH_BENCH_SOUNDS_DIR, log);
        const auto& c = library.Clips();
        state.ResumeTiming();
        for (const auto& clip :
             {library.Music(), c.planetOpen, c.currency, c.upgrade, c.ability, c.shot, c.blowUp}) {
            backend.Stop(backend.Play(clip, 0.0f, false));
        }
    }
}
BENCHMARK(BM_FirstPlayOfEverySound)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
