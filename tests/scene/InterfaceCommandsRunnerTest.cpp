// The runner's interface commands in a script: a click is a real touch through the game's
// event system, and what it reached is reported.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scene/GameFixture.h"

namespace {

// Runs click, toggle and dump commands against a small panel that the fixture builds in the
// running game's scene. The panel is a canvas with one button whose listener counts presses, so a
// test can compare what the script reported with what the button received. Run returns the
// script's exit code and leaves its report in output.
class InterfaceCommandsRunner : public GameFixture {
protected:
    int clicks = 0;

    void SetUp() override {
        GameFixture::SetUp();
        Engine::GameObject& canvasObject =
            runner->Game().Engine().GetScene().CreateObject("TestPanel");
        canvasObject.AddComponent<Engine::UI::Canvas>().SetScreenSize(
            Runner::HeadlessRunner::SCREEN_WIDTH, Runner::HeadlessRunner::SCREEN_HEIGHT);
        Engine::GameObject& buttonObject = canvasObject.CreateChild("Claim");
        buttonObject.AddComponent<Engine::UI::RectTransform>().Place({0.5f, 0.5f}, {0.5f, 0.5f},
                                                                     {0, 0}, {400, 200});
        auto& image = buttonObject.AddComponent<Engine::UI::Image>();
        auto& button = buttonObject.AddComponent<Engine::UI::Button>();
        button.SetTargetGraphic(&image);
        // The count rises only through the button's own event, so a click that is merely reported
        // does not change it.
        button.OnClick.AddListener([this] { ++clicks; });
    }

    int Run(const std::string& script, std::string& error) {
        // Drops the text of earlier commands, so searches find only this script's report.
        output.str("");
        return runner->RunScript(script, error);
    }
};

TEST_F(InterfaceCommandsRunner, AClickReachesTheButtonAndAMissingPathIsReported) {
    std::string error;
    // A click on a missing path does not stop the script: the code is still 0 and the dump after
    // it runs.
    ASSERT_EQ(
        Run("click TestPanel/Claim\nclick TestPanel/Nothing Here\ndump scene TestPanel\n", error),
        0)
        << error;
    EXPECT_EQ(clicks, 1);
    const std::string out = output.str();
    // The expected text stops before the closing brace, so further fields may follow.
    EXPECT_NE(out.find(R"({"click":"TestPanel/Claim","ok":true,"reached":"TestPanel/Claim")"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find(R"({"click":"TestPanel/Nothing Here","ok":false)"), std::string::npos);
    EXPECT_NE(out.find(R"("interface":[{"path":"TestPanel","active":true)"), std::string::npos);
    EXPECT_NE(out.find(R"("path":"TestPanel/Claim","active":true,"activeSelf":true,"rect":[)"),
              std::string::npos);
}

TEST_F(InterfaceCommandsRunner, ABadToggleStateStopsTheScriptWithItsLine) {
    std::string error;
    EXPECT_EQ(Run("frames 1\ntoggle TestPanel/Claim maybe\n", error), 2);
    EXPECT_EQ(error, "line 2: toggle takes on or off, not \"maybe\"");
}

}  // namespace
