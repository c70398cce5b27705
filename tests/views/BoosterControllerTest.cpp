// The boost hotspot: a tap opens the boosts page through the interface service while the
// hotspot is enabled, and does nothing once it is disabled.
#include "views/BoosterController.h"

#include <gtest/gtest.h>

#include <vector>

#include "TouchScene.h"
#include "engine/CircleCollider.h"
#include "services/UIService.h"
#include "ui/IMainViews.h"
#include "views/ColliderButton.h"

namespace {

// Only OpenPanel does anything here: it appends the page type, so the tests can check both which
// page was asked for and how often. The remaining overrides are empty because the interface
// demands them.
struct PanelRecorder final : Views::IMainViews {
    void SetPlanetValue(Entities::Planet&) override {}
    void OpenPanel(Views::PanelType type) override { opened.push_back(type); }
    void SetDataPanelVisible(bool) override {}
    void ShowAbilityWindow(Views::AbilityView&) override {}
    void ShowRecipesWindow(int) override {}
    void ShowTaskWindow() override {}
    void ShowSoundsWindow() override {}
    void ShowAwayWindow() override {}
    void CloseAbilityWindow() override {}
    void CloseRecipesWindow() override {}
    void CloseTaskWindow() override {}
    void CloseSoundsWindow() override {}
    void CloseAwayWindow() override {}
    bool InChoosePlanetMode() const override { return false; }
    std::vector<Views::PanelType> opened;
};

class BoosterControllerTest : public testing::Test, public TouchScene {
protected:
    BoosterControllerTest() {
        // Here ui is the fixture's UIService, which hides the FakeInterface of the same name in
        // TouchScene; the input keeps asking that one whether a point lies over the interface.
        ui.Register(panels);
        auto& parent = context.GetScene().CreateObject("World");
        parent.SetActive(false);  // built asleep, woken after Init, as the scene does it
        hotspot = &parent.CreateChild("Hotspot");
        // At 16 pixels a unit this reaches 48 pixels round (360, 640), the point Tap presses.
        hotspot->AddComponent<Engine::CircleCollider>(3.0f);
        auto& button = hotspot->AddComponent<UIBasics::ColliderButton>(input);
        controller = &hotspot->AddComponent<Views::BoosterController>(button);
        controller->Init(ui);
        parent.SetActive(true);
    }

    // One STEP of press with no travel stays well inside the limits of a tap. The empty third
    // frame lets the lifted finger leave the touch list before another Tap puts the same id down.
    void Tap() {
        Frame({Down(1, 360, 640)});
        Frame({Up(1, 360, 640)});
        Frame();
    }

    Services::UIService ui;
    PanelRecorder panels;
    Engine::GameObject* hotspot = nullptr;
    Views::BoosterController* controller = nullptr;
};

TEST_F(BoosterControllerTest, ATapOpensTheBoostsPageWhileEnabled) {
    Tap();
    EXPECT_EQ(panels.opened, std::vector<Views::PanelType>{Views::PanelType::Boosters});

    controller->SetEnabled(false);
    Tap();
    // The count staying at 1 shows that the second tap opened nothing.
    EXPECT_EQ(panels.opened.size(), 1u);

    controller->SetEnabled(true);
    Tap();
    // Exactly one more page: enabling again must not make a single tap count twice.
    EXPECT_EQ(panels.opened.size(), 2u);
}

}  // namespace
