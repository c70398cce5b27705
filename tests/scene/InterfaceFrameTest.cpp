// Whole-game scenarios of the interface's frame, played through real clicks: the panel bar
// and its pages, the benches lock, the tutorial's bar steps, the planet page's stepping, the
// windows and their frame, and the world's ways into the panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/StartGameService.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "entities/Planet.h"
#include "scene/GameFixture.h"
#include "settings/AbilityIds.h"
#include "ui/PanelNames.h"
#include "ui/PlanetPanelView.h"

namespace {

// Plays the interface of a whole game and checks which pages and windows are shown, what the
// tutorial step becomes and what is announced. Tests set up their state through the services or
// the save, act through clicks, taps and the back key, then read the scene again by path. The
// helpers share the three path prefixes, and the window tests collect visibility events in
// announced. ListenToWindows has to be called before the actions whose events a test wants to see.
class InterfaceFrame : public GameFixture {
protected:
    // This path has no trailing slash because it is joined to "/Header" and "/Content". The two
    // below end in one, so a button or page name is added directly.
    const std::string PANEL = "UI/Main/Panel";
    const std::string BAR = "UI/Main/Bar/";
    const std::string PAGES = "UI/Main/Panel/Content/";

    std::string Title() {
        return Find(PANEL + "/Header/Title")->GetComponent<Engine::UI::Text>()->GetText();
    }
    float ContentHeight() {
        return Find(PANEL + "/Content")
            ->GetComponent<Engine::UI::RectTransform>()
            ->CanvasRect()
            .height;
    }
    // Shown looks at the whole hierarchy, so a page that is active under a hidden Content does not
    // count. The result follows the order of ALL_PANELS.
    std::vector<std::string> ShownPages() {
        std::vector<std::string> shown;
        for (Views::PanelType type : Views::ALL_PANELS) {
            if (Shown(PAGES + Views::PanelObjectName(type))) {
                shown.emplace_back(Views::PanelObjectName(type));
            }
        }
        return shown;
    }
    void ResearchWorkshop() {
        // The resources are granted first so that the purchase can be paid for. A failed purchase
        // ends only this helper, and the calling test goes on.
        Services().Pocket().AddResource("Metals", 20.0f);
        Services().Pocket().AddResource("Coal", 5.0f);
        ASSERT_TRUE(
            Services().Abilities().TryBuyAbility(Settings::AbilityIds::OPENS_WORKSHOP_BENCHES));
    }
    // Writes the step straight into the save, so a test can start at any step without playing up
    // to it. Step reads it back through the tutorial service.
    void SetStep(int step) { Save().TutorialStep = step; }
    int Step() { return Services().Tutorial().TutorialStep(); }
    Entities::Planet& Planet(int id) { return *Services().Start().Planets().at(id); }
    Entities::Planet* PlanetOnPage() {
        return runner->Game().Interface().planetPage.view->CurrentPlanet();
    }
    // A tap at a screen point, as a finger that does not travel.
    void TapAt(Engine::Vector2 point) { runner->Drag(point, point, runner->StepSeconds()); }
    std::vector<bool> announced;
    // Held as a member because a local token would be dropped when ListenToWindows returns. It is
    // declared after announced and so is destroyed before the list its listener writes to.
    Core::Subscription listening;
    void ListenToWindows() {
        listening = Services().UI().OnWindowVisibilityUpdated.Subscribe(
            [this](bool shown) { announced.push_back(shown); });
    }
    float BenchesAlpha() {
        return Find(BAR + "Benches/Face/Icon")->GetComponent<Engine::UI::Image>()->GetColor().a;
    }
};

TEST_F(InterfaceFrame, EachBarButtonShowsItsPageAloneUnderItsTitleAtItsHeight) {
    // The Benches button does nothing before this purchase, so its case below depends on it.
    ResearchWorkshop();
    struct Case {
        Views::PanelType type;
        const char* title;
        float height;
    };
    const Case cases[] = {{Views::PanelType::Resources, "Resources", 1100.0f},
                          {Views::PanelType::Benches, "Recycling", 900.0f},
                          {Views::PanelType::Planets, "Planet", 1100.0f},
                          {Views::PanelType::AbilityTree, "Projects", 1100.0f},
                          {Views::PanelType::Boosters, "Boosts", 1100.0f}};
    EXPECT_FALSE(Shown(PANEL + "/Content")) << "the panel starts hidden";
    EXPECT_TRUE(ShownPages().empty());
    // The panel is not closed between cases, so a list with exactly one name also proves that the
    // page before was hidden.
    for (const Case& c : cases) {
        const std::string name = Views::PanelObjectName(c.type);
        SCOPED_TRACE(name);
        Click(BAR + name);
        EXPECT_EQ(Title(), c.title);
        EXPECT_EQ(ShownPages(), std::vector<std::string>{name});
        EXPECT_FLOAT_EQ(ContentHeight(), c.height) << "laid out in the same frame";
        EXPECT_FLOAT_EQ(
            Find(PANEL + "/Header")->GetComponent<Engine::UI::RectTransform>()->CanvasRect().y,
            Find(PANEL + "/Content")->GetComponent<Engine::UI::RectTransform>()->CanvasRect().Top())
            << "the header stands on the content";
    }
    Click(PANEL + "/Header/Close");
    EXPECT_FALSE(Shown(PANEL + "/Header"));
    EXPECT_FALSE(Shown(PANEL + "/Content"));
}

TEST_F(InterfaceFrame, TheBarStandsOnTheSafeAreaAndThePanelOnTheBar) {
    Engine::UI::Canvas& canvas = *runner->Game().Overlay().canvas;
    canvas.SetSafeInsets({0.0f, 60.0f, 0.0f, 90.0f});  // frame pixels: a notch, a gesture bar
    Click(BAR + "Resources");
    // Screen rows count down from the top, so the gesture bar starts at 1280 - 90 = 1190.
    // Converting that point gives the expected edge in canvas units, whatever the canvas scale.
    const float inset = canvas.ScreenToCanvas({0.0f, 1280.0f - 90.0f}).y;
    const Engine::UI::Rect bar =
        Find("UI/Main/Bar")->GetComponent<Engine::UI::RectTransform>()->CanvasRect();
    const Engine::UI::Rect content =
        Find(PANEL + "/Content")->GetComponent<Engine::UI::RectTransform>()->CanvasRect();
    EXPECT_NEAR(bar.Bottom(), inset, 0.01f);
    EXPECT_NEAR(content.Bottom(), bar.Top(), 0.01f);
    EXPECT_FLOAT_EQ(content.width, canvas.CanvasArea().width);
}

TEST_F(InterfaceFrame, TheBenchesButtonIsFadedAndInertUntilTheWorkshopThenOpaqueAndWorking) {
    // Step 7 is one that an enabled bar button moves on, so a step still at 7 after the click
    // shows that the button did nothing.
    SetStep(7);
    EXPECT_FLOAT_EQ(BenchesAlpha(), 0.5f);
    // The helper requires the click to reach its target, so the faded button still receives the
    // touch and just does not act on it.
    Click(BAR + "Benches");
    EXPECT_FALSE(Shown(PANEL + "/Content"));
    EXPECT_EQ(Step(), 7) << "an inert button tells the tutorial nothing";
    ResearchWorkshop();
    EXPECT_FLOAT_EQ(BenchesAlpha(), 1.0f);
    Click(BAR + "Benches");
    EXPECT_EQ(ShownPages(), std::vector<std::string>{"Benches"});
    EXPECT_EQ(Step(), 8);
}

TEST_F(InterfaceFrame, AnEnabledBarButtonMovesTheTutorialFromSevenAndFromNineOnly) {
    struct Case {
        int from;
        int to;
    };
    // Only 7 and 9 move, each by one. Steps 8 and 10, where those moves end, must hold, so
    // pressing again does not skip ahead.
    const Case cases[] = {{7, 8}, {9, 10}, {3, 3}, {8, 8}, {10, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        SetStep(c.from);
        Click(BAR + "AbilityTree");
        EXPECT_EQ(Step(), c.to);
    }
}

TEST_F(InterfaceFrame, ThePlanetPageStepsThroughOpenPlanetsOnlyAfterTheGuidedSteps) {
    // Two open planets give Next and Previous something to move between once stepping works.
    Planet(0).OpenPlanet();
    Planet(1).OpenPlanet();
    Services().UI().ShowPlanetPanel(Planet(0));
    for (int step = 0; step <= 5; ++step) {
        SCOPED_TRACE(step);
        SetStep(step);
        Click(PAGES + "Planets/Next");
        Click(PAGES + "Planets/Previous");
        EXPECT_EQ(PlanetOnPage(), &Planet(0));
    }
    // Step 6 is the first at which the buttons work: Next goes from planet 0 to planet 1, and
    // Previous goes back.
    SetStep(6);
    Click(PAGES + "Planets/Next");
    EXPECT_EQ(PlanetOnPage(), &Planet(1));
    Click(PAGES + "Planets/Previous");
    EXPECT_EQ(PlanetOnPage(), &Planet(0));
    EXPECT_EQ(Title(), "Planet");
}

TEST_F(InterfaceFrame, WindowsOpenTogetherAndCloseTogetherWithOneAnnouncement) {
    ListenToWindows();
    Services().UI().ShowSoundsWindow();
    Services().UI().ShowTaskWindow();
    EXPECT_TRUE(Shown("UI/Windows/Sounds"));
    EXPECT_TRUE(Shown("UI/Windows/Task"));
    Services().UI().CloseWindow();
    EXPECT_FALSE(Shown("UI/Windows/Sounds"));
    EXPECT_FALSE(Shown("UI/Windows/Task"));
    // Each opening is announced, but closing both windows at once gives a single false.
    EXPECT_EQ(announced, (std::vector<bool>{true, true, false}));
}

TEST_F(InterfaceFrame, EveryWindowClosesByItsCloseControlAndByItsBackdropAnnouncingIt) {
    const char* windows[] = {"Ability", "Recipes", "Task", "Sounds", "Away"};
    ListenToWindows();
    for (const char* name : windows) {
        SCOPED_TRACE(name);
        const std::string window = std::string("UI/Windows/") + name;
        for (bool byBackdrop : {false, true}) {
            // The window is activated directly, so every window can be opened the same way.
            // Clearing the list afterwards leaves only what the closing announces.
            Find(window)->SetActive(true);
            announced.clear();
            if (byBackdrop) {
                TapAt({10.0f, 10.0f});  // the screen's corner, far from the body
            } else {
                Click(window + "/Body/Close");
            }
            // Checking the parts through the hierarchy works whether the window hides itself or
            // its children.
            EXPECT_FALSE(Shown(window + "/Backdrop"));
            EXPECT_FALSE(Shown(window + "/Body"));
            EXPECT_EQ(announced, std::vector<bool>{false});
        }
    }
}

TEST_F(InterfaceFrame, ATapOnAWindowsBodyKeepsItOpenAndTheWorldUnderItUntouched) {
    Services().UI().ShowTaskWindow();
    // Calls the runner directly because the touch may land on something else inside the body,
    // which the fixture's Click could count as a failure.
    const auto result = runner->Click("UI/Windows/Task/Body/Content");
    EXPECT_TRUE(Shown("UI/Windows/Task"));
    // Searching backwards from position 0 can match only at the start, so 0 means that the reached
    // path begins with the body's path.
    EXPECT_EQ(result.reached.rfind("UI/Windows/Task/Body", 0), 0u)
        << "the tap stayed in the window's body: " << result.reached;
}

TEST_F(InterfaceFrame, TheMainShipFromStepOneAndTheHotspotOpenTheirPages) {
    // The tap must hit the ship even at step 0, so the hidden panel below is the game's decision
    // and not a missed tap.
    ASSERT_TRUE(runner->Tap("World/Main Ship"));
    EXPECT_FALSE(Shown(PANEL + "/Content")) << "step 0: the ship is still arriving";
    ASSERT_TRUE(runner->Tap("World/Boost Hotspot"));
    EXPECT_EQ(ShownPages(), std::vector<std::string>{"Boosters"});
    EXPECT_EQ(Title(), "Boosts");
    // Closed first, so the page seen after the next tap was opened by the ship.
    Click(PANEL + "/Header/Close");
    SetStep(1);
    ASSERT_TRUE(runner->Tap("World/Main Ship"));
    EXPECT_EQ(ShownPages(), std::vector<std::string>{"Resources"});
}

TEST_F(InterfaceFrame, TheBackKeyClosesTheTopWindowThenThePanelThenDoesNothing) {
    ListenToWindows();
    Click(BAR + "Resources");
    Services().UI().ShowTaskWindow();
    Services().UI().ShowSoundsWindow();
    // Forgets the two openings, so the checks below see only what the back key causes.
    announced.clear();

    EXPECT_TRUE(runner->Back());
    EXPECT_FALSE(Shown("UI/Windows/Sounds")) << "the sounds window is drawn over the task window";
    EXPECT_TRUE(Shown("UI/Windows/Task"));
    EXPECT_TRUE(announced.empty()) << "a window is still open";
    EXPECT_TRUE(runner->Back());
    EXPECT_FALSE(Shown("UI/Windows/Task"));
    EXPECT_EQ(announced, std::vector<bool>{false});
    EXPECT_TRUE(Shown(PANEL + "/Content"));
    // With no window left, back closes the panel. This is not announced: the list still holds one
    // false at the end.
    EXPECT_TRUE(runner->Back());
    EXPECT_FALSE(Shown(PANEL + "/Content"));
    // With nothing left to close, back reports false and the game keeps running.
    EXPECT_FALSE(runner->Back());
    EXPECT_FALSE(runner->HasQuit());
    EXPECT_EQ(announced, std::vector<bool>{false});

    std::string error;
    output.str("");
    // The click opens the panel again, so the first back closes it and prints true, and the second
    // finds nothing and prints false.
    ASSERT_EQ(runner->RunScript("click UI/Main/Bar/Boosters\nback\nback\n", error), 0) << error;
    EXPECT_NE(output.str().find("{\"back\":true}\n{\"back\":false}"), std::string::npos)
        << output.str();
}

}  // namespace
