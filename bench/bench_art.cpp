// Start-up cost of the procedural art: the whole catalogue, and each kind of sprite alone.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "art/Canvas.h"
#include "art/SpriteLibrary.h"

namespace {

// Draws every sprite of a fresh catalogue whose name starts with `prefix` ("" for all).
void DrawPrefix(benchmark::State& state, const std::string& prefix) {
    // Both totals are reset inside the loop and read after it, so the counters describe one
    // catalogue and not the sum over the iterations.
    std::size_t pixels = 0;
    std::size_t sprites = 0;
    for (auto _ : state) {
        // A new library for each iteration keeps one pass from reusing anything an earlier pass
        // drew; building and destroying it is part of the time.
        Art::SpriteLibrary library;
        pixels = 0;
        sprites = 0;
        for (const std::string& name : library.Names()) {
            // Searching backwards from position 0 can match only at index 0, so this is a
            // starts-with test: "ship_" accepts a name that begins with it and rejects one that
            // has it further in.
            if (name.rfind(prefix, 0) == 0) {
                const Engine::Image& image = library.Get(name);
                pixels += static_cast<std::size_t>(image.Width()) *
                          static_cast<std::size_t>(image.Height());
                ++sprites;
            }
        }
        benchmark::DoNotOptimize(pixels);
    }
    state.counters["sprites"] = static_cast<double>(sprites);
    state.counters["megapixels"] = static_cast<double>(pixels) / 1e6;
}

// Baseline: the same surfaces, allocated and converted to images, with nothing drawn on them.
void BM_ArtBlankSurfaces(benchmark::State& state) {
    // The sizes come from drawing every sprite once before the timed loop, so none of that drawing
    // counts towards the baseline.
    std::vector<std::pair<int, int>> sizes;
    Art::SpriteLibrary library;
    for (const std::string& name : library.Names()) {
        const Engine::Image& image = library.Get(name);
        sizes.emplace_back(image.Width(), image.Height());
    }
    for (auto _ : state) {
        for (const auto& [w, h] : sizes) {
            const Art::Canvas canvas(w, h, 100.0f);
            benchmark::DoNotOptimize(canvas.ToImage().Pixels().data());
        }
    }
    state.counters["sprites"] = static_cast<double>(sizes.size());
}

void BM_ArtWholeCatalogue(benchmark::State& state) {
    DrawPrefix(state, "");
}
void BM_ArtResourceIcons(benchmark::State& state) {
    DrawPrefix(state, "res_");
}
void BM_ArtAbilityIcons(benchmark::State& state) {
    DrawPrefix(state, "ability_");
}
void BM_ArtInterface(benchmark::State& state) {
    DrawPrefix(state, "ui_");
}
void BM_ArtPlanets(benchmark::State& state) {
    DrawPrefix(state, "planet_");
}
void BM_ArtShips(benchmark::State& state) {
    DrawPrefix(state, "ship_");
}
void BM_ArtEffects(benchmark::State& state) {
    DrawPrefix(state, "fx_");
}

}  // namespace

BENCHMARK(BM_ArtBlankSurfaces)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArtWholeCatalogue)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArtResourceIcons)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArtAbilityIcons)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArtInterface)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArtPlanets)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArtShips)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArtEffects)->Unit(benchmark::kMillisecond);

// Each sprite alone, to see where the start-up time goes.
int main(int argc, char** argv) {
    // This library only supplies the names; every benchmark registered below draws from a library
    // of its own.
    Art::SpriteLibrary names;
    for (const std::string& name : names.Names()) {
        // The name is captured by copy because the lambda runs later, from RunSpecifiedBenchmarks,
        // when this loop is over.
        benchmark::RegisterBenchmark(("BM_ArtSprite/" + name).c_str(), [name](benchmark::State&
                                                                                  state) {
            for (auto _ : state) {
                Art::SpriteLibrary library;
                benchmark::DoNotOptimize(library.Get(name).Pixels().data());
            }
        })->Unit(benchmark::kMillisecond);
    }
    // Registration has to be complete before the run starts. The sprite names are known only at
    // run time, hence a main of its own here in place of BENCHMARK_MAIN.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
