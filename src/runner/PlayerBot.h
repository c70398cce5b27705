// A player bot: plays the real game through what a player has, taps on world objects, clicks
// and sliders on interface elements and the back key, deciding only from what is on screen
// (`Screen`: shown or hidden, texts, a price's colour, the counters). It never calls a service.
// It plays in sessions as a player does, a few minutes several times a day and a night away
// (the game caps the catch-up), and records what it measured.
#pragma once

#include <deque>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runner/BotRecord.h"
#include "runner/Screen.h"
#include "runner/ShoppingChoice.h"
#include "runner/WorldReach.h"

namespace Runner {

class HeadlessRunner;

class PlayerBot {
public:
    enum class Strategy {
        Greedy,    // buys the cheapest thing it can pay, researches, sells what it holds when stuck
        Saver,     // as greedy, but holds its "Soft" longer for the next project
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
    static constexpr double RESEARCH_LOOK_SECONDS = 60.0;  // the projects page, once a minute
    static constexpr double BENCH_LOOK_SECONDS = 60.0;     // the benches page, once a minute
    static constexpr double BOOST_LOOK_SECONDS = 60.0;     // the boosts page, when it has Hard
    static constexpr double SCROLL_SECONDS = 0.5;          // a finger's drag over a list
    static constexpr double SETTLE_SECONDS = 1.5;          // the list glides to a stop
    static constexpr int SCROLLS_PER_LOOK = 8;             // drags one way, at most
    static constexpr double SELL_LOOK_SECONDS = 20.0;      // the resources page when stuck
    static constexpr double MIN_SALE_SHARE = 0.1;  // a smaller share over a project's price stays
    static constexpr double UPGRADE_LOOK_SECONDS = 5.0;  // the planets' pages, after none paid
    static constexpr double SAMPLE_SECONDS = 60.0;       // one sample a minute of play
    static constexpr double OPENING_SECONDS = 3.0;  // a bought planet's opening effect, and a frame
    static constexpr double INCOME_WINDOW_SECONDS = 120.0;  // the income is judged over this
    static constexpr int LAST_GUIDED_STEP = 5;              // the tutorial's window closes after it
    static constexpr int PURCHASES_PER_LOOK = 8;  // at most this many buys before the next wait
    static constexpr int POINTED_CLICKS = 6;      // tutorial pointers followed in one look
    static constexpr int CLAIMS_PER_LOOK = 4;     // task claims in one look
    static constexpr int REACH_ATTEMPTS = 3;      // pans towards one world object, then it gives up
    // A planet whose purchase failed (its page did not open where it was tapped) is passed over
    // for this long: the next cheapest thing is bought meanwhile.
    static constexpr double OUT_OF_REACH_SECONDS = 120.0;
    static constexpr double READING_WORDS_PER_SECOND = 3.5;  // a player reading a short text
    // The saver holds back the "Soft" of a project that half an hour of play's income would
    // gather; the others save only for a project that lacks just "Soft" and that a few
    // minutes' income would pay, as for a planet.
    static constexpr double SAVER_PROJECT_PATIENCE_SECONDS = 1800.0;

    PlayerBot(HeadlessRunner& runner, Strategy strategy, BotRecord& record);

    // The frame length of the waits between its looks, near an idle device's (the windowed game
    // idles at 6 frames a second); the play is the same as in the runner's own frames of 1/60 s,
    // with a sixth of the frames.
    static constexpr float IDLE_FRAME_SECONDS = 0.1f;
    void SetWaitFrameSeconds(float seconds) { _waitFrameSeconds = seconds; }

    // Plays `days` whole days of sessions, quitting and relaunching between them, and stops
    // early once `mostPlaySeconds` of play are played (the last sitting cut short).
    void PlayDays(int days, double mostPlaySeconds = std::numeric_limits<double>::infinity());
    double PlaySeconds() const { return _playSeconds; }
    // One sitting of `seconds` on the running game.
    void PlaySession(double seconds);

private:
    void Decide();
    bool TutorialOver();
    bool TutorialShowing() const;
    // How long a player takes to read `text`, at READING_WORDS_PER_SECOND.
    static double ReadingSeconds(std::string_view text);
    double Soft() const;  // the counter at the top, as shown
    void LookAtPointers();
    void FollowTutorial();
    void CloseWindows();
    void ClaimTasks();
    void TapPlanets();
    // A world object tapped where a finger reaches it, the world dragged into view first.
    bool TapWorld(const std::string& path);
    bool OutOfReach(const std::string& body) const;  // a recent purchase there failed
    void TapTargets();                               // the asteroid and the comet, when on screen
    bool Shop();
    void Sell();
    // Sells the first row in view not looked at yet, unless `keep` and it is kept; false when
    // none is left in view.
    bool SellNextRow(bool crafted, bool keep, std::vector<std::string>& looked);
    // The project asking the least "Soft" of those it may research, and how much.
    struct ProjectGoal {
        std::string name;
        double soft = 0.0;
        bool onlySoft = false;  // everything else it asks is held
    };
    // Looks through the projects page; true when something was researched.
    bool Research();
    // One project's window: researched when it can pay; otherwise what it lacks is added to
    // `wanted`, everything it asks to `asked`, and it may become the goal.
    bool LookAtProject(const std::string& node, std::vector<std::string>& wanted,
                       std::map<std::string, double>& asked, std::optional<ProjectGoal>& goal);
    // The "Soft" the open project window asks, told by the row whose held count is the
    // counter's.
    std::optional<double> SoftAsked() const;
    bool ScrollList(const std::string& viewport, const std::string& content, bool down);
    bool AtEnd(const std::string& viewport, const std::string& content, bool down) const;
    void TendBenches();
    void TendBench(const std::string& card);
    bool BenchInputsThere(const std::string& card) const;
    void BuyBoosts();
    void TakeSample();
    void Wait(double seconds);
    void ClosePanel();
    bool OpenPage(const std::string& barButton, const std::string& page);
    bool ClickIfShown(const std::string& path);
    void Spent(double soft);
    ShoppingChoice::Income Income() const;
    double GameSeconds() const;

    HeadlessRunner& _runner;
    Strategy _strategy;
    BotRecord& _record;
    Screen _screen;
    WorldReach _reach;
    double _startUnix;
    float _waitFrameSeconds = IDLE_FRAME_SECONDS;
    double _playSeconds = 0.0;
    double _nextResearchLook = 0.0;
    double _nextSample = 0.0;
    double _nextSell = 0.0;
    double _nextBenchLook = 0.0;
    double _nextUpgradeLook = 0.0;
    double _nextBoostLook = 0.0;
    int _benchesRunning = 0;                          // at the last look at the benches page
    std::map<std::string, double> _cheapestUpgrade;   // by planet, as its page last showed
    std::map<std::string, double> _outOfReach;        // by planet: passed over until then
    std::map<std::string, std::size_t> _recipeTried;  // the recipe each bench card was given
    std::optional<double> _idleSoft;  // the counter at the last look with nothing to buy
    bool _saving = false;             // a planet or project is saved for: nothing else is bought
    bool _sellSoon = false;           // back from away: sell before shopping
    std::optional<ProjectGoal> _projectGoal;  // the cheapest, at the last look at the projects
    double _reserve = 0.0;                    // "Soft" the saver does not spend
    double _spent = 0.0;                      // "Soft" paid so far
    std::deque<std::pair<double, double>> _earned;  // play seconds, counter plus spending
    bool _tutorialDone = false;
    std::string _tutorialText;  // the tutorial window's text at the last look at the step
    std::string _readText;      // the last of its texts read
    double _nextTutorialLook = 0.0;
    std::size_t _nextPlanetLook = 0;
    std::vector<std::string> _worldPointers;      // the tutorial's arrows in the world
    std::vector<std::string> _interfacePointers;  // and on the interface's controls
    // The icons of what the projects it may research lack: the benches make them, and they
    // are kept from sale, as is as much of everything else as those projects ask (`_asked`,
    // the most any of them asks).
    std::vector<std::string> _wanted;
    std::map<std::string, double> _asked;
    std::vector<std::string> _benchInputs;  // what the running benches take, at the last look
    std::vector<std::string> _benchWanted;  // what benches making something wanted lacked
};

}  // namespace Runner
