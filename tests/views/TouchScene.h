// A small world for the touch components: a main camera 50 units above the ground on a
// 720×1280 frame (orthographic size 40: 16 pixels a unit, the centre (360, 640) over the
// origin), the touch list, the pointer dispatcher, and an interface that covers the top band
// of the screen or, when told, all of it.
#pragma once

#include <initializer_list>

#include "engine/Camera.h"
#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/IInterfaceHitTest.h"
#include "engine/Input.h"
#include "engine/PointerDispatcher.h"

class TouchScene {
public:
    static constexpr float STEP = 1.0f / 60.0f;
    static constexpr float INTERFACE_BAND = 100.0f;  // pixels at the top of the screen

    struct FakeInterface final : Engine::IInterfaceHitTest {
        bool IsOverInterface(const Engine::Vector2& point) const override {
            return everywhere || point.y < INTERFACE_BAND;
        }
        bool everywhere = false;
    };

    TouchScene() : dispatcher(context, input) {
        rig = &context.GetScene().CreateObject("Rig");
        rig->GetTransform().SetPosition({0.0f, 50.0f, 0.0f});
        camera = &rig->CreateChild("Camera").AddComponent<Engine::Camera>();
        camera->SetScreenSize(720, 1280);
        camera->SetOrthographicSize(40.0f);
        input.SetInterfaceHitTest(&ui);
        context.AddFrameHook(Engine::FrameStage::Input, dispatcher);
    }

    // One frame of `seconds` with these pointer events.
    void Frame(float seconds, std::initializer_list<Engine::InputEvent> events = {}) {
        input.BeginFrame();
        for (const Engine::InputEvent& event : events) {
            input.Feed(event);
        }
        context.Frame(seconds);
    }
    void Frame(std::initializer_list<Engine::InputEvent> events = {}) { Frame(STEP, events); }

    static Engine::InputEvent Down(std::int64_t finger, float x, float y) {
        return {Engine::InputEvent::Type::FingerDown, finger, {x, y}};
    }
    static Engine::InputEvent Move(std::int64_t finger, float x, float y) {
        return {Engine::InputEvent::Type::FingerMove, finger, {x, y}};
    }
    static Engine::InputEvent Up(std::int64_t finger, float x, float y) {
        return {Engine::InputEvent::Type::FingerUp, finger, {x, y}};
    }

    Engine::EngineContext context;
    Engine::Input input;
    Engine::PointerDispatcher dispatcher;
    FakeInterface ui;
    Engine::GameObject* rig = nullptr;
    Engine::Camera* camera = nullptr;
};
