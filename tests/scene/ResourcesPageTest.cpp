// Whole-game scenarios of the resources page, played through real clicks and slider presses:
// tabs by kind (ores alone during the tutorial), the row slots filled from the wallet, the
// selection, the kept share, and selling for "Soft" with the tutorial and the currency sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "scene/GameFixture.h"
#include "scene/SoundLibrary.h"
#include "services/PlayerPocketService.h"
#include "services/TutorialService.h"
#include "settings/SettingsService.h"
#include "ui/ResourcePanelView.h"
#include "ui/ResourceRowView.h"

namespace {

// Drives the resources page from the wallet to the sale and checks both ends. A test usually puts
// stock in the wallet with Give, brings the page up with Open, then acts through Click and Slide
// and reads back shown texts, the view's rows and the wallet. A guided tutorial step has to be
// written to the save before the page is opened, because opening already selects a tab and reacts
// to the step. Wallet, slider and sound history carry on within a test, so repeated cases compare
// against values read just before the action.
class ResourcesPage : public GameFixture {
protected:
    const std::string PAGE = "UI/Main/Panel/Content/Resources/";
    const std::string ROWS = PAGE + "Rows/Content/";

    void SetUp() override {
        GameFixture::SetUp();
        Save().TutorialStep = 7;  // past the guided steps unless a test says otherwise
    }
    // The assertion leaves only this helper, not the calling test, so a slider that cannot be set
    // is reported as a failure and the test's later lines still run.
    void Slide(float value) {
        const auto result = runner->SetSlider(PAGE + "Sell/Content/Slider", value);
        ASSERT_TRUE(result.ok) << result.message;
    }
    void Open() { Click("UI/Main/Bar/Resources"); }
    Views::ResourcePanelView& View() { return *runner->Game().Interface().resourcesPage.view; }
    // The ids the shown slots hold, top to bottom.
    std::vector<std::string> ShownRows() {
        std::vector<std::string> ids;
        for (const Views::ResourceRowView* row : View().Rows()) {
            // Rows() also holds slots that are not in use, so the filter is what turns the pool
            // into a list. Activity counts the parents too: with the page hidden the result is
            // empty whatever the wallet holds.
            if (row->GetGameObject().ActiveInHierarchy()) {
                ids.push_back(row->Id());
            }
        }
        return ids;
    }
    std::string Selected() {
        // Having no selection is an ordinary state, as on a tab whose kind is not held, so the
        // null row is turned into a string that tests can compare directly.
        const Views::ResourceRowView* row = View().SelectedResource();
        return row != nullptr ? row->Id() : "";
    }
    float HolderHeight() {
        // ROWS ends in a slash so that row names can be appended; dropping that last character
        // names the holder itself.
        return Find(ROWS.substr(0, ROWS.size() - 1))
            ->GetComponent<Engine::UI::RectTransform>()
            ->SizeDelta()
            .y;
    }
    const Engine::UI::Canvas& Canvas() { return *Find("UI")->GetComponent<Engine::UI::Canvas>(); }
    int Price(const std::string& id) { return Services().Settings().GetResource(id).Price; }
    // Counts over the whole play history, so a test that sells more than once must compare with an
    // earlier count.
    long CurrencySounds() {
        const auto& plays = runner->Audio().PlayedClips();
        return std::count_if(plays.begin(), plays.end(), [](const auto& play) {
            return play.clip == Scene::SoundLibrary::CURRENCY;
        });
    }
    // Adds to what is held rather than setting it; a negative amount takes away.
    void Give(const std::string& id, float amount) { Services().Pocket().AddResource(id, amount); }
};

TEST_F(ResourcesPage, SellingAShareSellsTheFloorOfItAndCreditsItsPriceWithTheSound) {
    struct Case {
        float held;
        float share;
        float sold;
    };
    // 7.9 at a half sells floor(3.95) = 3; below one unit, or a share of 0, sells nothing but
    // still counts as a sale (the sound plays, 0 "Soft" is credited).
    const Case cases[] = {
        {7.9f, 0.5f, 3.0f}, {7.9f, 1.0f, 7.0f}, {0.6f, 1.0f, 0.0f}, {12.0f, 0.0f, 0.0f}};
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.held << " at " << c.share);
        // Tops the wallet up or down to the case's amount, as the previous sale left a remainder.
        // After 7.9 - 3 = 4.9 the second case adds 3.0; after 7.9 - 7 = 0.9 the third takes 0.3
        // away to reach 0.6.
        Give("Wood", c.held - Services().Pocket().GetResource("Wood"));
        Click(ROWS + "Row 0");
        Slide(c.share);
        const float soft = Soft();
        const long sounds = CurrencySounds();
        Click(PAGE + "Sell/Content/Sell");
        EXPECT_FLOAT_EQ(Services().Pocket().GetResource("Wood"), c.held - c.sold);
        EXPECT_FLOAT_EQ(Soft(), soft + c.sold * static_cast<float>(Price("Wood")));
        EXPECT_EQ(CurrencySounds(), sounds + 1);
    }
}

TEST_F(ResourcesPage, ThePreviewAndTheCountersShowTheSaleAtOnce) {
    // No row is tapped here: opening the page selects the first one. A quarter of 40 is 10 sold
    // and 30 left, and 0.25 is exact in binary, so the floor cannot slip to 9.
    Give("Metals", 40.0f);
    Open();
    Slide(0.25f);
    runner->Frames(1);
    EXPECT_EQ(TextOf(PAGE + "Sell/Content/Count"), "10");
    EXPECT_EQ(TextOf(PAGE + "Sell/Content/Price"),
              "<sprite=0>" + std::to_string(10 * Price("Metals")));
    const int soft = static_cast<int>(Soft());
    Click(PAGE + "Sell/Content/Sell");
    // Read with no frame run after the click, so the counter and the row must be updated by the
    // sale itself.
    EXPECT_EQ(TextOf("UI/Counters/Soft/Label"),
              "<sprite=0>" + std::to_string(soft + 10 * Price("Metals")));
    EXPECT_EQ(TextOf(ROWS + "Row 0/Count"), "30");
}

TEST_F(ResourcesPage, ASaleBeyondThirtyTwoBitsNeverWraps) {
    // Three billion units of Wood: more than one purchase can take, and proceeds past 2^31.
    Give("Wood", 3.0e9f);
    Open();
    runner->Frames(1);
    // The largest signed 32-bit value, which caps one sale. It is kept as a double because a float
    // would round it up to 2147483648.
    const double most = 2147483647.0;
    const double proceeds = most * Price("Wood");
    EXPECT_EQ(TextOf(PAGE + "Sell/Content/Count"), "2.15B");
    // The price text below is a literal that holds only for a price of 2: 2147483647 * 2 =
    // 4294967294, shown as 4.29B. If the price in the settings changes, this stops the test before
    // a misleading mismatch.
    ASSERT_EQ(Price("Wood"), 2);
    EXPECT_EQ(TextOf(PAGE + "Sell/Content/Price"), "<sprite=0>4.29B");
    const float soft = Soft();
    Click(PAGE + "Sell/Content/Sell");
    EXPECT_GT(Soft(), soft);
    EXPECT_FLOAT_EQ(Soft(), static_cast<float>(soft + proceeds));
    // 3000000000 - 2147483647 leaves 852516353, which a float stores as 852516352; the comparison
    // allows for such rounding.
    EXPECT_FLOAT_EQ(Services().Pocket().GetResource("Wood"), static_cast<float>(3.0e9 - most));
}

TEST_F(ResourcesPage, SellingAtTheSellStepMovesTheTutorialOnAndPaysItsReward) {
    Save().TutorialStep = 3;
    Give("Wood", 5.0f);
    Open();
    const float soft = Soft();
    // The slider is untouched, so the share is still full and all 5 Wood are sold. The reward is
    // credited on top of the proceeds.
    Click(PAGE + "Sell/Content/Sell");
    EXPECT_EQ(Services().Tutorial().TutorialStep(), 4);
    EXPECT_FLOAT_EQ(Soft(), soft + 5.0f * static_cast<float>(Price("Wood")) +
                                static_cast<float>(Services::TutorialService::STEP_REWARD));
}

TEST_F(ResourcesPage, DuringTheTutorialOnlyTheOresTabAnswersButEveryTapIsAHalfStep) {
    Save().TutorialStep = 3;  // a step with a second text
    int halfSteps = 0;
    // Declared after the counter that its callback captures by reference, so it is destroyed
    // first.
    const Core::Subscription counting =
        Services().Tutorial().OnTutorialHalfStep.Subscribe([&halfSteps] { ++halfSteps; });
    Give("Wood", 5.0f);
    Give("Ingots", 5.0f);
    Open();
    EXPECT_EQ(halfSteps, 1) << "showing the page selects the ores tab";
    Click(PAGE + "Tabs/Alloys");
    Click(PAGE + "Tabs/Items");
    // One from opening and one for each refused tab: the tap is counted even though the tab does
    // not change.
    EXPECT_EQ(halfSteps, 3);
    EXPECT_EQ(View().CurrentType(), Settings::ResourceType::Ore);
    EXPECT_EQ(ShownRows(), std::vector<std::string>{"Wood"});
    EXPECT_TRUE(Shown(PAGE + "Tabs/Ores/Selected"));
    EXPECT_FALSE(Shown(PAGE + "Tabs/Alloys/Selected"));
}

TEST_F(ResourcesPage, EachTabListsItsKindInTheOrderFirstHeldAndSelectsTheFirst) {
    Give("Ingots", 2.0f);
    Give("Wood", 3.0f);
    Give("Chemicals", 4.0f);
    Open();
    Click(PAGE + "Tabs/Alloys");
    // Wood was given between these two but belongs to another tab, so slots are numbered within
    // the kind. The order is not alphabetical, which would put Chemicals first.
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{"Ingots", "Chemicals"}));
    EXPECT_EQ(Selected(), "Ingots");
    EXPECT_EQ(TextOf(ROWS + "Row 1/Name"), "Chemicals");
    EXPECT_EQ(TextOf(ROWS + "Row 1/Price"), "<sprite=0>" + std::to_string(Price("Chemicals")));
    EXPECT_FLOAT_EQ(HolderHeight(), Views::ResourcePanelView::ROWS_HEIGHT);
    Click(ROWS + "Row 1");
    EXPECT_EQ(Selected(), "Chemicals");
    EXPECT_TRUE(Shown(ROWS + "Row 1/Selected"));
    EXPECT_FALSE(Shown(ROWS + "Row 0/Selected"));
    Click(PAGE + "Tabs/Items");
    EXPECT_TRUE(ShownRows().empty()) << "nothing of the kind is held";
    EXPECT_EQ(Selected(), "");
    EXPECT_TRUE(Shown(PAGE + "Sell/Hint"));
    EXPECT_FALSE(Shown(PAGE + "Sell/Content"));
    // The holder keeps this height with two rows and with none; it does not shrink to fit.
    EXPECT_FLOAT_EQ(HolderHeight(), Views::ResourcePanelView::ROWS_HEIGHT);
}

TEST_F(ResourcesPage, ANewResourceTakesTheNextSlotAndTheSelectionStays) {
    Give("Wood", 3.0f);
    Give("Metals", 3.0f);
    Open();
    Click(ROWS + "Row 1");
    Give("Coal", 1.0f);
    // Coal arrives while the page is open and no frame is run, so the list has to follow the
    // wallet immediately.
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{"Wood", "Metals", "Coal"}));
    EXPECT_EQ(Selected(), "Metals");
    EXPECT_TRUE(Shown(ROWS + "Row 1/Selected"));
}

TEST_F(ResourcesPage, EverySlotInUseMakesTheHolderFullHeightAndItScrolls) {
    const auto& catalogue = Services().Settings().GameResources();
    for (const auto& [id, resource] : catalogue) {
        if (resource.ResourceType == Settings::ResourceType::Ore) {
            Give(id, 1.0f);
        }
    }
    Open();
    // The sizes match only when no slot of the pool is left hidden.
    EXPECT_EQ(ShownRows().size(), View().Rows().size()) << "the pool fits the largest kind";
    EXPECT_GE(HolderHeight(), Views::ResourcePanelView::ROWS_HEIGHT_FULL);
    const std::string last = ROWS + "Row " + std::to_string(View().Rows().size() - 1);
    // A finger drags the list up from near the view's foot, as far as the view is tall.
    const Engine::UI::Rect view =
        Find(PAGE + "Rows")->GetComponent<Engine::UI::RectTransform>()->CanvasRect();
    const float middle = view.Center().x;
    // The press starts a tenth of the height above the foot, inside the view, and ends one unit
    // below its top. The rectangle is in canvas units while the drag takes screen points, hence
    // the conversion.
    runner->Drag(
        Canvas().CanvasToScreen(Engine::Vector2{middle, view.Bottom() + view.height * 0.1f}),
        Canvas().CanvasToScreen(Engine::Vector2{middle, view.Top() - 1.0f}), 0.3);
    // Gives the list time to come to rest before its position is read; 0 is the foot and 1 the
    // top.
    runner->Frames(60);
    EXPECT_FLOAT_EQ(
        Find(PAGE + "Rows")->GetComponent<Engine::UI::ScrollRect>()->VerticalNormalizedPosition(),
        0.0f)
        << "the list scrolled to its foot";
    Click(last);
    EXPECT_EQ(Selected(), View().Rows().back()->Id());
}

TEST_F(ResourcesPage, TheShareSurvivesClosingAndReopeningThePage) {
    Give("Wood", 10.0f);
    Open();
    Slide(0.3f);
    Click("UI/Main/Panel/Header/Close");
    Open();
    runner->Frames(1);
    // 10 Wood at 0.3 is 3; a share reset to full on reopening would show 10.
    EXPECT_EQ(TextOf(PAGE + "Sell/Content/Count"), "3");
}

TEST_F(ResourcesPage, TheMainShipFromStepOneOpensTheOresWithTheFirstRowSelected) {
    Save().TutorialStep = 1;
    Give("Coal", 2.0f);
    Give("Ingots", 2.0f);
    ASSERT_TRUE(runner->Tap("World/Main Ship"));
    EXPECT_TRUE(Shown(PAGE + "Rows"));
    EXPECT_EQ(View().CurrentType(), Settings::ResourceType::Ore);
    // Ingots are held too but are not an ore, so Coal is the first row.
    EXPECT_EQ(Selected(), "Coal");
}

// Drawn offscreen, each tab with a row selected; with OH_RESOURCES_SCREENSHOTS=DIR the
// pictures are kept in DIR (docs/screenshots).
TEST_F(ResourcesPage, EachTabIsDrawnWithTheIconsOfItsRows) {
    const std::vector<std::pair<std::string, float>> stock = {
        {"Wood", 1840.0f},    {"Metals", 615.0f}, {"Minerals", 92.4f}, {"Coal", 12500.0f},
        {"Organic", 3.0f},    {"Ingots", 48.0f},  {"Chemicals", 7.0f}, {"Computer", 2.0f},
        {"Medicines", 11.0f}, {"Robot", 1.0f}};
    for (const auto& [id, amount] : stock) {
        Give(id, amount);
    }
    runner->Wait(4.5);  // the main ship has arrived
    Open();
    struct Shot {
        const char* tab;
        const char* chosen;
        const char* file;
    };
    // The chosen row must be filled in its tab: "Row 2" of the items needs three items in the
    // stock above.
    const Shot shots[] = {{"Ores", "Row 1", "resources-ores.png"},
                          {"Alloys", "Row 0", "resources-alloys.png"},
                          {"Items", "Row 2", "resources-items.png"}};
    for (const auto& [tab, chosen, file] : shots) {
        SCOPED_TRACE(tab);
        Click(PAGE + "Tabs/" + tab);
        Click(ROWS + chosen);
        Slide(0.5f);
        runner->Frames(1);
        Shoot(file, "OH_RESOURCES_SCREENSHOTS");
        for (const Views::ResourceRowView* row : View().Rows()) {
            if (row->GetGameObject().ActiveInHierarchy()) {
                const auto* icon =
                    row->GetGameObject().FindChild("Icon")->GetComponent<Engine::UI::Image>();
                // A picture is drawn even when an icon is missing, so each shown row is also
                // checked for an enabled image with a texture.
                EXPECT_TRUE(icon->Enabled() && static_cast<bool>(icon->GetSprite().texture))
                    << row->Id();
            }
        }
    }
}

}  // namespace
