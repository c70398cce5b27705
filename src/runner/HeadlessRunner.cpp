// HeadlessRunner: launching a headless game and the operations of its script.
#include "runner/HeadlessRunner.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/InputEvent.h"
#include "engine/headless/OffscreenCanvas.h"
#include "engine/sdl/SdlTextRasterizer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTraversal.h"
#include "runner/SaveDump.h"
#include "runner/ScriptCommands.h"
#include "runner/SoundDump.h"
#include "runner/StateDump.h"
#include "runner/ViewDump.h"
#include "services/FileSaveStorage.h"

namespace Runner {

// Log lines become output lines of their own.
struct HeadlessRunner::LogLines final : Core::ILogSink {
    explicit LogLines(HeadlessRunner& runner) : owner(runner) {}
    void Write(Core::LogLevel level, std::string_view line) override {
        DumpJson json = DumpJson::object();
        json["log"] = Core::LogLevelName(level);
        json["line"] = std::string(line);
        owner.Print(json);
    }
    HeadlessRunner& owner;
};

HeadlessRunner::HeadlessRunner(Scene::GameOptions options, std::ostream& out,
                               StorageFactory storage)
    : _options(std::move(options)),
      _out(out),
      _storageFactory(std::move(storage)),
      _logSink(std::make_unique<LogLines>(*this)),
      _storageLog(std::make_unique<Core::Log>(*_logSink)),
      _gestures(GesturesOnLoop()) {
    // The commands are registered once and keep working after a relaunch, since they are tied to
    // the runner and not to one game.
    ScriptCommands::AddTo(_commands, *this);
    Launch();
}

HeadlessRunner::HeadlessRunner(CommandsOnly, std::ostream& out)
    : _out(out),
      _logSink(std::make_unique<LogLines>(*this)),
      _storageLog(std::make_unique<Core::Log>(*_logSink)),
      _gestures(GesturesOnLoop()) {
    // Without Launch, _game and _loop stay null, so this runner can list its commands but must not
    // run them.
    ScriptCommands::AddTo(_commands, *this);
}

std::string HeadlessRunner::Usage() {
    std::ostringstream unused;
    return HeadlessRunner(CommandsOnly{}, unused)._commands.Usage();
}

HeadlessRunner::~HeadlessRunner() {
    // The loop was built on the game, and the game was handed the text rasterizer and the canvas's
    // renderer, so each goes before what it uses.
    _loop.reset();
    _game.reset();
    _text.reset();
    _canvas.reset();
}

void HeadlessRunner::Launch() {
    // Drops the old game without sending it any event; a caller that wants the quit save must call
    // Quit first. The storage goes after the game, which was given a reference to it.
    _loop.reset();
    _game.reset();
    _quit = false;
    _storage.reset();
    if (_storageFactory) {
        _storage = _storageFactory(_options, *_storageLog);
    } else {
        // The game's own save file in the data folder, read anew at every launch.
        _storage = std::make_unique<Services::FileSaveStorage>(_files, _options.dataDir.string(),
                                                               _clock, *_storageLog);
    }
    // The canvas and text rasterizer are made at the first launch and reused by later ones. The
    // clock and the audio recorder also carry over, so time does not jump back on a restart.
    if (!_canvas) {
        _canvas = std::make_unique<Engine::OffscreenCanvas>(SCREEN_WIDTH, SCREEN_HEIGHT);
        _text = std::make_unique<Engine::SdlTextRasterizer>(_options.fontsDir);
    }
    Scene::GamePlatform platform{_clock, *_logSink, _audio, *_storage};
    // When either one is not ready, the game still launches, just without a renderer, text or
    // screen size from here.
    if (_canvas->Ready() && _text->Ready()) {
        platform.renderer = _canvas->Renderer();
        platform.text = _text.get();
        platform.screenWidth = SCREEN_WIDTH;
        platform.screenHeight = SCREEN_HEIGHT;
        platform.drawEachFrame = false;  // drawn only for screenshots
    }
    _game = std::make_unique<Scene::Game>(_options, platform);
    _loop = std::make_unique<Engine::HeadlessLoop>(*_game);
    _loop->SetAudio(&_audio);
}

Gestures HeadlessRunner::GesturesOnLoop() {
    // The lambdas read _loop when they are called. That lets the constructors build the gestures
    // before a loop exists, and lets the same gestures drive the next game after a relaunch.
    return Gestures([this](const Engine::InputEvent& event) { _loop->Push(event); },
                    [this] { Frames(1); }, StepSeconds());
}

void HeadlessRunner::Print(const DumpJson& line) {
    _out << line.dump() << '\n';
}

void HeadlessRunner::ClockSet(std::int64_t unixSeconds) {
    _clock.SetUnixSeconds(unixSeconds);
}

void HeadlessRunner::ClockAdvance(double seconds) {
    _clock.Advance(seconds);
}

void HeadlessRunner::Frames(int count) {
    // After a quit neither the clock nor the loop moves.
    for (int i = 0; i < count && !_quit; ++i) {
        // The clock moves first, so the frame already sees the time at its end.
        _clock.Advance(StepSeconds());
        _loop->Step();
    }
}

void HeadlessRunner::Wait(double seconds) {
    // Rounds up so the frames cover the whole wait. The small subtraction keeps a division error
    // from adding a frame: 30.0000000001 gives 30, while 30.5 gives 31. Zero seconds runs no
    // frame.
    Frames(static_cast<int>(std::ceil(seconds / StepSeconds() - 1e-9)));
}

void HeadlessRunner::Wait(double seconds, float frameSeconds) {
    const int count = std::max(1, static_cast<int>(std::ceil(seconds / frameSeconds - 1e-9)));
    // The frames are shortened so that together they last `seconds`: 1 second at 0.3 needs 4
    // frames, and each becomes 0.25.
    const float step = static_cast<float>(seconds / count);
    for (int i = 0; i < count && !_quit; ++i) {
        _clock.Advance(step);
        _loop->Step(step);
    }
}

void HeadlessRunner::Pause() {
    _loop->Notify(Engine::LifecycleEvent::Paused);
}
void HeadlessRunner::Resume() {
    _loop->Notify(Engine::LifecycleEvent::Resumed);
}
void HeadlessRunner::FocusLost() {
    _loop->Notify(Engine::LifecycleEvent::FocusLost);
}
void HeadlessRunner::FocusGained() {
    _loop->Notify(Engine::LifecycleEvent::FocusGained);
}

bool HeadlessRunner::Back() {
    return _game->Back();
}

void HeadlessRunner::Quit() {
    // The guard keeps a second call from sending the quit event again, which Restart relies on
    // after a script has already quit.
    if (!_quit) {
        _loop->Notify(Engine::LifecycleEvent::Quit);
        _quit = true;
    }
}

void HeadlessRunner::Restart() {
    Quit();
    Launch();
}

void HeadlessRunner::Crash() {
    // Goes around Quit, so the old game gets no quit event before Launch destroys it.
    Launch();
}

bool HeadlessRunner::ScreenPointOf(std::string_view path, Engine::Vector2& point) const {
    const Engine::Scene& scene = _game->Engine().GetScene();
    const Engine::GameObject* object = scene.Find(path);
    Engine::Camera* camera = Engine::Camera::FindMain(scene);
    if (object == nullptr || camera == nullptr) {
        return false;
    }
    // The projection depends on the camera's screen size, so it is set first; the point is then in
    // the runner's 720 x 1280 pixels. This changes the camera even though the method is const.
    camera->SetScreenSize(SCREEN_WIDTH, SCREEN_HEIGHT);
    const Engine::Vector3 screen = camera->WorldToScreenPoint(object->GetTransform().Position());
    point = {screen.x, screen.y};
    return true;
}

bool HeadlessRunner::Tap(std::string_view path) {
    Engine::Vector2 point;
    // Testing _quit first leaves the scene alone once the game has quit; otherwise `point` is
    // filled in by the lookup.
    if (_quit || !ScreenPointOf(path, point)) {
        return false;
    }
    _gestures.Tap(point);
    return true;
}

int HeadlessRunner::Drag(Engine::Vector2 from, Engine::Vector2 to, double seconds) {
    return _quit ? 0 : _gestures.Drag(from, to, seconds);
}

int HeadlessRunner::Pinch(Engine::Vector2 centre, float fromDistance, float toDistance,
                          double seconds) {
    return _quit ? 0 : _gestures.Pinch(centre, fromDistance, toDistance, seconds);
}

DumpJson HeadlessRunner::DumpSave() const {
    const Entities::GlobalSave* save = _game->Services().Saves().GlobalSave();
    return save != nullptr ? SaveDump::Of(*save) : DumpJson(nullptr);
}

DumpJson HeadlessRunner::DumpState() {
    DumpJson state = StateDump::Of(_game->Services());
    const auto& played = _audio.PlayedClips();
    // Passes the index of the first clip not yet dumped: after 5 dumped and 8 played, that is 5.
    // The minimum keeps it within the list if the list has become shorter.
    state["sound"] = SoundDump::Of(_game->Sound(), _game->Services().Sound(), played,
                                   std::min(_clipsDumped, played.size()));
    // Moving the mark is why this dump is not const: a second dump straight after lists no clips
    // again.
    _clipsDumped = played.size();
    return state;
}

DumpJson HeadlessRunner::DumpScene(std::string_view path) const {
    return ViewDump::Objects(_game->Engine().GetScene(), path);
}

DumpJson HeadlessRunner::DumpInterface(std::string_view path) const {
    return ViewDump::Interface(_game->Engine().GetScene(), path);
}

Engine::UI::InterfaceCommands::Result HeadlessRunner::Click(std::string_view path) {
    return InterfaceCommandsNow().Click(path);
}

Engine::UI::InterfaceCommands::Result HeadlessRunner::SetSlider(std::string_view path,
                                                                float value) {
    return InterfaceCommandsNow().SetSlider(path, value);
}

Engine::UI::InterfaceCommands::Result HeadlessRunner::SetToggle(std::string_view path, bool on) {
    return InterfaceCommandsNow().SetToggle(path, on);
}

Engine::UI::InterfaceCommands HeadlessRunner::InterfaceCommandsNow() {
    // Built anew for each call because it is handed the current game's scene and events, which a
    // relaunch replaces.
    return Engine::UI::InterfaceCommands(
        _game->Engine().GetScene(), _game->Events(),
        [this](const Engine::InputEvent& event) { _loop->Push(event); }, [this] { Frames(1); });
}

bool HeadlessRunner::Screenshot(const std::string& path, ScreenSize size, std::string* why) {
    const auto fail = [why](std::string reason) {
        if (why != nullptr) {
            *why = std::move(reason);
        }
        return false;
    };
    if (!_canvas->Ready()) {
        return fail("there is no offscreen frame (" + _canvas->Error() + ")");
    }
    // Said before anything is drawn: the frame takes a while.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has an empty parent and passes. The error_code overload reports a failed
    // lookup as false instead of throwing, so such a folder is refused like an absent one.
    if (std::error_code ignored;
        !folder.empty() && !std::filesystem::is_directory(folder, ignored)) {
        return fail("there is no folder " + folder.string());
    }
    const bool resized = size.width != SCREEN_WIDTH || size.height != SCREEN_HEIGHT;
    if (resized && !_canvas->Renderer()->SetFrameSize(size.width, size.height)) {
        return fail(fmt::format("a {} x {} frame cannot be made", size.width, size.height));
    }
    const bool drawn = _game->DrawNow();
    // Cleared before the save and copied right after it, because the calls that restore the size
    // could change errno. A zero afterwards means no system reason is known, and a general message
    // is used.
    errno = 0;
    const bool written = drawn && _canvas->SavePng(path);
    const int reason = errno;
    // The size is restored before the results are checked, so a failed draw or save also leaves
    // the runner's own frame in place.
    if (resized) {
        // Drawing told the camera and the canvases the other shape: give them ours back.
        _canvas->Renderer()->SetFrameSize(0, 0);
        Engine::Scene& scene = _game->Engine().GetScene();
        if (Engine::Camera* camera = Engine::Camera::FindMain(scene)) {
            camera->SetScreenSize(SCREEN_WIDTH, SCREEN_HEIGHT);
        }
        Engine::UI::UiTraversal::ForEachCanvas(scene, [](Engine::UI::Canvas& canvas) {
            canvas.SetScreenSize(SCREEN_WIDTH, SCREEN_HEIGHT);
        });
    }
    if (!drawn) {
        return fail("the game has nothing to draw with (no text renderer)");
    }
    if (!written) {
        return fail(reason != 0 ? std::string(std::strerror(reason))
                                : "the file cannot be written");
    }
    return true;
}

int HeadlessRunner::RunScript(std::string_view script, std::string& error) {
    const auto lines = _commands.Parse(script, error);
    if (!lines) {
        return 2;
    }
    for (const ScriptLine& line : *lines) {
        // A handler reports bad arguments with invalid_argument, which gives 2 like a parse error,
        // and a failed operation with runtime_error, which gives 1. Lines before it have already
        // taken effect.
        try {
            _commands.Run(line);
        } catch (const std::invalid_argument& bad) {
            error = bad.what();
            return 2;
        } catch (const std::runtime_error& failed) {
            error = failed.what();
            return 1;
        }
        // Checked after each line, so a script stops soon after its output breaks instead of
        // running on unrecorded.
        if (!_out) {
            error = fmt::format("line {}: the output could not be written", line.number);
            return 1;
        }
    }
    return 0;
}

}  // namespace Runner
