// Claiming from the task window as a player does: the button opens the window, which lists
// every active task (the button's two cards show only two), each lit claim is clicked, and the
// window is closed again; with nothing finished nothing is claimed and the window still closes.
#include "runner/TaskClaims.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "core/StartGameService.h"
#include "entities/Planet.h"
#include "runner/Screen.h"
#include "scene/GameFixture.h"
#include "services/PlayerPocketService.h"
#include "services/TaskService.h"
#include "services/TutorialService.h"

namespace {

constexpr int ACTIVE = 3;   // one more than the button's cards
constexpr int REWARD = 10;  // "Soft" for the first of them, twice that for the second, ...

struct ClaimCase {
    const char* name;
    bool secondPlanet;  // the three tasks ask for two planets owned
    int claimed;
};

void PrintTo(const ClaimCase& c, std::ostream* out) {
    *out << c.name;
}

nlohmann::json OwnPlanets(int id, int count, int reward) {
    return {{"Id", id},
            {"TaskType", "Unlock"},
            {"Description", "Own {0} planets"},
            {"Count", count},
            {"RewardCount", reward}};
}

nlohmann::json Branch(int id, int afterTask, nlohmann::json tasks) {
    return {{"Id", id},
            {"IsOpen", id == 0},
            {"BranchIdOpenCondition", id == 0 ? -1 : 0},
            {"TaskIdOpenCondition", afterTask},
            {"Tasks", std::move(tasks)}};
}

class TaskClaimsTest : public GameFixture, public testing::WithParamInterface<ClaimCase> {
protected:
    // Branch 0's first task opens branch 1, its second branch 2: once the first is claimed,
    // three tasks are active.
    void SetUp() override {
        const nlohmann::json branches = {
            Branch(0, -1, {OwnPlanets(0, 1, 1), OwnPlanets(1, 2, REWARD)}),
            Branch(1, 0, {OwnPlanets(0, 2, 2 * REWARD)}),
            Branch(2, 1, {OwnPlanets(0, 2, 3 * REWARD)}),
        };
        const std::filesystem::path config = FixtureConfigCopy();
        std::ofstream(config / "TasksConfig.json", std::ios::trunc)
            << nlohmann::json{{"TaskBranchSettingsList", branches}}.dump();
        LaunchOn(config);
        Services().Tutorial().SetTutorialStep(11);  // past the guided steps
        OpenPlanet(0);
        Services().Tasks().GetReward(0, 0);
        runner->Wait(1.1);  // the button fades in
    }
    void OpenPlanet(int id) {
        Services().Start().Planets().at(id)->OpenPlanet();
        Services().Tasks().UpdatePlanetTaskStatus();
    }
};

TEST_P(TaskClaimsTest, ClaimsEveryLitRowAndClosesTheWindow) {
    const ClaimCase& c = GetParam();
    ASSERT_EQ(Services().Tasks().CurrentTasks().size(), static_cast<std::size_t>(ACTIVE));
    if (c.secondPlanet) {
        OpenPlanet(1);
    }
    const double soft = Services().Pocket().GetResource("Soft");

    Runner::Screen screen(*runner);
    EXPECT_EQ(Runner::TaskClaims(*runner, screen).ClaimInWindow(), c.claimed);

    const int paid = c.claimed == ACTIVE ? REWARD * (1 + 2 + 3) : 0;
    EXPECT_DOUBLE_EQ(Services().Pocket().GetResource("Soft"), soft + paid);
    EXPECT_FALSE(screen.Shown("UI/Windows/Task"));
}

const ClaimCase CASES[] = {
    {"AllFinished", true, ACTIVE},
    {"NoneFinished", false, 0},
};

INSTANTIATE_TEST_SUITE_P(PlayerBot, TaskClaimsTest, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<ClaimCase>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
