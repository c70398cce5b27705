// The scripted runner: the real game without a window, frames of a fixed step, a manual
// wall clock that moves with them, silent sound that records what played, and the commands
// of a script (or the same operations called from C++ tests). Output is one JSON object per
// line. A game can be quit, relaunched on the same data folder and clock, or dropped as a
// killed process would be.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "core/ManualClock.h"
#include "engine/Vector2.h"
#include "engine/headless/HeadlessLoop.h"
#include "engine/headless/RecordingAudioBackend.h"
#include "engine/ui/InterfaceCommands.h"
#include "persistence/PosixFileStore.h"
#include "runner/CommandTable.h"
#include "runner/DumpJson.h"
#include "runner/Gestures.h"
#include "scene/Game.h"
#include "scene/GameOptions.h"

namespace Engine {
class OffscreenCanvas;
class SdlTextRasterizer;
}  // namespace Engine

namespace Runner {

class HeadlessRunner {
public:
    static constexpr std::int64_t DEFAULT_CLOCK = 1'767'000'000;  // a fixed Unix second
    static constexpr int SCREEN_WIDTH = 720;  // screenshots: a portrait phone frame
    static constexpr int SCREEN_HEIGHT = 1280;
    static constexpr int SCREENSHOT_MAX_SIDE = 4096;  // pixels, either side of a sized screenshot
    // Makes the save storage for a data folder (default: the game's save file there).
    using StorageFactory = std::function<std::unique_ptr<Services::ISaveStorage>(
        const Scene::GameOptions&, Core::Log&)>;

    // Starts a game at once. Throws Settings::ConfigError on a broken configuration.
    HeadlessRunner(Scene::GameOptions options, std::ostream& out, StorageFactory storage = {});
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    // Checks the whole script, then runs it; 0 on success, 2 on a bad script (with the line
    // in the error written to `error`).
    int RunScript(std::string_view script, std::string& error);
    // The commands and their arguments, for --help: no game is started for it.
    static std::string Usage();

    // The same operations as the script's commands.
    void ClockSet(std::int64_t unixSeconds);
    void ClockAdvance(double seconds);
    void Frames(int count);
    void Wait(double seconds);  // as many frames as cover `seconds`
    // The same with frames of `frameSeconds` each (at least one frame): a wait with no touch
    // in it at the rate an idle device runs the game.
    void Wait(double seconds, float frameSeconds);
    void Pause();
    void Resume();
    void FocusLost();
    void FocusGained();
    bool Back();     // the back key; false when nothing was open to close
    void Quit();     // the quit save; the game then runs no more frames
    void Restart();  // quit (when not done already), then launch again
    void Crash();    // drop the game with no save at all, then launch again

    // A real touch on the world object at `path`: a finger goes down at its screen point, as the
    // main camera sees it now, and comes up there a frame later (two frames run). False (and
    // nothing runs) when there is no such object or no camera.
    bool Tap(std::string_view path);
    // The interface commands: a real touch at the element's point through the event system.
    Engine::UI::InterfaceCommands::Result Click(std::string_view path);
    Engine::UI::InterfaceCommands::Result SetSlider(std::string_view path, float value);
    Engine::UI::InterfaceCommands::Result SetToggle(std::string_view path, bool on);
    // The screen point of a world object's position; false without the object or a camera.
    bool ScreenPointOf(std::string_view path, Engine::Vector2& point) const;
    // A real one-finger drag in screen pixels: the finger goes down at `from`, is held for
    // `seconds` (whole frames, at least one), moving in even steps to reach `to` on the frame
    // before it lifts there. Returns the frames it was held.
    int Drag(Engine::Vector2 from, Engine::Vector2 to, double seconds = Gestures::GESTURE_SECONDS);
    // A real two-finger pinch about `centre`, the fingers side by side: both go down
    // `fromDistance` pixels apart, spread (or close) in even steps over `seconds` to
    // `toDistance` apart, and lift together on the next frame. Returns the frames of moves.
    int Pinch(Engine::Vector2 centre, float fromDistance, float toDistance,
              double seconds = Gestures::GESTURE_SECONDS);

    DumpJson DumpSave() const;
    // The game's state; its "sound" block lists the clips played since the previous dump.
    DumpJson DumpState();
    DumpJson DumpScene(std::string_view path = {}) const;
    // The interface elements at and below `path`: flags, screen rectangle, text, state.
    DumpJson DumpInterface(std::string_view path = {}) const;
    // A frame size in pixels.
    struct ScreenSize {
        int width;
        int height;
    };
    // Draws the current frame offscreen, as a screen of `size` would show it (the runner's own
    // frame by default), and writes it as a PNG; false when it could not. Taps and clicks after
    // it see the runner's own frame again.
    bool Screenshot(const std::string& path, ScreenSize size, std::string* why = nullptr);
    bool Screenshot(const std::string& path) {
        return Screenshot(path, {SCREEN_WIDTH, SCREEN_HEIGHT});
    }

    Scene::Game& Game() { return *_game; }
    const Scene::Game& Game() const { return *_game; }
    Core::ManualClock& Clock() { return _clock; }
    Engine::RecordingAudioBackend& Audio() { return _audio; }
    float StepSeconds() const { return Engine::HeadlessLoop::DEFAULT_STEP; }
    bool HasQuit() const { return _quit; }
    void Print(const DumpJson& line);  // one output line

private:
    // A runner that only knows its commands (Usage); it starts no game.
    struct CommandsOnly {};
    HeadlessRunner(CommandsOnly, std::ostream& out);

    void Launch();
    Engine::UI::InterfaceCommands InterfaceCommandsNow();
    Gestures GesturesOnLoop();  // the gestures on whichever game runs at the time

    Scene::GameOptions _options;
    std::ostream& _out;
    StorageFactory _storageFactory;
    Core::ManualClock _clock{DEFAULT_CLOCK};
    Engine::RecordingAudioBackend _audio;
    struct LogLines;
    std::unique_ptr<LogLines> _logSink;
    std::unique_ptr<Core::Log> _storageLog;  // the save storage's log lines
    Persistence::PosixFileStore _files;
    std::unique_ptr<Services::ISaveStorage> _storage;
    std::unique_ptr<Engine::OffscreenCanvas> _canvas;  // before the game: it draws here
    std::unique_ptr<Engine::SdlTextRasterizer> _text;
    std::unique_ptr<Scene::Game> _game;
    std::unique_ptr<Engine::HeadlessLoop> _loop;
    Gestures _gestures;
    CommandTable _commands;
    bool _quit = false;
    std::size_t _clipsDumped = 0;  // the plays a state dump has listed already
};

}  // namespace Runner
