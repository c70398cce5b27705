// A player bot: plays the real game through the interface the runner offers a player (taps on
// world objects, clicks and sliders on interface elements), deciding only from what the dumps
// show on screen. It plays in sessions as a player does, a few minutes several times a day and
// a night away (the game caps the catch-up), and records what it measured.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runner/BotRecord.h"
#include "runner/Screen.h"

namespace Runner {

class HeadlessRunner;

class PlayerBot {
public:
    enum class Strategy {
        Greedy,    // buys the cheapest thing it can pay, researches, sells ores when stuck
        Saver,     // as greedy, but keeps the ores the next project asks for
        Careless,  // only taps planets
    };
    static std::optional<Strategy> StrategyNamed(std::string_view name);
    static const char* NameOf(Strategy strategy);

    // One session: when it starts in the day, and how long it lasts, in seconds.
    struct Session {
        double startOfDay;
        double seconds;
    };
    // The day of a player: a longer first sitting on the first day, then short ones.
    static std::vector<Session> DayPlan(int day);

    static constexpr double DAY_SECONDS = 86400.0;
    static constexpr double DECISION_SECONDS = 1.0;        // a look at the screen each second
    static constexpr double RESEARCH_LOOK_SECONDS = 30.0;  // the projects page, twice a minute
    static constexpr double SELL_LOOK_SECONDS = 20.0;      // the resources page when stuck
    static constexpr double SAMPLE_SECONDS = 60.0;         // one sample a minute of play
    static constexpr double OPENING_SECONDS = 3.0;  // a bought planet's opening effect, and a frame
    static constexpr int LAST_GUIDED_STEP = 5;      // the tutorial's window closes after it
    static constexpr int PURCHASES_PER_LOOK = 8;    // at most this many buys before the next wait

    PlayerBot(HeadlessRunner& runner, Strategy strategy, BotRecord& record);

    // Plays `days` whole days of sessions, quitting and relaunching between them.
    void PlayDays(int days);
    // One sitting of `seconds` on the running game.
    void PlaySession(double seconds);

private:
    void Decide();
    bool TutorialOver();
    double Soft() const;  // the counter at the top, as shown
    void CloseWindows();
    void ClaimTasks();
    void TapPlanets();
    bool BuyCheapest();
    void Sell();
    void Research();
    void TakeSample();
    void Wait(double seconds);
    void ClosePanel();
    bool ClickIfShown(const std::string& path);
    double GameSeconds() const;

    HeadlessRunner& _runner;
    Strategy _strategy;
    BotRecord& _record;
    double _startUnix;
    double _playSeconds = 0.0;
    double _nextResearchLook = 0.0;
    double _nextSample = 0.0;
    double _nextSell = 0.0;
    bool _tutorialDone = false;
    std::size_t _nextPlanetLook = 0;
    std::vector<std::string> _reserved;  // ores the saver keeps for the next project
};

}  // namespace Runner
