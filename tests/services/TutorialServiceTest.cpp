// The tutorial: the step only grows, the rewards of the steps left are paid first, the wrap
// effect's timer runs on game time, and every planet upgrade gives 5 "Wood".
#include "services/TutorialService.h"

#include <gtest/gtest.h>

#include <vector>

#include "services/ProgressionWorld.h"

namespace ProgressionTest {
namespace {

// Follows the tutorial's step through player reports, research, a timer and a reload, and checks
// what each move pays. The reward belongs to the step being left, and the service credits it
// before the fixture's listener runs, so the balance noted there already includes it. The step
// lives in the save record, so after Start a test can write it directly to enter the tutorial at
// any point. That write moves no money and announces nothing.
class Tutorial : public testing::Test {
protected:
    Tutorial()
        : heard(world.tutorial.OnNextTutorialStep.Subscribe([this](int32_t reward) {
              rewards.push_back(reward);
              softWhenHeard.push_back(world.Soft());
          })) {}

    void Start() { world.StartNewGame(); }
    float Wood() const { return world.wallet.GetResource("Wood"); }

    ProgressionWorld world;
    std::vector<int32_t> rewards;
    std::vector<float> softWhenHeard;  // the wallet as the second listener finds it
    // Released before the vectors and the world its callback uses.
    Core::Subscription heard;
};

TEST_F(Tutorial, TheGuidedPartPaysFourHundredSoftInAll) {
    Start();
    const float startSoft = world.Soft();
    EXPECT_EQ(world.tutorial.TutorialStep(), 0);

    world.tutorial.ShowWrapEffect();
    // The effect lasts two seconds of game time: at 1.99 the step still holds, and the last 0.01
    // moves it from 0 to 1.
    world.timeline.Advance(1.99);
    EXPECT_EQ(world.tutorial.TutorialStep(), 0);
    world.timeline.Advance(0.01);
    EXPECT_EQ(world.tutorial.TutorialStep(), 1);
    EXPECT_EQ(world.Soft(), startSoft) << "leaving step 0 pays nothing";

    // The five reports move the step from 1 to 6, one at a time. Leaving 1, 2, 3 and 5 pays 100
    // each and leaving 4 pays nothing, which makes 400.
    world.tutorial.UnlockFirstPlanet();
    world.tutorial.UpgradePlanet();
    EXPECT_EQ(Wood(), 5.0f);
    world.tutorial.SellResources();
    world.tutorial.UnlockSecondPlanet();
    EXPECT_EQ(world.windows.closes, 0);
    world.tutorial.GetTaskReward();
    EXPECT_EQ(world.windows.closes, 1) << "the claim at step 5 closes the windows";

    EXPECT_EQ(world.tutorial.TutorialStep(), 6);
    EXPECT_TRUE(world.tutorial.IsTutorialComplete());
    EXPECT_EQ(rewards, (std::vector<int32_t>{0, 100, 100, 100, 0, 100}));
    EXPECT_EQ(world.Soft(), startSoft + 400);
    // The service's own payment runs before every other listener.
    EXPECT_EQ(softWhenHeard, (std::vector<float>{100, 200, 300, 400, 400, 500}));
}

TEST_F(Tutorial, EveryUpgradeGivesWoodButMovesNoStepOnceLeft) {
    Start();
    // An upgrade report leads to step 3 at most, so from 6 it can only give its 5 "Wood".
    world.Save().TutorialStep = 6;
    world.tutorial.UpgradePlanet();
    world.tutorial.UpgradePlanet();
    EXPECT_EQ(Wood(), 10.0f);
    EXPECT_EQ(world.tutorial.TutorialStep(), 6);
    EXPECT_TRUE(rewards.empty());
}

TEST_F(Tutorial, ReportsBelowTheCurrentStepChangeNothing) {
    Start();
    world.Save().TutorialStep = 4;
    const float soft = world.Soft();
    world.tutorial.UnlockFirstPlanet();
    world.tutorial.UpgradePlanet();  // still gives its Wood
    world.tutorial.SellResources();
    world.tutorial.ClickBenchButton();
    world.tutorial.GetTaskReward();  // not at step 5: no window is closed, but 4 -> 6
    EXPECT_EQ(world.windows.closes, 0);
    EXPECT_EQ(world.tutorial.TutorialStep(), 6);
    // The claim skips step 5, so its 100 is lost: the single announcement carries step 4's reward,
    // which is 0.
    EXPECT_EQ(rewards, (std::vector<int32_t>{0}));
    EXPECT_EQ(world.Soft(), soft);
}

TEST_F(Tutorial, TheBenchStepsFollowResearchAndClicksWithoutPay) {
    Start();
    world.Save().TutorialStep = 6;
    // The bench button moves 7 to 8 and 9 to 10, and does nothing at 6 or 10. Research leads to
    // the two steps where it works.
    world.tutorial.ClickBenchButton();  // step 6: nothing
    world.wallet.AddResource("Metals", 20);
    world.wallet.AddResource("Coal", 5);
    ASSERT_TRUE(world.abilities.TryBuyAbility(6));
    EXPECT_EQ(world.tutorial.TutorialStep(), 7);
    world.tutorial.ClickBenchButton();
    EXPECT_EQ(world.tutorial.TutorialStep(), 8);
    ASSERT_TRUE(world.abilities.TryBuyAbility(5));
    EXPECT_EQ(world.tutorial.TutorialStep(), 9);
    world.tutorial.ClickBenchButton();
    EXPECT_EQ(world.tutorial.TutorialStep(), 10);
    world.tutorial.ClickBenchButton();  // step 10: nothing
    world.tutorial.ClickSecondBench();
    EXPECT_EQ(world.tutorial.TutorialStep(), 11);
    // One zero for each of the five moves from 6 to 11; the two idle clicks announced nothing.
    EXPECT_EQ(rewards, (std::vector<int32_t>{0, 0, 0, 0, 0}));
}

TEST_F(Tutorial, ResearchJumpsAheadAndPaysOnlyTheStepLeft) {
    struct Case {
        int32_t from;
        int32_t ability;
        int32_t to;
        int32_t reward;
    };
    // From step 2, ability 6 jumps to 7 and pays the 100 of step 2 only, not those of steps 3 and
    // 5 on the way. A reward of -1 means no announcement: at 9, the target 7 lies behind.
    const Case cases[] = {{2, 6, 7, 100}, {5, 6, 7, 100}, {6, 5, 9, 0}, {9, 6, 9, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " + ability " << c.ability);
        ProgressionWorld fresh;
        fresh.StartNewGame();
        fresh.Save().TutorialStep = c.from;
        std::vector<int32_t> paid;
        Core::Subscription listen =
            fresh.tutorial.OnNextTutorialStep.Subscribe([&](int32_t r) { paid.push_back(r); });
        const float soft = fresh.Soft();
        // Called directly, so no case has to own or pay for the ability.
        fresh.tutorial.AbilityAddedHandler(c.ability);
        EXPECT_EQ(fresh.tutorial.TutorialStep(), c.to);
        EXPECT_EQ(paid, c.reward < 0 ? std::vector<int32_t>{} : std::vector<int32_t>{c.reward});
        EXPECT_EQ(fresh.Soft(), soft + static_cast<float>(std::max(c.reward, 0)));
    }
}

TEST_F(Tutorial, HalfStepAnnouncesOnlyStepsWithASecondText) {
    Start();
    int halfSteps = 0;
    Core::Subscription listen = world.tutorial.OnTutorialHalfStep.Subscribe([&] { ++halfSteps; });
    // The fixture gives steps 2 and 3 a second text; step 7 has no record at all.
    const struct {
        int32_t step;
        int announced;
    } cases[] = {{1, 0}, {2, 1}, {3, 1}, {4, 0}, {7, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        world.Save().TutorialStep = c.step;
        // One subscription serves every case, so the count starts again for each.
        halfSteps = 0;
        world.tutorial.HalfStep();
        EXPECT_EQ(halfSteps, c.announced);
    }
}

TEST_F(Tutorial, AReloadResumesTheSavedStepAndAnnouncesItOnce) {
    Start();
    world.Save().TutorialStep = 3;
    ASSERT_TRUE(world.saves.SaveRecord());

    ProgressionWorld restarted;
    int announced = 0;
    // Subscribed before the record is loaded, because the announcement is made during
    // StartNewGame.
    Core::Subscription listen =
        restarted.tutorial.OnTutorialStepUpdated.Subscribe([&] { ++announced; });
    ASSERT_TRUE(restarted.storage.Store(*world.storage.Stored()));
    restarted.StartNewGame();
    EXPECT_EQ(restarted.tutorial.TutorialStep(), 3);
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(restarted.tutorial.IsTutorialComplete());
}

TEST_F(Tutorial, TheWrapTimerDiesWithTheService) {
    Start();
    world.tutorial.ShowWrapEffect();
    world.tutorial.ShowWrapEffect();  // a second report while the timer runs changes nothing
    world.timeline.Advance(2.0);
    // Two reports, one move: a second timer would have had its turn by now as well.
    EXPECT_EQ(rewards, (std::vector<int32_t>{0}));

    ProgressionWorld other;
    other.StartNewGame();
    other.tutorial.ShowWrapEffect();
    // Disposing takes the running timer off the timeline, so five seconds later the step is
    // unchanged and nothing is pending.
    other.tutorial.Dispose();
    other.timeline.Advance(5.0);
    EXPECT_EQ(other.tutorial.TutorialStep(), 0);
    EXPECT_EQ(other.timeline.PendingCount(), 0u);
}

// Start is left out on purpose: without a save record, reports are ignored and the step reads as
// 0.
TEST_F(Tutorial, NothingMovesBeforeASaveIsLoaded) {
    world.tutorial.UnlockFirstPlanet();
    world.tutorial.HalfStep();
    EXPECT_EQ(world.tutorial.TutorialStep(), 0);
    EXPECT_TRUE(rewards.empty());
}

}  // namespace
}  // namespace ProgressionTest
