// EngineDelayedCalls: the rule services' delayed calls run in game time and a dropped token
// cancels its call.
#include "scene/EngineDelayedCalls.h"

#include <gtest/gtest.h>

#include "engine/EngineContext.h"

TEST(EngineDelayedCalls, CallsOnceAfterTheDelayInGameTimeAndNotAfterTheTokenIsDropped) {
    Engine::EngineContext engine;
    Scene::EngineDelayedCalls calls(engine.Tweens());
    int fired = 0, cancelled = 0;
    Core::Subscription kept = calls.CallAfter(2.0f, [&] { ++fired; });
    {
        Core::Subscription dropped = calls.CallAfter(1.0f, [&] { ++cancelled; });
    }
    for (int frame = 0; frame < 50; ++frame) {
        engine.Frame(0.1f);  // 5 s of real time ...
        if (frame == 9) {
            engine.Time().SetTimeScale(0.0f);  // ... of which only the first second is game time
        }
    }
    EXPECT_EQ(fired, 0);
    engine.Time().SetTimeScale(1.0f);
    for (int frame = 0; frame < 15; ++frame) {
        engine.Frame(0.1f);
    }
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(cancelled, 0);
}
