// BotRecord: each event is one JSON line; dead ends are found between samples.
#include "runner/BotRecord.h"

#include <algorithm>
#include <cmath>

#include "runner/SvgChart.h"

namespace Runner {

namespace {

// Logs the events of a run as JSON lines while they arrive, and keeps in memory what Summary and
// the pictures need afterwards. Events that count as progress pass through Progress, which
// compares their play time with that of the progress before and notes long gaps as dead ends. Two
// clocks run side by side: game seconds give days and chart positions, play seconds measure dead
// ends. A gap is seen only when the next progress comes, so Finish has to be called at the end,
// before Summary, to catch a last one.
constexpr double DAY_SECONDS = 86400.0;

// Days count from 1: second 0 and second 86399 fall on day 1, second 86400 on day 2.
int DayOf(double gameSeconds) {
    return static_cast<int>(gameSeconds / DAY_SECONDS) + 1;
}

// Distinct line colours on the dark background, reused in turn past the last.
// One colour for each of "Soft" and the seventeen resources, told apart on the dark ground.
const char* const PALETTE[] = {"#facc15", "#60a5fa", "#f87171", "#34d399", "#c084fc",
                               "#fb923c", "#22d3ee", "#a3e635", "#f472b6", "#e5e7eb",
                               "#b45309", "#2563eb", "#15803d", "#7c3aed", "#be123c",
                               "#0d9488", "#d946ef", "#a8a29e", "#854d0e", "#fde68a"};

}  // namespace

// The event's kind is the single key of the line and its data the value, so a reader can tell
// lines apart by that key.
void BotRecord::Write(const char* kind, DumpJson body) {
    DumpJson line = DumpJson::object();
    line[kind] = std::move(body);
    _lines << line.dump() << '\n';
}

void BotRecord::Progress(double playSeconds) {
    // A gap of exactly the limit already counts. Callers log their own event after this call, so
    // the dead end's line stands before the event that ended it.
    if (playSeconds - _lastProgressPlay >= DEAD_END_PLAY_SECONDS) {
        _deadEnds.emplace_back(_lastProgressPlay, playSeconds);
        Write("deadEnd", {{"fromPlay", _lastProgressPlay}, {"toPlay", playSeconds}});
    }
    _lastProgressPlay = playSeconds;
}

void BotRecord::New(double gameSeconds, const std::string& what) {
    _newByDay[DayOf(gameSeconds)].push_back(what);
}

void BotRecord::Add(const Sample& sample) {
    double total = sample.soft;
    for (const auto& [name, count] : sample.resources) {
        total += count;
    }
    if (total > _lastGrowth) {
        Progress(sample.playSeconds);
    }
    // Set even when the total fell, so growth is measured from the sample before and not from the
    // highest total. With totals 100, 60 and 80, the last counts as progress, though spending had
    // brought the wallet down.
    _lastGrowth = total;
    // Only a new highest number is news, and a jump gives one entry: going from 1 to 3 planets
    // notes "planet 3" alone.
    if (sample.planets > _planets) {
        _lastPlanetGame = sample.gameSeconds;
        New(sample.gameSeconds, "planet " + std::to_string(sample.planets));
        _planets = sample.planets;
    }
    _samples.push_back(sample);
    DumpJson resources = DumpJson::object();
    for (const auto& [name, count] : sample.resources) {
        resources[name] = count;
    }
    Write("sample", {{"game", sample.gameSeconds},
                     {"play", sample.playSeconds},
                     {"Soft", sample.soft},
                     {"resources", std::move(resources)},
                     {"planets", sample.planets},
                     {"research", sample.research},
                     {"tasks", sample.tasks},
                     {"benches", sample.benches}});
    // Compared with the most seen so far, so going from 4 benches to 3 and back to 4 adds nothing.
    if (sample.benches > _mostBenches) {
        New(sample.gameSeconds, std::to_string(sample.benches) + " benches running");
        _mostBenches = sample.benches;
    }
}

void BotRecord::Purchase(const std::string& what, double price, double gameSeconds,
                         double playSeconds) {
    DumpJson line = {
        {"what", what}, {"price", price}, {"game", gameSeconds}, {"play", playSeconds}};
    // The first purchase has nothing before it, so its line lacks "sincePrevious" and no gap is
    // stored. Purchases at game seconds 100, 160 and 400 store gaps of 60 and 240, each under the
    // time of the later purchase.
    if (_lastPurchaseGame) {
        _purchaseGaps.emplace_back(gameSeconds, gameSeconds - *_lastPurchaseGame);
        line["sincePrevious"] = gameSeconds - *_lastPurchaseGame;
    }
    _lastPurchaseGame = gameSeconds;
    Progress(playSeconds);
    Write("purchase", std::move(line));
}

void BotRecord::Research(const std::string& what, double gameSeconds, double playSeconds) {
    ++_research;
    // Keeps the play time of the first research only; later ones just raise the count.
    if (!_firstResearch) {
        _firstResearch = playSeconds;
    }
    New(gameSeconds, what);
    Progress(playSeconds);
    Write("research", {{"what", what}, {"game", gameSeconds}, {"play", playSeconds}});
}

void BotRecord::TaskClaimed(double gameSeconds, double playSeconds) {
    ++_tasks;
    Progress(playSeconds);
    Write("task", {{"game", gameSeconds}, {"play", playSeconds}});
}

void BotRecord::BoostBought(const std::string& what, double gameSeconds, double playSeconds) {
    Progress(playSeconds);
    Write("boost", {{"what", what}, {"game", gameSeconds}, {"play", playSeconds}});
}

void BotRecord::RecipeStarted(const std::string& bench, double gameSeconds, double playSeconds) {
    Progress(playSeconds);
    Write("recipe", {{"bench", bench}, {"game", gameSeconds}, {"play", playSeconds}});
}

void BotRecord::Finish(double playSeconds) {
    Progress(playSeconds);
}

// Does not count as progress, so the time spent up to here stays part of the current gap.
void BotRecord::TutorialDone(double playSeconds) {
    _tutorialSeconds = playSeconds;
    Write("tutorialDone", {{"play", playSeconds}});
}

void BotRecord::Session(int day, double gameSeconds, double playSeconds, double lengthSeconds) {
    Write("session",
          {{"day", day}, {"game", gameSeconds}, {"play", playSeconds}, {"length", lengthSeconds}});
}

DumpJson BotRecord::Summary(double wallSeconds) const {
    DumpJson summary = DumpJson::object();
    summary["wallSeconds"] = wallSeconds;
    summary["tutorialPlaySeconds"] =
        _tutorialSeconds ? DumpJson(*_tutorialSeconds) : DumpJson(nullptr);
    summary["firstResearchPlaySeconds"] =
        _firstResearch ? DumpJson(*_firstResearch) : DumpJson(nullptr);
    summary["planets"] = _planets;
    summary["lastPlanetDay"] =
        _lastPlanetGame ? DumpJson(DayOf(*_lastPlanetGame)) : DumpJson(nullptr);
    summary["research"] = _research;
    summary["tasks"] = _tasks;
    summary["deadEnds"] = _deadEnds.size();
    // The purchase figures need at least one gap, so with fewer than two purchases these keys are
    // left out.
    if (!_purchaseGaps.empty()) {
        std::vector<double> gaps;
        for (const auto& [at, gap] : _purchaseGaps) {
            gaps.push_back(gap);
        }
        // Sorts a copy, because GapsPicture needs the stored gaps in the order they happened.
        std::sort(gaps.begin(), gaps.end());
        summary["purchases"] = Purchases();
        // With an even number this takes the upper of the two middle values: 10, 20, 30 and 40
        // give 30.
        summary["purchaseGapMedianSeconds"] = gaps[gaps.size() / 2];
        summary["purchaseGapLongestSeconds"] = gaps.back();
    }
    DumpJson days = DumpJson::object();
    for (const auto& [day, news] : _newByDay) {
        days[std::to_string(day)] = news;
    }
    summary["newByDay"] = std::move(days);
    return summary;
}

}  // namespace Runner

namespace Runner {

std::string BotRecord::WalletPicture(const std::string& title) const {
    SvgChart chart(title, "game day", true);
    std::map<std::string, SvgChart::Series> lines;
    // The map sorts by name, so this list keeps the order in which lines were first seen, with
    // "Soft" in front. Colours are handed out in that order.
    std::vector<std::string> order{"Soft"};
    for (const Sample& sample : _samples) {
        const double day = sample.gameSeconds / DAY_SECONDS;
        lines["Soft"].points.push_back({day, sample.soft});
        for (const auto& [name, count] : sample.resources) {
            // Has to be asked before the line below, where the lookup itself creates the missing
            // entry.
            if (lines.count(name) == 0) {
                order.push_back(name);
            }
            lines[name].points.push_back({day, count});
        }
    }
    std::size_t colour = 0;
    for (const std::string& name : order) {
        SvgChart::Series& series = lines[name];
        series.name = name;
        // The palette has 20 colours, so a 21st line takes the first one again.
        series.colour = PALETTE[colour++ % std::size(PALETTE)];
        chart.Add(std::move(series));
    }
    return chart.Render();
}

std::string BotRecord::ProgressPicture(const std::string& title) const {
    SvgChart chart(title, "game day", false);
    SvgChart::Series planets{"planets owned", PALETTE[0], {}};
    SvgChart::Series research{"research done", PALETTE[1], {}};
    SvgChart::Series tasks{"tasks claimed", PALETTE[3], {}};
    SvgChart::Series benches{"benches running", PALETTE[4], {}};
    for (const Sample& sample : _samples) {
        const double day = sample.gameSeconds / DAY_SECONDS;
        // All four series get a point from each sample at the same day, so their lines can be
        // compared at any position.
        planets.points.push_back({day, static_cast<double>(sample.planets)});
        research.points.push_back({day, static_cast<double>(sample.research)});
        tasks.points.push_back({day, static_cast<double>(sample.tasks)});
        benches.points.push_back({day, static_cast<double>(sample.benches)});
    }
    chart.Add(std::move(planets));
    chart.Add(std::move(research));
    chart.Add(std::move(tasks));
    chart.Add(std::move(benches));
    return chart.Render();
}

std::string BotRecord::GapsPicture(const std::string& title) const {
    SvgChart chart(title, "game day", true);
    SvgChart::Series gaps{"seconds since the purchase before", PALETTE[0], {}};
    for (const auto& [at, gap] : _purchaseGaps) {
        // Each point stands at the day of the purchase that ended the gap. With fewer than two
        // purchases the series stays empty.
        gaps.points.push_back({at / DAY_SECONDS, gap});
    }
    chart.Add(std::move(gaps));
    return chart.Render();
}

}  // namespace Runner
