// PlayerBot: each second it looks at the screen, follows the tutorial's pointers, claims
// finished tasks, researches what it can pay, buys the cheapest planet or upgrade it can pay or
// saves for a planet or project in reach, and sells what it holds when nothing else moves. Every
// touch goes through the runner's player commands (Tap, Click, SetSlider, Back) and every reading
// through `Screen`; nothing here calls a service.
#include "runner/PlayerBot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "art/SpriteLibrary.h"
#include "runner/HeadlessRunner.h"
#include "runner/TaskClaims.h"
#include "scene/SceneArt.h"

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
const std::string TREE = PROJECTS_PAGE + "/Tree";
const std::string TREE_NODES = TREE + "/Content";
const std::string BENCHES_PAGE = PAGES + "/Benches";
const std::string BENCHES_BUTTON = BAR + "/Benches";
const std::string BENCH_CARDS = BENCHES_PAGE + "/Cards/Content";
const std::string RECIPE_ENTRIES = "UI/Windows/Recipes/Body/Content/Entries/Content";
const std::string BOOSTS_PAGE = PAGES + "/Boosters";
const std::string BOOSTS_BUTTON = BAR + "/Boosters";
const std::string CHOOSE_PLANET = "UI/Choose Planet/Banner";
const std::string HARD_COUNTER = "UI/Counters/Hard/Label";
const std::string SELL = RESOURCES_PAGE + "/Sell/Content";
const std::string RESOURCE_LIST = RESOURCES_PAGE + "/Rows";
const std::string RESOURCE_ROWS = RESOURCE_LIST + "/Content";
const std::string TASK_CARDS = "UI/Task Button/Button";
const std::string TASK_ROWS = "UI/Windows/Task/Body/Content/Rows/Content";
const std::string WINDOWS = "UI/Windows";
const std::string ABILITY_WINDOW = WINDOWS + "/Ability/Body/Content";
const std::string RESEARCH_BUTTON = ABILITY_WINDOW + "/Research/Research";
const std::string PRICE_ROWS = ABILITY_WINDOW + "/Research/Rows/Content";
const std::string TUTORIAL_WINDOW = "UI/Tutorial/Window";
const std::string POINTER = "Tutorial Arrow";
const std::string PLANETS = "World/Planets";
const std::string ASTEROID = "World/Asteroid";
const std::string COMET = "World/Comet";
const std::string SOFT_COUNTER = "UI/Counters/Soft/Label";
constexpr int UPGRADE_ROWS = 3;
constexpr int BENCH_INPUTS = 3;                 // the strip's slots 0..2; slot 3 is the product
constexpr double INCOME_MIN_SECONDS = 10.0;     // less than this says nothing about the income
constexpr double TUTORIAL_LOOK_SECONDS = 30.0;  // the step is read at least this often

bool EndsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string ParentOf(const std::string& path) {
    return path.substr(0, path.rfind('/'));
}

// "38/1": held 38, needed 1.
std::optional<double> Held(const std::string& count) {
    const std::size_t slash = count.find('/');
    return slash == std::string::npos ? std::nullopt : Screen::Count(count.substr(0, slash));
}

std::optional<double> Needed(const std::string& count) {
    const std::size_t slash = count.find('/');
    return slash == std::string::npos ? std::nullopt : Screen::Count(count.substr(slash + 1));
}

bool Enough(const std::string& count) {
    const auto held = Held(count);
    const auto needed = Needed(count);
    return held && needed && *held >= *needed;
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
      _reach(runner),
      _startUnix(runner.Clock().UnixSeconds()) {}

double PlayerBot::GameSeconds() const {
    return _runner.Clock().UnixSeconds() - _startUnix;
}

void PlayerBot::PlayDays(int days, double mostPlaySeconds) {
    // The first launch is at 08:00 of day 1.
    const double dayStart = _startUnix - 8.0 * 3600.0;
    bool first = true;
    for (int day = 0; day < days; ++day) {
        for (const Session& session : DayPlan(day)) {
            const double seconds = std::min(session.seconds, mostPlaySeconds - _playSeconds);
            if (seconds <= 0.0) {
                break;
            }
            const double start = dayStart + day * DAY_SECONDS + session.startOfDay;
            if (!first) {
                _runner.Quit();
                _runner.Clock().Advance(start - _runner.Clock().UnixSeconds());
                _runner.Restart();
            }
            first = false;
            _record.Session(day + 1, GameSeconds(), _playSeconds, seconds);
            PlaySession(seconds);
        }
    }
    _runner.Quit();
    _record.Finish(_playSeconds);
}

void PlayerBot::PlaySession(double seconds) {
    const double end = _playSeconds + seconds;
    // A player back from away looks at everything once.
    _nextResearchLook = _nextBenchLook = _nextBoostLook = _playSeconds;
    _idleSoft.reset();
    _nextUpgradeLook = _playSeconds;
    _cheapestUpgrade.clear();
    _earned.clear();   // the catch-up's credit is not income
    _sellSoon = true;  // and the haul it brought is sold once the projects had their pick
    LookAtPointers();
    if (_strategy != Strategy::Careless) {
        // The icons are told apart by their pictures, which a game that draws nothing has
        // not painted: they are painted once a sitting, as its first frame on screen would,
        // and kept in the data folder as the windowed game keeps them, to be read back at the
        // next launch.
        Scene::Game& game = _runner.Game();
        game.Art().Realise();
        game.Sprites().StoreNext(std::numeric_limits<std::size_t>::max());
        game.Sprites().WriteKept();
    }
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
    _runner.Wait(seconds, _waitFrameSeconds);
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
    TapTargets();
    if (_playSeconds >= _nextResearchLook) {
        // The cards show two tasks; the window, opened from them, shows every finished one.
        const int claimed = _tutorialDone ? TaskClaims(_runner, _screen).ClaimInWindow() : 0;
        for (int i = 0; i < claimed; ++i) {
            _record.TaskClaimed(GameSeconds(), _playSeconds);
            _idleSoft.reset();
        }
        Research();
        _nextResearchLook = _playSeconds + RESEARCH_LOOK_SECONDS;
    }
    if (_playSeconds >= _nextBenchLook) {
        TendBenches();
        _nextBenchLook = _playSeconds + BENCH_LOOK_SECONDS;
    }
    if (_playSeconds >= _nextBoostLook) {
        BuyBoosts();
        _nextBoostLook = _playSeconds + BOOST_LOOK_SECONDS;
    }
    if (_sellSoon && !TutorialShowing()) {
        Sell();
        _sellSoon = false;
        _nextSell = _playSeconds + SELL_LOOK_SECONDS;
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

double PlayerBot::ReadingSeconds(std::string_view text) {
    int words = 0;
    bool inWord = false;
    for (const char c : text) {
        const bool letter = c != ' ' && c != '\n';
        words += letter && !inWord ? 1 : 0;
        inWord = letter;
    }
    return words / READING_WORDS_PER_SECOND;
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
    // A new text in the tutorial's window is read before anything is touched.
    if (TutorialShowing()) {
        const std::string text = _screen.Text(TUTORIAL_WINDOW + "/Text");
        if (text != _readText) {
            _readText = text;
            Wait(ReadingSeconds(text));
        }
    }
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
            TapWorld(holder);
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
            TapWorld(planet + "/View/Body");
            Wait(OPENING_SECONDS);
            if (_screen.Shown(planet + "/Ship")) {
                _record.Purchase(planet.substr(PLANETS.size() + 1), *count, GameSeconds(),
                                 _playSeconds);
            }
            return;
        }
    }
    const std::string& pick = planets[_nextPlanetLook++ % planets.size()];
    if (_screen.Shown(pick + "/Ship")) {
        TapWorld(pick + "/View/Body");
        ClosePanel();
    }
}

bool PlayerBot::TapWorld(const std::string& path) {
    for (int attempt = 0; attempt < REACH_ATTEMPTS; ++attempt) {
        if (attempt > 0) {
            // From far away a pan can end on another planet and open its page, whose panel
            // then takes the next pans: close it and pan again from where the world now is.
            ClosePanel();
        }
        const WorldReach::Touch touch = _reach.Tap(path);
        _playSeconds += touch.seconds;
        if (touch.tapped) {
            return true;
        }
    }
    return false;
}

bool PlayerBot::OutOfReach(const std::string& body) const {
    const auto failed = _outOfReach.find(body);
    return failed != _outOfReach.end() && _playSeconds < failed->second;
}

void PlayerBot::TapTargets() {
    // The asteroid waits where it is: one on the frame is dragged clear of the interface if
    // need be. The comet flies past, so it is tapped only where it is in the open.
    Engine::Vector2 point;
    if (_screen.Drawn(ASTEROID + "/Model") && _reach.PointOf(ASTEROID, point) &&
        WorldReach::OnFrame(point)) {
        ClosePanel();
        TapWorld(ASTEROID);
    }
    if (_screen.Drawn(COMET + "/Main/Picture")) {
        _reach.TapIfInOpen(COMET);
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
    // The saver holds back the "Soft" of the cheapest project it may research, once its income
    // would gather it within its patience, while the project's other lacks come in; the others
    // save only for a project whose one lack is "Soft".
    _reserve = 0.0;
    if (_projectGoal && _strategy == Strategy::Saver &&
        _projectGoal->soft <= soft + income.perSecond * SAVER_PROJECT_PATIENCE_SECONDS) {
        _reserve = _projectGoal->soft;
    } else if (_projectGoal && _projectGoal->onlySoft) {
        offers.push_back({"project " + _projectGoal->name, _projectGoal->soft,
                          _projectGoal->soft <= soft, false, false, true});
        targets.push_back({});
    }
    // Payable as the screen draws it, and also leaving the reserve and not passed over.
    const auto payable = [&](double price, const std::string& body) {
        return price <= soft - _reserve && !OutOfReach(body);
    };
    for (std::size_t i = 0; i < offers.size(); ++i) {
        offers[i].affordable = offers[i].affordable && payable(offers[i].price, targets[i].body);
    }
    const auto goal = ShoppingChoice::Goal(offers, income);
    _saving = goal && !offers[*goal].affordable;
    const bool lookAtUpgrades = !goal && _playSeconds >= _nextUpgradeLook;
    if (lookAtUpgrades) {
        // Nothing to save for: each open planet's page shows its upgrades.
        for (const std::string& body : open) {
            // A planet whose cheapest upgrade was dearer than the counter now is not opened.
            const auto seen = _cheapestUpgrade.find(body);
            if (seen != _cheapestUpgrade.end() && seen->second > soft) {
                continue;
            }
            const std::string planet = ParentOf(ParentOf(body)).substr(PLANETS.size() + 1);
            double cheapest = std::numeric_limits<double>::infinity();
            TapWorld(body);
            for (int row = 0; row < UPGRADE_ROWS; ++row) {
                const std::string upgrade = PLANET_PAGE + "/Upgrade " + std::to_string(row);
                const std::string button = upgrade + "/Button";
                const auto price = Screen::Count(_screen.Text(button + "/Face/Price"));
                if (_screen.Shown(button) && price) {
                    cheapest = std::min(cheapest, *price);
                    offers.push_back({planet + " " + _screen.Text(upgrade + "/Name"), *price,
                                      !_screen.LooksUnaffordable(button + "/Face/Price") &&
                                          payable(*price, body),
                                      false, false});
                    targets.push_back({body, button});
                }
            }
            _cheapestUpgrade[body] = cheapest;
            ClosePanel();
        }
    }
    const auto choice = ShoppingChoice::Choose(offers, income);
    if (!choice) {
        if (lookAtUpgrades) {
            _idleSoft = soft;
            _nextUpgradeLook = _playSeconds + UPGRADE_LOOK_SECONDS;
        }
        return false;
    }
    const ShoppingChoice::Offer& offer = offers[*choice];
    const Target& target = targets[*choice];
    ClosePanel();
    if (offer.project) {
        // The "Soft" saved for a project is there: it is researched on the projects page.
        _nextResearchLook = _playSeconds + RESEARCH_LOOK_SECONDS;
        return Research();
    }
    TapWorld(target.body);
    if (!target.button.empty()) {
        const bool paid = _runner.Click(target.button).ok;
        ClosePanel();
        if (!paid) {
            _outOfReach[target.body] = _playSeconds + OUT_OF_REACH_SECONDS;
            return false;
        }
    } else {
        // The planet opens after its opening effect; it counts once its ship is out.
        Wait(OPENING_SECONDS);
        if (!_screen.Shown(ParentOf(ParentOf(target.body)) + "/Ship")) {
            _outOfReach[target.body] = _playSeconds + OUT_OF_REACH_SECONDS;
            return false;
        }
    }
    _cheapestUpgrade.erase(target.body);  // its prices changed
    Spent(offer.price);
    _record.Purchase(offer.what, offer.price, GameSeconds(), _playSeconds);
    return true;
}

void PlayerBot::Sell() {
    // The tutorial asks for a sale: its player sells as asked, whatever it would keep.
    const bool keep = !TutorialShowing();
    if (!OpenPage(RESOURCES_BUTTON, RESOURCES_PAGE)) {
        return;
    }
    for (const char* tab : {"Ores", "Alloys", "Items"}) {
        // A tab opens at the top of its list, which is longer than the page once the later ores
        // come: it sells the rows wholly in view, scrolls down and sells on. A row sold out
        // leaves the list and the rows below move up, so the rows are told apart by name.
        if (!ClickIfShown(RESOURCES_PAGE + "/Tabs/" + tab)) {
            continue;
        }
        const bool crafted = std::string_view(tab) != "Ores";
        std::vector<std::string> looked;
        for (int scroll = 0; scroll <= SCROLLS_PER_LOOK; ++scroll) {
            while (SellNextRow(crafted, keep, looked)) {
            }
            if (!_screen.Shown(RESOURCES_PAGE) || AtEnd(RESOURCE_LIST, RESOURCE_ROWS, true) ||
                !ScrollList(RESOURCE_LIST, RESOURCE_ROWS, true)) {
                break;
            }
        }
    }
    ClosePanel();
}

bool PlayerBot::SellNextRow(bool crafted, bool keep, std::vector<std::string>& looked) {
    const Engine::UI::Rect viewport = _screen.Place(RESOURCE_LIST);
    for (const std::string& row : _screen.Children(RESOURCE_ROWS, "Row")) {
        const std::string name = _screen.Text(row + "/Name");
        if (!_screen.Shown(row) || !Screen::WhollyInside(_screen.Place(row), viewport) ||
            std::find(looked.begin(), looked.end(), name) != looked.end()) {
            continue;
        }
        looked.push_back(name);
        // What a project asks is kept (the projects page says so), what the benches are to
        // make, and the alloys and items a running bench takes: the ores are the income, the
        // crafted goods are made to be used.
        const std::string picture = _screen.Picture(row + "/Icon");
        const auto among = [&picture](const std::vector<std::string>& icons) {
            return std::find(icons.begin(), icons.end(), picture) != icons.end();
        };
        const double held = Screen::Count(_screen.Text(row + "/Count")).value_or(0.0);
        if (held < 1.0 || (keep && (among(_wanted) || (crafted && among(_benchInputs))))) {
            continue;
        }
        // Of what a project asks, only what is over its price is sold.
        const auto asked = _asked.find(picture);
        const double over = keep && asked != _asked.end() ? held - asked->second : held;
        if (over < held * MIN_SALE_SHARE) {
            continue;
        }
        if (_runner.Click(row).ok) {
            _runner.SetSlider(SELL + "/Slider", static_cast<float>(over / held));
            _runner.Click(SELL + "/Sell");
        }
        return true;
    }
    return false;
}

bool PlayerBot::Research() {
    if (!OpenPage(PROJECTS_BUTTON, PROJECTS_PAGE)) {
        return false;
    }
    // The tree is taller than the page: it looks at the projects in view, scrolls on and looks
    // again, to the far end.
    std::vector<std::string> looked;
    std::vector<std::string> wanted;
    std::map<std::string, double> asked;
    std::optional<ProjectGoal> goal;
    bool researched = false;
    // From the end it is nearest to the other end: the whole tree, the fewest drags.
    const bool down = !AtEnd(TREE, TREE_NODES, true);
    for (int scroll = 0; scroll <= SCROLLS_PER_LOOK; ++scroll) {
        const Engine::UI::Rect viewport = _screen.Place(TREE);
        for (const std::string& node : _screen.Children(TREE_NODES, "Ability")) {
            if (_screen.Shown(node) && Screen::WhollyInside(_screen.Place(node), viewport) &&
                std::find(looked.begin(), looked.end(), node) == looked.end()) {
                looked.push_back(node);
                researched = LookAtProject(node, wanted, asked, goal) || researched;
            }
        }
        if (!_screen.Shown(PROJECTS_PAGE) || AtEnd(TREE, TREE_NODES, down) ||
            !ScrollList(TREE, TREE_NODES, down)) {
            break;
        }
    }
    _wanted = std::move(wanted);
    _asked = std::move(asked);
    _projectGoal = std::move(goal);
    ClosePanel();
    return researched;
}

bool PlayerBot::LookAtProject(const std::string& node, std::vector<std::string>& wanted,
                              std::map<std::string, double>& asked,
                              std::optional<ProjectGoal>& goal) {
    bool researched = false;
    if (_runner.Click(node).ok) {
        const std::string name = _screen.Text(ABILITY_WINDOW + "/Name");
        const std::optional<double> soft = SoftAsked();
        if (_screen.Shown(RESEARCH_BUTTON)) {
            if (_runner.Click(RESEARCH_BUTTON).ok) {
                _record.Research(name, GameSeconds(), _playSeconds);
                Spent(soft.value_or(0.0));
                researched = true;
            }
        } else if (_screen.Shown(PRICE_ROWS) &&
                   !_screen.Shown(ABILITY_WINDOW + "/Research/Locked")) {
            // A project it may research but cannot pay yet: as much of everything it asks as it
            // asks is kept from sale, and what it lacks is wanted (the benches make it).
            int lacking = 0;
            for (const std::string& row : _screen.Children(PRICE_ROWS, "Row")) {
                if (!_screen.Shown(row)) {
                    continue;
                }
                const std::string icon = _screen.Picture(row + "/Icon");
                const std::string count = _screen.Text(row + "/Count");
                asked[icon] = std::max(asked[icon], Needed(count).value_or(0.0));
                if (Enough(count)) {
                    continue;
                }
                ++lacking;
                if (std::find(wanted.begin(), wanted.end(), icon) == wanted.end()) {
                    wanted.push_back(icon);
                }
            }
            if (soft && *soft > 0.0 && (!goal || *soft < goal->soft)) {
                goal = ProjectGoal{name, *soft, lacking == 1 && *soft > Soft()};
            }
        }
    }
    CloseWindows();
    OpenPage(PROJECTS_BUTTON, PROJECTS_PAGE);
    return researched;
}

std::optional<double> PlayerBot::SoftAsked() const {
    const std::optional<double> counter = Screen::Count(_screen.Text(SOFT_COUNTER));
    for (const std::string& row : _screen.Children(PRICE_ROWS, "Row")) {
        const std::string count = _screen.Text(row + "/Count");
        if (_screen.Shown(row) && counter && Held(count) == counter) {
            return Needed(count);
        }
    }
    return std::nullopt;
}

bool PlayerBot::AtEnd(const std::string& viewportPath, const std::string& contentPath,
                      bool down) const {
    // The list's bottom (or top) edge is in view: there is nothing more that way.
    const Engine::UI::Rect viewport = _screen.Place(viewportPath);
    const Engine::UI::Rect content = _screen.Place(contentPath);
    return down ? content.y + content.height <= viewport.y + viewport.height + 1.0f
                : content.y >= viewport.y - 1.0f;
}

bool PlayerBot::ScrollList(const std::string& viewportPath, const std::string& contentPath,
                           bool down) {
    // A drag over the middle of the list, half its height; false when the list did not move.
    const Engine::UI::Rect viewport = _screen.Place(viewportPath);
    const Engine::UI::Rect before = _screen.Place(contentPath);
    const float x = viewport.x + viewport.width * 0.5f;
    const float low = viewport.y + viewport.height * 0.75f;
    const float high = viewport.y + viewport.height * 0.25f;
    _runner.Drag({x, down ? low : high}, {x, down ? high : low}, SCROLL_SECONDS);
    _playSeconds += SCROLL_SECONDS;
    Wait(SETTLE_SECONDS);
    return std::abs(_screen.Place(contentPath).y - before.y) >= 1.0f;
}

void PlayerBot::TendBenches() {
    if (!OpenPage(BENCHES_BUTTON, BENCHES_PAGE)) {
        return;
    }
    int running = 0;
    std::vector<std::string> inputs;
    // What the benches lacked at the last look stays wanted: a bench early on the page then
    // knows that one further down waits for its product.
    for (const std::string& icon : _benchWanted) {
        if (std::find(_wanted.begin(), _wanted.end(), icon) == _wanted.end()) {
            _wanted.push_back(icon);
        }
    }
    _benchWanted.clear();
    const std::string cards = BENCHES_PAGE + "/Cards";
    for (const char* tab : {"Workshop", "Recycling"}) {
        // Changing tab shows the top of the cards: it looks, scrolls down and looks again.
        const std::string tabButton = BENCHES_PAGE + "/Tabs/" + tab;
        if (!ClickIfShown(tabButton)) {
            continue;
        }
        std::vector<std::string> looked;
        for (int scroll = 0; scroll <= SCROLLS_PER_LOOK; ++scroll) {
            for (const std::string& card : _screen.Children(BENCH_CARDS, "Card")) {
                if (!_screen.Shown(card) ||
                    !Screen::WhollyInside(_screen.Place(card), _screen.Place(cards)) ||
                    std::find(looked.begin(), looked.end(), card) != looked.end()) {
                    continue;
                }
                looked.push_back(card);
                TendBench(card);
                if (_screen.Text(card + "/Start Stop/Face/Label") == "Stop") {
                    ++running;
                    for (int i = 0; i < BENCH_INPUTS; ++i) {
                        const std::string slot = card + "/Strip/Slot " + std::to_string(i);
                        const std::string icon = _screen.Picture(slot + "/Icon");
                        if (_screen.Shown(slot + "/Input") &&
                            std::find(inputs.begin(), inputs.end(), icon) == inputs.end()) {
                            inputs.push_back(icon);
                        }
                    }
                }
            }
            if (!_screen.Shown(BENCHES_PAGE) || AtEnd(cards, BENCH_CARDS, true) ||
                !ScrollList(cards, BENCH_CARDS, true)) {
                break;
            }
        }
    }
    _benchesRunning = running;
    _benchInputs = std::move(inputs);
    ClosePanel();
}

bool PlayerBot::BenchInputsThere(const std::string& card) const {
    bool any = false;
    for (int i = 0; i < BENCH_INPUTS; ++i) {
        const std::string slot = card + "/Strip/Slot " + std::to_string(i);
        if (_screen.Shown(slot + "/Input")) {
            any = true;
            if (!Enough(_screen.Text(slot + "/Count"))) {
                return false;
            }
        }
    }
    return any;
}

void PlayerBot::TendBench(const std::string& card) {
    const std::string offer = card + "/Offer";
    if (_screen.Shown(offer)) {
        // The next bench's recipe: bought when it can pay and is not saving for a planet.
        const std::string price = offer + "/Unlock/Face/Price";
        const auto count = Screen::Count(_screen.Text(price));
        if (_screen.Shown(offer + "/Unlock") && count && !_screen.LooksUnaffordable(price) &&
            !_saving && *count <= Soft() - _reserve) {
            const std::string name = _screen.Text(offer + "/Name");
            if (_runner.Click(offer + "/Unlock").ok) {
                Spent(*count);
                _record.Purchase(name, *count, GameSeconds(), _playSeconds);
            }
        }
        return;
    }
    const std::string startStop = card + "/Start Stop";
    const std::string label = startStop + "/Face/Label";
    if (!_screen.Shown(card + "/Recipes")) {
        return;
    }
    const auto wanted = [&](const std::string& strip) {
        const std::string product =
            _screen.Picture(strip + "/Slot " + std::to_string(BENCH_INPUTS) + "/Icon");
        return std::find(_wanted.begin(), _wanted.end(), product) != _wanted.end();
    };
    const std::string product = "/Slot " + std::to_string(BENCH_INPUTS) + "/Icon";
    const bool running = _screen.Text(label) == "Stop";
    // A bench without its inputs makes nothing, whether it runs or not.
    const bool stuck = !_screen.Shown(startStop) || !BenchInputsThere(card);
    const bool makesWanted = _screen.Shown(startStop) && wanted(card + "/Strip");
    if (makesWanted && stuck) {
        // What it lacks is wanted too: another bench may make it.
        for (int i = 0; i < BENCH_INPUTS; ++i) {
            const std::string slot = card + "/Strip/Slot " + std::to_string(i);
            const std::string icon = _screen.Picture(slot + "/Icon");
            if (_screen.Shown(slot + "/Input") && !Enough(_screen.Text(slot + "/Count"))) {
                if (std::find(_wanted.begin(), _wanted.end(), icon) == _wanted.end()) {
                    _wanted.push_back(icon);
                }
                _benchWanted.push_back(icon);
            }
        }
    }
    if (stuck || !(_wanted.empty() || makesWanted)) {
        // The recipe window: another recipe making something wanted, or when this one cannot
        // run, the next one.
        if (!_runner.Click(card + "/Recipes").ok) {
            return;
        }
        const std::string current = _screen.Picture(card + "/Strip" + product);
        std::vector<std::string> recipes;
        std::string pick;
        for (const std::string& entry : _screen.Children(RECIPE_ENTRIES, "Entry")) {
            if (_screen.Shown(entry + "/Unlocked")) {
                recipes.push_back(entry);
                if (pick.empty() && wanted(entry + "/Unlocked/Strip") &&
                    _screen.Picture(entry + "/Unlocked/Strip" + product) != current) {
                    pick = entry;
                }
            }
        }
        if (pick.empty() && stuck && !recipes.empty()) {
            pick = recipes[_recipeTried[card]++ % recipes.size()];
        }
        if (!pick.empty()) {
            _runner.Click(pick);
        }
        CloseWindows();
    }
    if (_screen.Shown(startStop) && _screen.Text(label) == "Start" && BenchInputsThere(card)) {
        _runner.Click(startStop);
    }
    if (!running && _screen.Text(label) == "Stop") {
        _record.RecipeStarted(_screen.Text(card + "/Name"), GameSeconds(), _playSeconds);
    }
}

void PlayerBot::BuyBoosts() {
    if (Screen::Count(_screen.Text(HARD_COUNTER)).value_or(0.0) <= 0.0 ||
        !OpenPage(BOOSTS_BUTTON, BOOSTS_PAGE)) {
        return;
    }
    for (const std::string& row : _screen.Children(BOOSTS_PAGE, "Row")) {
        const std::string price = row + "/Buy/Face/Price";
        if (!_screen.Shown(row + "/Buy") || _screen.Shown(row + "/Running") ||
            _screen.LooksUnaffordable(price)) {
            continue;
        }
        const std::string name = _screen.Text(row + "/Name");
        if (!_runner.Click(row + "/Buy").ok) {
            continue;
        }
        if (_screen.Shown(CHOOSE_PLANET)) {
            // The planet boost goes to the newest open planet.
            std::string newest;
            for (const std::string& planet : _screen.Children(PLANETS, "Planet")) {
                if (_screen.Shown(planet + "/Ship")) {
                    newest = planet + "/View/Body";
                }
            }
            if (newest.empty() || !TapWorld(newest)) {
                _runner.Click(CHOOSE_PLANET + "/Close");
                continue;
            }
        }
        _record.BoostBought(name, GameSeconds(), _playSeconds);
        _idleSoft.reset();
        if (!OpenPage(BOOSTS_BUTTON, BOOSTS_PAGE)) {
            return;
        }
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
    sample.benches = _benchesRunning;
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
