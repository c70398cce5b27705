// The engine's frame without drawing, for a scene of the game's size: 500 objects whose
// components update, 300 stars each looping a twinkle sequence, 50 coroutines waiting a frame
// or a time, and 20 looping animation clips; beside it, in the same run, an empty frame. And a
// scene of 2,000 objects each with a sprite and a collider and no step of their own, which the
// frame's walks should not pay for: its time over the empty frame's, taken in turn, is `ratio`.
// Each case also reports the heap allocations per frame, which the steady state should not need.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "CountedAllocations.h"
#include "engine/Animator.h"
#include "engine/CircleCollider.h"
#include "engine/EngineContext.h"
#include "engine/SpriteRenderer.h"

namespace {

constexpr int MOVERS = 500;
constexpr int STARS = 300;
constexpr int WAITERS = 50;
constexpr int ANIMATED = 20;
constexpr int STEPLESS = 2000;

// Moves along its lane every frame, as a cargo ship does.
class Mover : public Engine::Component {
protected:
    void Update() override {
        Engine::Transform& t = GetTransform();
        t.Translate({Context().Time().DeltaTime(), 0.0f, 0.0f}, Engine::Space::World);
        t.LookAt(t.Position() + Engine::Vector3{1.0f, 0.0f, 0.5f});
    }
};

// A star: fade and scale there and back, restarted on completion.
class Star : public Engine::Component {
protected:
    void Start() override {
        auto& tweens = Context().Tweens();
        Engine::Transform& t = GetTransform();
        _loop = tweens.CreateSequence().SetAutoKill(false);
        _loop.AppendInterval(0.5f)
            .Append(
                tweens.To([this] { return _alpha; }, [this](float a) { _alpha = a; }, 0.2f, 1.5f))
            .Join(tweens.Scale(t, 0.6f, 1.5f))
            .AppendInterval(0.5f)
            .Append(
                tweens.To([this] { return _alpha; }, [this](float a) { _alpha = a; }, 1.0f, 1.5f))
            .Join(tweens.Scale(t, 1.0f, 1.5f))
            .OnComplete([this] { _loop.Restart(); });
    }

private:
    Engine::Tween _loop;
    float _alpha = 1.0f;
};

// A coroutine that waits a frame, then a short time, for ever.
class Waiter : public Engine::Component {
protected:
    void Start() override { StartCoroutine(Loop()); }

private:
    Engine::Coroutine Loop() {
        for (;;) {
            co_await Engine::WaitFrame();
            co_await Engine::WaitSeconds(0.1f);
        }
    }
};

struct Scene {
    explicit Scene(bool full) {
        if (!full) {
            return;
        }
        Engine::Scene& scene = context.GetScene();
        Engine::GameObject& world = scene.CreateObject("World");
        for (int i = 0; i < MOVERS; ++i) {
            world.CreateChild("Mover " + std::to_string(i)).AddComponent<Mover>();
        }
        for (int i = 0; i < STARS; ++i) {
            world.CreateChild("Star " + std::to_string(i)).AddComponent<Star>();
        }
        for (int i = 0; i < WAITERS; ++i) {
            world.CreateChild("Waiter " + std::to_string(i)).AddComponent<Waiter>();
        }
        for (int i = 0; i < ANIMATED; ++i) {
            auto& animator =
                world.CreateChild("Animated " + std::to_string(i)).AddComponent<Engine::Animator>();
            Engine::AnimationClip idle("Idle", 0.7f, true);
            idle.AddEvent(0.35f, "Beat");
            animator.AddClip(idle);
            animator.SetRestingClip("Idle");
        }
        for (int i = 0; i < 600; ++i) {  // warm up: every loop has restarted at least once
            context.Frame(1.0f / 60.0f);
        }
    }
    Engine::EngineContext context;
};

void RunFrames(benchmark::State& state, bool full) {
    Scene scene(full);
    const long long before = CountedAllocations::count.load();
    long long frames = 0;
    for (auto _ : state) {
        scene.context.Frame(1.0f / 60.0f);
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(CountedAllocations::count.load() - before) /
        static_cast<double>(frames);
}

void BM_EmptyFrame(benchmark::State& state) {
    RunFrames(state, false);
}
void BM_GameSizedFrame(benchmark::State& state) {
    RunFrames(state, true);
}

// 2,000 sprites with colliders beside an empty engine, a frame of each in turn.
void BM_StepLessComponentsOverEmptyFrame(benchmark::State& state) {
    Engine::EngineContext stepless;
    Engine::GameObject& world = stepless.GetScene().CreateObject("World");
    for (int i = 0; i < STEPLESS; ++i) {
        Engine::GameObject& object = world.CreateChild("Sprite " + std::to_string(i));
        object.AddComponent<Engine::SpriteRenderer>();
        object.AddComponent<Engine::CircleCollider>(1.0f);
    }
    Engine::EngineContext empty;
    for (int i = 0; i < 60; ++i) {
        stepless.Frame(1.0f / 60.0f);
        empty.Frame(1.0f / 60.0f);
    }
    double full = 0.0;
    double bare = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        stepless.Frame(1.0f / 60.0f);
        const auto middle = std::chrono::steady_clock::now();
        empty.Frame(1.0f / 60.0f);
        const auto end = std::chrono::steady_clock::now();
        full += std::chrono::duration<double>(middle - start).count();
        bare += std::chrono::duration<double>(end - middle).count();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["stepless_ns"] = 1e9 * full / frames;
    state.counters["empty_ns"] = 1e9 * bare / frames;
    state.counters["ratio"] = full / bare;
}

BENCHMARK(BM_EmptyFrame);
BENCHMARK(BM_GameSizedFrame);
BENCHMARK(BM_StepLessComponentsOverEmptyFrame);

}  // namespace

BENCHMARK_MAIN();
