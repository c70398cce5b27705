// UIService: routing to the registered views, the window-close order and the announcements.
#include "services/UIService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entities/Planet.h"

namespace {

// Every override appends to the same list, so a test can check the order of calls across different
// methods as well as their arguments. The panel type is recorded as its number.
struct Views : ::Views::IMainViews {
    std::vector<std::string> calls;
    bool choosing = false;
    void SetPlanetValue(Entities::Planet&) override { calls.push_back("planet"); }
    void OpenPanel(::Views::PanelType type) override {
        calls.push_back("open " + std::to_string(static_cast<int>(type)));
    }
    void SetDataPanelVisible(bool v) override { calls.push_back(v ? "panel on" : "panel off"); }
    void ShowAbilityWindow(::Views::AbilityView&) override { calls.push_back("show ability"); }
    void ShowRecipesWindow(int bench) override {
        calls.push_back("show recipes " + std::to_string(bench));
    }
    void ShowTaskWindow() override { calls.push_back("show task"); }
    void ShowSoundsWindow() override { calls.push_back("show sounds"); }
    void ShowAwayWindow() override { calls.push_back("show away"); }
    void CloseAbilityWindow() override { calls.push_back("close ability"); }
    void CloseRecipesWindow() override { calls.push_back("close recipes"); }
    void CloseTaskWindow() override { calls.push_back("close task"); }
    void CloseSoundsWindow() override { calls.push_back("close sounds"); }
    void CloseAwayWindow() override { calls.push_back("close away"); }
    bool InChoosePlanetMode() const override { return choosing; }
};

class UIServiceTest : public testing::Test {
protected:
    Services::UIService ui;
    Views views;
    std::vector<bool> announced;
    // Declared last because its initialiser uses ui and its callback writes to announced; members
    // are initialised in declaration order.
    Core::Subscription listening =
        ui.OnWindowVisibilityUpdated.Subscribe([this](bool v) { announced.push_back(v); });
};

// Without views the service still announces window changes: ShowTaskWindow gives true and
// CloseWindow gives false, while the panel calls add nothing.
TEST_F(UIServiceTest, WithNoViewsRegisteredCallsOnlyAnnounce) {
    Entities::Planet planet;
    ui.ShowPlanetPanel(planet);
    ui.ShowTaskWindow();
    ui.CloseWindow();
    ui.CloseMainPanel();
    EXPECT_FALSE(ui.InChoosePlanetMode());
    EXPECT_EQ(announced, (std::vector<bool>{true, false}));
}

TEST_F(UIServiceTest, ShowsPagesAndWindowsAndClosesEveryWindowInOrder) {
    ui.Register(views);
    Entities::Planet planet;
    ui.ShowPlanetPanel(planet);
    ui.OnPanelButtonClicked(::Views::PanelType::Benches);
    ui.ShowSoundsWindow();
    ui.ShowTaskWindow();  // opens over the sounds window, which stays open
    ui.ShowRecipesWindow(1);
    ui.ShowAwayWindow();
    ui.CloseWindow();
    ui.CloseMainPanel();
    // ShowPlanetPanel hands over the planet first and then opens panel 0; the Benches button opens
    // panel 4. CloseWindow calls all five close methods in a fixed order, not in the order of
    // opening, and closes the ability window although it was never shown.
    EXPECT_EQ(views.calls, (std::vector<std::string>{"planet", "open 0", "open 4", "show sounds",
                                                     "show task", "show recipes 1", "show away",
                                                     "close ability", "close recipes", "close task",
                                                     "close sounds", "close away", "panel off"}));
    // Each of the four window calls announces true, even with another window open, while the five
    // closes share a single false.
    EXPECT_EQ(announced, (std::vector<bool>{true, true, true, true, false}));
}

TEST_F(UIServiceTest, ReadsTheChoosePlanetModeFromTheViewsAndForgetsAnUnregisteredContainer) {
    ui.Register(views);
    // Set after Register, so the service has to ask the views at the time of the call.
    views.choosing = true;
    EXPECT_TRUE(ui.InChoosePlanetMode());
    // The fake still answers true here, so the false below can only come from the views being
    // forgotten.
    ui.Unregister(views);
    EXPECT_FALSE(ui.InChoosePlanetMode());
    EXPECT_EQ(ui.Views(), nullptr);
}

}  // namespace
