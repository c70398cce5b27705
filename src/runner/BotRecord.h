// What the bot measured over a game: samples of the wallet and progress over time, each
// purchase with the time since the one before, the tutorial's length, the first research and
// the dead ends (a stretch of play with nothing bought and nothing growing). Written as JSON
// lines as it goes and summed up at the end.
#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "runner/DumpJson.h"

namespace Runner {

class BotRecord {
public:
    // A stretch of play this long with nothing bought and nothing growing is a dead end.
    static constexpr double DEAD_END_PLAY_SECONDS = 600.0;

    struct Sample {
        double gameSeconds = 0.0;  // since the first launch, away time included
        double playSeconds = 0.0;  // time in sessions only
        double soft = 0.0;
        std::map<std::string, double> resources;
        int planets = 0;
        int research = 0;
        int tasks = 0;
        int benches = 0;  // benches running
    };

    explicit BotRecord(std::ostream& lines) : _lines(lines) {}

    void Add(const Sample& sample);
    void Purchase(const std::string& what, double price, double gameSeconds, double playSeconds);
    void Research(const std::string& what, double gameSeconds, double playSeconds);
    void TaskClaimed(double gameSeconds, double playSeconds);
    void TutorialDone(double playSeconds);
    void Session(int day, double gameSeconds, double playSeconds, double lengthSeconds);
    void BoostBought(const std::string& what, double gameSeconds, double playSeconds);
    void RecipeStarted(const std::string& bench, double gameSeconds, double playSeconds);
    // The game is over at `playSeconds`: a stretch with nothing new up to here is a dead end too.
    void Finish(double playSeconds);

    const std::vector<Sample>& Samples() const { return _samples; }
    std::optional<double> TutorialSeconds() const { return _tutorialSeconds; }
    std::optional<double> FirstResearchSeconds() const { return _firstResearch; }
    // The stretches of play, in play seconds [from, to], that were dead ends.
    const std::vector<std::pair<double, double>>& DeadEnds() const { return _deadEnds; }
    int ResearchDone() const { return _research; }
    int TasksClaimed() const { return _tasks; }
    std::size_t Purchases() const { return _lastPurchaseGame ? _purchaseGaps.size() + 1 : 0; }
    // The summary line's object: the figures above, the last planet's day and what was new on
    // each day.
    DumpJson Summary(double wallSeconds) const;
    void Write(const char* kind, DumpJson body);
    // The samples drawn over game days as SVG: "Soft" and each resource on a log scale.
    std::string WalletPicture(const std::string& title) const;
    // Planets owned, research done, tasks claimed and benches running over game days.
    std::string ProgressPicture(const std::string& title) const;
    // The game seconds from each purchase to the next, at the later one's day, log scale.
    std::string GapsPicture(const std::string& title) const;

private:
    void Progress(double playSeconds);
    void New(double gameSeconds, const std::string& what);

    std::ostream& _lines;
    std::vector<Sample> _samples;
    std::optional<double> _tutorialSeconds;
    std::optional<double> _firstResearch;
    std::optional<double> _lastPurchaseGame;
    std::vector<std::pair<double, double>> _purchaseGaps;  // a purchase's game seconds, gap
    std::vector<std::pair<double, double>> _deadEnds;
    std::map<int, std::vector<std::string>> _newByDay;
    std::optional<double> _lastPlanetGame;
    double _lastProgressPlay = 0.0;
    double _lastGrowth = -1.0;  // the wallet's total at the last sample
    int _research = 0;
    int _tasks = 0;
    int _planets = 0;
    int _mostBenches = 0;
};

}  // namespace Runner
