// Whole-game scenarios of the tutorial as a player meets it: the window's texts and fades, the
// reward bursts, and the pointers at each next touch, played from a new game through taps and
// clicks at what the pointers point to. The fixture's tree is made cheap for the bench steps:
// the workshop project is open from the start and both bench projects are free.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Subscription.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "scene/GameFixture.h"
#include "scene/TutorialBuilder.h"
#include "services/TutorialService.h"
#include "ui/ResourceAnimator.h"
#include "ui/TutorialUIArrow.h"
#include "ui/TutorialWindowView.h"
#include "views/PlanetView.h"
#include "views/TutorialArrow.h"

namespace {

const Engine::Color WHITE = Views::TutorialWindowView::TEXT_COLOR;
const Engine::Color GOLD = Scene::TutorialBuilder::REWARD_COLOR;

class TutorialPlay : public GameFixture {
protected:
    const std::string WINDOW = "UI/Tutorial/Window";
    const std::string PLANET_0 = "World/Planets/Planet 0/View/Body";
    const std::string PLANET_1 = "World/Planets/Planet 1/View/Body";
    const std::string UPGRADE = "UI/Main/Panel/Content/Planets/Details/Upgrade 0/Button";

    // The fixture's configuration with the bench projects made cheap.
    void SetUp() override {
        const std::filesystem::path config = FixtureConfigCopy();
        EditAsset(config / "AbilitiesTree.json", [](nlohmann::json& tree) {
            for (nlohmann::json& ability : tree["Abilities"]) {
                if (ability["Id"] == 6) {
                    ability["Available"] = true;
                    ability["Price"] = nlohmann::json::array();
                }
            }
        });
        LaunchOn(config);
    }

    int Step() { return Services().Tutorial().TutorialStep(); }
    Engine::UI::Text& Label() { return *Find(WINDOW + "/Text")->GetComponent<Engine::UI::Text>(); }
    std::string Text() { return Label().GetText(); }
    Engine::Color Colour() { return Label().GetColor(); }
    float Alpha() { return Find(WINDOW)->GetComponent<Engine::UI::CanvasGroup>()->Alpha(); }
    Views::ResourceAnimator& Burst() {
        return *Find("UI/Bursts/Tutorial Reward")->GetComponent<Views::ResourceAnimator>();
    }
    void Tap(const std::string& path) { ASSERT_TRUE(runner->Tap(path)) << path; }
    // Frame by frame until the step is `step`; false when it is not within `seconds`.
    bool WaitForStep(int step, double seconds) {
        for (double waited = 0.0; waited < seconds; waited += runner->StepSeconds()) {
            if (Step() == step) {
                return true;
            }
            runner->Frames(1);
        }
        return Step() == step;
    }

    // The pointers shown now, each named by what it points at, in scene order; every shown
    // pointer that can be seen bobs and every other one is still.
    std::vector<std::string> Pointers() {
        std::vector<std::string> shown;
        std::vector<Views::TutorialArrow*> world;
        Find("World")->GetComponentsInChildren(world, true);
        for (Views::TutorialArrow* arrow : world) {
            const bool visible =
                arrow->GetGameObject().GetComponent<Engine::SpriteRenderer>()->Enabled();
            EXPECT_EQ(arrow->IsPlaying(), visible) << arrow->GetGameObject().Name();
            if (visible) {
                shown.push_back(arrow->GetTransform().Parent()->GetGameObject().Name());
            }
        }
        std::vector<Views::TutorialUIArrow*> interface;
        Find("UI")->GetComponentsInChildren(interface, true);
        for (Views::TutorialUIArrow* arrow : interface) {
            const Engine::GameObject& object = arrow->GetGameObject();
            EXPECT_EQ(arrow->IsPlaying(), object.ActiveInHierarchy())
                << object.GetTransform().Parent()->GetGameObject().Name();
            if (object.ActiveSelf()) {
                shown.push_back(object.GetTransform().Parent()->GetGameObject().Name());
            }
        }
        std::sort(shown.begin(), shown.end());
        return shown;
    }
    using Names = std::vector<std::string>;
    // A bought planet answers taps again once its opening effect is over.
    static double Opening() { return Views::PlanetView::OPEN_EFFECT_SECONDS + 0.1; }

    // The text shown now and its colour, checked together.
    void ExpectText(const std::string& text, const Engine::Color& colour) {
        EXPECT_EQ(Text(), text);
        EXPECT_EQ(Colour(), colour) << text;
    }
};

TEST_F(TutorialPlay, TheGuidedTutorialAndTheBenchStepsArePlayedAtThePointers) {
    int rewards = 0;
    int paid = 0;
    const Core::Subscription counting =
        Services().Tutorial().OnNextTutorialStep.Subscribe([&](int32_t reward) {
            paid += reward;
            rewards += reward > 0 ? 1 : 0;
        });

    // 0: the ship arrives; nothing to touch yet.
    runner->Frames(1);
    ExpectText("Welcome aboard.", WHITE);
    EXPECT_EQ(Pointers(), Names{});
    ASSERT_TRUE(WaitForStep(1, 6.0));

    // 1: buy planet 0.
    runner->Wait(0.3);
    ExpectText("Tap the planet to buy it.", WHITE);
    EXPECT_EQ(Pointers(), Names{"Planet 0"});
    Tap(PLANET_0);
    ASSERT_EQ(Step(), 2);
    ExpectText("+100", GOLD);
    EXPECT_TRUE(Burst().IsPlaying());
    runner->Wait(1.1);
    ExpectText("Tap your planet.", WHITE);

    // 2: open the planet once its opening is over, then buy an upgrade.
    EXPECT_EQ(Pointers(), (Names{"Button", "Planet 0"}));
    runner->Wait(Opening());
    Tap(PLANET_0);
    ExpectText("Upgrade it.", WHITE);
    EXPECT_EQ(Pointers(), (Names{"Button", "Planet 0"}));
    Click(UPGRADE);
    ASSERT_EQ(Step(), 3);
    ExpectText("+100", GOLD);
    runner->Wait(1.1);
    ExpectText("Open the cargo hold.", WHITE);
    EXPECT_EQ(Pointers(), (Names{"Main Ship", "Sell"}));

    // 3: the ship opens the hold with a row chosen (a half step), then the sale.
    Click("UI/Main/Panel/Header/Close");
    Tap("World/Main Ship");
    ExpectText("Sell.", WHITE);
    EXPECT_EQ(Pointers(), (Names{"Main Ship", "Sell"}));
    Click("UI/Main/Panel/Content/Resources/Sell/Content/Sell");
    ASSERT_EQ(Step(), 4);
    ExpectText("+100", GOLD);
    runner->Wait(1.1);
    ExpectText("Buy the second planet.", WHITE);
    EXPECT_EQ(Pointers(), Names{"Planet 1"});

    // 4: buy planet 1; no reward, the next text after 2 s.
    Click("UI/Main/Panel/Header/Close");
    Tap(PLANET_1);
    ASSERT_EQ(Step(), 5);
    runner->Wait(1.5);
    ExpectText("Buy the second planet.", WHITE);
    runner->Wait(0.6);
    ExpectText("Claim a task.", WHITE);
    EXPECT_EQ(Pointers(), (Names{"Button", "Claim"}));

    // 5: once planet 1 is open the task is done: its card opens the window, whose claim ends
    // the guided part.
    runner->Wait(Opening());
    Click("UI/Task Button/Button/Card 0/Claim");
    Click("UI/Windows/Task/Body/Content/Rows/Content/Row 0/Claim");
    ASSERT_EQ(Step(), 6);
    ExpectText("+100", GOLD);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    runner->Wait(1.5);
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_LT(Alpha(), 1.0f);
    runner->Wait(0.6);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(paid, 400);
    EXPECT_EQ(rewards, 4);

    // 6 to 11: each kind of bench researched in the projects, then its page opened.
    const std::pair<int, int> benches[] = {{6, 7}, {5, 9}};  // the project, the step it gives
    for (const auto& [ability, researched] : benches) {
        const std::string node = "Ability " + std::to_string(ability);
        EXPECT_EQ(Pointers(), (Names{node, "AbilityTree", "Research"}));
        Click("UI/Main/Bar/AbilityTree");
        Click("UI/Main/Panel/Content/AbilityTree/Tree/Content/" + node);
        Click("UI/Windows/Ability/Body/Content/Research/Research");
        ASSERT_EQ(Step(), researched);
        Click("UI/Windows/Ability/Body/Close");
        EXPECT_EQ(Pointers(), Names{"Benches"});
        Click("UI/Main/Bar/Benches");
        ASSERT_EQ(Step(), researched + 1);
    }
    EXPECT_EQ(Pointers(), Names{"Recycling"});
    Click("UI/Main/Panel/Content/Benches/Tabs/Recycling");
    ASSERT_EQ(Step(), 11);
    EXPECT_EQ(Pointers(), Names{});
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(paid, 400) << "the bench steps pay nothing";
}

TEST_F(TutorialPlay, TheFirstStartFadesTheWelcomeInAndTheFirstStepFollowsAfterAFifthOfASecond) {
    runner->Frames(1);
    EXPECT_LT(Alpha(), 0.05f);
    ExpectText("Welcome aboard.", WHITE);
    runner->Wait(1.5);
    EXPECT_GT(Alpha(), 0.4f);
    EXPECT_LT(Alpha(), 0.6f);
    runner->Wait(1.6);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    ASSERT_TRUE(WaitForStep(1, 6.0));
    runner->Wait(0.15);
    EXPECT_EQ(Text(), "Welcome aboard.");
    runner->Wait(0.1);
    ExpectText("Tap the planet to buy it.", WHITE);
}

TEST_F(TutorialPlay, AStepReachedBeforeTheLastOnesTextLeavesTheNewerTextInPlace) {
    ASSERT_TRUE(WaitForStep(1, 6.0));
    Tap(PLANET_0);
    runner->Wait(Opening());
    Tap(PLANET_0);
    Click(UPGRADE);  // the reward text, the step-3 text due in 1 s
    ASSERT_EQ(Step(), 3);
    runner->Wait(0.5);
    Click("UI/Main/Panel/Header/Close");
    Tap("World/Main Ship");
    Click("UI/Main/Panel/Content/Resources/Sell/Content/Sell");  // a second reward before it
    ASSERT_EQ(Step(), 4);
    runner->Wait(0.7);  // past the first wait: its step-3 text must not come back
    ExpectText("+100", GOLD);
    runner->Wait(0.4);
    ExpectText("Buy the second planet.", WHITE);
}

TEST_F(TutorialPlay, TappingThePlanetAgainLeavesTheSecondTextAsItIs) {
    ASSERT_TRUE(WaitForStep(1, 6.0));
    Tap(PLANET_0);
    runner->Wait(Opening());
    Tap(PLANET_0);
    ASSERT_EQ(Text(), "Upgrade it.");
    const char* shown = Label().GetText().data();
    Click("UI/Main/Panel/Header/Close");
    Tap(PLANET_0);  // the same half step again
    EXPECT_EQ(Label().GetText().data(), shown);
    EXPECT_EQ(Text(), "Upgrade it.");
}

TEST_F(TutorialPlay, TheUpgradePointerBobsOnlyOnceThePlanetPageIsOpen) {
    ASSERT_TRUE(WaitForStep(1, 6.0));
    Tap(PLANET_0);
    ASSERT_EQ(Step(), 2);
    auto& pointer = *Find(UPGRADE + "/Tutorial Arrow 2")->GetComponent<Views::TutorialUIArrow>();
    EXPECT_TRUE(pointer.GetGameObject().ActiveSelf());
    EXPECT_FALSE(pointer.IsPlaying()) << "under the hidden panel";
    runner->Wait(Opening());
    Tap(PLANET_0);
    EXPECT_TRUE(pointer.IsPlaying());
    Click("UI/Main/Panel/Header/Close");
    EXPECT_FALSE(pointer.IsPlaying());
}

// The first minutes of the shipped game, one picture per step on a 9:16 phone; with
// OH_TUTORIAL_SCREENSHOTS=DIR the pictures are kept in DIR (docs/screenshots/tutorial).
class TutorialLook : public TutorialPlay {
protected:
    void SetUp() override { LaunchShipped(); }
    void Shoot(const std::string& state) {
        GameFixture::Shoot(state + "-720x1280.png", "OH_TUTORIAL_SCREENSHOTS");
    }
    // Taps `path` once a second until the step leaves `step` (a price saved up for).
    void TapUntilPast(const std::string& path, int step) {
        for (int second = 0; second < 300 && Step() == step; ++second) {
            runner->Tap(path);
            if (Step() == step) {
                runner->Wait(1.0);
            }
        }
        ASSERT_GT(Step(), step) << path;
    }
};

TEST_F(TutorialLook, TheFirstMinutesAreDrawnStepByStep) {
    runner->Wait(3.2);
    Shoot("step-0-welcome");
    ASSERT_TRUE(WaitForStep(1, 6.0));
    runner->Wait(0.5);
    Shoot("step-1-buy-planet");
    Tap(PLANET_0);
    runner->Wait(0.35);
    Shoot("step-1-reward");
    runner->Wait(Opening());
    Shoot("step-2-tap-planet");
    Tap(PLANET_0);
    runner->Wait(0.5);
    Shoot("step-2-upgrade");
    Click(UPGRADE);
    runner->Wait(2.0);
    Click("UI/Main/Panel/Header/Close");
    runner->Wait(0.5);
    Shoot("step-3-open-hold");
    Tap("World/Main Ship");
    runner->Wait(0.5);
    Shoot("step-3-sell");
    Click("UI/Main/Panel/Content/Resources/Sell/Content/Sell");
    runner->Wait(2.0);
    Click("UI/Main/Panel/Header/Close");
    runner->Wait(0.5);
    Shoot("step-4-buy-second-planet");
    TapUntilPast(PLANET_1, 4);
    runner->Wait(Opening());
    Shoot("step-5-task");
    Click("UI/Task Button/Button/Card 0/Claim");
    runner->Wait(0.5);
    Shoot("step-5-claim");
    Click("UI/Windows/Task/Body/Content/Rows/Content/Row 0/Claim");
    runner->Wait(0.3);
    Shoot("step-5-reward");
    runner->Wait(2.5);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    Shoot("step-6-projects");
}

}  // namespace
