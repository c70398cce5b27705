// Whole-game scenarios of the task button, its two cards and the task window, played through
// real clicks on the engine's game time: the cards' rotation, claims at and after the guided
// steps, the button's visibility, and the window's rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "core/StartGameService.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "entities/Planet.h"
#include "scene/GameFixture.h"
#include "services/AbilityService.h"
#include "services/PlayerPocketService.h"
#include "services/TaskService.h"
#include "services/TutorialService.h"
#include "settings/AbilityIds.h"
#include "ui/MainSingleTask.h"
#include "ui/MainTaskButton.h"
#include "ui/TaskWindowView.h"

namespace {

// Plays the running game through the fixture's clicks and waits, then compares what the cards and
// window show with the task, pocket and tutorial services. A test first sets the tutorial step,
// because that decides whether the button is visible and whether a card's claim pays directly or
// opens the window. Rotation tests then finish and claim the first task and relaunch, so their
// waits count from a fresh start, while others launch on a task list of their own. Cards are told
// apart by canvas alpha, since the front one is opaque and the back one transparent.
class TaskButton : public GameFixture {
protected:
    // BUTTON must stay declared first, because the two card paths are built from it during member
    // initialisation. ROWS keeps its trailing slash so that "Row 0" can be appended directly.
    const std::string BUTTON = "UI/Task Button/Button";
    const std::string CARD0 = BUTTON + "/Card 0";
    const std::string CARD1 = BUTTON + "/Card 1";
    const std::string ROWS = "UI/Windows/Task/Body/Content/Rows/Content/";

    // The path must name an object that carries a CanvasGroup. The value is that group's own
    // alpha, so a card and the button around it are checked separately.
    float Alpha(const std::string& path) {
        return Find(path)->GetComponent<Engine::UI::CanvasGroup>()->Alpha();
    }
    // Fetched from the runner on every call rather than kept, because tests relaunch the game
    // halfway through.
    Views::MainTaskButton& View() { return *runner->Game().Interface().taskButtonView; }
    int Step() { return Services().Tutorial().TutorialStep(); }
    // The tutorial moves to `step` (paying nothing: step 0 has no reward); the button fades to
    // its look for that step.
    void SetStep(int step) {
        Services().Tutorial().SetTutorialStep(step);
        runner->Wait(1.1);
    }
    std::size_t Tasks() { return Services().Tasks().CurrentTasks().size(); }
    // Two planets open: the first task (own two planets) is finished.
    void FinishFirstTask() {
        // The planets are opened directly on the entities, without a purchase, so no currency
        // changes. The task service is then told to bring its planet tasks up to date before
        // anything is claimed.
        for (int id : {0, 1}) {
            Services().Start().Planets().at(id)->OpenPlanet();
        }
        Services().Tasks().UpdatePlanetTaskStatus();
    }
    // After the first claim two tasks are active; a relaunch starts their rotation afresh.
    void TwoTasksAfterARelaunch() {
        // Step 7 lies past the claim step, so the click on the card pays at once. At step 5 the
        // same click would just open the window.
        SetStep(7);
        FinishFirstTask();
        Click(CARD0 + "/Claim");
        ASSERT_EQ(Tasks(), 2u);
        runner->Restart();
    }
    // Relaunches on the fixture configuration with its tasks replaced by `tasks`.
    void LaunchWithTasks(const nlohmann::json& tasks) {
        const std::filesystem::path config = FixtureConfigCopy();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the launch reads it. The edit goes to a copy of the fixture's
        // configuration.
        std::ofstream(config / "TasksConfig.json", std::ios::trunc) << tasks.dump();
        LaunchOn(config);
    }
};

TEST_F(TaskButton, WithOneTaskTheFrontCardNeverFades) {
    SetStep(7);
    ASSERT_EQ(Tasks(), 1u);
    // Twenty seconds is several times the five-second stay of a card, so a swap would be caught.
    // The rotation still counts as running with one task; it just has nothing to swap to.
    for (int second = 0; second < 20; ++second) {
        runner->Wait(1.0);
        ASSERT_FLOAT_EQ(Alpha(CARD0), 1.0f) << second;
        ASSERT_FLOAT_EQ(Alpha(CARD1), 0.0f) << second;
    }
    EXPECT_TRUE(View().IsRotating());
    EXPECT_EQ(TextOf(CARD0 + "/Task"), "Own 2 planets");
    EXPECT_EQ(TextOf(CARD0 + "/Progress"), "0 / 2");
}

TEST_F(TaskButton, WithTwoTasksEachCardStaysFiveSecondsThenTheyCrossFade) {
    TwoTasksAfterARelaunch();
    // Counted from the relaunch, the checks fall at 4.8, 5.1, 5.8 and 11.5 seconds. The fades run
    // one after the other: at 5.1 the front card is already fading while the back one is still
    // exactly 0.
    runner->Wait(4.8);
    EXPECT_FLOAT_EQ(Alpha(CARD0), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(CARD1), 0.0f);
    runner->Wait(0.3);  // the front card is fading out; the back one has not begun
    EXPECT_LT(Alpha(CARD0), 1.0f);
    EXPECT_GT(Alpha(CARD0), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(CARD1), 0.0f);
    runner->Wait(0.7);  // 5.8 s: the second card is in front
    EXPECT_FLOAT_EQ(Alpha(CARD0), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(CARD1), 1.0f);
    // Compared by address, so the view's own idea of its front card must agree with the alphas.
    EXPECT_EQ(&View().Front(), Find(CARD1)->GetComponent<Views::MainSingleTask>());
    runner->Wait(5.7);  // and after another 5.7 s the first again
    EXPECT_FLOAT_EQ(Alpha(CARD0), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(CARD1), 0.0f);
}

TEST_F(TaskButton, TheCardsStopOnAFinishedFrontTaskUntilItIsClaimed) {
    TwoTasksAfterARelaunch();
    // The front card's task: collect 50 Wood.
    ASSERT_EQ(TextOf(CARD0 + "/Task"), "Collect 50 Wood");
    Services().Pocket().AddResource("Wood", 50.0f);
    EXPECT_TRUE(Shown(CARD0 + "/Claim"));
    EXPECT_EQ(TextOf(CARD0 + "/Claim/Face/Label"), "Claim <sprite=1>5");
    // Long enough for several swaps, had the finished task not held the cards.
    runner->Wait(20.0);
    EXPECT_FLOAT_EQ(Alpha(CARD0), 1.0f) << "stopped on the finished task";
    const float hard = Services().Pocket().GetResource("Hard");
    Click(CARD0 + "/Claim");
    EXPECT_FLOAT_EQ(Services().Pocket().GetResource("Hard"), hard + 5.0f);
    // Goes through the runner and reads the result, because this click is expected to fail.
    EXPECT_FALSE(runner->Click(CARD0 + "/Claim").ok) << "a claimed task has no claim left";
    EXPECT_FLOAT_EQ(Services().Pocket().GetResource("Hard"), hard + 5.0f) << "paid once";
    runner->Wait(5.0 + 5.0 + 0.8 + 5.8);
    EXPECT_TRUE(View().IsRotating());
}

TEST_F(TaskButton, AResearchTaskShowsNoneOfOneThenOneOfOneWithItsClaim) {
    TwoTasksAfterARelaunch();
    ASSERT_EQ(TextOf(CARD1 + "/Progress"), "0 / 1");
    EXPECT_FALSE(Find(CARD1 + "/Claim")->ActiveSelf());
    // The resources are added before the purchase, which must succeed for the task to count as
    // done.
    Services().Pocket().AddResource("Metals", 20.0f);
    Services().Pocket().AddResource("Coal", 5.0f);
    ASSERT_TRUE(Services().Abilities().TryBuyAbility(Settings::AbilityIds::OPENS_WORKSHOP_BENCHES));
    EXPECT_EQ(TextOf(CARD1 + "/Progress"), "1 / 1");
    // ActiveSelf reads the claim's own flag, so the check does not depend on which card is in
    // front.
    EXPECT_TRUE(Find(CARD1 + "/Claim")->ActiveSelf());
}

TEST_F(TaskButton, AtTheClaimStepTheCardOpensTheWindowWhoseRowPaysAndMovesTheTutorialOn) {
    SetStep(5);
    FinishFirstTask();
    runner->Frames(1);
    Click(CARD0 + "/Claim");
    EXPECT_TRUE(Shown("UI/Windows/Task"));
    EXPECT_EQ(Tasks(), 1u) << "the card only opened the window";
    EXPECT_FLOAT_EQ(Alpha(BUTTON), 0.0f) << "hidden at once behind the window";
    EXPECT_EQ(TextOf(ROWS + "Row 0/Progress"), "2 / 2");
    // Read after the window has opened, so the difference below comes from the row's claim alone.
    // That one click pays twice: 100 for the task and STEP_REWARD for the move from step 5 to 6.
    const float soft = Soft();
    Click(ROWS + "Row 0/Claim");
    EXPECT_EQ(Step(), 6);
    EXPECT_FLOAT_EQ(Soft(),
                    soft + 100.0f + static_cast<float>(Services::TutorialService::STEP_REWARD));
    EXPECT_FALSE(Shown("UI/Windows/Task")) << "the tutorial closed the windows";
    EXPECT_FLOAT_EQ(Alpha(BUTTON), 1.0f);
}

TEST_F(TaskButton, AWindowHidesTheButtonAtOnceAndClosingShowsItOnlyAfterTheFirstSteps) {
    struct Case {
        int step;
        float afterClosing;
    };
    const Case cases[] = {{4, 0.0f}, {7, 1.0f}};  // the step only rises
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // The wait inside SetStep lets the step's own fade finish, so the alphas below, read
        // without further waiting, come from the window opening and closing.
        SetStep(c.step);
        Click("UI/Settings/Gear");
        EXPECT_FLOAT_EQ(Alpha(BUTTON), 0.0f);
        Click("UI/Windows/Sounds/Body/Close");
        EXPECT_FLOAT_EQ(Alpha(BUTTON), c.afterClosing);
    }
}

TEST_F(TaskButton, TheLastClaimWithNoSuccessorHidesTheButtonAndStopsTheRotation) {
    // One branch with a single task, and no other branch to open after it, so the claim empties
    // the list. In these initialiser lists, braces holding just name-value pairs make an object,
    // and the extra pair around them makes an array.
    LaunchWithTasks({{"TaskBranchSettingsList",
                      {{{"Id", 0},
                        {"IsOpen", true},
                        {"BranchIdOpenCondition", -1},
                        {"TaskIdOpenCondition", -1},
                        {"Tasks",
                         {{{"Id", 0},
                           {"TaskType", "Unlock"},
                           {"Description", "Own {0} planets"},
                           {"Count", 2},
                           {"RewardCount", 100}}}}}}}});
    SetStep(7);
    FinishFirstTask();
    runner->Frames(1);
    ASSERT_TRUE(View().IsRotating());
    Click(CARD0 + "/Claim");
    EXPECT_EQ(Tasks(), 0u);
    EXPECT_FALSE(Shown(BUTTON));
    EXPECT_FALSE(View().IsRotating());
}

TEST_F(TaskButton, TheWindowHasARowForEveryBranchAndScrollsWhenTheyDoNotFit) {
    nlohmann::json branches = nlohmann::json::array();
    for (int id = 0; id < 9; ++id) {
        // Branch 0 starts open with -1 for both conditions. Branches 1 to 8 start closed and name
        // branch 0, task 0 as their condition, so nine rows exist while fewer tasks are active.
        branches.push_back({{"Id", id},
                            {"IsOpen", id == 0},
                            {"BranchIdOpenCondition", id == 0 ? -1 : 0},
                            {"TaskIdOpenCondition", id == 0 ? -1 : 0},
                            {"Tasks",
                             {{{"Id", 0},
                               {"TaskType", "Upgrade"},
                               {"Description", "Buy {0} upgrades"},
                               {"Count", 3},
                               {"RewardCount", 10}}}}});
    }
    LaunchWithTasks({{"TaskBranchSettingsList", branches}});
    const Views::TaskWindowView& window =
        *Find("UI/Windows/Task")->GetComponent<Views::TaskWindowView>();
    EXPECT_EQ(window.Rows().size(), 9u);
    // Dropping the trailing slash gives the path of the rows' container itself.
    const float content = Find(ROWS.substr(0, ROWS.size() - 1))
                              ->GetComponent<Engine::UI::RectTransform>()
                              ->SizeDelta()
                              .y;
    const float view = Find("UI/Windows/Task/Body/Content/Rows")
                           ->GetComponent<Engine::UI::RectTransform>()
                           ->CanvasRect()
                           .height;
    EXPECT_GT(content, view) << "nine rows are taller than the window: they scroll";
    Services().UI().ShowTaskWindow();
    const std::size_t active = Tasks();
    // Guarantees that the loop also meets rows without a task. Active rows fill the front: with
    // one active task, Row 0 is shown and Rows 1 to 8 are hidden.
    ASSERT_LT(active, window.Rows().size());
    for (std::size_t i = 0; i < window.Rows().size(); ++i) {
        EXPECT_EQ(Shown(ROWS + "Row " + std::to_string(i)), i < active)
            << "row " << i << " of " << active << " active tasks";
    }
}

// Drawn offscreen mid-rotation and with a claimable row; with OH_TASK_SCREENSHOTS=DIR the
// pictures are kept in DIR (docs/screenshots).
TEST_F(TaskButton, TheButtonAndTheWindowAreDrawn) {
    TwoTasksAfterARelaunch();
    runner->Wait(4.5);  // the ship has arrived
    // 4.5 + 0.9 = 5.4 seconds after the relaunch, between the fade's start at about 5 and its end
    // by 5.8.
    runner->Wait(0.9);  // mid-way through the cross-fade
    Shoot("tasks-button.png", "OH_TASK_SCREENSHOTS");
    // Fifty Wood finishes the front card's task, which gives the window's first row its claim.
    Services().Pocket().AddResource("Wood", 50.0f);
    Click(BUTTON);
    Shoot("tasks-window.png", "OH_TASK_SCREENSHOTS");
    EXPECT_TRUE(Shown(ROWS + "Row 0/Claim"));
}

}  // namespace
