// Whole-game scenarios of the benches page and the recipe window, played through real clicks:
// the cards a set of benches shows, unlocking from a card, choosing, stopping and removing a
// recipe, the window's entries and durations, and the tutorial's last bench step.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "entities/Bench.h"
#include "scene/GameFixture.h"
#include "services/AbilityService.h"
#include "services/BoostService.h"
#include "services/PlayerPocketService.h"
#include "services/TutorialService.h"
#include "services/TutorialSteps.h"
#include "settings/AbilityIds.h"
#include "ui/InterfaceColors.h"
#include "ui/UiUtils.h"

namespace {

// Drives the benches page the way a player does: helpers build object paths for a card or a window
// entry, tests click those paths, then compare what is drawn with the benches and the pocket in
// the save. The usual order is research, then open the page, then look at cards. Tests that need
// other recipes relaunch before they research. Clicks change the save at once, while some looks of
// a card follow only on the next frame, so a test runs a frame before reading those.
class BenchesPage : public GameFixture {
protected:
    // PAGE, CARDS and ENTRIES end in a slash so that a child's name can be appended directly.
    // WINDOW has none because the tests also look up the window itself.
    const std::string PAGE = "UI/Main/Panel/Content/Benches/";
    const std::string CARDS = PAGE + "Cards/Content/";
    const std::string WINDOW = "UI/Windows/Recipes";
    const std::string ENTRIES = WINDOW + "/Body/Content/Entries/Content/";

    std::string Card(int index) { return CARDS + "Card " + std::to_string(index); }
    std::string Entry(int index) { return ENTRIES + "Entry " + std::to_string(index); }
    // The path must name an existing object that carries the component, since both lookups are
    // dereferenced straight away. The same holds for HeightOf.
    float Fill(int card) {
        return Find(Card(card) + "/Progress/Fill")->GetComponent<Engine::UI::Image>()->FillAmount();
    }
    float HeightOf(const std::string& path) {
        return Find(path)->GetComponent<Engine::UI::RectTransform>()->SizeDelta().y;
    }
    // Card and slot numbers are the same: the bench behind Card(2) on the workshop tab is
    // Workshop(2), and it exists even while its card is still hidden.
    Entities::Bench& Workshop(int slot) { return *Save().Workshops.at(slot); }
    float Held(const char* id) { return Save().PlayerPocket.GetResourceValue(id); }

    // The benches as a player gets them: the workshop researched for its price (and the
    // recycling benches, which cost nothing), then the page opened from the bar.
    void ResearchBenches() {
        // The research uses up exactly 20 Metals and 5 Coal. Later tests count on an empty pocket
        // here: one adds 7 Metals and, after a cycle costing 3, expects to read 4.
        Services().Pocket().AddResource("Metals", 20.0f);
        Services().Pocket().AddResource("Coal", 5.0f);
        ASSERT_TRUE(
            Services().Abilities().TryBuyAbility(Settings::AbilityIds::OPENS_WORKSHOP_BENCHES));
        ASSERT_TRUE(
            Services().Abilities().TryBuyAbility(Settings::AbilityIds::OPENS_RECYCLING_BENCHES));
    }
    void OpenPage() {
        // Each call clicks the bar again, so a test that comes back to the page closes the panel
        // first.
        Click("UI/Main/Bar/Benches");
        ASSERT_TRUE(Shown(PAGE + "Cards"));
    }

    // Relaunches on the fixture configuration with these workshop recipes and, researched,
    // the ability that makes workshop recipes last 1.25 times as long; `debug` shows the
    // developers' tools.
    void LaunchWithWorkshopRecipes(const nlohmann::json& recipes, bool debug = true) {
        // The edits go to a copy of the fixture configuration, which leaves the original as it is
        // for the other tests.
        const std::filesystem::path config = FixtureConfigCopy();
        // The whole list is replaced, not extended, so a recipe's position here decides which one
        // is unlocked next.
        EditAsset(config / "RecipeList.json",
                  [&recipes](nlohmann::json& list) { list["FirstBenchRecipes"] = recipes; });
        EditAsset(config / "AbilitiesTree.json", [](nlohmann::json& tree) {
            // An empty price lets a test research the ability after the pocket was emptied by the
            // benches. It is only added to the tree here; a test that wants the longer times still
            // has to buy it.
            tree["Abilities"].push_back({{"Id", Settings::AbilityIds::WORKSHOP_MULTIPLIER},
                                         {"Name", "Quick Hands"},
                                         {"Description", "Workshop recipes take longer."},
                                         {"Sprite", "ability_workshop"},
                                         {"Price", nlohmann::json::array()}});
        });
        LaunchOn(config, debug);
    }
    // Four workshop recipes, the first lasting 7 seconds.
    static nlohmann::json FourRecipes() {
        // Ids run from 0 in list order, so one number can serve as card index, recipe id and value
        // of the last unlocked recipe. The outer braces round the demand make it an array with a
        // single object.
        const auto recipe = [](int id, const char* output, int time, int price) {
            return nlohmann::json{{"Id", id},
                                  {"ResultResourceId", output},
                                  {"Weight", id},
                                  {"Time", time},
                                  {"RecipePrice", price},
                                  {"Demands", {{{"Id", "Metals"}, {"Value", 1}}}}};
        };
        // The times are picked for the rounding checks: 7 × 1.25 gives 8.75, which must round up,
        // and 12 × 1.25 gives exactly 15, which must not.
        return {recipe(0, "Ingots", 7, 5), recipe(1, "Computer", 12, 400),
                recipe(2, "Chemicals", 6, 900), recipe(3, "Radioactive Fuel", 20, 2000)};
    }
};

TEST_F(BenchesPage, ANewWorkshopSetWorksOnItsFirstRecipeAndOffersTheSecond) {
    ResearchBenches();
    OpenPage();
    EXPECT_TRUE(Shown(PAGE + "Tabs/Workshop/Selected"));
    EXPECT_FALSE(Shown(PAGE + "Tabs/Recycling/Selected"));

    EXPECT_FALSE(Shown(Card(0) + "/Offer"));
    // A card is titled with the resource its recipe makes. The label "Stop" tells that the bench
    // is already running, without any click by the player.
    EXPECT_EQ(TextOf(Card(0) + "/Name"), "Ingots");
    EXPECT_EQ(TextOf(Card(0) + "/Start Stop/Face/Label"), "Stop");
    EXPECT_TRUE(Shown(Card(0) + "/Strip"));
    EXPECT_FALSE(Shown(Card(0) + "/No Recipe"));
    // Metals 3 and Coal 2 in, Ingots out; the third input slot stays empty.
    EXPECT_TRUE(Shown(Card(0) + "/Strip/Arrow 1"));
    EXPECT_FALSE(Shown(Card(0) + "/Strip/Arrow 2"));

    ASSERT_TRUE(Shown(Card(1) + "/Offer"));
    EXPECT_EQ(TextOf(Card(1) + "/Offer/Name"), "Computer");
    EXPECT_EQ(TextOf(Card(1) + "/Offer/Unlock/Face/Price"), "<sprite=0>400");
    const Engine::Color price =
        Find(Card(1) + "/Offer/Unlock/Face/Price")->GetComponent<Engine::UI::Text>()->GetColor();
    EXPECT_EQ(price, Views::InterfaceColors::UNAFFORDABLE_PRICE);  // a new game holds no 400
    // The page has six cards. Those after the offered one stay hidden, so a player sees a single
    // recipe to unlock at a time.
    for (int hidden = 2; hidden < 6; ++hidden) {
        EXPECT_FALSE(Shown(Card(hidden))) << hidden;
    }
    // Two cards are one row, shorter than a row and a half.
    EXPECT_FLOAT_EQ(HeightOf(PAGE + "Cards/Content"), 601.0f);
}

TEST_F(BenchesPage, TheStripCountsAndTheProgressFollowTheBenchThroughAWholeCycle) {
    ResearchBenches();
    // Enough for two cycles at 3 Metals and 2 Coal each. Once the first is paid, 4 Metals and 2
    // Coal remain, which the input slots show as held/needed: "4/3" and "2/2". The output slot
    // shows only the amount held.
    Services().Pocket().AddResource("Metals", 7.0f);
    Services().Pocket().AddResource("Coal", 4.0f);
    OpenPage();
    runner->Frames(1);  // the bench pays for its first cycle
    EXPECT_EQ(TextOf(Card(0) + "/Strip/Slot 0/Count"), "4/3");
    EXPECT_EQ(TextOf(Card(0) + "/Strip/Slot 1/Count"), "2/2");
    EXPECT_EQ(TextOf(Card(0) + "/Strip/Slot 3/Count"), "0");
    Entities::Bench& bench = Workshop(0);
    const float full = bench.GetFullTime();
    bool sawMiddle = false;
    // Half seconds add up exactly in floating point, so the loop ends on the first step that
    // reaches the full time. The card is compared with the bench itself at each step, which holds
    // on either side of the moment when a cycle ends.
    for (double waited = 0.0; waited < full; waited += 0.5) {
        runner->Wait(0.5);
        const float progress = bench.Progress();
        // Without this the comparisons would also pass for a bench that never moves, because card
        // and bench would agree on zero throughout.
        sawMiddle = sawMiddle || (progress > 0.3f && progress < 0.7f);
        std::string percent = UIBasics::UiUtils::GetPercentText(progress);
        percent += "%";
        EXPECT_EQ(TextOf(Card(0) + "/Percent"), percent) << waited;
        EXPECT_FLOAT_EQ(Fill(0), progress) << waited;
    }
    EXPECT_TRUE(sawMiddle);
    // One more step puts the test clearly past the end of the first cycle.
    runner->Wait(0.5);
    EXPECT_EQ(TextOf(Card(0) + "/Strip/Slot 3/Count"), "1");  // the first Ingots made
}

TEST_F(BenchesPage, UnlockingFromTheOfferedCardStartsItAndOffersTheNextWithoutScrolling) {
    LaunchWithWorkshopRecipes(FourRecipes());
    ResearchBenches();
    OpenPage();
    struct Case {
        int card;  // the offered one: recipe `card` for `price`
        float price;
        float soft;
        bool unlocks;
    };
    // The cases run in order on one game and build on each other: a refused try leaves the card
    // offered for the next case, and card 2 is offered only because card 1 was unlocked before it.
    // Each price is tried one short and then with 50 to spare.
    const Case cases[] = {{1, 400.0f, 399.0f, false},
                          {1, 400.0f, 450.0f, true},
                          {2, 900.0f, 899.0f, false},
                          {2, 900.0f, 950.0f, true}};
    auto* content = Find(PAGE + "Cards/Content")->GetComponent<Engine::UI::RectTransform>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.soft);
        // Adding the difference sets the wallet to an exact amount and may be negative. After the
        // second case 50 is left, so the third adds 849 to reach 899.
        Services().Pocket().AddResource("Soft", c.soft - Soft());
        ASSERT_FLOAT_EQ(Soft(), c.soft);
        // Scrolled a little where the cards are taller than the view (three cards and more).
        const float scrolled = c.card == 2 ? 30.0f : 0.0f;
        // The offset is set just before the click and compared after it, so a redraw that jumps
        // back to the top would be noticed.
        content->SetAnchoredPosition({0.0f, scrolled});
        Click(Card(c.card) + "/Offer/Unlock");
        // A refused click leaves the previous recipe as the last unlocked one. For card 2 that
        // means 2 after a purchase and 1 after a refusal.
        const int last = c.unlocks ? c.card : c.card - 1;
        EXPECT_EQ(Save().LastFirstBenchUnlockedRecepie, last);
        // A bench without a recipe reports -1. Unlocking from a card also puts the new recipe into
        // that card's own bench and starts it.
        EXPECT_EQ(Workshop(c.card).RecipeId(), c.unlocks ? c.card : -1);
        EXPECT_EQ(Workshop(c.card).IsStarted(), c.unlocks);
        EXPECT_FLOAT_EQ(Soft(), c.unlocks ? c.soft - c.price : c.soft);
        EXPECT_EQ(Shown(Card(c.card) + "/Offer"), !c.unlocks);
        EXPECT_EQ(Shown(Card(c.card + 1)), c.unlocks);
        EXPECT_EQ(Shown(Card(c.card + 1) + "/Offer"), c.unlocks);
        EXPECT_FALSE(Shown(Card(c.card + 2)));
        EXPECT_FLOAT_EQ(content->AnchoredPosition().y, scrolled);
    }
    EXPECT_EQ(TextOf(Card(1) + "/Name"), "Computer");
    EXPECT_EQ(TextOf(Card(2) + "/Name"), "Chemicals");
    EXPECT_EQ(TextOf(Card(3) + "/Offer/Name"), "Radioactive Fuel");
    // Four cards are two rows.
    EXPECT_FLOAT_EQ(HeightOf(PAGE + "Cards/Content"), 802.0f);
}

TEST_F(BenchesPage, AnEmptyBenchShowsOffAndTakesTheRecipeChosenInTheWindow) {
    ResearchBenches();
    // Written before the page opens, so the cards are drawn from it. With nothing left to unlock
    // there is no offered card, and all six benches are shown.
    Save().LastFirstBenchUnlockedRecepie = 1;  // every recipe of the kind
    OpenPage();
    for (int card = 0; card < 6; ++card) {
        EXPECT_TRUE(Shown(Card(card))) << card;
        EXPECT_FALSE(Shown(Card(card) + "/Offer")) << card;
    }
    EXPECT_EQ(TextOf(Card(2) + "/Percent"), "OFF");
    EXPECT_FLOAT_EQ(Fill(2), 0.0f);
    EXPECT_TRUE(Shown(Card(2) + "/No Recipe"));
    EXPECT_FALSE(Shown(Card(2) + "/Strip"));
    EXPECT_FALSE(Shown(Card(2) + "/Start Stop"));

    Click(Card(2) + "/Recipes");
    ASSERT_TRUE(Shown(WINDOW + "/Body"));
    EXPECT_EQ(TextOf(WINDOW + "/Body/Title"), "Workshop");
    EXPECT_TRUE(Shown(Entry(1) + "/Unlocked"));
    // Tapping an unlocked entry chooses it, starts the bench and closes the window. Buying a
    // locked entry, by contrast, keeps the window open.
    Click(Entry(1));
    EXPECT_FALSE(Shown(WINDOW));
    EXPECT_EQ(Workshop(2).RecipeId(), 1);
    EXPECT_TRUE(Workshop(2).IsStarted());
    // The bench has its recipe at once, but the card is looked at only after a frame has redrawn
    // it.
    runner->Frames(1);
    EXPECT_TRUE(Shown(Card(2) + "/Strip"));
    EXPECT_FALSE(Shown(Card(2) + "/No Recipe"));
    EXPECT_EQ(TextOf(Card(2) + "/Name"), "Computer");
    EXPECT_EQ(TextOf(Card(2) + "/Percent"), "0%");
}

TEST_F(BenchesPage, StoppingAndRemovingARecipeGiveBackWhatTheCycleHadPaid) {
    ResearchBenches();
    // Exactly one cycle's inputs, so the pocket reads zero while the bench holds them and any
    // refund shows up in full.
    Services().Pocket().AddResource("Metals", 3.0f);
    Services().Pocket().AddResource("Coal", 2.0f);
    OpenPage();
    runner->Wait(1.0);
    ASSERT_FLOAT_EQ(Held("Metals"), 0.0f);  // paid into the bench
    Click(Card(0) + "/Start Stop");
    EXPECT_FALSE(Workshop(0).IsStarted());
    EXPECT_EQ(TextOf(Card(0) + "/Start Stop/Face/Label"), "Start");
    EXPECT_FLOAT_EQ(Held("Metals"), 3.0f);
    // Starting again makes the bench pay a second time, so the removal below has its own payment
    // to return and cannot pass on the refund from the stop.
    Click(Card(0) + "/Start Stop");
    EXPECT_EQ(TextOf(Card(0) + "/Start Stop/Face/Label"), "Stop");
    runner->Wait(1.0);
    ASSERT_FLOAT_EQ(Held("Coal"), 0.0f);  // paid again

    // The recipe is removed while the bench runs. That returns the inputs as a stop does, and also
    // leaves the bench without a recipe.
    Click(Card(0) + "/Remove");
    EXPECT_FLOAT_EQ(Held("Metals"), 3.0f);
    EXPECT_FLOAT_EQ(Held("Coal"), 2.0f);
    EXPECT_FALSE(Workshop(0).HasRecipe());
    runner->Frames(1);
    EXPECT_EQ(TextOf(Card(0) + "/Percent"), "OFF");
    EXPECT_TRUE(Shown(Card(0) + "/No Recipe"));
}

TEST_F(BenchesPage, TheWindowListsTheUnlockedRecipesAndOffersTheNextForItsPrice) {
    LaunchWithWorkshopRecipes(FourRecipes());
    ResearchBenches();
    ASSERT_TRUE(Services().Abilities().TryBuyAbility(Settings::AbilityIds::WORKSHOP_MULTIPLIER));
    // Recipes 0 and 1 count as unlocked, which makes 2 the locked entry on offer and keeps 3
    // hidden until 2 is bought.
    Save().LastFirstBenchUnlockedRecepie = 1;
    OpenPage();
    Click(Card(0) + "/Recipes");
    ASSERT_TRUE(Shown(WINDOW + "/Body"));
    EXPECT_TRUE(Shown(Entry(0) + "/Unlocked"));
    EXPECT_TRUE(Shown(Entry(1) + "/Unlocked"));
    EXPECT_TRUE(Shown(Entry(2) + "/Locked"));
    EXPECT_FALSE(Shown(Entry(3)));
    // The list is 880 high with three entries shown, and still 880 below once the fourth appears.
    EXPECT_FLOAT_EQ(HeightOf(ENTRIES), 880.0f);
    EXPECT_EQ(TextOf(Entry(0) + "/Unlocked/Time"), "9 s");  // 7 × 1.25, rounded up
    EXPECT_EQ(TextOf(Entry(1) + "/Unlocked/Time"), "15 s");
    EXPECT_EQ(TextOf(Entry(2) + "/Locked/Name"), "Chemicals");
    EXPECT_EQ(TextOf(Entry(2) + "/Locked/Price"), "<sprite=0>900");

    // Too little "Soft": the tap changes nothing and the window stays.
    Click(Entry(2));
    EXPECT_TRUE(Shown(WINDOW));
    EXPECT_EQ(Save().LastFirstBenchUnlockedRecepie, 1);
    // Bought: the window stays open, redrawn with the next recipe offered.
    Services().Pocket().AddResource("Soft", 1000.0f);
    Click(Entry(2));
    EXPECT_TRUE(Shown(WINDOW));
    EXPECT_EQ(Save().LastFirstBenchUnlockedRecepie, 2);
    // Buying in the window also gives the new recipe to the bench whose card opened it, in place
    // of its old one.
    EXPECT_EQ(Workshop(0).RecipeId(), 2);
    EXPECT_TRUE(Shown(Entry(2) + "/Unlocked"));
    EXPECT_TRUE(Shown(Entry(3) + "/Locked"));
    EXPECT_EQ(TextOf(Entry(3) + "/Locked/Name"), "Radioactive Fuel");
    EXPECT_FLOAT_EQ(HeightOf(ENTRIES), 880.0f);

    // The crafting boost shortens the cycle, and the window shows the time the bench keeps.
    Services().Boosts().ActivateBoost(Settings::BoostType::CraftBoost, 0);
    runner->Wait(1.1);  // the clock takes the boost up
    ASSERT_FLOAT_EQ(Services().Boosts().CraftBoost(), Services::BoostService::CraftBoostValue);
    // The window is shown again so that its times are worked out with the boost. The division
    // takes the unrounded time and rounds up afterwards: 8.75 / 10 is 0.875, shown as 1, and 15 /
    // 10 is 1.5, shown as 2.
    Services().UI().ShowRecipesWindow(0);
    EXPECT_EQ(TextOf(Entry(0) + "/Unlocked/Time"), "1 s");  // 8.75 / 10
    EXPECT_EQ(TextOf(Entry(3) + "/Locked/Name"), "Radioactive Fuel");
    EXPECT_EQ(TextOf(Entry(1) + "/Unlocked/Time"), "2 s");  // 15 / 10
}

TEST_F(BenchesPage, LeavingTheWorkshopTabEndsOnlyTheStepThatWaitsForIt) {
    ResearchBenches();
    struct Case {
        int step;
        int after;
    };
    const int leave = Services::TutorialSteps::LEAVE_WORKSHOP_TAB;
    // The same clicks run under two tutorial steps. Under the first, leaving the tab must change
    // nothing; under the second, it must move the tutorial on to BENCHES_SHOWN.
    for (const Case c : {Case{Services::TutorialSteps::RESEARCH_RECYCLING,
                              Services::TutorialSteps::RESEARCH_RECYCLING},
                         Case{leave, Services::TutorialSteps::BENCHES_SHOWN}}) {
        SCOPED_TRACE(c.step);
        Save().TutorialStep = c.step;
        OpenPage();
        Click(PAGE + "Tabs/Recycling");
        EXPECT_EQ(Services().Tutorial().TutorialStep(), c.after);
        EXPECT_TRUE(Shown(PAGE + "Tabs/Recycling/Selected"));
        EXPECT_EQ(TextOf(Card(0) + "/Name"), "Chemicals");
        EXPECT_EQ(TextOf(Card(0) + "/Start Stop/Face/Label"), "Start");  // made stopped
        EXPECT_EQ(TextOf(Card(1) + "/Offer/Name"), "Radioactive Fuel");
        // Five recycling benches: the sixth card has none, as the debug log says.
        EXPECT_FALSE(Shown(Card(5)));
        // Cards are numbered from 0, so the sixth card is logged as 5.
        EXPECT_NE(output.str().find("5 false"), std::string::npos);
        Click(Card(0) + "/Recipes");
        EXPECT_EQ(TextOf(WINDOW + "/Body/Title"), "Recycling");
        EXPECT_EQ(TextOf(Entry(0) + "/Unlocked/Time"), "6 s");
        EXPECT_TRUE(Shown(Entry(1) + "/Locked"));
        Click(WINDOW + "/Body/Close");
        EXPECT_FALSE(Shown(WINDOW));
        // Coming back to the workshop tab must not move the tutorial any further.
        Click(PAGE + "Tabs/Workshop");
        EXPECT_EQ(Services().Tutorial().TutorialStep(), c.after);
        // Closes the panel so that the next pass opens the page from the bar again.
        Click("UI/Main/Panel/Header/Close");
    }
}

// Both tabs (a working, a stopped, an empty and an offered card) and the recipe window at a
// phone's size; OH_BENCHES_SCREENSHOTS names a folder to keep them in.
TEST_F(BenchesPage, ScreenshotsOfBothTabsAndTheWindow) {
    // Launched without the developers' tools, so they are not in the pictures.
    LaunchWithWorkshopRecipes(FourRecipes(), false);
    ResearchBenches();
    Save().LastFirstBenchUnlockedRecepie = 2;
    Services().Pocket().AddResource("Metals", 40.0f);
    // 600 is below the 2000 that the offered fourth recipe costs, so its price is drawn as out of
    // reach.
    Services().Pocket().AddResource("Soft", 600.0f);
    runner->Wait(4.5);
    OpenPage();
    Click(Card(1) + "/Recipes");
    // Choosing the recipe starts bench 1, and the click after it stops the bench again. That gives
    // the picture its stopped card, while bench 2 stays empty.
    Click(Entry(1));
    Click(Card(1) + "/Start Stop");
    // Together with the first wait this passes the 7 seconds of bench 0's recipe, so its card is
    // drawn in a later cycle with the output already made.
    runner->Wait(4.0);
    const auto shoot = [this](const std::string& name) {
        runner->Frames(1);
        Shoot(name, "OH_BENCHES_SCREENSHOTS");
    };
    EXPECT_TRUE(Workshop(0).IsStarted());
    EXPECT_FALSE(Workshop(1).IsStarted());
    EXPECT_EQ(TextOf(Card(2) + "/Percent"), "OFF");
    EXPECT_TRUE(Shown(Card(3) + "/Offer"));
    shoot("benches-workshop-720x1280.png");
    Click(PAGE + "Tabs/Recycling");
    shoot("benches-recycling-720x1280.png");
    // The recipe window lists the recipes of the tab it is opened from, so the workshop tab has to
    // be back first.
    Click(PAGE + "Tabs/Workshop");
    Click(Card(0) + "/Recipes");
    shoot("recipes-window-720x1280.png");
    // Entries 0 to 2 are unlocked and show their inputs in a strip; entry 3 is the offered one and
    // has a single icon. An icon passes only if it is enabled and its sprite has a texture.
    for (int entry = 0; entry < 4; ++entry) {
        const std::string icon =
            Entry(entry) + (entry < 3 ? "/Unlocked/Strip/Slot 0/Icon" : "/Locked/Icon");
        const auto* image = Find(icon)->GetComponent<Engine::UI::Image>();
        EXPECT_TRUE(image->Enabled() && static_cast<bool>(image->GetSprite().texture)) << icon;
    }
}

}  // namespace
