// The greedy pacing model.
#include "BalanceModel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/PlanetUtils.h"
#include "data/PriceUtils.h"
#include "settings/StaticNames.h"

namespace Balance {

namespace {

using Settings::StaticNames;

constexpr double DAY = 86400.0;
constexpr double ARRIVAL_SECONDS = 3.0;    // the main ship's arrival effect
constexpr double WRAP_WAIT_SECONDS = 2.0;  // then the tutorial's own wait
constexpr double PLANET_EFFECT_SECONDS = 2.7;
constexpr double BENCH_BUFFER_CYCLES = 20;  // inputs kept back for each running bench
constexpr double ASTEROID_TAP_SECONDS = 5;  // from appearing to being shot
constexpr double AWAY_STEP_SECONDS = 10;    // the catch-up needs no decisions, only sums
constexpr double SAVING_SHARE = 0.05;       // upgrades bought while saving for a planet
constexpr int32_t WORKSHOP_BENCHES = 6;
constexpr int32_t RECYCLING_BENCHES = 5;
const int32_t TUTORIAL_REWARD = 100;

bool IsCurrency(const std::string& id) {
    return id == StaticNames::Soft || id == StaticNames::Hard;
}

}  // namespace

// The model keeps a reference to the settings and pointers to their planets, so the settings must
// outlive it.
BalanceModel::BalanceModel(const Settings::SettingsService& settings) : _settings(settings) {
    for (const Settings::PlanetSettings& planet : settings.Planets().PlanetsList()) {
        Planet state;
        state.settings = &planet;
        _planets.push_back(state);
    }
    // This also creates the Soft entry, which Spendable reads with at() and which would throw if
    // it were absent.
    _stock[StaticNames::Soft] = 100;  // a first launch's grant
}

void BalanceModel::Run(const Schedule& schedule) {
    // The first task has to be active before the tutorial, because progress is only counted for
    // active tasks and step 5 claims what was finished on the way.
    ActivateTask(0, 0, true);
    PlayTutorial(schedule);
    for (int day = 0; day < schedule.days; ++day) {
        const double start = day * DAY;
        const double session =
            day == 0 ? schedule.firstSessionSeconds : schedule.dailySessionSeconds;
        // Jumps over the part of the day beyond the catch-up cap, in which nothing is produced. On
        // day 0 the tutorial has already moved the time past the start, so its length comes out of
        // the first session.
        if (_time < start) {
            _time = start;
        }
        // Each played second first produces and then decides, so a decision can spend what that
        // same second brought in.
        while (_time < start + session) {
            Tick(1.0, true);
            Decide();
        }
        // Away until the next day: only the capped catch-up counts.
        const double away =
            std::min(start + DAY - _time, _settings.MainGameConfig().MaxInactiveMinutes * 60.0);
        const double awayEnd = _time + away;
        while (_time < awayEnd) {
            Tick(std::min(AWAY_STEP_SECONDS, awayEnd - _time), false);
        }
        // Once the asteroid timer has been started, the next one is due at the start of the next
        // day, so the first active tick there pays it. A timer that was never started stays at -1.
        _nextAsteroid = _nextAsteroid < 0 ? -1 : start + DAY;
    }
}

// Plays the fixed opening without Decide: purchases are scripted, no research target is set and no
// task is claimed before step 5. It takes the first two entries of the planet list as the planets
// to buy.
void BalanceModel::PlayTutorial(const Schedule& schedule) {
    const double read = schedule.secondsPerTutorialStep;
    AdvanceTo(ARRIVAL_SECONDS + WRAP_WAIT_SECONDS + read, true);
    // Step 1: buy planet 0, paid 100 on leaving the step.
    while (_stock[StaticNames::Soft] < _planets[0].settings->UnlockPrice) {
        // No planet is open yet and these ticks earn no Soft, so the starting grant has to cover
        // the price of planet 0.
        AdvanceTo(_time + 1, true);
    }
    _stock[StaticNames::Soft] -= _planets[0].settings->UnlockPrice;
    Credit(StaticNames::Soft, TUTORIAL_REWARD);
    _firstPurchaseAt = _time;
    AdvanceTo(_time + PLANET_EFFECT_SECONDS, true);
    // Opened only after the effect has played, so the planet mines nothing during those 2.7
    // seconds.
    _planets[0].open = true;
    Note("planet 0");
    // Step 2: the cheapest upgrade; 100 and 5 Wood.
    AdvanceTo(_time + read, true);
    Upgrade(_planets[0], 0);
    Credit(StaticNames::Soft, TUTORIAL_REWARD);
    // Step 3: a sale.
    AdvanceTo(_time + read, true);
    Sell();
    Credit(StaticNames::Soft, TUTORIAL_REWARD);
    // Step 4: planet 1, as soon as it is affordable.
    AdvanceTo(_time + read, true);
    while (_stock[StaticNames::Soft] < _planets[1].settings->UnlockPrice) {
        AdvanceTo(_time + 1, true);
        // Ticks bring in resources but no Soft, so the wait for planet 1 gets its money from
        // selling each second. With no target and no benches, every whole unit is sold.
        Sell();
    }
    _stock[StaticNames::Soft] -= _planets[1].settings->UnlockPrice;
    AdvanceTo(_time + PLANET_EFFECT_SECONDS, true);
    _planets[1].open = true;
    Note("planet 1");
    // Step 5: claim the task; its reward and the tutorial's 100.
    AdvanceTo(_time + read, true);
    ClaimTasks();
    Credit(StaticNames::Soft, TUTORIAL_REWARD);
    _tutorialCompletedAt = _time;
    Note("tutorial complete");
}

// Moves in steps of at most one second: from 15 to 17.7 the ticks are 1, 1 and 0.7. The small
// tolerance keeps a rounding remainder from causing one more tiny tick.
void BalanceModel::AdvanceTo(double time, bool active) {
    while (_time + 1e-9 < time) {
        Tick(std::min(1.0, time - _time), active);
    }
}

double BalanceModel::ResearchedAt(int32_t abilityId) const {
    // Must match the text that Research notes. The trailing space keeps id 1 from matching
    // "research 10".
    const std::string prefix = fmt::format("research {} ", abilityId);
    for (const Milestone& milestone : _milestones) {
        if (milestone.what.rfind(prefix, 0) == 0) {
            return milestone.time;
        }
    }
    return -1;
}

double BalanceModel::PlanetBoughtAt(int32_t planetId) const {
    // Compared as a whole, so planet 1 does not match "planet 10". The tutorial notes its two
    // purchases as literal text, so the first two planets need the ids 0 and 1 to be found here.
    const std::string what = fmt::format("planet {}", planetId);
    for (const Milestone& milestone : _milestones) {
        if (milestone.what == what) {
            return milestone.time;
        }
    }
    return -1;
}

std::vector<BalanceModel::PlanetRow> BalanceModel::PlanetTable() const {
    std::vector<PlanetRow> rows;
    for (const Planet& planet : _planets) {
        double units = 0;
        for (const Settings::PlanetResource& resource : planet.settings->Resources) {
            units += resource.Weight;
        }
        const float mining = Data::PlanetUtils::GetMiningCount(1.0f, 1, 1.0f);
        const double ship = Data::PlanetUtils::GetShipCapacity(1, 1.0f) *
                            Data::PlanetUtils::GetShipSpeed(1, 1.0f) /
                            (2.0 * planet.settings->Distance);
        // The slower of mining and shipping limits delivery. That rate is then split by weight:
        // 0.4 units a second with weights 3 and 1 gives 0.3 and 0.1, each valued at its own price.
        const double perSecond = std::min<double>(mining, ship);
        double value = 0;
        for (const Settings::PlanetResource& resource : planet.settings->Resources) {
            value += perSecond * resource.Weight / units * _settings.GetResource(resource.Id).Price;
        }
        rows.push_back({planet.settings->Id, planet.settings->UnlockPrice,
                        planet.settings->PriceMultiplier, perSecond, value,
                        planet.settings->AbilityId, PlanetBoughtAt(planet.settings->Id)});
    }
    return rows;
}

// Advances production by one step: planets first, then benches, which can use what was just
// delivered, then the asteroid. The clock moves last, so everything inside sees the time at the
// start of the step. Levels and research stay the same throughout a step.
void BalanceModel::Tick(double seconds, bool active) {
    const auto has = [&](int32_t id) {
        return std::find(_researched.begin(), _researched.end(), id) != _researched.end();
    };
    const float miningMultiplier = has(9) ? 1.25f : 1.0f;
    for (Planet& planet : _planets) {
        if (!planet.open) {
            continue;
        }
        const float capacityMultiplier = has(10) ? 1.25f : 1.0f;
        const float speedMultiplier = has(11) ? 1.25f : 1.0f;
        planet.waiting += Data::PlanetUtils::GetMiningCount(static_cast<float>(seconds),
                                                            planet.levels[0], miningMultiplier);
        const double shipRate =
            Data::PlanetUtils::GetShipCapacity(planet.levels[2], capacityMultiplier) *
            Data::PlanetUtils::GetShipSpeed(planet.levels[1], speedMultiplier) /
            (2.0 * planet.settings->Distance);
        // Ships cannot carry more than has been mined. With 2 units mined and room for 1.5 each
        // second, waiting grows by 0.5 a second, and a later ship upgrade can work that backlog
        // off.
        const double carried = std::min(planet.waiting, shipRate * seconds);
        planet.waiting -= carried;
        double weights = 0;
        for (const Settings::PlanetResource& resource : planet.settings->Resources) {
            weights += resource.Weight;
        }
        for (const Settings::PlanetResource& resource : planet.settings->Resources) {
            // Fractions of a unit go into the stock, which is why Holds and Sell round down before
            // they count.
            Credit(resource.Id, carried * resource.Weight / weights);
        }
    }
    for (Bench& bench : _benches) {
        if (bench.recipe < 0) {
            continue;
        }
        const Settings::RecipeSettings& recipe =
            _settings.Recipes().GetRecipe(bench.kind, bench.recipe);
        const double duration =
            recipe.Time * (bench.kind == 0 ? (has(7) ? 1.25 : 1.0) : (has(8) ? 1.25 : 1.0));
        // As the bench does: completed cycles are paid one by one; time left over when the
        // inputs run out is dropped.
        bench.elapsed += seconds;
        // Inputs are taken when a cycle starts, and paid remembers this across ticks. With a
        // duration of 4, a 10-second tick on a fresh bench and enough inputs, it pays, finishes,
        // pays, finishes and pays again: two items come out, three sets of inputs are gone and 2
        // seconds are left running.
        while (true) {
            if (!bench.paid) {
                // The player keeps the research target's price out of the benches' reach.
                if (!Holds(recipe.Demands) || TouchesTarget(recipe.Demands)) {
                    bench.elapsed = 0;
                    break;
                }
                for (const Data::ResourceDemand& demand : recipe.Demands) {
                    _stock[demand.Id] -= demand.Value;
                }
                bench.paid = true;
            }
            if (bench.elapsed <= duration) {
                break;
            }
            bench.elapsed -= duration;
            bench.paid = false;
            Credit(recipe.ResultResourceId, 1);
        }
    }
    if (active && has(3)) {
        const Settings::MainGameSettings& main = _settings.MainGameConfig();
        // The first active tick after ability 3 is researched only starts the timer; the reward
        // comes one cooldown and one tap time later.
        if (_nextAsteroid < 0) {
            _nextAsteroid = _time + main.AsteroidsCooldown + ASTEROID_TAP_SECONDS;
        } else if (_time >= _nextAsteroid) {
            // Rewards are taken from the list in turn and start over at its end, and the count is
            // the middle of the range, so a run has no randomness and can be repeated.
            const std::string& id =
                main.AsteroidsRewards[_nextReward++ % main.AsteroidsRewards.size()];
            Credit(id, (main.MinAsteroidsRewardsCount + main.MaxAsteroidsRewardsCount) / 2);
            for (ActiveTask& task : _tasks) {
                if (task.settings->TaskType == Settings::TaskType::Destroy) {
                    task.progress += 1;
                }
            }
            _nextAsteroid = _time + main.AsteroidsCooldown + ASTEROID_TAP_SECONDS;
        }
    }
    _time += seconds;
}

// The order matters. Rewards are claimed first so that they can be spent, and the target is chosen
// before selling because Sell keeps back its price. After a research the next target is chosen at
// once, so that recipes and upgrades do not spend the Soft it needs.
void BalanceModel::Decide() {
    ClaimTasks();
    ChooseResearch();
    Sell();
    if (_target != nullptr && Holds(_target->Price)) {
        Research(_target->Id);
        ChooseResearch();
    }
    UnlockRecipes();
    // This ends because each purchase either opens one more planet or spends Soft, and upgrades
    // return only Wood.
    while (BuyBest()) {
    }
}

// Takes the levels as an argument so that BuyBest can rate an upgrade before buying it. Since the
// slower side decides, raising the faster one gains nothing: with mining at 1 and ships at 1.5,
// more capacity still gives 1.
double BalanceModel::PlanetUnitsPerSecond(const Planet& planet,
                                          const std::array<int32_t, 3>& levels) const {
    const auto has = [&](int32_t id) {
        return std::find(_researched.begin(), _researched.end(), id) != _researched.end();
    };
    const double mining = Data::PlanetUtils::GetMiningCount(1.0f, levels[0], has(9) ? 1.25f : 1.0f);
    const double ship = Data::PlanetUtils::GetShipCapacity(levels[2], has(10) ? 1.25f : 1.0f) *
                        Data::PlanetUtils::GetShipSpeed(levels[1], has(11) ? 1.25f : 1.0f) /
                        (2.0 * planet.settings->Distance);
    return std::min(mining, ship);
}

double BalanceModel::PlanetValuePerSecond(const Planet& planet,
                                          const std::array<int32_t, 3>& levels) const {
    double weights = 0;
    double value = 0;
    for (const Settings::PlanetResource& resource : planet.settings->Resources) {
        weights += resource.Weight;
        value += resource.Weight * _settings.GetResource(resource.Id).Price;
    }
    // Units per second times the average price by weight. Weights 3 and 1 with prices 2 and 10
    // give (6 + 10) / 4 = 4 Soft a unit.
    return PlanetUnitsPerSecond(planet, levels) * value / weights;
}

double BalanceModel::ValueOf(const std::vector<Data::ResourceDemand>& demands) const {
    double value = 0;
    for (const Data::ResourceDemand& demand : demands) {
        value += static_cast<double>(demand.Value) * _settings.GetResource(demand.Id).Price;
    }
    return value;
}

bool BalanceModel::Holds(const std::vector<Data::ResourceDemand>& demands) const {
    for (const Data::ResourceDemand& demand : demands) {
        const auto found = _stock.find(demand.Id);
        // Only whole units count, so 4.9 does not cover a demand of 5. A resource that was never
        // credited counts as not held.
        if (found == _stock.end() || std::floor(found->second) < demand.Value) {
            return false;
        }
    }
    return true;
}

bool BalanceModel::TouchesTarget(const std::vector<Data::ResourceDemand>& demands) const {
    if (_target == nullptr) {
        return false;
    }
    for (const Data::ResourceDemand& demand : demands) {
        for (const Data::ResourceDemand& needed : _target->Price) {
            // Asks whether the target's price would still be there after paying. If the target
            // needs 50 and a cycle takes 5, a stock of 54 is too little and 55 is enough. Call it
            // after Holds has succeeded, since at() throws for a resource without an entry.
            if (needed.Id == demand.Id &&
                std::floor(_stock.at(demand.Id)) < needed.Value + demand.Value) {
                return true;
            }
        }
    }
    return false;
}

// Goes below zero while the target's Soft price exceeds the stock: 300 held against a price of 500
// gives -200, and no purchase with a positive price passes.
double BalanceModel::Spendable() const {
    double soft = _stock.at(StaticNames::Soft);
    if (_target != nullptr) {
        for (const Data::ResourceDemand& demand : _target->Price) {
            if (demand.Id == StaticNames::Soft) {
                soft -= demand.Value;
            }
        }
    }
    return soft;
}

bool BalanceModel::CanProduce(const std::string& id) const {
    for (const Planet& planet : _planets) {
        for (const Settings::PlanetResource& resource : planet.settings->Resources) {
            if (planet.open && resource.Id == id) {
                return true;
            }
        }
    }
    // A bench counts as soon as it has a recipe, even while it waits for inputs.
    for (const Bench& bench : _benches) {
        if (bench.recipe >= 0 &&
            _settings.Recipes().GetRecipe(bench.kind, bench.recipe).ResultResourceId == id) {
            return true;
        }
    }
    return false;
}

// Income goes through here so that collecting tasks and the Hard total see it. Spending changes
// the stock directly and leaves task progress alone.
void BalanceModel::Credit(const std::string& id, double amount) {
    _stock[id] += amount;
    if (id == StaticNames::Hard) {
        _hardEarned += amount;
    }
    for (ActiveTask& task : _tasks) {
        if (task.settings->TaskType == Settings::TaskType::CollectResource &&
            task.settings->Value == id && amount > 0) {
            task.progress += amount;
        }
    }
}

void BalanceModel::Sell() {
    std::map<std::string, double> keep;
    if (_target != nullptr) {
        for (const Data::ResourceDemand& demand : _target->Price) {
            keep[demand.Id] += demand.Value;
        }
    }
    for (const Bench& bench : _benches) {
        if (bench.recipe >= 0) {
            for (const Data::ResourceDemand& demand :
                 _settings.Recipes().GetRecipe(bench.kind, bench.recipe).Demands) {
                // Reserves add up over the target and all benches. A demand of 3 per cycle keeps
                // 60 units for each bench that runs the recipe.
                keep[demand.Id] += demand.Value * BENCH_BUFFER_CYCLES;
            }
        }
    }
    double proceeds = 0;
    for (auto& [id, amount] : _stock) {
        if (IsCurrency(id)) {
            continue;
        }
        // Only whole units are sold: with 12.7 in stock and 5 to keep, 7 are sold and 5.7 remain.
        // A resource missing from keep is created there with 0, so nothing of it is held back.
        const double surplus = std::floor(amount - keep[id]);
        if (surplus >= 1) {
            amount -= surplus;
            const double sale = surplus * _settings.GetResource(id).Price;
            _largestSale = std::max(_largestSale, sale);
            proceeds += sale;
        }
    }
    if (proceeds > 0) {
        Credit(StaticNames::Soft, proceeds);
    }
}

bool BalanceModel::TaskFinished(const ActiveTask& task) const {
    const Settings::TaskSettings& settings = *task.settings;
    switch (settings.TaskType) {
        case Settings::TaskType::ResearchAbility:
            // For this type Count holds the id of the ability, not a number of things.
            return std::find(_researched.begin(), _researched.end(), settings.Count) !=
                   _researched.end();
        case Settings::TaskType::Unlock:
            // Looks at the current state, so planets opened before the task became active count
            // too. Tasks in the default case count only what happened since their activation.
            return OpenPlanets() >= settings.Count;
        default:
            return std::floor(task.progress) >= settings.Count;
    }
}

void BalanceModel::ClaimTasks() {
    for (bool claimed = true; claimed;) {
        claimed = false;
        for (std::size_t i = 0; i < _tasks.size(); ++i) {
            if (!TaskFinished(_tasks[i])) {
                continue;
            }
            // Copied before the erase, because afterwards index i refers to another task or to
            // none.
            const Settings::TaskSettings settings = *_tasks[i].settings;
            _tasks.erase(_tasks.begin() + static_cast<std::ptrdiff_t>(i));
            Credit(settings.IsHardReward ? StaticNames::Hard : StaticNames::Soft,
                   settings.RewardCount);
            // The successor starts after the reward was credited, so that reward does not count
            // towards it. The scan then starts again, since the list has changed and the new task
            // may already be finished.
            ActivateTask(settings.BranchId, settings.Id + 1, true);
            claimed = true;
            break;
        }
    }
}

void BalanceModel::ActivateTask(int32_t branch, int32_t task, bool openBranches) {
    const Settings::TaskSettings* settings = _settings.TasksConfig().FindTask(branch, task);
    // No such task means that the branch has come to its end.
    if (settings == nullptr) {
        return;
    }
    _tasks.push_back({settings, 0});
    if (!openBranches) {
        return;
    }
    for (const Settings::TaskBranchSettings& other :
         _settings.TasksConfig().TaskBranchSettingsList()) {
        // A closed branch opens when the task named in its condition becomes active. Its own task
        // 0 is started with openBranches off, so it opens no further branches, and at most one
        // branch opens per activation.
        if (!other.IsOpen() && other.BranchIdOpenCondition() == branch &&
            other.TaskIdOpenCondition() == task) {
            ActivateTask(other.Id(), 0, false);
            break;
        }
    }
}

void BalanceModel::ChooseResearch() {
    // A target is kept until it is researched, even if a cheaper ability opens in the meantime.
    if (_target != nullptr) {
        return;
    }
    const Settings::AbilitiesTree& tree = _settings.AbilitiesTree();
    const auto researched = [&](int32_t id) {
        return std::find(_researched.begin(), _researched.end(), id) != _researched.end();
    };
    double best = std::numeric_limits<double>::infinity();
    for (const Settings::Ability& ability : tree.Abilities()) {
        // An ability is open if it is available from the start or if a researched one links to it.
        bool open = ability.Available;
        for (int32_t id : _researched) {
            const auto& links = tree.GetAbility(id).ToAbilities;
            open = open || std::find(links.begin(), links.end(), ability.Id) != links.end();
        }
        bool producible = true;
        // A resource must be a currency, be produced somewhere or already be in stock in full.
        // Otherwise the target might never be paid for, and Sell and Spendable would go on holding
        // back its price.
        for (const Data::ResourceDemand& demand : ability.Price) {
            producible = producible && (IsCurrency(demand.Id) || CanProduce(demand.Id) ||
                                        _stock[demand.Id] >= demand.Value);
        }
        const double value = ValueOf(ability.Price);
        // The strict comparison keeps the earlier ability in the tree when two are worth the same.
        if (open && producible && !researched(ability.Id) && value < best) {
            best = value;
            _target = &ability;
        }
    }
}

void BalanceModel::Research(int32_t id) {
    const Settings::Ability& ability = _settings.AbilitiesTree().GetAbility(id);
    // Subtracts without testing the stock; Decide calls this only after Holds has accepted the
    // price.
    for (const Data::ResourceDemand& demand : ability.Price) {
        _stock[demand.Id] -= demand.Value;
    }
    _researched.push_back(id);
    _target = nullptr;
    Note(fmt::format("research {} {}", id, ability.Name));
    if (id == 6 || id == 5) {
        const int32_t kind = id == 6 ? 0 : 1;
        const int32_t count = id == 6 ? WORKSHOP_BENCHES : RECYCLING_BENCHES;
        for (int32_t slot = 0; slot < count; ++slot) {
            // The first bench starts with recipe 0 at once and the others stay idle with -1. This
            // fits _lastUnlockedRecipe, which begins at 0 for both kinds, so the next recipe to
            // buy is number 1.
            _benches.push_back({kind, slot == 0 ? 0 : -1, false, 0});
        }
    }
}

void BalanceModel::UnlockRecipes() {
    for (int32_t kind = 0; kind < 2; ++kind) {
        const auto& sorted = kind == 0 ? _settings.Recipes().SortedFirstBenchRecipes()
                                       : _settings.Recipes().SortedSecondBenchRecipes();
        // The pointers stay valid because no bench is added in this method.
        std::vector<Bench*> slots;
        for (Bench& bench : _benches) {
            if (bench.kind == kind) {
                slots.push_back(&bench);
            }
        }
        // The id of the last recipe is used as a position in the sorted list, so ids and positions
        // have to agree.
        const std::size_t next = static_cast<std::size_t>(_lastUnlockedRecipe[kind]) + 1;
        if (slots.empty() || next >= sorted.size()) {
            continue;
        }
        const Settings::RecipeSettings& recipe = *sorted[next];
        bool producible = true;
        for (const Data::ResourceDemand& demand : recipe.Demands) {
            producible = producible && CanProduce(demand.Id);
        }
        // Waits until four times the price is free, so a recipe for 250 needs 1000 spendable Soft.
        // At most one recipe of each kind is bought per call.
        if (!producible || Spendable() < 4.0 * recipe.RecipePrice) {
            continue;
        }
        _stock[StaticNames::Soft] -= recipe.RecipePrice;
        _lastUnlockedRecipe[kind] = recipe.Id;
        // Recipe k goes to slot k; recipes past the last slot take the last one.
        slots[std::min(next, slots.size() - 1)]->recipe = recipe.Id;
        Note(fmt::format("recipe {} {}", kind == 0 ? "workshop" : "recycling",
                         recipe.ResultResourceId));
    }
}

// Makes at most one purchase and returns whether it did, so the caller repeats it and each round
// compares the new prices and gains.
bool BalanceModel::BuyBest() {
    Planet* bestPlanet = nullptr;
    int bestParameter = -1;  // -1 buys the planet
    double bestCost = 0;
    double bestRatio = 0;
    const auto consider = [&](Planet& planet, int parameter, double cost, double gain) {
        if (cost <= 0 || gain <= 0) {
            return;
        }
        const double ratio = gain / cost;
        // Compares the gain in Soft per second for each Soft spent. An upgrade for 50 that adds
        // 0.2 scores 0.004 and beats one for 200 that adds 0.5 and scores 0.0025. Ties keep the
        // first candidate.
        if (ratio > bestRatio) {
            bestRatio = ratio;
            bestPlanet = &planet;
            bestParameter = parameter;
            bestCost = cost;
        }
    };
    // A closed planet can be bought only if it is there from the start or its ability has been
    // researched; a negative ability id means that no research brings it.
    const auto placed = [&](const Planet& planet) {
        const int32_t ability = planet.settings->AbilityId;
        return planet.settings->AvailableOnStart ||
               (ability >= 0 &&
                std::find(_researched.begin(), _researched.end(), ability) != _researched.end());
    };
    for (Planet& planet : _planets) {
        if (!planet.open) {
            if (placed(planet)) {
                // A closed planet earns nothing yet, so its whole income at levels 1/1/1 is the
                // gain.
                consider(planet, -1, planet.settings->UnlockPrice,
                         PlanetValuePerSecond(planet, {1, 1, 1}));
            }
            continue;
        }
        const double now = PlanetValuePerSecond(planet, planet.levels);
        for (int parameter = 0; parameter < 3; ++parameter) {
            std::array<int32_t, 3> next = planet.levels;
            next[parameter] += 1;
            consider(planet, parameter,
                     Data::PriceUtils::GetUpgradePrice(next[parameter],
                                                       planet.settings->PriceMultiplier),
                     PlanetValuePerSecond(planet, next) - now);
        }
    }
    // A placed planet is what the player saves for: it is bought as soon as it is affordable,
    // and meanwhile only upgrades that cost little next to it are bought.
    for (Planet& planet : _planets) {
        if (!planet.open && placed(planet)) {
            if (Spendable() >= planet.settings->UnlockPrice) {
                BuyPlanet(planet);
                return true;
            }
            // While a planet costing 1000 is out of reach, upgrades above 50 wait. If the planet
            // itself is the best choice, nothing is bought. Each placed closed planet is checked
            // in turn, so one of them is enough to stop the purchase.
            if (bestParameter < 0 || bestCost > SAVING_SHARE * planet.settings->UnlockPrice) {
                return false;
            }
        }
    }
    if (bestPlanet == nullptr || Spendable() < bestCost) {
        return false;
    }
    if (bestParameter < 0) {
        BuyPlanet(*bestPlanet);
    } else {
        Upgrade(*bestPlanet, bestParameter);
    }
    return true;
}

void BalanceModel::BuyPlanet(Planet& planet) {
    _stock[StaticNames::Soft] -= planet.settings->UnlockPrice;
    planet.open = true;
    Note(fmt::format("planet {}", planet.settings->Id));
}

void BalanceModel::Upgrade(Planet& planet, int parameter) {
    // The price is that of the level being reached, the same one BuyBest rated: going from 1 to 2
    // pays the price of level 2. The stock is not tested here.
    const int32_t level = planet.levels[static_cast<std::size_t>(parameter)] + 1;
    _stock[StaticNames::Soft] -=
        Data::PriceUtils::GetUpgradePrice(level, planet.settings->PriceMultiplier);
    planet.levels[static_cast<std::size_t>(parameter)] = level;
    if (_firstPurchaseAt < 0) {
        _firstPurchaseAt = _time;
    }
    Credit(StaticNames::Wood, 5);  // every bought upgrade adds 5 Wood
    for (ActiveTask& task : _tasks) {
        if (task.settings->TaskType == Settings::TaskType::Upgrade) {
            task.progress += 1;
        }
    }
}

void BalanceModel::Note(const std::string& what) {
    // Entries are added as time moves on, so the list is in time order and the lookups return the
    // earliest match.
    _milestones.push_back({_time, what});
}

int32_t BalanceModel::OpenPlanets() const {
    int32_t open = 0;
    for (const Planet& planet : _planets) {
        open += planet.open ? 1 : 0;
    }
    return open;
}

}  // namespace Balance
