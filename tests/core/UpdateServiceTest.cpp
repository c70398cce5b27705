// UpdateService: deferred (un)registration, registration order with slot reuse, phases.
#include "core/UpdateService.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Core::UpdateService;

// Recorders append their names to one shared log, so a single vector shows who was called and in
// what order. Frame() empties that log, runs the service's update phase once and returns a copy,
// so each expectation covers one frame. The onUpdate hook runs inside the service's own pass,
// which is how tests make Register and Unregister calls while a phase is under way. Such requests
// show their effect in a later frame.
struct Recorder : Core::IUpdatable {
    Recorder(std::string n, std::vector<std::string>& l) : name(std::move(n)), log(l) {}
    void Update() override {
        log.push_back(name);
        if (onUpdate) {
            onUpdate();
        }
    }
    std::string name;
    std::vector<std::string>& log;
    std::function<void()> onUpdate;
};

// Each phase has its own tally, so a call made in the wrong phase would show.
struct Both : Core::IUpdatable, Core::ILateUpdatable, Core::IFixedUpdatable {
    void Update() override { ++updates; }
    void LateUpdate() override { ++lates; }
    void FixedUpdate(float dt) override { fixedTotal += dt; }
    int updates = 0, lates = 0;
    float fixedTotal = 0.0f;
};

class UpdateServiceTest : public testing::Test {
protected:
    // Declared before the recorders, which bind a reference to it; reverse destruction order keeps
    // it alive longer than they are.
    std::vector<std::string> log;
    UpdateService service;
    Recorder a{"a", log}, b{"b", log}, c{"c", log}, d{"d", log};

    std::vector<std::string> Frame() {
        log.clear();
        service.Update();
        return log;
    }
};

TEST_F(UpdateServiceTest, CallsInRegistrationOrderAndReusesTheLastFreedSlot) {
    service.Register(&a);
    service.Register(&b);
    service.Register(&c);
    service.Unregister(&b);
    service.Register(&d);  // takes b's slot, between a and c
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a", "d", "c"}));
}

TEST_F(UpdateServiceTest, RegisteringTwiceHoldsOnceAndOneUnregisterRemoves) {
    service.Register(&a);
    // A duplicate entry would log "a" twice, and counted registrations would still log it after
    // the single Unregister below.
    service.Register(&a);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a"}));
    service.Unregister(&a);
    EXPECT_TRUE(Frame().empty());
}

TEST_F(UpdateServiceTest, SelfRemovalDuringAFrameTakesEffectAfterIt) {
    service.Register(&a);
    service.Register(&b);
    a.onUpdate = [&] { service.Unregister(&a); };
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"b"}));
}

TEST_F(UpdateServiceTest, ARemovalWhoseTurnHasNotComeStillRunsThisFrame) {
    service.Register(&a);
    service.Register(&b);
    // The hook runs in both frames, so the second one also unregisters an object that is already
    // gone.
    a.onUpdate = [&] { service.Unregister(&b); };
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a"}));
}

TEST_F(UpdateServiceTest, ARegistrationDuringAFrameIsFirstCalledInTheNext) {
    service.Register(&a);
    // In the second frame this registers b again while it is held, and b is still called once.
    a.onUpdate = [&] { service.Register(&b); };
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a"}));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(UpdateServiceTest, RegisterAndUnregisterInOnePhaseEndUnregisteredInEitherOrder) {
    struct Case {
        const char* name;
        bool registerFirst;
    };
    for (const Case& k :
         {Case{"register then unregister", true}, Case{"unregister then register", false}}) {
        SCOPED_TRACE(k.name);
        UpdateService local;
        std::vector<std::string> calls;
        Recorder driver{"driver", calls}, target{"target", calls};
        local.Register(&driver);
        driver.onUpdate = [&] {
            if (k.registerFirst) {
                local.Register(&target);
                local.Unregister(&target);
            } else {
                // The target is not registered yet at this point, but the removal still wins over
                // the Register that follows it.
                local.Unregister(&target);
                local.Register(&target);
            }
        };
        local.Update();
        // Without the hook the second pass makes no new requests, so it shows just what the first
        // one left behind.
        driver.onUpdate = nullptr;
        calls.clear();
        local.Update();
        EXPECT_EQ(calls, (std::vector<std::string>{"driver"}));
    }
}

TEST_F(UpdateServiceTest, AnObjectOfSeveralKindsRunsInEachMatchingPhase) {
    Both both;
    service.Register(&both);
    service.Update();
    service.LateUpdate();
    // Summing dt checks the number of calls and the step passed on: 0.02 + 0.02 = 0.04.
    service.FixedUpdate(0.02f);
    service.FixedUpdate(0.02f);
    EXPECT_EQ(both.updates, 1);
    EXPECT_EQ(both.lates, 1);
    EXPECT_FLOAT_EQ(both.fixedTotal, 0.04f);
    service.Unregister(&both);
    service.Update();
    service.LateUpdate();
    EXPECT_EQ(both.updates, 1);
    EXPECT_EQ(both.lates, 1);
}

TEST_F(UpdateServiceTest, ARequestInAnyPhaseIsAppliedAtTheEndOfThatPhase) {
    struct LateRegistrar : Core::ILateUpdatable {
        UpdateService* service;
        Core::IBaseUpdatable* target;
        // The target is passed as its base type, so the service must find the phases it belongs to
        // from the object itself.
        void LateUpdate() override { service->Register(target); }
    } registrar;
    registrar.service = &service;
    registrar.target = &a;
    service.Register(&registrar);
    service.LateUpdate();
    EXPECT_FALSE(service.IsLocked());
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a"}));
}

}  // namespace
