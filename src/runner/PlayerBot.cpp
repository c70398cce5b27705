// PlayerBot: each second it looks at the screen, follows the tutorial's pointers, claims
// finished tasks, researches what it can pay, buys the cheapest planet or upgrade it can pay or
// saves for a planet in reach, and sells ores when nothing else moves. Every touch goes through
// the runner's player commands (Tap, Click, SetSlider, Back) and every reading through
// `Screen`; nothing here calls a service.
#include "runner/PlayerBot.h"

#include <algorithm>

#include "runner/HeadlessRunner.h"

namespace Runner {

namespace {

const std::string PANEL = "UI/Main/Panel";
const std::string PAGES = PANEL + "/Content";
const std::string PLANET_PAGE = PAGES + "/Planets/Details";
const std::string RESOURCES_PAGE = PAGES + "/Resources";
const std::string PROJECTS_PAGE = PAGES + "/AbilityTree";
const std::string BAR = "UI/Main/Bar";
const std::string RESOURCES_BUTTON = BAR + "/Resources";
const std::string PROJECTS_BUTTON = BAR + "/AbilityTree";
const std::string SELL = RESOURCES_PAGE + "/Sell/Content";
const std::string RESOURCE_ROWS = RESOURCES_PAGE + "/Rows/Content";
const std::string TASK_CARDS = "UI/Task Button/Button";
const std::string TASK_ROWS = "UI/Windows/Task/Body/Content/Rows/Content";
const std::string WINDOWS = "UI/Windows";
const std::string ABILITY_WINDOW = WINDOWS + "/Ability/Body/Content";
const std::string RESEARCH_BUTTON = ABILITY_WINDOW + "/Research/Research";
const std::string PRICE_ROWS = ABILITY_WINDOW + "/Research/Rows/Content";
const std::string TUTORIAL_WINDOW = "UI/Tutorial/Window";
const std::string POINTER = "Tutorial Arrow";
const std::string PLANETS = "World/Planets";
const std::string SOFT_COUNTER = "UI/Counters/Soft/Label";
constexpr int UPGRADE_ROWS = 3;
constexpr double INCOME_MIN_SECONDS = 10.0;     // less than this says nothing about the income
constexpr double TUTORIAL_LOOK_SECONDS = 30.0;  // the step is read at least this often

bool EndsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string ParentOf(const std::string& path) {
    return path.substr(0, path.rfind('/'));
}

// A thing on offer and where to touch to buy it: a closed planet's body to tap, or an open
// planet's body to tap and its upgrade button to click.
struct Target {
    std::string body;
    std::string button;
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
      _screen(runner),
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
    _idleSoft.reset();
    _earned.clear();  // the catch-up's credit is not income
    LookAtPointers();
    while (_playSeconds < end) {
        Decide();
        Wait(DECISION_SECONDS);
    }
    TakeSample();
}

void PlayerBot::LookAtPointers() {
    // The pointers are part of the scene as built; which of them shows changes as it plays.
    _worldPointers = _screen.Below("World", POINTER);
    _interfacePointers = _screen.Below("UI", POINTER);
}

void PlayerBot::Wait(double seconds) {
    _runner.Wait(seconds);
    _playSeconds += seconds;
}

bool PlayerBot::ClickIfShown(const std::string& path) {
    return _screen.Shown(path) && _runner.Click(path).ok;
}

void PlayerBot::ClosePanel() {
    if (_screen.Shown(PANEL)) {
        _runner.Back();
    }
}

bool PlayerBot::OpenPage(const std::string& barButton, const std::string& page) {
    if (_screen.Shown(page)) {
        return true;
    }
    ClosePanel();
    return ClickIfShown(barButton) && _screen.Shown(page);
}

void PlayerBot::CloseWindows() {
    for (const char* name : {"Away", "Task", "Ability", "Recipes", "Sounds"}) {
        if (_screen.Shown(WINDOWS + "/" + name + "/Body")) {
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
    _earned.emplace_back(_playSeconds, Soft() + _spent);
    while (_earned.front().first < _playSeconds - INCOME_WINDOW_SECONDS) {
        _earned.pop_front();
    }
    FollowTutorial();
    ClaimTasks();
    if (_playSeconds >= _nextResearchLook) {
        Research();
        _nextResearchLook = _playSeconds + RESEARCH_LOOK_SECONDS;
    }
    int bought = 0;
    while (bought < PURCHASES_PER_LOOK && Shop()) {
        ++bought;
    }
    if (bought == 0 && _playSeconds >= _nextSell) {
        Sell();
        _nextSell = _playSeconds + SELL_LOOK_SECONDS;
    }
}

double PlayerBot::Soft() const {
    return Screen::Count(_screen.Text(SOFT_COUNTER)).value_or(0.0);
}

void PlayerBot::Spent(double soft) {
    _spent += soft;
    _idleSoft.reset();
}

ShoppingChoice::Income PlayerBot::Income() const {
    ShoppingChoice::Income income;
    income.soft = Soft();
    income.guided = TutorialShowing();
    if (!_earned.empty()) {
        const auto& [from, earnedThen] = _earned.front();
        const auto& [to, earnedNow] = _earned.back();
        if (to - from >= INCOME_MIN_SECONDS) {
            income.perSecond = std::max(0.0, (earnedNow - earnedThen) / (to - from));
        }
    }
    return income;
}

bool PlayerBot::TutorialShowing() const {
    return _screen.Shown(TUTORIAL_WINDOW) && _screen.Alpha(TUTORIAL_WINDOW) > 0.0f &&
           !_screen.Text(TUTORIAL_WINDOW + "/Text").empty();
}

bool PlayerBot::TutorialOver() {
    // Measured, not played on: the step the state dump shows (the guided part ends past 5),
    // read when the tutorial's window shows a new text, and now and then.
    const std::string text = _screen.Text(TUTORIAL_WINDOW + "/Text");
    if (text == _tutorialText && _playSeconds < _nextTutorialLook) {
        return false;
    }
    _tutorialText = text;
    _nextTutorialLook = _playSeconds + TUTORIAL_LOOK_SECONDS;
    return _runner.DumpState()["tutorialStep"].get<int>() > LAST_GUIDED_STEP;
}

void PlayerBot::FollowTutorial() {
    // A pointer on a control shows once what holds the control is open: touching the control
    // opens the next one (the projects button, the project, its research button, a tab).
    std::vector<std::string> touched;
    for (int i = 0; i < POINTED_CLICKS; ++i) {
        std::string control;
        for (const std::string& pointer : _interfacePointers) {
            const std::string parent = ParentOf(pointer);
            if (_screen.Shown(pointer) &&
                std::find(touched.begin(), touched.end(), parent) == touched.end()) {
                control = parent;
                break;
            }
        }
        if (control.empty() || EndsWith(control, "/Sell")) {
            break;  // the sale is made by picking a row and sliding first (Sell)
        }
        touched.push_back(control);
        const bool research = control == RESEARCH_BUTTON;
        const std::string project = research ? _screen.Text(ABILITY_WINDOW + "/Name") : "";
        if (!_runner.Click(control).ok) {
            break;
        }
        if (research) {
            _record.Research(project, GameSeconds(), _playSeconds);
        } else if (EndsWith(control, "/Claim")) {
            _record.TaskClaimed(GameSeconds(), _playSeconds);
        }
    }
    // A pointer beside the ship: its hold opens on a tap, and there is cargo to sell.
    for (const std::string& pointer : _worldPointers) {
        const std::string holder = ParentOf(pointer);
        if (_screen.Drawn(pointer) && holder.rfind(PLANETS, 0) != 0) {
            ClosePanel();
            _runner.Tap(holder);
            _nextSell = _playSeconds;
        }
    }
}

void PlayerBot::ClaimTasks() {
    for (int i = 0; i < CLAIMS_PER_LOOK; ++i) {
        std::string claim;
        for (const std::string& card : _screen.Children(TASK_CARDS, "Card")) {
            if (_screen.Shown(card + "/Claim")) {
                claim = card + "/Claim";
                break;
            }
        }
        if (claim.empty() || !_runner.Click(claim).ok) {
            return;
        }
        // During the tutorial the card opens the task window, whose row holds the claim.
        bool claimed = !_screen.Shown(WINDOWS + "/Task/Body");
        for (const std::string& row : _screen.Children(TASK_ROWS, "Row")) {
            if (_screen.Shown(row + "/Claim") && _runner.Click(row + "/Claim").ok) {
                claimed = true;
                break;
            }
        }
        CloseWindows();
        if (!claimed) {
            return;
        }
        _idleSoft.reset();
        _record.TaskClaimed(GameSeconds(), _playSeconds);
    }
}

void PlayerBot::TapPlanets() {
    // Taps whatever planet it sees: a closed one it can pay glows, an open one opens its page.
    const std::vector<std::string> planets = _screen.Children(PLANETS, "Planet");
    if (planets.empty()) {
        return;
    }
    const double soft = Soft();
    for (const std::string& planet : planets) {
        const std::string price = planet + "/View/Body/Price";
        const auto count = Screen::Count(_screen.Text(price));
        if (_screen.Shown(price) && count && *count <= soft) {
            _runner.Tap(planet + "/View/Body");
            Wait(OPENING_SECONDS);
            _record.Purchase(planet.substr(PLANETS.size() + 1), *count, GameSeconds(),
                             _playSeconds);
            return;
        }
    }
    const std::string& pick = planets[_nextPlanetLook++ % planets.size()];
    if (_screen.Shown(pick + "/Ship")) {
        _runner.Tap(pick + "/View/Body");
        ClosePanel();
    }
}

bool PlayerBot::Shop() {
    const double soft = Soft();
    if (_idleSoft && soft <= *_idleSoft) {
        return false;  // nothing was payable with this much a moment ago
    }
    ClosePanel();
    std::vector<ShoppingChoice::Offer> offers;
    std::vector<Target> targets;
    std::vector<std::string> open;
    for (const std::string& planet : _screen.Children(PLANETS, "Planet")) {
        const std::string body = planet + "/View/Body";
        if (!_screen.Shown(body)) {
            continue;
        }
        if (_screen.Shown(planet + "/Ship")) {
            open.push_back(body);
        } else if (const auto price = Screen::Count(_screen.Text(body + "/Price"));
                   _screen.Shown(body + "/Price") && price) {
            offers.push_back({planet.substr(PLANETS.size() + 1), *price, *price <= soft, true,
                              _screen.Drawn(planet + "/" + POINTER)});
            targets.push_back({body, ""});
        }
    }
    const ShoppingChoice::Income income = Income();
    if (!ShoppingChoice::Goal(offers, income)) {
        // Nothing to save for: each open planet's page shows its upgrades.
        for (const std::string& body : open) {
            const std::string planet = ParentOf(ParentOf(body)).substr(PLANETS.size() + 1);
            _runner.Tap(body);
            for (int row = 0; row < UPGRADE_ROWS; ++row) {
                const std::string upgrade = PLANET_PAGE + "/Upgrade " + std::to_string(row);
                const std::string button = upgrade + "/Button";
                const auto price = Screen::Count(_screen.Text(button + "/Face/Price"));
                if (_screen.Shown(button) && price) {
                    offers.push_back({planet + " " + _screen.Text(upgrade + "/Name"), *price,
                                      !_screen.LooksUnaffordable(button + "/Face/Price"), false,
                                      false});
                    targets.push_back({body, button});
                }
            }
            ClosePanel();
        }
    }
    const auto choice = ShoppingChoice::Choose(offers, income);
    if (!choice) {
        _idleSoft = soft;
        return false;
    }
    const ShoppingChoice::Offer& offer = offers[*choice];
    const Target& target = targets[*choice];
    ClosePanel();
    _runner.Tap(target.body);
    if (!target.button.empty()) {
        const bool paid = _runner.Click(target.button).ok;
        ClosePanel();
        if (!paid) {
            return false;
        }
    } else {
        // The planet opens after its opening effect; it counts once its ship is out.
        Wait(OPENING_SECONDS);
        if (!_screen.Shown(ParentOf(ParentOf(target.body)) + "/Ship")) {
            return false;
        }
    }
    Spent(offer.price);
    _record.Purchase(offer.what, offer.price, GameSeconds(), _playSeconds);
    return true;
}

void PlayerBot::Sell() {
    if (!OpenPage(RESOURCES_BUTTON, RESOURCES_PAGE)) {
        return;
    }
    _runner.Click(RESOURCES_PAGE + "/Tabs/Ores");
    for (const std::string& row : _screen.Children(RESOURCE_ROWS, "Row")) {
        if (!_screen.Shown(row) ||
            Screen::Count(_screen.Text(row + "/Count")).value_or(0.0) < 1.0) {
            continue;
        }
        const std::string picture = _screen.Picture(row + "/Icon");
        if (std::find(_reserved.begin(), _reserved.end(), picture) != _reserved.end()) {
            continue;
        }
        _runner.Click(row);
        _runner.SetSlider(SELL + "/Slider", 1.0f);
        _runner.Click(SELL + "/Sell");
    }
    ClosePanel();
}

void PlayerBot::Research() {
    if (!OpenPage(PROJECTS_BUTTON, PROJECTS_PAGE)) {
        return;
    }
    std::vector<std::string> nodes;
    for (const std::string& node : _screen.Below(PROJECTS_PAGE, "Ability ")) {
        if (_screen.Shown(node)) {
            nodes.push_back(node);
        }
    }
    std::vector<std::string> wanted;
    bool looked = false;
    for (const std::string& node : nodes) {
        if (!_runner.Click(node).ok) {
            continue;
        }
        if (_screen.Shown(RESEARCH_BUTTON)) {
            const std::string name = _screen.Text(ABILITY_WINDOW + "/Name");
            if (_runner.Click(RESEARCH_BUTTON).ok) {
                _record.Research(name, GameSeconds(), _playSeconds);
                _idleSoft.reset();
            }
        } else if (!looked && _screen.Shown(PRICE_ROWS)) {
            // The first project it can open but not pay: the saver keeps the ores it shows.
            looked = true;
            for (const std::string& row : _screen.Children(PRICE_ROWS, "Row")) {
                if (_screen.Shown(row)) {
                    wanted.push_back(_screen.Picture(row + "/Icon"));
                }
            }
        }
        CloseWindows();
        if (!_screen.Shown(PROJECTS_PAGE)) {
            OpenPage(PROJECTS_BUTTON, PROJECTS_PAGE);
        }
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
    for (const std::string& planet : _screen.Children(PLANETS, "Planet")) {
        sample.planets += _screen.Shown(planet + "/Ship") ? 1 : 0;
    }
    sample.research = _record.ResearchDone();
    sample.tasks = _record.TasksClaimed();
    if (OpenPage(RESOURCES_BUTTON, RESOURCES_PAGE)) {
        for (const char* tab : {"Ores", "Alloys", "Items"}) {
            _runner.Click(RESOURCES_PAGE + "/Tabs/" + tab);
            for (const std::string& row : _screen.Children(RESOURCE_ROWS, "Row")) {
                if (_screen.Shown(row)) {
                    sample.resources[_screen.Text(row + "/Name")] =
                        Screen::Count(_screen.Text(row + "/Count")).value_or(0.0);
                }
            }
        }
        ClosePanel();
    }
    _record.Add(sample);
}

}  // namespace Runner
