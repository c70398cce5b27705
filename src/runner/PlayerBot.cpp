// PlayerBot: each second it looks at the screen, claims finished tasks, researches what it can
// pay, buys the cheapest planet or upgrade it can pay, and sells ores when nothing else moves.
#include "runner/PlayerBot.h"

#include <algorithm>
#include <limits>

#include "runner/HeadlessRunner.h"

namespace Runner {

namespace {

const std::string PANEL = "UI/Main/Panel";
const std::string PAGES = PANEL + "/Content";
const std::string PLANET_PAGE = PAGES + "/Planets/Details";
const std::string RESOURCES_PAGE = PAGES + "/Resources";
const std::string PROJECTS_PAGE = PAGES + "/AbilityTree";
const std::string SELL = RESOURCES_PAGE + "/Sell/Content";
const std::string TASK_CLAIM = "UI/Task Button/Button/Card 0/Claim";
const std::string ABILITY_WINDOW = "UI/Windows/Ability/Body/Content";
const std::string PLANETS = "World/Planets";
const std::string SOFT_COUNTER = "UI/Counters/Soft/Label";
constexpr int UPGRADE_ROWS = 3;

struct Offer {
    std::string what;
    double price;
    std::string planetBody;  // a closed planet to tap, or
    std::string button;      // an upgrade button to click
};

}  // namespace

std::optional<PlayerBot::Strategy> PlayerBot::StrategyNamed(std::string_view name) {
    for (Strategy strategy : {Strategy::Greedy, Strategy::Saver, Strategy::Careless}) {
        if (name == NameOf(strategy)) {
            return strategy;
        }
    }
    return std::nullopt;
}

const char* PlayerBot::NameOf(Strategy strategy) {
    switch (strategy) {
        case Strategy::Greedy:
            return "greedy";
        case Strategy::Saver:
            return "saver";
        case Strategy::Careless:
            return "careless";
    }
    return "";
}

std::vector<PlayerBot::Session> PlayerBot::DayPlan(int day) {
    // Morning, lunch, evening and bed time; the night runs from 22:05 to the next 08:00.
    const double first = day == 0 ? 15.0 * 60.0 : 5.0 * 60.0;
    return {{8.0 * 3600.0, first},
            {12.5 * 3600.0, 5.0 * 60.0},
            {18.0 * 3600.0, 5.0 * 60.0},
            {22.0 * 3600.0, 5.0 * 60.0}};
}

PlayerBot::PlayerBot(HeadlessRunner& runner, Strategy strategy, BotRecord& record)
    : _runner(runner),
      _strategy(strategy),
      _record(record),
      _startUnix(runner.Clock().UnixSeconds()) {}

double PlayerBot::GameSeconds() const {
    return _runner.Clock().UnixSeconds() - _startUnix;
}

void PlayerBot::PlayDays(int days) {
    // The first launch is at 08:00 of day 1.
    const double dayStart = _startUnix - 8.0 * 3600.0;
    bool first = true;
    for (int day = 0; day < days; ++day) {
        for (const Session& session : DayPlan(day)) {
            const double start = dayStart + day * DAY_SECONDS + session.startOfDay;
            if (!first) {
                _runner.Quit();
                _runner.Clock().Advance(start - _runner.Clock().UnixSeconds());
                _runner.Restart();
            }
            first = false;
            _record.Session(day + 1, GameSeconds(), _playSeconds, session.seconds);
            PlaySession(session.seconds);
        }
    }
    _runner.Quit();
}

void PlayerBot::PlaySession(double seconds) {
    const double end = _playSeconds + seconds;
    _nextResearchLook = _playSeconds;  // a player back from away looks at everything once
    while (_playSeconds < end) {
        Decide();
        Wait(DECISION_SECONDS);
    }
    TakeSample();
}

void PlayerBot::Wait(double seconds) {
    _runner.Wait(seconds);
    _playSeconds += seconds;
}

bool PlayerBot::ClickIfShown(const std::string& path) {
    const Screen screen = Screen::Interface(_runner, path);
    if (!screen.Shown(path)) {
        return false;
    }
    _runner.Click(path);
    return true;
}

void PlayerBot::ClosePanel() {
    const Screen main = Screen::Interface(_runner, PANEL);
    if (main.Shown(PANEL)) {
        _runner.Back();
    }
}

void PlayerBot::CloseWindows() {
    const Screen windows = Screen::Interface(_runner, "UI/Windows");
    for (const char* name : {"Away", "Task", "Ability", "Recipes", "Sounds"}) {
        if (windows.Shown("UI/Windows/" + std::string(name) + "/Body")) {
            _runner.Back();
        }
    }
}

void PlayerBot::Decide() {
    CloseWindows();
    if (!_tutorialDone && TutorialOver()) {
        _tutorialDone = true;
        _record.TutorialDone(_playSeconds);
    }
    if (_playSeconds >= _nextSample) {
        TakeSample();
        _nextSample = _playSeconds + SAMPLE_SECONDS;
    }
    if (_strategy == Strategy::Careless) {
        TapPlanets();
        return;
    }
    ClaimTasks();
    if (_playSeconds >= _nextResearchLook) {
        Research();
        _nextResearchLook = _playSeconds + RESEARCH_LOOK_SECONDS;
    }
    int bought = 0;
    while (bought < PURCHASES_PER_LOOK && BuyCheapest()) {
        ++bought;
    }
    if (bought == 0 && _playSeconds >= _nextSell) {
        Sell();
        _nextSell = _playSeconds + SELL_LOOK_SECONDS;
    }
}

double PlayerBot::Soft() const {
    const Screen counters = Screen::Interface(_runner, SOFT_COUNTER);
    return Screen::Count(counters.Text(SOFT_COUNTER)).value_or(0.0);
}

bool PlayerBot::TutorialOver() {
    // Measured, not played on: the step the state dump shows (the guided part ends past 5).
    return _runner.DumpState()["tutorialStep"].get<int>() > LAST_GUIDED_STEP;
}

void PlayerBot::ClaimTasks() {
    while (ClickIfShown(TASK_CLAIM)) {
        _record.TaskClaimed(GameSeconds(), _playSeconds);
        CloseWindows();
    }
}

void PlayerBot::TapPlanets() {
    // Taps whatever planet it sees: a closed one it can pay glows, an open one opens its page.
    const Screen world = Screen::World(_runner, PLANETS);
    const std::vector<std::string> planets = world.Children(PLANETS, "Planet");
    const double soft = Soft();
    if (planets.empty()) {
        return;
    }
    for (const std::string& planet : planets) {
        const std::string body = planet + "/View/Body";
        const auto price = Screen::Count(world.Text(body + "/Price"));
        if (world.Shown(body + "/Price") && price && *price <= soft) {
            _runner.Tap(body);
            Wait(OPENING_SECONDS);
            _record.Purchase(planet.substr(PLANETS.size() + 1), *price, GameSeconds(),
                             _playSeconds);
            return;
        }
    }
    const std::string& pick = planets[_nextPlanetLook++ % planets.size()];
    if (world.Shown(pick + "/Ship")) {
        _runner.Tap(pick + "/View/Body");
        ClosePanel();
    }
}

bool PlayerBot::BuyCheapest() {
    ClosePanel();
    const Screen world = Screen::World(_runner, PLANETS);
    std::vector<Offer> offers;
    std::vector<std::string> open;
    const double soft = Soft();
    for (const std::string& planet : world.Children(PLANETS, "Planet")) {
        const std::string body = planet + "/View/Body";
        if (!world.Shown(body)) {
            continue;
        }
        if (world.Shown(planet + "/Ship")) {
            open.push_back(body);
        } else if (const auto price = Screen::Count(world.Text(body + "/Price"));
                   world.Shown(body + "/Price") && price && *price <= soft) {
            offers.push_back({planet.substr(PLANETS.size() + 1), *price, body, ""});
        }
    }
    // The upgrades of one open planet per look, in turn.
    std::string shownPlanet;
    if (!open.empty()) {
        shownPlanet = open[_nextPlanetLook++ % open.size()];
        _runner.Tap(shownPlanet);
        const Screen page = Screen::Interface(_runner, PLANET_PAGE);
        for (int row = 0; row < UPGRADE_ROWS; ++row) {
            const std::string button = PLANET_PAGE + "/Upgrade " + std::to_string(row) + "/Button";
            const std::string price = button + "/Face/Price";
            if (page.Shown(button) && !page.LooksUnaffordable(price)) {
                if (const auto count = Screen::Count(page.Text(price))) {
                    offers.push_back(
                        {page.Text(PLANET_PAGE + "/Upgrade " + std::to_string(row) + "/Name"),
                         *count, "", button});
                }
            }
        }
    }
    if (offers.empty()) {
        return false;
    }
    const Offer& cheapest =
        *std::min_element(offers.begin(), offers.end(),
                          [](const Offer& a, const Offer& b) { return a.price < b.price; });
    if (!cheapest.button.empty()) {
        const auto result = _runner.Click(cheapest.button);
        if (!result.ok) {
            return false;
        }
    } else {
        ClosePanel();
        _runner.Tap(cheapest.planetBody);
        // The planet opens after its opening effect; it counts once its ship is out.
        Wait(OPENING_SECONDS);
        const std::string ship =
            cheapest.planetBody.substr(
                0, cheapest.planetBody.size() - std::string("/View/Body").size()) +
            "/Ship";
        if (!Screen::World(_runner, ship).Shown(ship)) {
            return false;
        }
    }
    _record.Purchase(cheapest.what, cheapest.price, GameSeconds(), _playSeconds);
    return true;
}

void PlayerBot::Sell() {
    ClosePanel();
    if (!ClickIfShown("UI/Main/Bar/Resources")) {
        return;
    }
    _runner.Click(RESOURCES_PAGE + "/Tabs/Ores");
    const std::string rows = RESOURCES_PAGE + "/Rows/Content";
    const Screen page = Screen::Interface(_runner, rows);
    for (const std::string& row : page.Children(rows, "Row")) {
        if (!page.Shown(row) || Screen::Count(page.Text(row + "/Count")).value_or(0.0) < 1.0) {
            continue;
        }
        const std::string name = page.Text(row + "/Name");
        if (std::find(_reserved.begin(), _reserved.end(), name) != _reserved.end()) {
            continue;
        }
        _runner.Click(row);
        _runner.SetSlider(SELL + "/Slider", 1.0f);
        _runner.Click(SELL + "/Sell");
    }
    ClosePanel();
}

void PlayerBot::Research() {
    ClosePanel();
    if (!ClickIfShown("UI/Main/Bar/AbilityTree")) {
        return;
    }
    std::vector<std::string> nodes;
    for (const DumpJson& row : _runner.DumpInterface(PROJECTS_PAGE)) {
        const std::string& path = row["path"].get_ref<const std::string&>();
        const std::size_t last = path.rfind('/');
        if (path.compare(last + 1, 8, "Ability ") == 0 && row["active"].get<bool>()) {
            nodes.push_back(path);
        }
    }
    std::vector<std::string> wanted;
    for (const std::string& node : nodes) {
        const auto reached = _runner.Click(node);
        if (!reached.ok) {
            continue;
        }
        const Screen window = Screen::Interface(_runner, ABILITY_WINDOW);
        if (window.Shown(ABILITY_WINDOW + "/Research/Research")) {
            const std::string name = window.Text(ABILITY_WINDOW + "/Name");
            _runner.Click(ABILITY_WINDOW + "/Research/Research");
            _record.Research(name, GameSeconds(), _playSeconds);
        } else if (wanted.empty() && window.Shown(ABILITY_WINDOW + "/Research/Rows")) {
            // The first project it can open but not pay: the saver keeps its ores.
            const std::string rows = ABILITY_WINDOW + "/Research/Rows";
            for (const DumpJson& row : _runner.DumpInterface(rows)) {
                const std::string& path = row["path"].get_ref<const std::string&>();
                if (row["active"].get<bool>() && row.contains("text") && path.size() > 5 &&
                    path.compare(path.size() - 5, 5, "/Name") == 0) {
                    wanted.push_back(row["text"].get<std::string>());
                }
            }
        }
        CloseWindows();
    }
    if (_strategy == Strategy::Saver) {
        _reserved = wanted;
    }
    ClosePanel();
}

void PlayerBot::TakeSample() {
    BotRecord::Sample sample;
    sample.gameSeconds = GameSeconds();
    sample.playSeconds = _playSeconds;
    sample.soft = Soft();
    const Screen world = Screen::World(_runner, PLANETS);
    for (const std::string& planet : world.Children(PLANETS, "Planet")) {
        sample.planets += world.Shown(planet + "/Ship") ? 1 : 0;
    }
    sample.research = _record.ResearchDone();
    sample.tasks = _record.TasksClaimed();
    ClosePanel();
    if (ClickIfShown("UI/Main/Bar/Resources")) {
        for (const char* tab : {"Ores", "Alloys", "Items"}) {
            _runner.Click(RESOURCES_PAGE + "/Tabs/" + tab);
            const std::string rows = RESOURCES_PAGE + "/Rows/Content";
            const Screen page = Screen::Interface(_runner, rows);
            for (const std::string& row : page.Children(rows, "Row")) {
                if (page.Shown(row)) {
                    sample.resources[page.Text(row + "/Name")] =
                        Screen::Count(page.Text(row + "/Count")).value_or(0.0);
                }
            }
        }
        ClosePanel();
    }
    _record.Add(sample);
}

}  // namespace Runner
