// A greedy player over the real configuration, used to estimate the game's pacing: when the
// player can afford each planet, upgrade and research. It plays the tutorial as scripted,
// then each second of a session sells what it does not need, claims finished tasks,
// researches the cheapest open ability and buys the purchase that pays back fastest. Away
// from the game only the capped catch-up produces anything. Rates and prices use the game's
// formulas (PlanetUtils, PriceUtils); ships are modelled as a steady flow (capacity per round
// trip), and neither boosts nor comets are used. The figures are estimates.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "settings/SettingsService.h"

namespace Balance {

class BalanceModel {
public:
    struct Schedule {
        double firstSessionSeconds = 1800;  // the first day's play
        double dailySessionSeconds = 900;   // each later day's play
        int days = 14;
        double secondsPerTutorialStep = 10;  // reading a text and making the tap
    };
    struct Milestone {
        double time;       // seconds since the first start
        std::string what;  // "planet 3", "research 6 Workshop", "tutorial complete"
    };
    struct PlanetRow {  // one planet's line of the pacing table
        int32_t id;
        int32_t unlockPrice;
        float priceMultiplier;
        double unitsPerSecond;  // delivered at levels 1/1/1 without multipliers
        double softPerSecond;   // the same at sell prices
        int32_t abilityId;
        double boughtAt;  // -1: not within the schedule
    };

    explicit BalanceModel(const Settings::SettingsService& settings);

    void Run(const Schedule& schedule);

    const std::vector<Milestone>& Milestones() const { return _milestones; }
    double FirstPurchaseAt() const { return _firstPurchaseAt; }
    double TutorialCompletedAt() const { return _tutorialCompletedAt; }
    double ResearchedAt(int32_t abilityId) const;   // -1: never
    double PlanetBoughtAt(int32_t planetId) const;  // -1: never
    std::vector<PlanetRow> PlanetTable() const;
    double HardEarned() const { return _hardEarned; }
    // The largest proceeds of selling one resource's whole surplus at once.
    double LargestSale() const { return _largestSale; }

private:
    struct Planet {
        const Settings::PlanetSettings* settings = nullptr;
        bool open = false;
        std::array<int32_t, 3> levels{1, 1, 1};  // mining, ship speed, capacity
        double waiting = 0;                      // mined, not yet carried
    };
    struct Bench {
        int32_t kind = 0;
        int32_t recipe = -1;
        bool paid = false;
        double elapsed = 0;
    };
    struct ActiveTask {
        const Settings::TaskSettings* settings;
        double progress = 0;
    };

    void Tick(double seconds, bool active);
    void Decide();
    void PlayTutorial(const Schedule& schedule);
    void AdvanceTo(double time, bool active);

    double PlanetUnitsPerSecond(const Planet& planet, const std::array<int32_t, 3>& levels) const;
    double PlanetValuePerSecond(const Planet& planet, const std::array<int32_t, 3>& levels) const;
    double ValueOf(const std::vector<Data::ResourceDemand>& demands) const;
    bool Holds(const std::vector<Data::ResourceDemand>& demands) const;
    bool TouchesTarget(const std::vector<Data::ResourceDemand>& demands) const;
    double Spendable() const;  // Soft not held back for the research target
    bool CanProduce(const std::string& id) const;

    void Credit(const std::string& id, double amount);
    void Sell();
    void ClaimTasks();
    void ActivateTask(int32_t branch, int32_t task, bool openBranches);
    bool TaskFinished(const ActiveTask& task) const;
    void Research(int32_t id);
    void ChooseResearch();
    bool BuyBest();
    void UnlockRecipes();
    void BuyPlanet(Planet& planet);
    void Upgrade(Planet& planet, int parameter);
    void Note(const std::string& what);
    int32_t OpenPlanets() const;

    const Settings::SettingsService& _settings;
    double _time = 0;
    std::map<std::string, double> _stock;
    std::vector<Planet> _planets;
    std::vector<Bench> _benches;
    std::vector<int32_t> _researched;
    std::array<int32_t, 2> _lastUnlockedRecipe{0, 0};
    const Settings::Ability* _target = nullptr;
    std::vector<ActiveTask> _tasks;
    double _nextAsteroid = -1;
    std::size_t _nextReward = 0;
    std::vector<Milestone> _milestones;
    double _firstPurchaseAt = -1;
    double _tutorialCompletedAt = -1;
    double _hardEarned = 0;
    double _largestSale = 0;
};

}  // namespace Balance
