// Whole-game scenarios of the world: the main ship's arrival handing over to the tutorial, the
// tutorial's gate on planet taps, buying a planet after its opening effect, the halo of an
// affordable planet, the cargo ship's place on its route and the planet page's next planet.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextLabel.h"
#include "engine/Transform.h"
#include "entities/Planet.h"
#include "scene/GameFixture.h"
#include "services/JsonLinesAnalyticsSink.h"
#include "services/ViewPlanetService.h"
#include "views/IPanelOpener.h"
#include "views/MainShipView.h"
#include "views/PlanetAvailableEffect.h"
#include "views/PlanetView.h"
#include "views/ShipView.h"

namespace {

// Taps objects in the running world and checks the outcome in the saved planets, the services and
// the state of the views. A tap on a planet starts a purchase: the planet service is frozen while
// the opening effect plays, and the price is taken and the planet opened when it ends. Tests
// therefore wait for OPENING plus a frame or two before reading the result. Tutorial-bound tests
// first let the ship's arrival lead to step 1, while others set a later step directly so that more
// planets react. Waits are built from the views' own constants, so they follow a change of timing.
constexpr float STEP = 1.0f / 60.0f;
// The arrival and then the tutorial's two-second delay, about 4.167 seconds together. Step 1
// cannot be expected earlier.
constexpr float ARRIVAL_AND_WRAP = Views::MainShipView::ARRIVAL_SECONDS + 2.0f;
constexpr float OPENING = Views::PlanetView::OPEN_EFFECT_SECONDS;

// The helpers find their objects by path on every call, so they stay valid after a relaunch inside
// a test. A reference taken from one of them should not be carried across a relaunch.
class World : public GameFixture {
protected:
    std::string PlanetPath(int id) { return "World/Planets/Planet " + std::to_string(id); }
    Views::PlanetView& View(int id) {
        return *Find(PlanetPath(id) + "/View")->GetComponent<Views::PlanetView>();
    }
    Views::PlanetAvailableEffect& Halo(int id) {
        return *Find(PlanetPath(id) + "/View/Body/Halo")
                    ->GetComponent<Views::PlanetAvailableEffect>();
    }
    Entities::Planet& Planet(int id) { return *Save().Planets.at(id); }
    bool ShipShown(int id) { return Find(PlanetPath(id) + "/Ship")->ActiveInHierarchy(); }
    void TapPlanet(int id) { ASSERT_TRUE(runner->Tap(PlanetPath(id))); }
    int Step() { return Services().Tutorial().TutorialStep(); }
    // Adds the difference to the current balance, which may be negative: from 100 to 50 it adds
    // -50. Going through the pocket service lets the halos react as they would to a normal change.
    void SetSoft(float amount) { Services().Pocket().AddResource("Soft", amount - Soft()); }
    // Runs the arrival and the tutorial's wrap delay: step 1, planet 0 affordable.
    void ReachStepOne() {
        // Two spare frames keep rounding in the frame count from leaving the step at 0.
        runner->Wait(ARRIVAL_AND_WRAP + 2 * STEP);
        ASSERT_EQ(Step(), 1);
    }
    // Returns the whole log as one string. A file that cannot be opened gives an empty string, so
    // a search for an event simply finds nothing.
    std::string Analytics() {
        std::ifstream file(folder.Path() / Services::JsonLinesAnalyticsSink::FILE_NAME);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
};

TEST_F(World, ANewGamesStepTurnsOneTwoSecondsAfterTheShipsArrival) {
    EXPECT_TRUE(runner->Game().World().mainShip->IsArriving());
    const auto* effect = Find("World/Main Ship/Arrival")->GetComponent<Engine::Animator>();
    EXPECT_TRUE(effect->Enabled());
    runner->Wait(Views::MainShipView::ARRIVAL_DELAY + Views::MainShipView::EFFECT_HOLD + STEP);
    EXPECT_FALSE(effect->Enabled()) << "the effect ends once the hull has grown in";
    // The waits so far add up to ARRIVAL_SECONDS less one frame, so the ship is still arriving.
    // The next two frames carry it one frame past the end.
    runner->Wait(Views::MainShipView::ARRIVAL_SECONDS - Views::MainShipView::ARRIVAL_DELAY -
                 Views::MainShipView::EFFECT_HOLD - 2 * STEP);
    EXPECT_TRUE(runner->Game().World().mainShip->IsArriving());
    runner->Wait(2 * STEP);
    EXPECT_FALSE(runner->Game().World().mainShip->IsArriving());
    EXPECT_EQ(Find("World/Main Ship/Hull")->GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(Find("World/Main Ship/Boosters")->GetTransform().LocalScale().x, 2.4f);

    runner->Wait(2.0f - 3 * STEP);  // a frame short of 2.167 s + 2 s
    EXPECT_EQ(Step(), 0);
    runner->Wait(2 * STEP);
    EXPECT_EQ(Step(), 1);
}

TEST_F(World, HidingTheMainShipDuringItsArrivalStopsItAndTheTutorialWaits) {
    runner->Wait(0.5);
    Find("World/Main Ship")->SetActive(false);
    // Longer than the arrival and the delay together, so a tutorial that ran on its own timer
    // would have reached step 1. It stays at 0 because the arrival never finished.
    runner->Wait(ARRIVAL_AND_WRAP + 1.0f);
    EXPECT_EQ(Step(), 0);
    EXPECT_FALSE(runner->Game().World().mainShip->IsArriving());
}

TEST_F(World, ALaterLaunchDoesNotPlayTheArrival) {
    ReachStepOne();
    runner->Restart();
    // Checked straight after the relaunch with no frame run: the hull must have its full size from
    // the start, not grow into it.
    EXPECT_FALSE(runner->Game().World().mainShip->IsArriving());
    EXPECT_EQ(Find("World/Main Ship/Hull")->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(World, ANewGameShowsTheStartPlanetsClosedAndHidesTheOthers) {
    for (int id : {0, 1}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(Find(PlanetPath(id) + "/View/Body")->ActiveInHierarchy());
        EXPECT_FALSE(ShipShown(id));
        EXPECT_TRUE(Find(PlanetPath(id) + "/View/Body/Price")->ActiveInHierarchy());
    }
    EXPECT_EQ(Find(PlanetPath(0) + "/View/Body/Price")->GetComponent<Engine::TextLabel>()->Text(),
              "50");
    // Planet 2 is not a start planet, so its whole body is inactive, not just its price.
    EXPECT_FALSE(Find(PlanetPath(2) + "/View/Body")->ActiveInHierarchy());
    EXPECT_FALSE(ShipShown(2));
}

TEST_F(World, TapsAtStepZeroAreIgnored) {
    ASSERT_EQ(Step(), 0);
    TapPlanet(0);
    EXPECT_FALSE(Services().PlanetViews().IsFrozen());
    // Waits out a full effect, because a purchase started by the tap would be charged only at its
    // end. The untouched 100 shows that none was started.
    runner->Wait(OPENING + STEP);
    EXPECT_FALSE(Planet(0).IsOpen());
    EXPECT_FLOAT_EQ(Soft(), 100.0f);
}

TEST_F(World, AtStepOneATapOnPlanetZeroRaisesTheStepAndBuysItAfterTheEffect) {
    ReachStepOne();
    TapPlanet(0);
    EXPECT_EQ(Step(), 2);
    EXPECT_FLOAT_EQ(Soft(), 200.0f);  // step 1's reward at once; the planet not paid yet
    EXPECT_TRUE(Find(PlanetPath(0) + "/View/Body/Effect")->ActiveInHierarchy());

    // Stops one frame before the effect ends and then runs two more, checking both sides of the
    // deadline: closed and unpaid at 200, then open with 200 - 50 = 150.
    runner->Wait(OPENING - STEP);
    EXPECT_FALSE(Planet(0).IsOpen());
    EXPECT_EQ(Analytics().find("open_planet"), std::string::npos);
    runner->Wait(2 * STEP);
    EXPECT_TRUE(Planet(0).IsOpen());
    EXPECT_FLOAT_EQ(Soft(), 150.0f);
    EXPECT_TRUE(ShipShown(0));
    EXPECT_FALSE(Find(PlanetPath(0) + "/View/Body/Price")->ActiveInHierarchy());
    EXPECT_FALSE(Find(PlanetPath(0) + "/View/Body/Effect")->ActiveInHierarchy());
    EXPECT_FALSE(Halo(0).IsPlaying());
    EXPECT_NE(Analytics().find("\"open_planet\""), std::string::npos);
}

TEST_F(World, TwoTapsWithinTheEffectBuyOnce) {
    ReachStepOne();
    SetSoft(1000.0f);
    TapPlanet(0);
    runner->Wait(1.0);
    TapPlanet(0);
    // The first effect ends within this wait, leaving 1000 + 100 for step 1 - 50 for the planet =
    // 1050. The further wait below gives a purchase from the second tap time to show up.
    runner->Wait(OPENING);
    EXPECT_TRUE(Planet(0).IsOpen());
    EXPECT_FLOAT_EQ(Soft(), 1000.0f + 100.0f - 50.0f);
    runner->Wait(OPENING);
    EXPECT_FLOAT_EQ(Soft(), 1050.0f) << "no second purchase";
}

TEST_F(World, ASecondClosedPlanetTappedDuringAPurchaseDoesNothing) {
    Services().Tutorial().SetTutorialStep(6);  // every planet reacts
    SetSoft(1000.0f);
    // The balance is enough for both planets, so it is the purchase in progress that holds planet
    // 1 back. The price of planet 0 alone must be missing afterwards.
    const float soft = Soft();
    TapPlanet(0);
    TapPlanet(1);
    EXPECT_FALSE(View(1).IsOpening());
    runner->Wait(OPENING + 2 * STEP);
    EXPECT_TRUE(Planet(0).IsOpen());
    EXPECT_FALSE(Planet(1).IsOpen());
    EXPECT_FLOAT_EQ(Soft(), soft - 50.0f);
}

// The balance is tested again when the effect ends, not just at the tap. With 40 left against a
// price of 50 the purchase is dropped, nothing is taken, and the planet service is released for
// another try.
TEST_F(World, CurrencySpentDuringTheEffectLeavesThePlanetClosedUntilTheNextTap) {
    ReachStepOne();
    TapPlanet(0);
    Services().Pocket().SpendResource("Soft", 160);  // 40 left of 200
    runner->Wait(OPENING + 2 * STEP);
    EXPECT_FALSE(Planet(0).IsOpen());
    EXPECT_EQ(Step(), 2) << "the step raised at the tap stays raised";
    EXPECT_FALSE(Services().PlanetViews().IsFrozen());
    EXPECT_FLOAT_EQ(Soft(), 40.0f);

    // Step 1's reward was paid at the first tap and does not come again, so the retry leaves 60 -
    // 50 = 10.
    SetSoft(60.0f);
    TapPlanet(0);
    runner->Wait(OPENING + 2 * STEP);
    EXPECT_TRUE(Planet(0).IsOpen());
    EXPECT_FLOAT_EQ(Soft(), 10.0f);
}

TEST_F(World, AnOpeningStoppedEarlyStillEndsThePurchaseAndFreesTheNextOne) {
    Services().Tutorial().SetTutorialStep(6);  // every planet reacts
    SetSoft(1000.0f);
    struct Case {
        const char* name;
        std::function<void(Views::PlanetView&)> stop;
    };
    // Two ways for the opening effect to be cut off before its own last line runs. In both, the
    // purchase must still be completed and paid, or the service would stay frozen and block later
    // purchases.
    const Case cases[] = {
        {"the view hidden and shown again",
         [](Views::PlanetView& view) {
             view.GetGameObject().SetActive(false);
             view.GetGameObject().SetActive(true);
         }},
        {"the effect's coroutine stopped",
         [](Views::PlanetView& view) { view.StopAllCoroutines(); }},
    };
    int planet = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float soft = Soft();
        TapPlanet(planet);
        ASSERT_TRUE(View(planet).IsOpening());
        runner->Wait(0.5);
        c.stop(View(planet));
        // Two frames give the view time to notice that its effect is gone and to finish the
        // purchase.
        runner->Frames(2);
        EXPECT_FALSE(View(planet).IsOpening());
        EXPECT_FALSE(Find(PlanetPath(planet) + "/View/Body/Effect")->ActiveInHierarchy());
        EXPECT_FALSE(Services().PlanetViews().IsFrozen());
        EXPECT_TRUE(Planet(planet).IsOpen());
        // The price comes from the planet's settings because the two cases buy different planets.
        EXPECT_FLOAT_EQ(Soft(), soft - static_cast<float>(Planet(planet).Settings()->UnlockPrice));
        ++planet;  // the next planet can be bought at once
    }
}

TEST_F(World, PlanetOneReactsOnlyAtStepFourDuringTheTutorial) {
    struct Case {
        int step;
        bool reacts;
        float labelAlpha;
    };
    // Reaction and label are separate rules. The price is half transparent before step 4 and
    // opaque from then on, yet at step 5 the opaque planet still ignores taps.
    const Case cases[] = {{1, false, 0.5f}, {2, false, 0.5f}, {3, false, 0.5f},
                          {4, true, 1.0f},  {5, false, 1.0f}, {6, true, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step);
        // A new game for each case: step 5 expects planet 1 closed although the case before it
        // bought the planet.
        Launch();
        Services().Tutorial().SetTutorialStep(c.step);
        SetSoft(1000.0f);
        const auto* label =
            Find(PlanetPath(1) + "/View/Body/Price")->GetComponent<Engine::TextLabel>();
        EXPECT_FLOAT_EQ(label->GetColor().a, c.labelAlpha);
        TapPlanet(1);
        // Read before any frame runs, so it shows whether the tap itself started a purchase.
        EXPECT_EQ(Services().PlanetViews().IsFrozen(), c.reacts);
        runner->Wait(OPENING + 2 * STEP);
        EXPECT_EQ(Planet(1).IsOpen(), c.reacts);
        if (c.step == 4) {
            EXPECT_EQ(Step(), 5) << "buying planet 1 raises the step to 5";
        }
    }
}

TEST_F(World, TheHaloPlaysExactlyWhenThePlanetIsAffordable) {
    ReachStepOne();
    EXPECT_TRUE(Halo(0).IsPlaying());  // 100 of 50
    // Exactly the price is enough: the halo plays at 50 and stops at 49. No frame is run in
    // between, so it must follow the balance at once.
    SetSoft(50.0f);
    EXPECT_TRUE(Halo(0).IsPlaying());
    SetSoft(49.0f);
    EXPECT_FALSE(Halo(0).IsPlaying());
    SetSoft(50.0f);
    EXPECT_TRUE(Halo(0).IsPlaying());

    SetSoft(1000.0f);
    EXPECT_FALSE(Halo(1).IsPlaying()) << "only planet 0 glows during the tutorial";
    // The balance does not change here, so the step alone has to make the halos look again at what
    // is affordable.
    Services().Tutorial().SetTutorialStep(6);
    EXPECT_TRUE(Halo(1).IsPlaying());
}

TEST_F(World, StoppingTheHaloDuringItsGrowInLeavesItStoppedAndFaded) {
    ReachStepOne();
    ASSERT_TRUE(Halo(0).IsPlaying());
    // The halo is stopped, restarted and stopped again within a second, so a grow-in and a fade
    // can overlap. After three quiet seconds it must rest at alpha 0 and scale 0.3, with no
    // earlier animation still driving it.
    SetSoft(0.0f);
    runner->Wait(0.5);
    SetSoft(60.0f);  // playing again, still growing in
    runner->Wait(0.5);
    SetSoft(0.0f);
    runner->Wait(3.0);
    EXPECT_FALSE(Halo(0).IsPlaying());
    const auto* sprite =
        Find(PlanetPath(0) + "/View/Body/Halo")->GetComponent<Engine::SpriteRenderer>();
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 0.0f);
    EXPECT_NEAR(Find(PlanetPath(0) + "/View/Body/Halo")->GetTransform().LocalScale().x, 0.3f,
                1e-5f);
}

TEST_F(World, TheCargoShipSitsOnItsRouteByTheTripsProgress) {
    Views::ShipView& ship = *Find(PlanetPath(0) + "/Ship")->GetComponent<Views::ShipView>();
    const Engine::Vector3 start = ship.StartPoint();
    const Engine::Vector3 end = ship.EndPoint();
    // The route needs a real length, or the position tolerance would prove nothing and the heading
    // would have no direction.
    ASSERT_GT(Engine::Vector3::Distance(start, end), 1.0f);
    struct Case {
        float progress;
        float towardsEnd;  // 0 at start, 1 at end
        bool outbound;
    };
    // The first half of the progress is the way out and the second half the way back. Below 0.5
    // the place is 2 x progress, so 0.25 gives 0.5; from there on it is 2 x (1 - progress), so
    // 0.9999 gives 0.0002. At exactly 0.5 the ship is at the far end and already faces home.
    const Case cases[] = {{0.0f, 0.0f, true},
                          {0.25f, 0.5f, true},
                          {0.5f, 1.0f, false},
                          {0.75f, 0.5f, false},
                          {0.9999f, 0.0002f, false}};
    // A planet of the test's own, so its progress can be set freely through the stored members.
    // SyncPosition is called by hand and no frame runs, so nothing else moves the ship.
    Entities::Planet planet;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        Entities::Planet::StoredMembers members;
        members.Progress = c.progress;
        planet.RestoreStoredMembers(members);
        ship.SetParameters(start, end, planet);
        ship.SyncPosition();
        const Engine::Vector3 expected = Engine::Vector3::LerpUnclamped(start, end, c.towardsEnd);
        const Engine::Vector3 at = ship.GetTransform().Position();
        EXPECT_NEAR(at.x, expected.x, 1e-3f);
        EXPECT_NEAR(at.z, expected.z, 1e-3f);
        const Engine::Vector3 heading = c.outbound ? end - start : start - end;
        // For unit vectors a dot product above 0.999 means the ship points within about 2.6
        // degrees of its heading.
        EXPECT_GT(Engine::Vector3::Dot(ship.GetTransform().Forward(), heading.Normalized()),
                  0.999f);
    }
    // A route of no length has no direction to face. The ship must still land on the start point.
    ship.SetParameters(start, start, planet);
    ship.SyncPosition();
    EXPECT_NEAR(Engine::Vector3::Distance(ship.GetTransform().Position(), start), 0.0f, 1e-5f);
}

TEST_F(World, TheOpenShipFollowsItsPlanetEveryFrame) {
    ReachStepOne();
    TapPlanet(0);
    runner->Wait(OPENING + 2 * STEP);
    ASSERT_TRUE(Planet(0).IsOpen());
    Views::ShipView& ship = *Find(PlanetPath(0) + "/Ship")->GetComponent<Views::ShipView>();
    const Engine::Vector3 before = ship.GetTransform().Position();
    runner->Wait(1.0);
    EXPECT_GT(Planet(0).Progress(), 0.0f);
    // The ship has to move without a call to SyncPosition from the test, unlike in the route test
    // above.
    EXPECT_GT(Engine::Vector3::Distance(ship.GetTransform().Position(), before), 0.01f);
}

// The data panel as the main ship sees it: which page it was asked for.
struct PanelSpy final : Views::IPanelOpener {
    // Records the request and opens nothing, so a test can count the calls and read the page asked
    // for.
    void OpenPanel(Views::PanelType type) override { opened.push_back(type); }
    std::vector<Views::PanelType> opened;
};

TEST_F(World, ATapOnTheMainShipOpensTheResourcesPageFromStepOneOn) {
    PanelSpy panel;
    // The spy takes the panel's place before the first tap, so the tap at step 0 is observed too.
    runner->Game().World().mainShip->SetPanelView(&panel);
    ASSERT_TRUE(runner->Tap("World/Main Ship"));
    EXPECT_TRUE(panel.opened.empty()) << "step 0";
    ReachStepOne();
    ASSERT_TRUE(runner->Tap("World/Main Ship"));
    // Stops the test if no page was asked for, since the next line reads the first entry.
    ASSERT_EQ(panel.opened.size(), 1u);
    EXPECT_EQ(panel.opened[0], Views::PanelType::Resources);
}

TEST_F(World, TheTapCommandTouchesTheObjectAndRefusesAPathWithNoObject) {
    std::string error;
    // 4.3 seconds takes the script past the arrival and the delay, about 4.167, so the tap falls
    // at step 1 and freezes the planet service. A finished script returns 0; a path with no object
    // returns 2 and fills in the error.
    EXPECT_EQ(runner->RunScript("wait 4.3\ntap World/Planets/Planet 0\n", error), 0) << error;
    EXPECT_TRUE(Services().PlanetViews().IsFrozen());
    EXPECT_NE(output.str().find("{\"tap\":\"World/Planets/Planet 0\",\"at\":["), std::string::npos);
    EXPECT_EQ(runner->RunScript("tap World/Planets/Planet 99\n", error), 2);
    EXPECT_NE(error.find("no world object"), std::string::npos);
}

TEST_F(World, NextPlanetWrapsOverTheOpenPlanetsOnly) {
    Services::ViewPlanetService& views = Services().PlanetViews();
    // With no planet open there is nothing to land on, so the search must end by itself and leave
    // the last shown id at 0.
    views.NextPlanet(true);  // nothing open: the search gives up
    EXPECT_EQ(views.LastShownPlanetId(), 0);
    for (int id : {0, 1}) {
        Planet(id).OpenPlanet();
        views.UpdatePlanet(Planet(id));
    }
    views.NextPlanet(true);
    EXPECT_EQ(views.LastShownPlanetId(), 1);
    // Planet 2 exists but is closed, so moving on from 1 skips it and the other closed ones before
    // wrapping. Going down from 0 wraps to the top in the same way and passes closed planets until
    // it reaches 1.
    views.NextPlanet(true);  // past the last id: back to 0
    EXPECT_EQ(views.LastShownPlanetId(), 0);
    views.NextPlanet(false);  // below 0: the highest id
    EXPECT_EQ(views.LastShownPlanetId(), 1);
}

}  // namespace
