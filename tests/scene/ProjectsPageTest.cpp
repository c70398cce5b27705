// Whole-game scenarios of the projects page and the ability window, played through real clicks:
// the node colours by the availability rule, research through the window with its sound, the
// price rows following the wallet, the button shown only while affordable, and what research
// opens in the rest of the game (benches, planets, the tutorial's bench steps).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data/ResourceDemand.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "scene/GameFixture.h"
#include "scene/SoundLibrary.h"
#include "services/AbilityService.h"
#include "services/PlayerPocketService.h"
#include "services/TutorialService.h"
#include "settings/AbilityIds.h"
#include "settings/SettingsService.h"
#include "ui/AbilityView.h"
#include "ui/AbilityWindowView.h"
#include "ui/ResourceDemandView.h"

namespace {

using Views::AbilityView;

// The fixture's tree: 1 (Available, 10 Wood) opens 6 (20 Metals, 5 Coal) and 3 (15 Minerals);
// 6 opens 5 (free). Planet 2 comes with ability 1.
class ProjectsPage : public GameFixture {
protected:
    const std::string PAGE = "UI/Main/Panel/Content/AbilityTree/";
    const std::string TREE = PAGE + "Tree/Content/";
    const std::string WINDOW = "UI/Windows/Ability/";
    const std::string CONTENT = WINDOW + "Body/Content/";
    const std::string ROWS = CONTENT + "Research/Rows/Content/";

    void SetUp() override {
        GameFixture::SetUp();
        Save().TutorialStep = 11;  // past every tutorial step unless a test says otherwise
    }
    Engine::Color ColourOfText(const std::string& path) {
        return Find(path)->GetComponent<Engine::UI::Text>()->GetColor();
    }
    void Open() { Click("UI/Main/Bar/AbilityTree"); }
    std::string Node(int id) { return TREE + "Ability " + std::to_string(id); }
    Engine::Color Look(int id) { return Find(Node(id))->GetComponent<AbilityView>()->Background(); }
    void Give(const std::string& id, float amount) { Services().Pocket().AddResource(id, amount); }
    float Held(const std::string& id) {
        return static_cast<float>(Services().Pocket().GetResource(id));
    }
    bool Researched(int id) { return Services().Abilities().HasAbility(id); }
    long AbilitySounds() {
        const auto& plays = runner->Audio().PlayedClips();
        return std::count_if(plays.begin(), plays.end(), [](const auto& play) {
            return play.clip == Scene::SoundLibrary::ABILITY;
        });
    }
    // Researches `id` as a player does: a tap on its node, then on the window's button.
    void Research(int id) {
        Click(Node(id));
        Click(CONTENT + "Research/Research");
        ASSERT_TRUE(Researched(id));
        Click(WINDOW + "Body/Close");
    }
    std::vector<std::string> ShownRows() {
        std::vector<std::string> shown;
        for (int i = 0; i < 3; ++i) {
            const std::string row = ROWS + "Row " + std::to_string(i);
            if (Shown(row)) {
                shown.push_back(TextOf(row + "/Count"));
            }
        }
        return shown;
    }
};

bool Same(const Engine::Color& a, const Engine::Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

#define EXPECT_LOOK(id, colour) EXPECT_TRUE(Same(Look(id), colour)) << "ability " << (id)

TEST_F(ProjectsPage, ANewGameShowsTheAvailableRootByTheWalletAndLocksTheRest) {
    struct Case {
        float wood;
        Engine::Color root;
    };
    const Case cases[] = {{9.5f, AbilityView::AVAILABLE}, {10.0f, AbilityView::CAN_BUY}};
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wood);
        Give("Wood", c.wood - Held("Wood"));  // the page follows the wallet while shown
        EXPECT_LOOK(1, c.root);
        for (int locked : {3, 5, 6}) {
            EXPECT_LOOK(locked, AbilityView::UNAVAILABLE);
        }
    }
    EXPECT_EQ(TextOf(Node(6) + "/Name"), "Workshop");
}

TEST_F(ProjectsPage, ResearchingOpensTheNodeAndItsChildrenAtOnceWithTheSound) {
    Give("Wood", 12.0f);
    Give("Minerals", 15.0f);
    Open();
    Click(Node(1));
    EXPECT_TRUE(Shown(WINDOW));
    EXPECT_EQ(TextOf(CONTENT + "Name"), "Deep Scanner");
    EXPECT_EQ(ShownRows(), std::vector<std::string>{"12/10"});
    Click(CONTENT + "Research/Research");
    EXPECT_TRUE(Researched(1));
    EXPECT_FLOAT_EQ(Held("Wood"), 2.0f);
    EXPECT_EQ(AbilitySounds(), 1);
    EXPECT_LOOK(1, AbilityView::OPENED);
    EXPECT_LOOK(6, AbilityView::AVAILABLE);
    EXPECT_LOOK(3, AbilityView::CAN_BUY);
    EXPECT_LOOK(5, AbilityView::UNAVAILABLE) << "opened by 6, not yet researched";
    EXPECT_TRUE(Shown(CONTENT + "Reached"));
    EXPECT_FALSE(Shown(CONTENT + "Research"));
    runner->Frames(1);
    EXPECT_TRUE(Shown("World/Planets/Planet 2/View/Body")) << "ability 1 brings planet 2";
}

TEST_F(ProjectsPage, TheWindowFollowsTheWalletAndOffersResearchOnlyWhenAffordable) {
    Give("Wood", 10.0f);
    Open();
    Research(1);
    Click(Node(6));
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{"0/20", "0/5"}));
    EXPECT_FALSE(Shown(CONTENT + "Research/Research"));
    // A tap where the hidden button would be researches nothing.
    EXPECT_FALSE(runner->Click(CONTENT + "Research/Research").ok);
    EXPECT_FALSE(Researched(6));
    struct Case {
        const char* resource;
        float amount;
        std::vector<std::string> rows;
        Engine::Color firstColour;
        Engine::Color secondColour;
        bool button;
    };
    constexpr Engine::Color GREEN = Views::ResourceDemandView::HAS_COLOR;
    constexpr Engine::Color RED = Views::ResourceDemandView::HASNT_COLOR;
    const Case cases[] = {
        {"Metals", 25.0f, {"25/20", "0/5"}, GREEN, RED, false},
        {"Coal", 5.0f, {"25/20", "5/5"}, GREEN, GREEN, true},
        {"Metals", -6.0f, {"19/20", "5/5"}, RED, GREEN, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.resource) + " " + std::to_string(c.amount));
        Give(c.resource, c.amount);
        runner->Frames(1);
        EXPECT_EQ(ShownRows(), c.rows);
        EXPECT_TRUE(Same(ColourOfText(ROWS + "Row 0/Count"), c.firstColour));
        EXPECT_TRUE(Same(ColourOfText(ROWS + "Row 1/Count"), c.secondColour));
        EXPECT_EQ(Shown(CONTENT + "Research/Research"), c.button);
    }
    // The wallet fell short after the button was drawn: the research is refused whole.
    Find(WINDOW)->GetComponent<Views::AbilityWindowView>()->OnResearchButtonClicked();
    EXPECT_FALSE(Researched(6));
    EXPECT_FLOAT_EQ(Held("Metals"), 19.0f);
    EXPECT_FLOAT_EQ(Held("Coal"), 5.0f);
    EXPECT_EQ(AbilitySounds(), 1) << "only ability 1's research was heard";
    EXPECT_TRUE(Shown(CONTENT + "Research"));
    EXPECT_FALSE(Shown(CONTENT + "Reached"));
}

TEST_F(ProjectsPage, ALockedProjectShowsItsPriceAndTheWayToItButNoButton) {
    Give("Minerals", 40.0f);
    Open();
    Click(Node(3));
    EXPECT_EQ(ShownRows(), std::vector<std::string>{"40/15"});
    EXPECT_TRUE(Shown(CONTENT + "Research/Locked"));
    EXPECT_FALSE(Shown(CONTENT + "Research/Research")) << "affordable, but nothing opens it yet";
}

TEST_F(ProjectsPage, AProjectResearchedWhileItsWindowIsOpenTurnsTheWindowToResearched) {
    Give("Wood", 10.0f);
    Open();
    Click(Node(1));
    ASSERT_TRUE(Services().Abilities().TryBuyAbility(1));
    runner->Frames(1);
    EXPECT_TRUE(Shown(CONTENT + "Reached"));
    EXPECT_FALSE(Shown(CONTENT + "Research"));
}

TEST_F(ProjectsPage, TheBenchProjectsBuildTheBenchesAndMoveTheTutorial) {
    Save().TutorialStep = 6;
    Give("Wood", 10.0f);
    Give("Metals", 20.0f);
    Give("Coal", 5.0f);
    Open();
    Research(1);
    Research(Settings::AbilityIds::OPENS_WORKSHOP_BENCHES);
    EXPECT_EQ(Save().Workshops.size(), 6u);
    EXPECT_EQ(Services().Tutorial().TutorialStep(), 7);
    EXPECT_FLOAT_EQ(
        Find("UI/Main/Bar/Benches/Face/Icon")->GetComponent<Engine::UI::Image>()->GetColor().a,
        1.0f);
    Click("UI/Main/Bar/Benches");
    EXPECT_EQ(Services().Tutorial().TutorialStep(), 8);
    Open();
    Research(Settings::AbilityIds::OPENS_RECYCLING_BENCHES);  // a free project
    EXPECT_EQ(Save().Recyclings.size(), 5u);
    EXPECT_EQ(Services().Tutorial().TutorialStep(), 9);
    EXPECT_EQ(AbilitySounds(), 3);
}

}  // namespace

namespace {

// The shipped tree, drawn offscreen on a 9:16 phone early and mid-game, and the window before
// and after its price is covered; with OH_PROJECTS_SCREENSHOTS=DIR the pictures are kept in
// DIR (docs/screenshots).
class ProjectsLook : public ProjectsPage {
protected:
    void SetUp() override {
        LaunchShipped();
        Save().TutorialStep = 11;
        runner->Restart();  // shown as a save past the guided steps is, from the start
    }
    void Shoot(const std::string& state) {
        GameFixture::Shoot("projects-" + state + "-720x1280.png", "OH_PROJECTS_SCREENSHOTS");
    }
    // The whole price of ability `id` added to the wallet.
    void GivePrice(int id) {
        for (const Data::ResourceDemand& demand :
             Services().Settings().AbilitiesTree().GetAbility(id).Price) {
            Give(demand.Id, static_cast<float>(demand.Value));
        }
    }
    void Buy(int id) {
        GivePrice(id);
        ASSERT_TRUE(Services().Abilities().TryBuyAbility(id));
    }
    void ScrollTo(float position) {
        Find(PAGE + "Tree")
            ->GetComponent<Engine::UI::ScrollRect>()
            ->SetVerticalNormalizedPosition(position);
        runner->Frames(1);
    }
};

TEST_F(ProjectsLook, TheTreeAndTheWindowAreDrawnEarlyAndMidGame) {
    runner->Wait(4.5);
    Open();
    runner->Frames(1);
    Shoot("tree-new");
    for (int id : {1, 6, 2, 9, 5, 7, 4}) {
        Buy(id);
    }
    GivePrice(11);
    runner->Frames(1);
    EXPECT_LOOK(11, AbilityView::CAN_BUY);
    EXPECT_LOOK(4, AbilityView::OPENED);
    EXPECT_LOOK(12, AbilityView::AVAILABLE);
    EXPECT_LOOK(13, AbilityView::UNAVAILABLE);
    Shoot("tree-mid");
    ScrollTo(0.0f);
    Shoot("tree-mid-bottom");
    ScrollTo(1.0f);
    Click(Node(12));
    runner->Frames(1);
    EXPECT_FALSE(Shown(CONTENT + "Research/Research"));
    Shoot("window-unaffordable");
    GivePrice(12);
    runner->Frames(1);
    EXPECT_TRUE(Shown(CONTENT + "Research/Research"));
    Shoot("window-affordable");
}

}  // namespace
