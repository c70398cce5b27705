// HeadlessRunner: script commands over a headless game instance.
#include "runner/HeadlessRunner.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "core/StartGameService.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/InputEvent.h"
#include "engine/SceneDump.h"
#include "engine/headless/OffscreenCanvas.h"
#include "engine/sdl/SdlTextRasterizer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InterfaceDump.h"
#include "engine/ui/UiTraversal.h"
#include "runner/SaveDump.h"
#include "services/ActiveTask.h"
#include "services/FileSaveStorage.h"
#include "settings/BoostType.h"
#include "settings/ResourceType.h"
#include "settings/TaskType.h"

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

namespace {

std::int64_t ParseInt(const std::string& word, int line) {
    std::size_t used = 0;
    try {
        const long long value = std::stoll(word, &used);
        if (used == word.size()) {
            return value;
        }
    } catch (const std::exception&) {
    }
    throw std::invalid_argument(fmt::format("line {}: \"{}\" is not a whole number", line, word));
}

double ParseNumber(const std::string& word, int line);

// The optional last word of a gesture: its length in seconds, within reason.
double ParseGestureSeconds(const ScriptLine& l, std::size_t index) {
    if (l.words.size() <= index) {
        return HeadlessRunner::GESTURE_SECONDS;
    }
    const double seconds = ParseNumber(l.words[index], l.number);
    if (seconds <= 0.0 || seconds > HeadlessRunner::GESTURE_MAX_SECONDS) {
        throw std::invalid_argument(
            fmt::format("line {}: a gesture lasts more than 0 and at most {} s", l.number,
                        HeadlessRunner::GESTURE_MAX_SECONDS));
    }
    return seconds;
}

Engine::Vector2 ParsePoint(const ScriptLine& l, std::size_t index) {
    return {static_cast<float>(ParseNumber(l.words[index], l.number)),
            static_cast<float>(ParseNumber(l.words[index + 1], l.number))};
}

double ParseNumber(const std::string& word, int line) {
    std::size_t used = 0;
    try {
        const double value = std::stod(word, &used);
        if (used == word.size() && std::isfinite(value)) {
            return value;
        }
    } catch (const std::exception&) {
    }
    throw std::invalid_argument(fmt::format("line {}: \"{}\" is not a number", line, word));
}

// A screenshot's last word "WIDTHxHEIGHT" (such as 1080x2340): false when the word is no
// size at all (it belongs to the file's name), a script error when the size is out of range.
bool ParseScreenSize(const std::string& word, HeadlessRunner::ScreenSize& size, int line) {
    const std::size_t cross = word.find('x');
    const auto digits = [](std::string_view text) {
        return !text.empty() && text.size() <= 6 &&
               text.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (cross == std::string::npos || !digits(std::string_view(word).substr(0, cross)) ||
        !digits(std::string_view(word).substr(cross + 1))) {
        return false;
    }
    const int width = std::stoi(word.substr(0, cross));
    const int height = std::stoi(word.substr(cross + 1));
    constexpr int MAX = HeadlessRunner::SCREENSHOT_MAX_SIDE;
    if (width < 1 || height < 1 || width > MAX || height > MAX) {
        throw std::invalid_argument(fmt::format(
            "line {}: a screenshot is 1 to {} pixels on each side, not {}", line, MAX, word));
    }
    size = {width, height};
    return true;
}

}  // namespace

HeadlessRunner::HeadlessRunner(Scene::GameOptions options, std::ostream& out,
                               StorageFactory storage)
    : _options(std::move(options)),
      _out(out),
      _storageFactory(std::move(storage)),
      _logSink(std::make_unique<LogLines>(*this)),
      _storageLog(std::make_unique<Core::Log>(*_logSink)) {
    AddCommands();
    Launch();
}

HeadlessRunner::HeadlessRunner(CommandsOnly, std::ostream& out)
    : _out(out),
      _logSink(std::make_unique<LogLines>(*this)),
      _storageLog(std::make_unique<Core::Log>(*_logSink)) {
    AddCommands();
}

std::string HeadlessRunner::Usage() {
    std::ostringstream unused;
    return HeadlessRunner(CommandsOnly{}, unused)._commands.Usage();
}

HeadlessRunner::~HeadlessRunner() {
    _loop.reset();
    _game.reset();
    _text.reset();
    _canvas.reset();
}

void HeadlessRunner::Launch() {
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
    if (!_canvas) {
        _canvas = std::make_unique<Engine::OffscreenCanvas>(SCREEN_WIDTH, SCREEN_HEIGHT);
        _text = std::make_unique<Engine::SdlTextRasterizer>(FONT_REGULAR, FONT_BOLD);
    }
    Scene::GamePlatform platform{_clock, *_logSink, _audio, *_storage};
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
    for (int i = 0; i < count && !_quit; ++i) {
        _clock.Advance(StepSeconds());
        _loop->Step();
    }
}

void HeadlessRunner::Wait(double seconds) {
    Frames(static_cast<int>(std::ceil(seconds / StepSeconds() - 1e-9)));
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

void HeadlessRunner::Quit() {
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
    Launch();
}

bool HeadlessRunner::ScreenPointOf(std::string_view path, Engine::Vector2& point) const {
    const Engine::Scene& scene = _game->Engine().GetScene();
    const Engine::GameObject* object = scene.Find(path);
    Engine::Camera* camera = Engine::Camera::FindMain(scene);
    if (object == nullptr || camera == nullptr) {
        return false;
    }
    camera->SetScreenSize(SCREEN_WIDTH, SCREEN_HEIGHT);
    const Engine::Vector3 screen = camera->WorldToScreenPoint(object->GetTransform().Position());
    point = {screen.x, screen.y};
    return true;
}

bool HeadlessRunner::Tap(std::string_view path) {
    Engine::Vector2 point;
    if (_quit || !ScreenPointOf(path, point)) {
        return false;
    }
    Engine::InputEvent down;
    down.type = Engine::InputEvent::Type::FingerDown;
    down.finger = TAP_FINGER;
    down.position = point;
    _loop->Push(down);
    Frames(1);
    Engine::InputEvent up = down;
    up.type = Engine::InputEvent::Type::FingerUp;
    _loop->Push(up);
    Frames(1);
    return true;
}

int HeadlessRunner::GestureFrames(double seconds) const {
    return std::max(1, static_cast<int>(std::lround(seconds / StepSeconds())));
}

void HeadlessRunner::PushFinger(Engine::InputEvent::Type type, std::int64_t finger,
                                Engine::Vector2 at) {
    Engine::InputEvent event;
    event.type = type;
    event.finger = finger;
    event.position = at;
    _loop->Push(event);
}

int HeadlessRunner::Drag(Engine::Vector2 from, Engine::Vector2 to, double seconds) {
    using Type = Engine::InputEvent::Type;
    if (_quit) {
        return 0;
    }
    const int held = GestureFrames(seconds);
    PushFinger(Type::FingerDown, DRAG_FINGER, from);
    Frames(1);
    for (int i = 1; i < held; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(held - 1);
        PushFinger(Type::FingerMove, DRAG_FINGER, from + (to - from) * t);
        Frames(1);
    }
    PushFinger(Type::FingerUp, DRAG_FINGER, to);
    Frames(1);
    return held;
}

int HeadlessRunner::Pinch(Engine::Vector2 centre, float fromDistance, float toDistance,
                          double seconds) {
    using Type = Engine::InputEvent::Type;
    const auto fingers = [&](Type type, float distance) {
        const Engine::Vector2 half{distance / 2.0f, 0.0f};
        PushFinger(type, DRAG_FINGER, centre - half);
        PushFinger(type, PINCH_SECOND_FINGER, centre + half);
        Frames(1);
    };
    if (_quit) {
        return 0;
    }
    const int moves = GestureFrames(seconds);
    fingers(Type::FingerDown, fromDistance);
    for (int i = 1; i <= moves; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        fingers(Type::FingerMove, fromDistance + (toDistance - fromDistance) * t);
    }
    fingers(Type::FingerUp, toDistance);
    return moves;
}

DumpJson HeadlessRunner::DumpSave() const {
    const Entities::GlobalSave* save = _game->Services().Saves().GlobalSave();
    return save != nullptr ? SaveDump::Of(*save) : DumpJson(nullptr);
}

DumpJson HeadlessRunner::DumpState() const {
    const Core::MainInstaller& services = _game->Services();
    DumpJson state = DumpJson::object();

    const Core::TimeService& clock = services.Clock();
    state["clock"] = {{"time", clock.CurrentTime()},
                      {"paused", clock.IsPaused()},
                      {"catchUpPending", clock.IsCatchUpPending()},
                      {"lastCatchUp", clock.LastCatchUpSeconds()}};
    state["tutorialStep"] = services.Tutorial().TutorialStep();

    DumpJson tasks = DumpJson::array();
    for (const auto& task : services.Tasks().CurrentTasks()) {
        const Settings::TaskSettings& settings = task->Settings();
        Services::ActiveTask* active = nullptr;
        const bool finished =
            services.Tasks().CheckIfCanClose(settings.BranchId, settings.Id, active);
        const bool research = settings.TaskType == Settings::TaskType::ResearchAbility;
        DumpJson row = DumpJson::object();
        row["branch"] = settings.BranchId;
        row["id"] = settings.Id;
        row["type"] = std::string(Settings::ToName(settings.TaskType));
        row["progress"] = task->Count();
        row["target"] = research || settings.Count == 0 ? 1 : settings.Count;
        row["finished"] = finished;
        tasks.push_back(std::move(row));
    }
    state["tasks"] = std::move(tasks);

    DumpJson active = DumpJson::array();
    for (const Settings::BoostType type : services.Boosts().ActiveBoosts()) {
        active.push_back(std::string(Settings::ToName(type)));
    }
    state["boosts"] = {{"active", std::move(active)},
                       {"planet", services.Boosts().PlanetBoostId()}};

    const Services::AbilityService& abilities = services.Abilities();
    state["multipliers"] = {{"MiningRate", FloatValue(abilities.MiningRateMultiplier())},
                            {"ShipSpeed", FloatValue(abilities.ShipSpeedMultiplier())},
                            {"ShipCargo", FloatValue(abilities.ShipCargoMultiplier())},
                            {"Workshop", FloatValue(abilities.WorkshopMultiplier())},
                            {"Recycling", FloatValue(abilities.RecyclingMultiplier())}};

    DumpJson wallet = DumpJson::object();
    for (const Settings::ResourceType type :
         {Settings::ResourceType::None, Settings::ResourceType::Ore, Settings::ResourceType::Alloy,
          Settings::ResourceType::Item}) {
        DumpJson list = DumpJson::object();
        if (const auto* demands = services.Pocket().ResourcesWithCount(type)) {
            for (const Data::ResourceDemand& demand : *demands) {
                list[demand.Id] = demand.Value;
            }
        }
        wallet[std::string(Settings::ToName(type))] = std::move(list);
    }
    state["wallet"] = std::move(wallet);
    return state;
}

DumpJson HeadlessRunner::DumpScene(std::string_view path) const {
    DumpJson objects = DumpJson::array();
    for (const Engine::SceneDump::Entry& entry :
         Engine::SceneDump::Collect(_game->Engine().GetScene(), path)) {
        DumpJson row = DumpJson::object();
        row["path"] = entry.path;
        row["active"] = entry.activeInHierarchy;
        row["activeSelf"] = entry.activeSelf;
        row["position"] = {FloatValue(entry.position.x), FloatValue(entry.position.y),
                           FloatValue(entry.position.z)};
        if (entry.text) {
            row["text"] = *entry.text;
        }
        objects.push_back(std::move(row));
    }
    return objects;
}

DumpJson HeadlessRunner::DumpInterface(std::string_view path) const {
    DumpJson elements = DumpJson::array();
    for (const Engine::UI::InterfaceDump::Entry& entry :
         Engine::UI::InterfaceDump::Collect(_game->Engine().GetScene(), path)) {
        DumpJson row = DumpJson::object();
        row["path"] = entry.path;
        row["active"] = entry.activeInHierarchy;
        row["activeSelf"] = entry.activeSelf;
        row["rect"] = {FloatValue(entry.screenRect.x), FloatValue(entry.screenRect.y),
                       FloatValue(entry.screenRect.width), FloatValue(entry.screenRect.height)};
        if (entry.text) {
            row["text"] = *entry.text;
        }
        if (entry.interactable) {
            row["interactable"] = *entry.interactable;
        }
        if (entry.value) {
            row["value"] = FloatValue(*entry.value);
        }
        if (entry.isOn) {
            row["isOn"] = *entry.isOn;
        }
        if (entry.alpha) {
            row["alpha"] = FloatValue(*entry.alpha);
        }
        elements.push_back(std::move(row));
    }
    return elements;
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
    return Engine::UI::InterfaceCommands(
        _game->Engine().GetScene(), _game->Events(),
        [this](const Engine::InputEvent& event) { _loop->Push(event); }, [this] { Frames(1); });
}

bool HeadlessRunner::Screenshot(const std::string& path, ScreenSize size) {
    if (!_canvas->Ready()) {
        return false;
    }
    const bool resized = size.width != SCREEN_WIDTH || size.height != SCREEN_HEIGHT;
    if (resized && !_canvas->Renderer()->SetFrameSize(size.width, size.height)) {
        return false;
    }
    const bool written = _game->DrawNow() && _canvas->SavePng(path);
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
    return written;
}

void HeadlessRunner::AddCommands() {
    using L = const ScriptLine&;
    _commands.Add("clock set", 1, 1, "UNIX_SECONDS",
                  [this](L l) { ClockSet(ParseInt(l.words[0], l.number)); });
    _commands.Add("clock advance", 1, 1, "SECONDS",
                  [this](L l) { ClockAdvance(ParseNumber(l.words[0], l.number)); });
    _commands.Add("frames", 1, 1, "N",
                  [this](L l) { Frames(static_cast<int>(ParseInt(l.words[0], l.number))); });
    _commands.Add("wait", 1, 1, "SECONDS",
                  [this](L l) { Wait(ParseNumber(l.words[0], l.number)); });
    _commands.Add("pause", 0, 0, "", [this](L) { Pause(); });
    _commands.Add("resume", 0, 0, "", [this](L) { Resume(); });
    _commands.Add("focus lost", 0, 0, "", [this](L) { FocusLost(); });
    _commands.Add("focus gained", 0, 0, "", [this](L) { FocusGained(); });
    _commands.Add("quit", 0, 0, "", [this](L) { Quit(); });
    _commands.Add("restart", 0, 0, "", [this](L) { Restart(); });
    _commands.Add("crash", 0, 0, "", [this](L) { Crash(); });
    _commands.Add("tap", 1, CommandTable::REST, "PATH", [this](L l) {
        Engine::Vector2 point;
        if (!ScreenPointOf(l.rest, point)) {
            throw std::invalid_argument(
                fmt::format("line {}: no world object \"{}\" to tap", l.number, l.rest));
        }
        Tap(l.rest);
        Print({{"tap", l.rest}, {"at", {FloatValue(point.x), FloatValue(point.y)}}});
    });
    _commands.Add("drag", 4, 5, "X1 Y1 X2 Y2 [SECONDS]", [this](L l) {
        const Engine::Vector2 from = ParsePoint(l, 0);
        const Engine::Vector2 to = ParsePoint(l, 2);
        const int held = Drag(from, to, ParseGestureSeconds(l, 4));
        Print(
            {{"drag", {FloatValue(from.x), FloatValue(from.y), FloatValue(to.x), FloatValue(to.y)}},
             {"frames", held}});
    });
    _commands.Add("pinch", 4, 5, "X Y FROM_DISTANCE TO_DISTANCE [SECONDS]", [this](L l) {
        const Engine::Vector2 centre = ParsePoint(l, 0);
        const auto from = static_cast<float>(ParseNumber(l.words[2], l.number));
        const auto to = static_cast<float>(ParseNumber(l.words[3], l.number));
        if (from < 0.0f || to < 0.0f) {
            throw std::invalid_argument(
                fmt::format("line {}: the fingers' distances cannot be negative", l.number));
        }
        const int moves = Pinch(centre, from, to, ParseGestureSeconds(l, 4));
        Print({{"pinch",
                {FloatValue(centre.x), FloatValue(centre.y), FloatValue(from), FloatValue(to)}},
               {"frames", moves}});
    });
    _commands.Add("dump save", 0, 0, "", [this](L) { Print({{"save", DumpSave()}}); });
    _commands.Add("dump state", 0, 0, "", [this](L) { Print({{"state", DumpState()}}); });
    _commands.Add("dump scene", 0, CommandTable::REST, "[PATH]", [this](L l) {
        Print({{"scene", DumpScene(l.rest)}, {"interface", DumpInterface(l.rest)}});
    });
    auto report = [this](const char* command, const ScriptLine& l,
                         const Engine::UI::InterfaceCommands::Result& result) {
        Print({{command, l.rest},
               {"ok", result.ok},
               {"reached", result.reached},
               {"message", result.message}});
    };
    _commands.Add("click", 1, CommandTable::REST, "PATH",
                  [this, report](L l) { report("click", l, Click(l.rest)); });
    _commands.Add("slider", 2, CommandTable::REST, "PATH VALUE", [this, report](L l) {
        const std::size_t cut = l.rest.find_last_of(" \t");
        const float value = static_cast<float>(ParseNumber(l.rest.substr(cut + 1), l.number));
        report("slider", l, SetSlider(std::string_view(l.rest).substr(0, cut), value));
    });
    _commands.Add("toggle", 2, CommandTable::REST, "PATH on|off", [this, report](L l) {
        const std::size_t cut = l.rest.find_last_of(" \t");
        const std::string state = l.rest.substr(cut + 1);
        if (state != "on" && state != "off") {
            throw std::invalid_argument(
                fmt::format("line {}: toggle takes on or off, not \"{}\"", l.number, state));
        }
        report("toggle", l, SetToggle(std::string_view(l.rest).substr(0, cut), state == "on"));
    });
    _commands.Add("screenshot", 1, CommandTable::REST, "FILE.png [WIDTHxHEIGHT]", [this](L l) {
        std::string file = l.rest;
        ScreenSize size{SCREEN_WIDTH, SCREEN_HEIGHT};
        if (l.words.size() > 1 && ParseScreenSize(l.words.back(), size, l.number)) {
            file = l.rest.substr(0, l.rest.find_last_of(" \t"));
            file = file.substr(0, file.find_last_not_of(" \t") + 1);
        }
        Print({{"screenshot", file},
               {"size", {size.width, size.height}},
               {"written", Screenshot(file, size)}});
    });
}

int HeadlessRunner::RunScript(std::string_view script, std::string& error) {
    const auto lines = _commands.Parse(script, error);
    if (!lines) {
        return 2;
    }
    for (const ScriptLine& line : *lines) {
        try {
            _commands.Run(line);
        } catch (const std::invalid_argument& bad) {
            error = bad.what();
            return 2;
        }
    }
    return 0;
}

}  // namespace Runner
