// The pacing of the real configuration, estimated by the greedy model: something to buy in
// the first minute, the tutorial in about three, research within ten, and new content with
// each day's play for a week or more. OH_BALANCE_REPORT=FILE writes the pacing table.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "BalanceModel.h"
#include "settings/SettingsService.h"

namespace Balance {
namespace {

// Model times are in seconds, so time / DAY cut to a whole number is a zero-based day: 90000 gives
// 1, which the report shows as day 2.
constexpr double DAY = 86400.0;

// A negative time stands for something that did not happen in the run. Otherwise the clock part is
// minutes and seconds since that day began, with no hours: 90061 becomes "day 2, 61:01".
std::string When(double time) {
    if (time < 0) {
        return "not within two weeks";
    }
    const int day = static_cast<int>(time / DAY) + 1;
    const int seconds = static_cast<int>(time - (day - 1) * DAY);
    return fmt::format("day {}, {}:{:02}", day, seconds / 60, seconds % 60);
}

void WriteReport(const BalanceModel& model, const BalanceModel::Schedule& schedule,
                 const Settings::SettingsService& settings, const std::string& path) {
    std::ofstream out(path);
    out << fmt::format(
        "Schedule: a first session of {} min, then {} min a day; away time caught up to {} "
        "min.\n\n",
        schedule.firstSessionSeconds / 60, schedule.dailySessionSeconds / 60,
        settings.MainGameConfig().MaxInactiveMinutes);
    out << "| Planet | Mines | Placed by | Unlock price | Upgrade base | Units/s at 1/1/1 | "
           "Soft/s at 1/1/1 | Bought (estimate) |\n";
    out << "|---|---|---|---:|---:|---:|---:|---|\n";
    for (const BalanceModel::PlanetRow& row : model.PlanetTable()) {
        std::string mines;
        for (const Settings::PlanetResource& r : settings.Planets().GetPlanet(row.id).Resources) {
            mines += fmt::format("{}{} {}", mines.empty() ? "" : ", ", r.Id, r.Weight);
        }
        // A negative ability id means that no research places the planet, so the tree is asked
        // only for ids from 0 up.
        const std::string placed =
            row.abilityId < 0
                ? "start"
                : fmt::format("{} ({})", row.abilityId,
                              settings.AbilitiesTree().GetAbility(row.abilityId).Name);
        out << fmt::format("| {} | {} | {} | {} | {:.2f} | {:.3f} | {:.2f} | {} |\n", row.id, mines,
                           placed, row.unlockPrice, row.priceMultiplier, row.unitsPerSecond,
                           row.softPerSecond, When(row.boughtAt));
    }
    out << "\nMilestones:\n\n";
    for (const BalanceModel::Milestone& milestone : model.Milestones()) {
        // rfind with position 0 can match only at the very start, which makes it a prefix test.
        // Planet purchases are left out here because the table's last column already gives their
        // times.
        if (milestone.what.rfind("planet ", 0) != 0) {
            out << fmt::format("- {}: {}\n", When(milestone.time), milestone.what);
        }
    }
    out << fmt::format("\nHard earned from tasks in the schedule: {:.0f}\n", model.HardEarned());
    out << fmt::format("Largest single sale: {:.0f} Soft\n", model.LargestSale());
}

// The model runs once for the whole suite and the tests only read its results, so they can run in
// any order. The same schedule object drives the run and heads the report.
class Pacing : public testing::Test {
protected:
    static void SetUpTestSuite() {
        settings = new Settings::SettingsService(std::filesystem::path(OH_SOURCE_DIR) / "assets" /
                                                 "config");
        model = new BalanceModel(*settings);
        model->Run(schedule);
        if (const char* path = std::getenv("OH_BALANCE_REPORT")) {
            WriteReport(*model, schedule, *settings, path);
        }
    }
    static void TearDownTestSuite() {
        // Deleted in the reverse order of set-up, because the model was built from the settings.
        delete model;
        delete settings;
    }

    static inline BalanceModel::Schedule schedule;
    static inline Settings::SettingsService* settings = nullptr;
    static inline BalanceModel* model = nullptr;
};

// The lower bound matters: a run without a purchase reports a negative time, which would pass the
// upper bound alone.
TEST_F(Pacing, SomethingToBuyInTheFirstMinute) {
    EXPECT_GE(model->FirstPurchaseAt(), 0);
    EXPECT_LE(model->FirstPurchaseAt(), 60);
}

TEST_F(Pacing, TheTutorialIsDoneInAboutThreeMinutes) {
    EXPECT_GT(model->TutorialCompletedAt(), 30);
    EXPECT_LE(model->TutorialCompletedAt(), 200);
}

// The starting value of -1 stays when no research is found, and then fails the check for at least
// 60 seconds.
TEST_F(Pacing, FirstResearchWithinTenMinutes) {
    double first = -1;
    for (const BalanceModel::Milestone& milestone : model->Milestones()) {
        if (milestone.what.rfind("research ", 0) == 0) {
            first = milestone.time;
            break;
        }
    }
    EXPECT_GE(first, 60) << "research should wait for the first planets";
    EXPECT_LE(first, 600);
}

TEST_F(Pacing, NewContentWithEachDaysPlayForAWeek) {
    // A planet or a research on each of the first eight days, and planets still to come.
    std::set<int> days;
    for (const BalanceModel::Milestone& milestone : model->Milestones()) {
        if (milestone.what.rfind("planet ", 0) == 0 || milestone.what.rfind("research ", 0) == 0) {
            days.insert(static_cast<int>(milestone.time / DAY));
        }
    }
    // Days are zero-based here, so 0 to 7 are the first eight. The set holds each day once,
    // however many milestones fall on it.
    for (int day = 0; day < 8; ++day) {
        EXPECT_TRUE(days.count(day)) << "nothing new on day " << day + 1;
    }
    const auto& planets = settings->Planets().PlanetsList();
    const double last = model->PlanetBoughtAt(planets.back().Id);
    // A last planet that was not bought passes here, since this test only objects to one bought
    // before 604800 seconds, the start of day 8. The two-week test below is the one that requires
    // a purchase.
    EXPECT_TRUE(last < 0 || last >= 7 * DAY) << "the last planet comes on " << When(last);
}

// The limit is a quarter of the largest signed 32-bit value, about 536.9 million Soft for one
// sale.
TEST_F(Pacing, ASaleStaysWithinTheWalletsWholeNumbers) {
    // A sale pays count x price as a 32-bit product; a day's haul sold at once must fit.
    EXPECT_LT(model->LargestSale(), 2147483647.0 / 4) << "keep a margin for longer play";
}

TEST_F(Pacing, EveryPlanetIsReachableWithinTwoWeeks) {
    for (const Settings::PlanetSettings& planet : settings->Planets().PlanetsList()) {
        SCOPED_TRACE(testing::Message() << "planet " << planet.Id);
        EXPECT_GE(model->PlanetBoughtAt(planet.Id), 0);
    }
}

}  // namespace
}  // namespace Balance
