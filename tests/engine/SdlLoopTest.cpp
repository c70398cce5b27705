// The window loop on SDL's dummy video driver: a portrait window that draws and reads back,
// events pushed into SDL's queue reaching the game's touch list and its back key, quit ending
// the loop.
#include "engine/sdl/SdlLoop.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/IApplication.h"
#include "engine/Input.h"
#include "engine/NoDisplay.h"
#include "engine/TempFolder.h"
#include "engine/sdl/SdlWindow.h"

namespace {

using Engine::LifecycleEvent;

// Records what the loop hands to the game so that the tests can check it after each Step. Frame
// returns true every time, so a Step that returns false was not ended by the game itself.
class Game : public Engine::IApplication {
public:
    Engine::Input& FrameInput() override { return input; }
    void OnLifecycle(LifecycleEvent event) override { notices.push_back(event); }
    void OnBack() override { ++backs; }
    bool Frame(float deltaSeconds) override {
        EXPECT_GE(deltaSeconds, 0.0f);
        EXPECT_LE(deltaSeconds, Engine::SdlLoop::MAX_DELTA_SECONDS);
        // Sampled inside the frame, one entry per frame run, so the vector's length also tells how
        // many frames there were.
        touches.push_back(input.TouchCount());
        return true;
    }

    Engine::Input input;
    std::vector<LifecycleEvent> notices;
    std::vector<int> touches;
    int backs = 0;
};

// UseNoDisplay runs here because the options are built before the window that takes them, and SDL
// picks its video driver when video starts.
Engine::SdlWindow::Options Portrait() {
    UseNoDisplay();
    Engine::SdlWindow::Options options;
    options.title = "test";
    options.width = 90;
    options.height = 160;
    options.vsync = false;
    options.highDpi = false;
    return options;
}

TEST(SdlWindow, OpensPortraitDrawsAndReadsBackWithoutADisplay) {
    Engine::SdlWindow window(Portrait());
    ASSERT_TRUE(window.Ready()) << window.Error();
    Engine::SdlRenderer& renderer = *window.Renderer();
    EXPECT_EQ(renderer.OutputWidth(), 90);
    EXPECT_EQ(renderer.OutputHeight(), 160);
    renderer.Clear({10, 200, 30, 255});
    // Reads the centre of the 90 by 160 frame, and does so before Present, since SDL leaves the
    // back buffer's contents undefined afterwards.
    EXPECT_EQ(renderer.ReadPixels().At(45, 80), (Engine::Rgba{10, 200, 30, 255}));
    renderer.Present();
}

TEST(SdlWindow, ThePreferenceFolderFollowsThePlatformsDataHome) {
    TempFolder folder;
    const char* previous = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = previous != nullptr ? previous : "";
    ::setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);
    const std::string path = Engine::SdlWindow::PreferencePath("Studio", "Game");
    // Unset and empty are different states, so each is put back as it was, before the check below
    // can report anything.
    if (previous != nullptr) {
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(path, (folder.Path() / "Studio" / "Game").string() + "/");
}

TEST(SdlLoop, FeedsPushedEventsToTheFrameAndStopsAtQuit) {
    Engine::SdlWindow window(Portrait());
    ASSERT_TRUE(window.Ready()) << window.Error();
    // SDL's queue is shared by the whole process: events from opening the window or from an
    // earlier test would otherwise reach the first Step.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    Game game;
    Engine::SdlLoop loop(window, game);

    SDL_Event down{};
    down.type = SDL_FINGERDOWN;
    down.tfinger.touchId = 3;
    down.tfinger.fingerId = 1;
    // SDL gives finger positions as fractions of the window, so 0.5 of 90 by 160 must arrive as
    // (45, 80).
    down.tfinger.x = 0.5f;
    down.tfinger.y = 0.5f;
    ASSERT_EQ(SDL_PushEvent(&down), 1);
    EXPECT_TRUE(loop.Step());
    ASSERT_EQ(game.input.TouchCount(), 1);
    EXPECT_EQ(game.input.GetTouch(0)->position, Engine::Vector2(45, 80));

    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    ASSERT_EQ(SDL_PushEvent(&escape), 1);
    EXPECT_TRUE(loop.Step()) << "the back key never ends the game";
    EXPECT_EQ(game.backs, 1);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    EXPECT_FALSE(loop.Step());
    // Nothing new is queued here: the loop has to stay ended once it has seen the quit.
    EXPECT_FALSE(loop.Step());
    // The finger is never lifted, so the frame with the back key still counts one touch.
    EXPECT_EQ(game.touches, (std::vector<int>{1, 1}));  // the quitting frame did not run
    ASSERT_FALSE(game.notices.empty());
    EXPECT_EQ(game.notices.back(), LifecycleEvent::Quit);
}

}  // namespace

namespace {

TEST(SdlLoop, DropsToTheIdleRateOnlyAfterTheGameIsLeftAlone) {
    struct Case {
        double secondsWithoutInput;
        int fps;
    };
    // The limit itself already counts as idle: 0.01 s before IDLE_AFTER_SECONDS keeps the full
    // rate, exactly at it the rate drops.
    for (const Case& c :
         {Case{0.0, Engine::SdlLoop::TARGET_FPS},
          Case{Engine::SdlLoop::IDLE_AFTER_SECONDS - 0.01, Engine::SdlLoop::TARGET_FPS},
          Case{Engine::SdlLoop::IDLE_AFTER_SECONDS, Engine::SdlLoop::IDLE_FPS},
          Case{3600.0, Engine::SdlLoop::IDLE_FPS}}) {
        EXPECT_DOUBLE_EQ(Engine::SdlLoop::FrameBudget(c.secondsWithoutInput), 1.0 / c.fps)
            << c.secondsWithoutInput << " s alone";
    }
}

TEST(SdlLoop, KeepsToTheFrameRateByTheClockEvenWhenTheDisplayClaimsVsync) {
    Engine::SdlWindow::Options options = Portrait();
    options.vsync = true;  // the dummy driver presents at once whatever it is asked
    Engine::SdlWindow window(options);
    ASSERT_TRUE(window.Ready()) << window.Error();
    Game game;
    Engine::SdlLoop loop(window, game);
    // Twelve steps are held to only eleven budgets, as the first may have no earlier frame to wait
    // for, less a tenth for timer slack. With a target of 60, that would be 11 / 60 * 0.9 = 0.165
    // s.
    constexpr int FRAMES = 12;
    const std::uint64_t start = SDL_GetPerformanceCounter();
    for (int i = 0; i < FRAMES; ++i) {
        ASSERT_TRUE(loop.Step());
    }
    const double seconds = static_cast<double>(SDL_GetPerformanceCounter() - start) /
                           static_cast<double>(SDL_GetPerformanceFrequency());
    // Never faster than the target (a slow host may take longer; that is not checked).
    EXPECT_GE(seconds, (FRAMES - 1) * Engine::SdlLoop::FrameBudget(0.0) * 0.9);
}

}  // namespace
