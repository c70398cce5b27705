// Whole-game scenarios of the boosts page, played through real clicks and taps: the cards'
// looks by the wallet, buying timed boosts and the soft boost, the planet boost's
// choose-a-planet mode, the timers over the world, the analytics and a relaunch.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/StartGameService.h"
#include "core/TimeService.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "entities/Bench.h"
#include "entities/Planet.h"
#include "scene/GameFixture.h"
#include "scene/SoundLibrary.h"
#include "services/AbilityService.h"
#include "services/BoostService.h"
#include "services/JsonLinesAnalyticsSink.h"
#include "services/PlayerPocketService.h"
#include "settings/SettingsService.h"
#include "ui/BoostPanel.h"
#include "ui/BoostTypeView.h"
#include "ui/InterfaceColors.h"
#include "ui/PlanetPanelView.h"
#include "views/PlanetBoostEffect.h"

namespace {

using Settings::BoostType;

// Plays the boosts page through clicks on its cards and taps on planets, then checks the wallet,
// the boost service, the drawn timers and auras, the sounds and the analytics file. Tests set the
// hard currency to an exact amount, buy, and run a frame, because a purchase charges at once while
// a timed boost takes effect on the next frame. Expiry works the same way: the clock is advanced,
// then a frame lets the game notice. The planet boost has a step in between, since its card only
// opens a mode and the tap on a planet pays.
class BoostsPage : public GameFixture {
protected:
    const std::string PAGE = "UI/Main/Panel/Content/Boosters/";
    // Rows 0 to 2 stand in the same order as the boost ids in the analytics events: mining 0,
    // planet 1, crafting 2.
    const std::string MINING = PAGE + "Row 0/";
    const std::string PLANET = PAGE + "Row 1/";
    const std::string CRAFT = PAGE + "Row 2/";
    const std::string SOFT = PAGE + "Row 3/";
    const std::string CHOOSE = "UI/Choose Planet";
    const std::string MINING_TIMER = "UI/Boost Timers/MiningSpeedBoost/Icon";

    void SetUp() override {
        // The base has to launch the game first, since the save changed on the next line belongs
        // to it.
        GameFixture::SetUp();
        Save().TutorialStep = 7;  // past the guided steps: every planet answers
    }
    template <typename T>
    T& Part(const std::string& path) {
        // The object and its component must exist, because neither lookup is checked before it is
        // dereferenced.
        return *Find(path)->GetComponent<T>();
    }
    void Open() { Click("UI/Main/Bar/Boosters"); }
    float Hard() { return Save().PlayerPocket.GetResourceValue("Hard"); }
    // Sets the wallet by adding the difference, which is negative when the amount goes down: from
    // 100, SetHard(0) adds -100.
    void SetHard(float amount) { Services().Pocket().AddResource("Hard", amount - Hard()); }
    int Price(BoostType type) {
        // Read from the settings, so checks built on the price still hold when the configured
        // amount changes.
        return Services().Settings().BoostsSettings().GetBoost(type)->Price;
    }
    Services::BoostService& Boosts() { return Services().Boosts(); }
    Entities::Planet& Planet(int id) { return *Services().Start().Planets().at(id); }
    // True means that the tap landed on the planet's body, not that the planet did something: a
    // closed planet in choose mode also returns true.
    bool TapPlanet(int id) {
        return runner->Tap("World/Planets/Planet " + std::to_string(id) + "/View/Body");
    }
    const Views::PlanetBoostEffect& Aura(int id) {
        return Part<Views::PlanetBoostEffect>("World/Planets/Planet " + std::to_string(id) +
                                              "/View/Body/Boost");
    }
    float TimerFill(const std::string& timer) {
        return Part<Engine::UI::Image>(timer + "/Timer/Fill").FillAmount();
    }
    // Counts over the whole list of played clips, so a test compares with the total since the
    // launch and not with the last action alone.
    long UpgradeSounds() {
        const auto& plays = runner->Audio().PlayedClips();
        return std::count_if(plays.begin(), plays.end(), [](const auto& play) {
            return play.clip == Scene::SoundLibrary::UPGRADE;
        });
    }
    // The "boost" events written so far, as (id, name).
    std::vector<std::pair<int, std::string>> BoostEvents() {
        std::vector<std::pair<int, std::string>> events;
        std::ifstream file(folder.Path() / Services::JsonLinesAnalyticsSink::FILE_NAME);
        for (std::string line; std::getline(file, line);) {
            const nlohmann::json event = nlohmann::json::parse(line);
            if (event["event"] == "boost") {
                events.emplace_back(event["params"]["id"].get<int>(),
                                    event["params"]["name"].get<std::string>());
            }
        }
        return events;
    }
    // Choose-a-planet mode from the planet boost's card, with planet 0 open.
    void EnterChooseMode() {
        // Planet 0 is opened directly, so the mode has a planet that can be chosen and no currency
        // is spent on it. The wallet must already hold the planet boost's price, or the card
        // refuses the mode. Entering it charges nothing.
        Planet(0).OpenPlanet();
        Open();
        Click(PLANET + "Buy");
        ASSERT_TRUE(Shown(CHOOSE));
        ASSERT_TRUE(Services().UI().InChoosePlanetMode());
    }
};

TEST_F(BoostsPage, TheCardsShowTheirBoostAndDimWhileTheWalletFallsShort) {
    Open();
    EXPECT_EQ(Part<Engine::UI::Text>("UI/Main/Panel/Header/Title").GetText(), "Boosts");
    EXPECT_EQ(Part<Engine::UI::Text>(MINING + "Name").GetText(), "Overdrive");
    EXPECT_EQ(Part<Engine::UI::Text>(MINING + "Description").GetText(), "Mining x1.2 for an hour.");
    EXPECT_EQ(Part<Engine::UI::Text>(SOFT + "Buy/Face/Price").GetText(), "<sprite=1>20");
    struct Case {
        int belowPrice;
        float imageAlpha;
        Engine::Color price;
    };
    // On a dimmed card the price text is also partly transparent, so the expected colour differs
    // from the plain constant in its alpha.
    Engine::Color unaffordable = Views::InterfaceColors::UNAFFORDABLE_PRICE;
    unaffordable.a = 0.7f;
    // Holding exactly the price is enough and one less is not. The third case repeats the first to
    // show that the card brightens again when the wallet recovers.
    const Case cases[] = {{0, 1.0f, Views::InterfaceColors::PRICE},
                          {1, 0.5f, unaffordable},
                          {0, 1.0f, Views::InterfaceColors::PRICE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.belowPrice);
        SetHard(static_cast<float>(Price(BoostType::MiningSpeedBoost) - c.belowPrice));
        runner->Frames(1);
        EXPECT_FLOAT_EQ(Part<Engine::UI::Image>(MINING + "Icon").GetColor().a, c.imageAlpha);
        EXPECT_EQ(Part<Engine::UI::Text>(MINING + "Buy/Face/Price").GetColor(), c.price);
    }
}

TEST_F(BoostsPage, AnUnaffordableCardBuysNothing) {
    Open();
    // One below the price is the closest amount that must still be refused.
    SetHard(static_cast<float>(Price(BoostType::CraftBoost) - 1));
    Click(CRAFT + "Buy");
    runner->Frames(1);
    EXPECT_FALSE(Boosts().IsActive(BoostType::CraftBoost));
    EXPECT_FLOAT_EQ(Hard(), static_cast<float>(Price(BoostType::CraftBoost) - 1));
    EXPECT_EQ(UpgradeSounds(), 0);
}

TEST_F(BoostsPage, AMiningBoostCoversItsCardAndRunsItsTimerUntilItEnds) {
    SetHard(100.0f);
    Open();
    EXPECT_FALSE(Shown(MINING_TIMER));
    // Two presses before the active list catches up charge once.
    Views::BoostTypeView& card =
        *runner->Game().Interface().boostsPage.panel->Card(BoostType::MiningSpeedBoost);
    card.OnButtonClicked();
    card.OnButtonClicked();
    EXPECT_FLOAT_EQ(Hard(), 100.0f - static_cast<float>(Price(BoostType::MiningSpeedBoost)));
    EXPECT_EQ(UpgradeSounds(), 1);
    EXPECT_FALSE(Shown(MINING + "Running")) << "the boost takes effect on the next frame";
    runner->Frames(1);
    EXPECT_TRUE(Shown(MINING + "Running"));
    ASSERT_TRUE(Shown(MINING_TIMER));
    // The first frame already takes one second off the hour, leaving 3599 of 3600. After the 600
    // seconds below the fill is 2999 / 3600.
    EXPECT_FLOAT_EQ(TimerFill(MINING_TIMER), 3599.0f / 3600.0f);
    // Uses the runner's own click because this one is expected not to reach the button; its result
    // names the object that was hit instead. The rfind from position 0 checks that this path
    // begins with the cover's.
    const auto covered = runner->Click(MINING + "Buy");
    EXPECT_FALSE(covered.ok);
    EXPECT_EQ(covered.reached.rfind(MINING + "Running", 0), 0u) << "the cover takes the tap";
    EXPECT_FLOAT_EQ(Hard(), 100.0f - static_cast<float>(Price(BoostType::MiningSpeedBoost)));

    runner->ClockAdvance(600.0);
    runner->Frames(1);
    EXPECT_FLOAT_EQ(TimerFill(MINING_TIMER), 2999.0f / 3600.0f);
    EXPECT_TRUE(Shown(MINING + "Running"));
    EXPECT_FALSE(Shown("UI/Boost Timers/PlanetBoost/Icon")) << "only running boosts show";

    // Only 2999 seconds are left by now, so 3000 more ends the boost.
    runner->ClockAdvance(3000.0);
    runner->Frames(1);
    EXPECT_FALSE(Boosts().IsActive(BoostType::MiningSpeedBoost));
    EXPECT_FALSE(Shown(MINING_TIMER));
    // The fill is read although the icon is hidden, to show that it was emptied and did not stop
    // at its last value.
    EXPECT_FLOAT_EQ(TimerFill(MINING_TIMER), 0.0f);
    Services().UI().CloseWindow();  // the catch-up's summary
    Open();
    runner->Frames(1);
    EXPECT_FALSE(Shown(MINING + "Running"));
}

TEST_F(BoostsPage, TheSoftBoostPaysAtOnceAndCanBeBoughtAgain) {
    SetHard(100.0f);
    Open();
    const float soft = Soft();
    // Two clicks in a row both count, because this boost never becomes an active one that would
    // cover the card. Together they pay 100000, so 50000 each, and the price is taken twice.
    Click(SOFT + "Buy");
    Click(SOFT + "Buy");
    EXPECT_FLOAT_EQ(Soft(), soft + 100000.0f);
    EXPECT_FLOAT_EQ(Hard(), 100.0f - 2.0f * static_cast<float>(Price(BoostType::SoftBoost)));
    runner->Frames(1);
    EXPECT_FALSE(Shown(SOFT + "Running"));
    EXPECT_TRUE(Boosts().ActiveBoosts().empty());
}

TEST_F(BoostsPage, TheCraftingBoostShortensBenchCyclesForItsTime) {
    SetHard(100.0f);
    // The workshop's research opens the benches, the first one crafting its first recipe.
    for (const char* id : {"Wood", "Metals", "Coal"}) {
        // Covers the price of all three researches bought below.
        Services().Pocket().AddResource(id, 100);
    }
    for (int ability : {1, 6, 5}) {
        ASSERT_TRUE(Services().Abilities().TryBuyAbility(ability));
    }
    Entities::Bench& bench = *Save().Workshops.at(0);
    const float normal = bench.GetFullTime();
    // With a cycle time of zero, the comparison with a tenth of it would hold whatever the boost
    // did.
    ASSERT_GT(normal, 0.0f);
    Open();
    Click(CRAFT + "Buy");
    runner->Frames(1);
    // The crafting boost divides the cycle time by ten, and the bench's full time changes without
    // restarting the cycle by hand.
    EXPECT_FLOAT_EQ(bench.GetFullTime(), normal / 10.0f);
    // The boost lasts 300 seconds, after which the bench is back to exactly its former time.
    runner->ClockAdvance(300.0);
    runner->Frames(1);
    EXPECT_FLOAT_EQ(bench.GetFullTime(), normal);
}

TEST_F(BoostsPage, ChoosingAnOpenPlanetBoostsItForThePriceWithTheUpgradeSound) {
    SetHard(100.0f);
    EnterChooseMode();
    EXPECT_FALSE(Shown("UI/Main/Panel/Content")) << "the mode hides the data panel";
    ASSERT_TRUE(TapPlanet(0));
    EXPECT_FALSE(Shown(CHOOSE));
    // The price is taken by the tap on the planet, not when the mode was entered.
    EXPECT_FLOAT_EQ(Hard(), 100.0f - static_cast<float>(Price(BoostType::PlanetBoost)));
    EXPECT_EQ(UpgradeSounds(), 1);
    EXPECT_EQ(Boosts().PlanetBoostId(), 0);
    runner->Frames(1);
    // The service answers per planet: 10 for the boosted one and 1 for a planet without the boost,
    // as the check after the move shows.
    EXPECT_FLOAT_EQ(Boosts().GetPlanetBoost(0), 10.0f);
    EXPECT_TRUE(Shown("UI/Boost Timers/PlanetBoost/Icon"));
    EXPECT_TRUE(Aura(0).IsShown());
    EXPECT_FALSE(Aura(1).IsShown());
    // The next tap on the planet opens its page, which shows the boosted rate.
    ASSERT_TRUE(TapPlanet(0));
    EXPECT_EQ(
        Part<Engine::UI::Text>("UI/Main/Panel/Content/Planets/Details/Upgrade 0/Value").GetText(),
        "3.7/sec")
        << "ten times the first level's 0.37";
    // The card stays open while the boost runs: a second choice moves it.
    Planet(1).OpenPlanet();
    Open();
    Click(PLANET + "Buy");
    ASSERT_TRUE(TapPlanet(1));
    // Only one planet holds the boost at a time, so choosing planet 1 takes both the multiplier
    // and the aura away from planet 0.
    runner->Frames(1);
    EXPECT_EQ(Boosts().PlanetBoostId(), 1);
    EXPECT_FLOAT_EQ(Boosts().GetPlanetBoost(0), 1.0f);
    EXPECT_FALSE(Aura(0).IsShown());
    EXPECT_TRUE(Aura(1).IsShown());
    runner->ClockAdvance(300.0);
    runner->Frames(1);
    EXPECT_FALSE(Aura(1).IsShown()) << "the aura ends with the boost";
}

TEST_F(BoostsPage, LosingTheHardCurrencyInTheModeBuysNothingAndEndsIt) {
    SetHard(static_cast<float>(Price(BoostType::PlanetBoost)));
    EnterChooseMode();
    // The mode was entered with exactly the price. Emptying the wallet now shows that the price is
    // checked again at the tap: the mode ends, but nothing is bought and no sound plays.
    SetHard(0.0f);
    ASSERT_TRUE(TapPlanet(0));
    EXPECT_FALSE(Shown(CHOOSE));
    runner->Frames(1);
    EXPECT_FALSE(Boosts().IsActive(BoostType::PlanetBoost));
    EXPECT_EQ(UpgradeSounds(), 0);
    EXPECT_FALSE(Shown("UI/Main/Panel/Content/Planets")) << "the tap chose, it opened nothing";
}

TEST_F(BoostsPage, AClosedPlanetIgnoresTheModeAndTheCancelButtonOrTheBackKeyEndIt) {
    SetHard(100.0f);
    EnterChooseMode();
    // Planet 1 was never opened. Its tap neither boosts nor opens it, and the mode goes on waiting
    // for another choice.
    ASSERT_TRUE(TapPlanet(1));  // closed
    runner->Frames(1);
    EXPECT_TRUE(Shown(CHOOSE));
    EXPECT_FLOAT_EQ(Hard(), 100.0f);
    EXPECT_FALSE(Planet(1).IsOpen());
    Click(CHOOSE + "/Banner/Close");
    EXPECT_FALSE(Shown(CHOOSE));
    EXPECT_FLOAT_EQ(Hard(), 100.0f);
    // The back key leaves the mode as well.
    Open();
    Click(PLANET + "Buy");
    ASSERT_TRUE(Shown(CHOOSE));
    // True tells that the game used the key itself, here to leave the mode.
    EXPECT_TRUE(runner->Back());
    EXPECT_FALSE(Shown(CHOOSE));
    EXPECT_FLOAT_EQ(Hard(), 100.0f);
    // Out of the mode, the open planet's tap opens its page again.
    ASSERT_TRUE(TapPlanet(0));
    EXPECT_TRUE(Shown("UI/Main/Panel/Content/Planets"));
}

TEST_F(BoostsPage, TheModeIsRefusedWithoutThePrice) {
    Planet(0).OpenPlanet();
    // One short of the price, the card refuses before the mode starts, so the page stays in view.
    SetHard(static_cast<float>(Price(BoostType::PlanetBoost) - 1));
    Open();
    Click(PLANET + "Buy");
    EXPECT_FALSE(Shown(CHOOSE));
    EXPECT_TRUE(Shown(PAGE + "Row 1"));
}

TEST_F(BoostsPage, TimedBoostsAreReportedAndTheSoftBoostIsNot) {
    // The 100 has to cover all four boosts bought in this test.
    SetHard(100.0f);
    Open();
    Click(MINING + "Buy");
    Click(SOFT + "Buy");
    Click(CRAFT + "Buy");
    runner->Frames(1);
    EnterChooseMode();
    ASSERT_TRUE(TapPlanet(0));
    // Events come in the order of purchase, not by id, so the planet boost with id 1 is last. The
    // soft boost was bought second and leaves no entry.
    const std::vector<std::pair<int, std::string>> expected = {
        {0, "MiningSpeedBoost"}, {2, "CraftBoost"}, {1, "PlanetBoost"}};
    EXPECT_EQ(BoostEvents(), expected);
}

TEST_F(BoostsPage, RunningBoostsSurviveAQuitAndARelaunch) {
    SetHard(100.0f);
    Open();
    Click(MINING + "Buy");
    EnterChooseMode();
    ASSERT_TRUE(TapPlanet(0));
    runner->Frames(1);
    // The helpers look up services and the save on each call, so the checks below ask the
    // relaunched game. A reference taken before this line must not be used after it.
    runner->Restart();
    runner->Frames(1);
    EXPECT_TRUE(Boosts().IsActive(BoostType::MiningSpeedBoost));
    EXPECT_FLOAT_EQ(Boosts().GetPlanetBoost(0), 10.0f);
    EXPECT_TRUE(Shown(MINING_TIMER));
    EXPECT_TRUE(Shown("UI/Boost Timers/PlanetBoost/Icon"));
    // A window is closed before the page is opened, so that it does not stand in the way of the
    // bar.
    Services().UI().CloseWindow();
    Open();
    runner->Frames(1);
    EXPECT_TRUE(Shown(MINING + "Running"));
    // The planet card is not covered while its boost runs, because the player may still move the
    // boost to another planet.
    EXPECT_FALSE(Shown(PLANET + "Running"));
}

// The shipped boosts drawn offscreen on a 9:16 phone: the page with a running boost and two
// cards out of reach, choose-a-planet mode, and the timers over the world with the boosted
// planet; with OH_BOOSTS_SCREENSHOTS=DIR the pictures are kept in DIR (docs/screenshots).
class BoostsLook : public BoostsPage {
protected:
    void SetUp() override {
        // Launches the shipped configuration in place of the fixture's, so the base class's SetUp
        // is not called here.
        LaunchShipped();
        Save().TutorialStep = 11;
        runner->Restart();  // shown as a save past the guided steps is, from the start
    }
    void Shoot(const std::string& state) {
        // The qualified name is needed because this one-argument Shoot hides the base's, which
        // takes a file name and the environment variable.
        GameFixture::Shoot("boosts-" + state + "-720x1280.png", "OH_BOOSTS_SCREENSHOTS");
    }
};

TEST_F(BoostsLook, ThePageTheModeAndTheTimersAreDrawn) {
    runner->Wait(4.5);
    Services().Pocket().AddResource("Soft", 1000.0f);
    // In the shipped game a tap on a closed planet buys it with the Soft added above. The wait
    // gives each planet time to open before the next is tapped.
    for (int id : {0, 1}) {
        ASSERT_TRUE(TapPlanet(id));
        runner->Wait(3.0);
        ASSERT_TRUE(Planet(id).IsOpen());
    }
    // After the mining boost is bought, the crafting price and 2 more remain. The crafting card is
    // then within reach, and the planet and soft boosts are the two dimmed ones.
    SetHard(
        static_cast<float>(Price(BoostType::MiningSpeedBoost) + Price(BoostType::CraftBoost) + 2));
    Open();
    Click(MINING + "Buy");
    runner->Wait(1.0);
    Shoot("page");
    // Exactly enough for both purchases still to come: the planet boost paid by the tap and the
    // crafting boost after it.
    SetHard(static_cast<float>(Price(BoostType::PlanetBoost) + Price(BoostType::CraftBoost)));
    Click(PLANET + "Buy");
    runner->Wait(0.5);
    Shoot("choose");
    ASSERT_TRUE(TapPlanet(0));
    Click("UI/Main/Bar/Boosters");
    Click(CRAFT + "Buy");
    // The panel is closed to leave the world in view, with the boosted planet and the timers over
    // it.
    Services().UI().CloseMainPanel();
    runner->Wait(30.0);
    Shoot("timers");
}

}  // namespace
