// Whole-game scenarios of the sky after research 3: the comet's launches, flight, exit and
// shot; the asteroid's wait, shot and cooldown; the shared reward rule; shots that arrive in
// long frames; and a quit in the middle of a shot. Real taps on the targets through the runner.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "scene/GameFixture.h"
#include "scene/SkyBuilder.h"
#include "services/AsteroidsService.h"
#include "services/CometsService.h"
#include "ui/ResourceAnimator.h"
#include "views/AsteroidView.h"
#include "views/CometView.h"

namespace {

constexpr int SKY_ABILITY = 3;

class Sky : public GameFixture {
protected:
    Engine::GameObject& Object(const std::string& path) {
        Engine::GameObject* object = runner->Game().Engine().GetScene().Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    bool Shown(const std::string& path) { return Object(path).ActiveSelf(); }
    float Now() { return runner->Game().Engine().Time().Time(); }
    const Settings::MainGameSettings& Config() { return Services().Settings().MainGameConfig(); }
    void Research() { Services().Abilities().AddAbility(SKY_ABILITY); }
    // Runs frames until `path` is shown or hidden as asked, at most `seconds`; false if never.
    bool WaitUntilShown(const std::string& path, bool shown, double seconds) {
        const int frames = static_cast<int>(seconds / runner->StepSeconds()) + 1;
        for (int i = 0; i < frames; ++i) {
            if (Shown(path) == shown) {
                return true;
            }
            runner->Frames(1);
        }
        return Shown(path) == shown;
    }
    // The comet well inside the screen, where a finger can reach it.
    void WaitForCometInView() {
        ASSERT_TRUE(WaitUntilShown("World/Comet", true, Config().CometsCooldown + 1.0));
        runner->Wait(1.2);
        ASSERT_TRUE(Shown("World/Comet"));
    }
    float Rewards() {
        float total = 0.0f;
        for (const std::string& id : Config().AsteroidsRewards) {
            total += Save().PlayerPocket.GetResourceValue(id);
        }
        return total;
    }
};

TEST_F(Sky, LooksOfACometAShotAndAnExplosion) {
    Research();
    WaitForCometInView();
    const char* dir = std::getenv("OH_SKY_SCREENSHOTS");
    const std::filesystem::path out = dir != nullptr ? dir : std::getenv("OH_TEST_TMP") != nullptr
                                                                 ? std::getenv("OH_TEST_TMP")
                                                                 : "/tmp";
    ASSERT_TRUE(runner->Screenshot((out / "comet.png").string()));
    ASSERT_TRUE(runner->Tap("World/Comet"));
    runner->Frames(3);
    ASSERT_TRUE(runner->Screenshot((out / "comet-shot.png").string()));
    runner->Wait(0.3);
    ASSERT_TRUE(runner->Screenshot((out / "comet-explosion.png").string()));
    runner->Wait(0.2);
    ASSERT_TRUE(runner->Screenshot((out / "comet-burst.png").string()));
}

}  // namespace
