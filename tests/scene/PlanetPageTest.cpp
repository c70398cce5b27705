// Whole-game scenarios of the planet page, played through real taps and clicks: a planet's
// resources and upgrades as the page shows them, buying upgrades through the wallet with the
// tutorial's step, and the page opened before any planet was shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/StartGameService.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "entities/Planet.h"
#include "scene/GameFixture.h"
#include "scene/SoundLibrary.h"
#include "services/PlayerPocketService.h"
#include "services/TutorialService.h"
#include "ui/InterfaceColors.h"
#include "ui/PlanetPanelView.h"

namespace {

// Plays the planet page of a whole game and compares its texts, colours and sounds with the
// planet, the wallet and the tutorial behind it. A scenario gets a page either by buying planet 0
// with taps, which also moves the tutorial, or by opening the planet and its panel directly
// through the entity and the UI service. Relaunching with edited weights starts another game, so
// planets must be fetched again through Planet() afterwards. Upgrade rows are numbered 0 for
// mining, 1 for ship speed and 2 for cargo.
class PlanetPage : public GameFixture {
protected:
    const std::string PAGE = "UI/Main/Panel/Content/Planets/";
    const std::string DETAILS = PAGE + "Details/";

    Engine::UI::Text& Label(const std::string& path) {
        return *Find(path)->GetComponent<Engine::UI::Text>();
    }
    Entities::Planet& Planet(int id) { return *Services().Start().Planets().at(id); }
    // Null as long as the page has not been given a planet.
    Entities::Planet* OnPage() {
        return runner->Game().Interface().planetPage.view->CurrentPlanet();
    }
    std::string Upgrade(int row, const char* part) {
        return TextOf(DETAILS + "Upgrade " + std::to_string(row) + "/" + part);
    }
    std::string Price(int row) { return Upgrade(row, "Button/Face/Price"); }
    void BuyUpgrade(int row) { Click(DETAILS + "Upgrade " + std::to_string(row) + "/Button"); }
    // Counts over the list of clips played so far, so a scenario in which earlier sounds may
    // matter compares the count before and after.
    long UpgradeSounds() {
        const auto& plays = runner->Audio().PlayedClips();
        return std::count_if(plays.begin(), plays.end(), [](const auto& play) {
            return play.clip == Scene::SoundLibrary::UPGRADE;
        });
    }
    // A new game as a player plays it: the ship arrives, planet 0 is bought with a tap, and a
    // second tap on it opens its page.
    void BuyAndOpenPlanetZero() {
        // The order matters: the ship must have arrived before the first tap, and the purchase
        // needs its three seconds before the planet counts as open. A failed ASSERT leaves only
        // this helper; the calling test runs on.
        runner->Wait(4.5);
        ASSERT_TRUE(runner->Tap("World/Planets/Planet 0/View/Body"));
        runner->Wait(3.0);
        ASSERT_TRUE(Planet(0).IsOpen());
        ASSERT_TRUE(runner->Tap("World/Planets/Planet 0/View/Body"));
        ASSERT_TRUE(Shown(PAGE + "Details"));
    }
    // Relaunches on the fixture configuration with planet 0 and 1 mining `weights`.
    void LaunchWithWeights(const std::vector<std::vector<int>>& weights) {
        // The edit must be finished before LaunchOn starts the game on this folder.
        const std::filesystem::path config = FixtureConfigCopy();
        EditAsset(config / "PlanetsConfig.json", [&weights](nlohmann::json& planets) {
            const char* ids[] = {"Wood", "Coal", "Metals"};
            // The outer index is the planet, the inner one the resource: {{3, 1}} gives planet 0
            // Wood at 3 and Coal at 1 and leaves the other planets as configured. A planet may
            // have at most three weights, one for each entry of ids.
            for (std::size_t planet = 0; planet < weights.size(); ++planet) {
                nlohmann::json resources = nlohmann::json::array();
                for (std::size_t i = 0; i < weights[planet].size(); ++i) {
                    resources.push_back({{"Id", ids[i]}, {"Weight", weights[planet][i]}});
                }
                planets["PlanetsList"][planet]["Resources"] = resources;
            }
        });
        LaunchOn(config);
    }
};

TEST_F(PlanetPage, ANewPlanetShowsItsNextLevelsWithTheirGainsAndPrices) {
    BuyAndOpenPlanetZero();
    EXPECT_EQ(TextOf("UI/Main/Panel/Header/Title"), "Planet");
    EXPECT_EQ(OnPage(), &Planet(0));
    struct Row {
        const char* name;
        const char* level;
        const char* value;
        const char* gain;
    };
    // Rows describe the level on offer, not the one owned: a new planet is at level 1 and shows
    // Lv. 2. The gain is the step up to it, so cargo 7 with +2 means 5 now.
    const Row rows[] = {{"Mining Rate", "Lv. 2", "0.37/sec", "+0.12"},
                        {"Ship Speed", "Lv. 2", "1.21 mkph", "+0.21"},
                        {"Cargo", "Lv. 2", "7", "+2"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(Upgrade(i, "Name"), rows[i].name);
        EXPECT_EQ(Upgrade(i, "Level"), rows[i].level);
        EXPECT_EQ(Upgrade(i, "Value"), rows[i].value);
        EXPECT_EQ(Upgrade(i, "Gain"), rows[i].gain);
        EXPECT_EQ(Price(i), "<sprite=0>5");
    }
}

TEST_F(PlanetPage, SharesAreRoundedDownAndTheLastTakesTheRest) {
    struct Case {
        std::vector<int> weights;
        std::vector<std::string> shares;
    };
    // Three equal weights are 33.3 % each: the first two round down to 33 and the last gets 100 -
    // 66 = 34, which keeps the sum at 100.
    const std::vector<Case> cases = {{{50, 30, 20}, {"50%", "30%", "20%"}},
                                     {{1, 1, 1}, {"33%", "33%", "34%"}},
                                     {{3, 1}, {"75%", "25%"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shares.front());
        LaunchWithWeights({c.weights});
        Planet(0).OpenPlanet();
        Services().UI().ShowPlanetPanel(Planet(0));
        // Goes through three rows whatever the case holds, so a row without a resource is checked
        // to be hidden.
        for (std::size_t i = 0; i < 3; ++i) {
            const std::string row = DETAILS + "Resource " + std::to_string(i);
            if (i < c.shares.size()) {
                EXPECT_TRUE(Shown(row));
                EXPECT_EQ(TextOf(row + "/Percent"), c.shares[i]);
            } else {
                EXPECT_FALSE(Shown(row)) << "a planet of two resources hides the third row";
            }
        }
    }
}

TEST_F(PlanetPage, TheResourceRowsShowTheirShareOfTheRateAndWhatWaitsOnThePlanet) {
    LaunchWithWeights({{1, 1}});
    BuyAndOpenPlanetZero();
    EXPECT_EQ(TextOf(DETAILS + "Resource 0/Name"), "Wood");
    EXPECT_EQ(TextOf(DETAILS + "Resource 0/Rate"), "0.12/sec") << "half of 0.25, to even";
    // Every frame the count follows what the planet holds, through the ship's loads.
    int mostWaiting = 0;
    for (int second = 0; second < 40; ++second) {
        runner->Wait(1.0);
        const int waiting =
            static_cast<int>(std::floor(Planet(0).PlanetPocket().GetResourceValue("Wood")));
        // The ship's loads lower the count again, so the highest value is kept, not the last one.
        mostWaiting = std::max(mostWaiting, waiting);
        ASSERT_EQ(TextOf(DETAILS + "Resource 0/Count"), std::to_string(waiting)) << second;
    }
    // Without this the comparisons above would also pass if nothing were ever mined, as 0 against
    // 0.
    EXPECT_GT(mostWaiting, 0);
}

TEST_F(PlanetPage, AnUpgradeTheWalletCannotPayChangesNothingAndShowsItsPriceAsUnaffordable) {
    BuyAndOpenPlanetZero();
    // Adding the difference sets the wallet to exactly 4 whatever it held, one short of the price
    // of 5.
    Services().Pocket().AddResource("Soft", 4.0f - Soft());
    runner->Frames(1);
    EXPECT_EQ(Label(DETAILS + "Upgrade 0/Button/Face/Price").GetColor(),
              Views::InterfaceColors::UNAFFORDABLE_PRICE);
    // Taken before the click, since buying the planet may already have played sounds and has moved
    // the tutorial.
    const long sounds = UpgradeSounds();
    const int step = Services().Tutorial().TutorialStep();
    BuyUpgrade(0);
    EXPECT_EQ(Planet(0).MineSpeedLevel(), 1);
    EXPECT_FLOAT_EQ(Soft(), 4.0f);
    EXPECT_EQ(UpgradeSounds(), sounds);
    EXPECT_EQ(Services().Tutorial().TutorialStep(), step);
    EXPECT_EQ(Upgrade(0, "Level"), "Lv. 2");
}

TEST_F(PlanetPage, AnUpgradeAtTheUpgradeStepMovesTheTutorialOnAndShowsTheNextLevelAtOnce) {
    BuyAndOpenPlanetZero();
    ASSERT_EQ(Services().Tutorial().TutorialStep(), 2);
    const float soft = Soft();
    const double wood = Services().Pocket().GetResource("Wood");
    BuyUpgrade(2);
    EXPECT_EQ(Planet(0).CapacityLevel(), 2);
    EXPECT_EQ(Services().Tutorial().TutorialStep(), 3);
    // The purchase and the tutorial's reward both reach the wallet within the one click: 5 Soft go
    // out for the upgrade and STEP_REWARD comes in for the step, along with the 5 Wood checked
    // below.
    EXPECT_FLOAT_EQ(Soft(),
                    soft - 5.0f + static_cast<float>(Services::TutorialService::STEP_REWARD));
    EXPECT_DOUBLE_EQ(Services().Pocket().GetResource("Wood"), wood + 5.0);
    EXPECT_EQ(UpgradeSounds(), 1);
    EXPECT_EQ(Upgrade(2, "Level"), "Lv. 3");
    EXPECT_EQ(Price(2), "<sprite=0>8");
    EXPECT_EQ(Upgrade(0, "Level"), "Lv. 2") << "only the row bought from is refreshed";
    EXPECT_EQ(Label(DETAILS + "Upgrade 2/Button/Face/Price").GetColor(),
              Views::InterfaceColors::PRICE);
}

TEST_F(PlanetPage, OpenedBeforeAnyPlanetWasShownItTakesPlanetZeroOnlyWhenItIsOpen) {
    Save().TutorialStep = 7;
    Click("UI/Main/Bar/Planets");
    // Planet 0 is not open yet, so the page has nothing to show and puts up its hint instead of
    // the details.
    EXPECT_EQ(OnPage(), nullptr);
    EXPECT_TRUE(Shown(PAGE + "Hint"));
    EXPECT_FALSE(Shown(PAGE + "Details"));
    // The page is closed and opened again because it looks for a planet to show when it is opened.
    Click("UI/Main/Panel/Header/Close");
    Planet(0).OpenPlanet();
    Click("UI/Main/Bar/Planets");
    EXPECT_EQ(OnPage(), &Planet(0));
    EXPECT_FALSE(Shown(PAGE + "Hint"));
    EXPECT_EQ(Upgrade(1, "Value"), "1.21 mkph");
}

// Drawn offscreen, a new planet and one upgraded a few times; with OH_PLANET_SCREENSHOTS=DIR the
// pictures are kept in DIR (docs/screenshots), on a 9:16 and a tall 9:20 phone.
TEST_F(PlanetPage, ANewAndAnUpgradedPlanetAreDrawnWithTheirPictures) {
    BuyAndOpenPlanetZero();
    runner->Wait(20.0);
    const auto shoot = [this](const std::string& state) {
        const ScreenSize sizes[] = {{720, 1280}, {1080, 2400}};
        for (const auto& size : sizes) {
            Shoot("planet-" + state + "-" + std::to_string(size.width) + "x" +
                      std::to_string(size.height) + ".png",
                  "OH_PLANET_SCREENSHOTS", size);
        }
        EXPECT_TRUE(Find(DETAILS + "Icon")->GetComponent<Engine::UI::Image>()->Enabled())
            << "the planet's picture arrived with the first drawn frame";
    };
    shoot("new");
    Services().Pocket().AddResource("Soft", 500.0f);
    // Three mining upgrades, one of speed and two of cargo take the planet from level 1 in each to
    // 4, 2 and 3. The 500 Soft must be added first, because a purchase the wallet cannot pay
    // changes nothing.
    for (int row : {0, 0, 0, 1, 2, 2}) {
        BuyUpgrade(row);
    }
    // Taking away all that is left and adding 9 gives exactly 9 without knowing what the six
    // upgrades cost; the frame after it lets the price colours follow.
    Services().Pocket().AddResource("Soft", -Soft() + 9.0f);  // the next mining level unaffordable
    runner->Frames(1);
    shoot("upgraded");
}

}  // namespace
