// Analytics: the four events with their keys in order and their values, what is not reported,
// a sink that fails without touching play, and the events of a first game in the JSON-lines file.
#include "services/AnalyticsService.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/JsonLinesAnalyticsSink.h"
#include "services/ProgressionWorld.h"

namespace ProgressionTest {
namespace {

using Services::AnalyticsArgs;
using Services::AnalyticsValue;

// Entries are set in the order given, which matters because ExpectEvent compares keys by position.
AnalyticsArgs Args(std::initializer_list<std::pair<std::string, AnalyticsValue>> entries) {
    AnalyticsArgs args;
    for (const auto& [key, value] : entries) {
        args.Set(key, value);
    }
    return args;
}

// The size check must come first: on a mismatch ASSERT_EQ leaves this function, so the iterator
// over the expected entries cannot run past its end. The calling test carries on.
void ExpectEvent(const ReportedEvent& event, const std::string& name, const AnalyticsArgs& args) {
    EXPECT_EQ(event.name, name);
    ASSERT_EQ(event.args.size(), args.size()) << name;
    auto expected = args.begin();
    for (const auto& [key, value] : event.args) {
        EXPECT_EQ(key, expected->first) << name;
        EXPECT_EQ(value, expected->second) << name << " " << key;
        ++expected;
    }
}

// The guided part of a first game, reported as the game's parts report it.
void PlayTheGuidedPart(ProgressionWorld& world) {
    // The effect and two seconds of timeline complete step 0; each call after that completes the
    // next step, up to step 5 with the task reward. The order therefore matters.
    world.tutorial.ShowWrapEffect();
    world.timeline.Advance(2.0);
    world.tutorial.UnlockFirstPlanet();
    world.tutorial.UpgradePlanet();
    world.tutorial.SellResources();
    world.tutorial.UnlockSecondPlanet();
    world.tutorial.GetTaskReward();
}

TEST(Analytics, AFirstGameReportsEachGuidedStepWithItsDescription) {
    ProgressionWorld world;
    world.StartNewGame();
    PlayTheGuidedPart(world);

    // A description is "Complete " followed by the step's own text. Step 0 has none, which leaves
    // the trailing space, and step 5's text itself begins with "complete".
    const char* const descriptions[] = {"Complete ",
                                        "Complete buy planet 1",
                                        "Complete upgrade planet",
                                        "Complete sell resource",
                                        "Complete buy planet 2",
                                        "Complete complete first task"};
    // An assertion, because the loop below indexes six events.
    ASSERT_EQ(world.sink.events.size(), 6u);
    for (int32_t step = 0; step < 6; ++step) {
        SCOPED_TRACE(step);
        ExpectEvent(world.sink.events[static_cast<std::size_t>(step)], "tutorial",
                    Args({{"step_id", step}, {"description", std::string(descriptions[step])}}));
    }

    // From step 6 on nothing more is reported, including the jump from 6 to 9.
    world.tutorial.AbilityAddedHandler(5);
    EXPECT_EQ(world.tutorial.TutorialStep(), 9);
    world.tutorial.ClickBenchButton();
    EXPECT_EQ(world.sink.events.size(), 6u);
}

TEST(Analytics, AJumpPastStepSixIsNotReported) {
    ProgressionWorld world;
    world.StartNewGame();
    // The step is written straight into the record, so getting to 2 reports nothing itself.
    world.Save().TutorialStep = 2;
    world.tutorial.AbilityAddedHandler(6);  // 2 -> 7 pays step 2's 100 but reports nothing
    // A reported step_id is the new step less one: a move from 2 to 6 reports 5. This move ends at
    // 7, past the last reported step.
    EXPECT_EQ(world.tutorial.TutorialStep(), 7);
    EXPECT_TRUE(world.sink.events.empty());
}

TEST(Analytics, AClaimedCollectionTaskIsReportedWithItsTypeAndText) {
    ProgressionWorld world;
    world.StartNewGame();
    world.tasks.AddStartTask();
    world.Save().TutorialStep = 6;  // past the tutorial, a claim moves no step
    // One Wood is all that the task "Collect 1 Wood" asks for, so it can be claimed at once.
    world.wallet.AddResource("Wood", 1);
    // The branch comes first, then the task's id within it: the event shows branch_id 1 and id 0.
    world.tasks.GetReward(1, 0);
    ASSERT_EQ(world.sink.events.size(), 1u);
    ExpectEvent(world.sink.events[0], "task_completed",
                Args({{"id", 0},
                      {"branch_id", 1},
                      {"type", std::string("CollectResource")},
                      {"description", std::string("Collect 1 Wood")}}));
}

TEST(Analytics, BoostsAreReportedByTypeAndTheSoftBoostNotAtAll) {
    ProgressionWorld world;
    world.StartNewGame();
    world.boosts.ActivateBoost(Settings::BoostType::SoftBoost, 0);
    EXPECT_TRUE(world.sink.events.empty());
    // The second argument is 2 but the event's id is 1: the id reported is the number of the
    // boost's type, not this argument.
    world.boosts.ActivateBoost(Settings::BoostType::PlanetBoost, 2);
    world.boosts.ActivateBoost(Settings::BoostType::MiningSpeedBoost, 0);
    ASSERT_EQ(world.sink.events.size(), 2u);
    ExpectEvent(world.sink.events[0], "boost",
                Args({{"id", 1}, {"name", std::string("PlanetBoost")}}));
    ExpectEvent(world.sink.events[1], "boost",
                Args({{"id", 0}, {"name", std::string("MiningSpeedBoost")}}));

    // Planet unlocks are reported by a direct call to the service, so no planet has to be opened
    // in the game for this event.
    world.analytics.OnPlanetUnlocked(4);
    ExpectEvent(world.sink.events[2], "open_planet", Args({{"id", 4}}));
}

// Counts a call before throwing, so failed reports are counted too.
struct ThrowingSink : Services::IAnalyticsSink {
    int calls = 0;
    void Report(const std::string&, const AnalyticsArgs&) override {
        ++calls;
        throw std::runtime_error("no network");
    }
};

TEST(Analytics, AFailingSinkNeverChangesPlay) {
    ProgressionWorld world;
    ThrowingSink failing;
    // A second service listens to the same tutorial, boosts and tasks as the world's own, so each
    // event goes to a sink that throws and to one that records.
    Services::AnalyticsService broken(world.tutorial, world.boosts, world.tasks, world.settings,
                                      failing);
    world.StartNewGame();
    world.tasks.AddStartTask();
    // At step 5 a claim also completes a tutorial step, so one action produces two reports.
    world.Save().TutorialStep = 5;
    world.wallet.AddResource("Wood", 1);
    // Read just before the claim, so the later difference is only what the claim pays: 100 + 10.
    const float soft = world.Soft();

    EXPECT_NO_THROW(world.tasks.GetReward(1, 0));
    // Two calls mean that the exception from the first report does not keep the second from being
    // tried.
    EXPECT_EQ(failing.calls, 2) << "a tutorial step and a task";
    EXPECT_EQ(world.tutorial.TutorialStep(), 6);
    EXPECT_EQ(world.Soft(), soft + 100 + 10);
    // The claimed branch 1 has moved on from task 0 to task 1, while branches 0 and 4 still show
    // their first tasks.
    EXPECT_EQ(TaskIds(world.tasks), (std::vector<std::string>{"0/0", "1/1", "4/0"}));
    EXPECT_EQ(world.sink.events.size(), 2u) << "the other analytics service still reports";
}

TEST(Analytics, TheFileHoldsExactlyTheScenariosEventsInOrder) {
    const char* base = std::getenv("OH_TEST_TMP");
    // The process id keeps test processes that run at the same time out of each other's folder.
    const std::filesystem::path folder =
        (base != nullptr ? std::filesystem::path(base) : std::filesystem::temp_directory_path()) /
        ("analytics-scenario." + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left; a folder that does not
    // exist is no error.
    std::filesystem::remove_all(folder);
    {
        // The inner scope destroys the sink before the file is read. Within it, the service is
        // declared after the world and the sink it refers to, so it goes first.
        ProgressionWorld world;
        Services::JsonLinesAnalyticsSink file(folder);
        Services::AnalyticsService reporting(world.tutorial, world.boosts, world.tasks,
                                             world.settings, file);
        world.StartNewGame();
        world.tasks.AddStartTask();
        world.tutorial.ShowWrapEffect();
        world.timeline.Advance(2.0);
        world.tutorial.UnlockFirstPlanet();
        // Unlocking through the tutorial writes no open_planet line; this call does, and its place
        // here puts the line between step 1 and the boost.
        reporting.OnPlanetUnlocked(0);
        // Leaves no line in the file, so the only boost expected is CraftBoost.
        world.boosts.ActivateBoost(Settings::BoostType::SoftBoost, 0);
        world.boosts.ActivateBoost(Settings::BoostType::CraftBoost, 0);
        world.wallet.AddResource("Wood", 1);
        world.tasks.GetReward(1, 0);
    }
    std::vector<std::string> lines;
    std::ifstream in(folder / "analytics.jsonl");
    // If the file could not be opened the loop adds nothing, and the comparison below fails on an
    // empty list.
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{
                         R"({"event":"tutorial","params":{"step_id":0,"description":"Complete "}})",
                         R"({"event":"tutorial","params":{"step_id":1,)"
                         R"("description":"Complete buy planet 1"}})",
                         R"({"event":"open_planet","params":{"id":0}})",
                         R"({"event":"boost","params":{"id":2,"name":"CraftBoost"}})",
                         // A claim tells the tutorial first: from step 2 it moves to 6.
                         R"({"event":"tutorial","params":{"step_id":5,)"
                         R"("description":"Complete complete first task"}})",
                         R"({"event":"task_completed","params":{"id":0,"branch_id":1,)"
                         R"("type":"CollectResource","description":"Collect 1 Wood"}})"}));
    // Reached even when the lines differ, because EXPECT_EQ does not end the test.
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace ProgressionTest
