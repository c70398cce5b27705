// ScriptCommands: the script's commands over the runner's operations.
#include "runner/ScriptCommands.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "core/ManualClock.h"
#include "runner/CommandTable.h"
#include "runner/Gestures.h"
#include "runner/HeadlessRunner.h"

namespace Runner {

namespace {

// Registers the runner script's commands, each as a handler that turns the line's words into
// arguments, calls the runner and, for many commands, prints a JSON result. The helpers below do
// the parsing, and their errors name the script's line number. Bad words throw
// std::invalid_argument, while a well-formed command that cannot be carried out, such as a
// screenshot that is not written, throws std::runtime_error. The handlers keep a reference to the
// runner, so it must outlive the table they are added to.
std::int64_t ParseInt(const std::string& word, int line) {
    std::size_t used = 0;
    try {
        const long long value = std::stoll(word, &used);
        // std::stoll stops at the first character it cannot use, so "12abc" gives 12 with two
        // characters used out of five and falls through to the error. Words without digits and
        // values out of range throw inside the try and end in the same message.
        if (used == word.size()) {
            return value;
        }
    } catch (const std::exception&) {
    }
    throw std::invalid_argument(fmt::format("line {}: \"{}\" is not a whole number", line, word));
}

// Declared ahead of its body because the two helpers that follow already call it.
double ParseNumber(const std::string& word, int line);

// The optional last word of a gesture: its length in seconds, within reason.
double ParseGestureSeconds(const ScriptLine& l, std::size_t index) {
    // `index` counts from 0: a drag asks for word 4, so a line of just four words gets the default
    // length.
    if (l.words.size() <= index) {
        return Gestures::GESTURE_SECONDS;
    }
    const double seconds = ParseNumber(l.words[index], l.number);
    // ParseNumber has already refused NaN and infinity, so these two comparisons settle the range.
    if (seconds <= 0.0 || seconds > Gestures::GESTURE_MAX_SECONDS) {
        throw std::invalid_argument(
            fmt::format("line {}: a gesture lasts more than 0 and at most {} s", l.number,
                        Gestures::GESTURE_MAX_SECONDS));
    }
    return seconds;
}

// Reads two neighbouring words without checking that they exist. The callers register at least
// four words and ask for index 0 or 2, which keeps both reads inside the list.
Engine::Vector2 ParsePoint(const ScriptLine& l, std::size_t index) {
    return {static_cast<float>(ParseNumber(l.words[index], l.number)),
            static_cast<float>(ParseNumber(l.words[index + 1], l.number))};
}

double ParseNumber(const std::string& word, int line) {
    std::size_t used = 0;
    try {
        const double value = std::stod(word, &used);
        // std::stod also accepts "inf" and "nan". The finite test turns them away, so that the
        // range checks and the arithmetic that follow have real numbers to work on.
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
    // For "1080x2340" the cross is at index 4, with "1080" before it and "2340" after it. In
    // "1x2x3" the second part is "2x3", which is not all digits, so the word is no size.
    const std::size_t cross = word.find('x');
    const auto digits = [](std::string_view text) {
        // Six digits at most keep std::stoi below from overflowing, since 999999 fits an int. A
        // longer number makes the word part of the file's name, not a size out of range.
        return !text.empty() && text.size() <= 6 &&
               text.find_first_not_of("0123456789") == std::string_view::npos;
    };
    // The test for a missing cross must come first: npos + 1 wraps to 0, so a plain "123" would
    // otherwise pass as both width and height.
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
    // Written only once both sides are in range, so a word that is no size leaves the caller's
    // default as it was.
    size = {width, height};
    return true;
}

// The manual clock's range: a time beyond it is a script error, never a clock that wraps.
void CheckClockRange(double unixSeconds, const ScriptLine& l) {
    // The message quotes the first word as the script gave it, which for an advance is the step
    // and not the resulting time. A command that calls this needs at least one word.
    if (!Core::ManualClock::InRange(unixSeconds)) {
        throw std::invalid_argument(
            fmt::format("line {}: the clock keeps to {} Unix seconds either side of 1970; {} is "
                        "out of its range",
                        l.number, Core::ManualClock::MAX_UNIX_SECONDS, l.words[0]));
    }
}

}  // namespace

void ScriptCommands::AddTo(CommandTable& table, HeadlessRunner& runner) {
    using L = const ScriptLine&;
    // The two numbers after the name are the fewest and the most words the command takes. The
    // handlers index `words` without checks of their own and rely on these counts.
    table.Add("clock set", 1, 1, "UNIX_SECONDS", [&runner](L l) {
        const std::int64_t seconds = ParseInt(l.words[0], l.number);
        CheckClockRange(static_cast<double>(seconds), l);
        runner.ClockSet(seconds);
    });
    table.Add("clock advance", 1, 1, "SECONDS", [&runner](L l) {
        const double seconds = ParseNumber(l.words[0], l.number);
        // The check is on the time the clock would reach, not on the step: at 100 s, an advance of
        // 50 is tested as 150. It runs before the advance, so a refused step does not move the
        // clock.
        CheckClockRange(runner.Clock().UnixSeconds() + seconds, l);
        runner.ClockAdvance(seconds);
    });
    table.Add("frames", 1, 1, "N",
              [&runner](L l) { runner.Frames(static_cast<int>(ParseInt(l.words[0], l.number))); });
    table.Add("wait", 1, 1, "SECONDS",
              [&runner](L l) { runner.Wait(ParseNumber(l.words[0], l.number)); });
    table.Add("pause", 0, 0, "", [&runner](L) { runner.Pause(); });
    table.Add("resume", 0, 0, "", [&runner](L) { runner.Resume(); });
    table.Add("focus lost", 0, 0, "", [&runner](L) { runner.FocusLost(); });
    table.Add("focus gained", 0, 0, "", [&runner](L) { runner.FocusGained(); });
    table.Add("back", 0, 0, "", [&runner](L) { runner.Print({{"back", runner.Back()}}); });
    table.Add("quit", 0, 0, "", [&runner](L) { runner.Quit(); });
    table.Add("restart", 0, 0, "", [&runner](L) { runner.Restart(); });
    table.Add("crash", 0, 0, "", [&runner](L) { runner.Crash(); });
    // The path is taken from `rest` and not from `words`, so an object name with spaces in it
    // stays whole.
    table.Add("tap", 1, CommandTable::REST, "PATH", [&runner](L l) {
        Engine::Vector2 point;
        // Looked up before the tap, so that an unknown path is an error with nothing tapped, and
        // the printed point is where the object stood beforehand.
        if (!runner.ScreenPointOf(l.rest, point)) {
            throw std::invalid_argument(
                fmt::format("line {}: no world object \"{}\" to tap", l.number, l.rest));
        }
        runner.Tap(l.rest);
        runner.Print({{"tap", l.rest}, {"at", {FloatValue(point.x), FloatValue(point.y)}}});
    });
    table.Add("drag", 4, 5, "X1 Y1 X2 Y2 [SECONDS]", [&runner](L l) {
        const Engine::Vector2 from = ParsePoint(l, 0);
        const Engine::Vector2 to = ParsePoint(l, 2);
        // The points and the length are all parsed before the runner is called, so a bad word
        // stops the line before any of the drag happens.
        const int held = runner.Drag(from, to, ParseGestureSeconds(l, 4));
        runner.Print(
            {{"drag", {FloatValue(from.x), FloatValue(from.y), FloatValue(to.x), FloatValue(to.y)}},
             {"frames", held}});
    });
    table.Add("pinch", 4, 5, "X Y FROM_DISTANCE TO_DISTANCE [SECONDS]", [&runner](L l) {
        const Engine::Vector2 centre = ParsePoint(l, 0);
        const auto from = static_cast<float>(ParseNumber(l.words[2], l.number));
        const auto to = static_cast<float>(ParseNumber(l.words[3], l.number));
        // Zero is allowed: the fingers may start or end at the same spot.
        if (from < 0.0f || to < 0.0f) {
            throw std::invalid_argument(
                fmt::format("line {}: the fingers' distances cannot be negative", l.number));
        }
        const int moves = runner.Pinch(centre, from, to, ParseGestureSeconds(l, 4));
        runner.Print(
            {{"pinch",
              {FloatValue(centre.x), FloatValue(centre.y), FloatValue(from), FloatValue(to)}},
             {"frames", moves}});
    });
    table.Add("dump save", 0, 0, "", [&runner](L l) {
        DumpJson save = runner.DumpSave();
        // An absent record is an error here, so a script never gets a null "save" to read.
        if (save.is_null()) {
            throw std::runtime_error(
                fmt::format("line {}: there is no save record to dump", l.number));
        }
        runner.Print({{"save", std::move(save)}});
    });
    table.Add("dump state", 0, 0, "", [&runner](L) {
        runner.Print({{"state", runner.DumpState()}});
    });
    table.Add("dump scene", 0, CommandTable::REST, "[PATH]", [&runner](L l) {
        // The same path is looked up among the scene's objects and the interface's elements. It is
        // an error only when a path was given and neither has it; without a path, two empty
        // results are still printed.
        DumpJson scene = runner.DumpScene(l.rest);
        DumpJson interface = runner.DumpInterface(l.rest);
        if (!l.rest.empty() && scene.empty() && interface.empty()) {
            throw std::invalid_argument(
                fmt::format("line {}: nothing at \"{}\" to dump", l.number, l.rest));
        }
        runner.Print({{"scene", std::move(scene)}, {"interface", std::move(interface)}});
    });
    // Shared by click, slider and toggle. A failed action is no script error: it is printed with
    // its `ok`, `reached` and `message`, and no exception is thrown here. The command's key holds
    // the whole `rest`, including a slider's value or a toggle's state.
    auto report = [&runner](const char* command, const ScriptLine& l,
                            const Engine::UI::InterfaceCommands::Result& result) {
        runner.Print({{command, l.rest},
                      {"ok", result.ok},
                      {"reached", result.reached},
                      {"message", result.message}});
    };
    // `report` is captured by value because it is a local of AddTo, which has returned by the time
    // a handler runs. The copy still refers to the same runner.
    table.Add("click", 1, CommandTable::REST, "PATH",
              [&runner, report](L l) { report("click", l, runner.Click(l.rest)); });
    table.Add("slider", 2, CommandTable::REST, "PATH VALUE", [&runner, report](L l) {
        // The value is the last word and what stands before it is the path, spaces included:
        // "UI/My Slider 0.5" is cut at index 12 into "UI/My Slider" and 0.5. `rest` is trimmed, so
        // the last blank is the one before the value.
        const std::size_t cut = l.rest.find_last_of(" \t");
        const float value = static_cast<float>(ParseNumber(l.rest.substr(cut + 1), l.number));
        report("slider", l, runner.SetSlider(std::string_view(l.rest).substr(0, cut), value));
    });
    table.Add("toggle", 2, CommandTable::REST, "PATH on|off", [&runner, report](L l) {
        const std::size_t cut = l.rest.find_last_of(" \t");
        const std::string state = l.rest.substr(cut + 1);
        // The match is exact, so "On" or "1" is refused and not read as off.
        if (state != "on" && state != "off") {
            throw std::invalid_argument(
                fmt::format("line {}: toggle takes on or off, not \"{}\"", l.number, state));
        }
        report("toggle", l,
               runner.SetToggle(std::string_view(l.rest).substr(0, cut), state == "on"));
    });
    table.Add("screenshot", 1, CommandTable::REST, "FILE.png [WIDTHxHEIGHT]", [&runner](L l) {
        std::string file = l.rest;
        HeadlessRunner::ScreenSize size{HeadlessRunner::SCREEN_WIDTH,
                                        HeadlessRunner::SCREEN_HEIGHT};
        // A lone word is always the file's name, even one shaped like "100x200". With more words,
        // only a last word that parses as a size is taken off: "my shot 2.png" stays whole.
        if (l.words.size() > 1 && ParseScreenSize(l.words.back(), size, l.number)) {
            file = l.rest.substr(0, l.rest.find_last_of(" \t"));
            // Drops the blanks still left at the end when several stood between the name and the
            // size.
            file = file.substr(0, file.find_last_not_of(" \t") + 1);
        }
        std::string why;
        if (!runner.Screenshot(file, size, &why)) {
            throw std::runtime_error(
                fmt::format("line {}: the screenshot {} was not written: {}", l.number, file, why));
        }
        runner.Print(
            {{"screenshot", file}, {"size", {size.width, size.height}}, {"written", true}});
    });
}

}  // namespace Runner
