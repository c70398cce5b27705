// A small interface for the kit's tests: an engine context with a touch list, the event
// system in the input stage and one canvas on a 1080 × 1920 frame (one pixel per canvas unit),
// with helpers that build elements and tap, press, move and lift a finger through real frames.
#pragma once

#include <memory>
#include <string>

#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/InputEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace UiTest {

class UiTestScene {
public:
    static constexpr float FRAME = 1.0f / 60.0f;

    explicit UiTestScene(int width = 1080, int height = 1920);
    ~UiTestScene();

    Engine::EngineContext context;
    Engine::Input input;
    std::unique_ptr<Engine::UI::EventSystem> events;
    Engine::GameObject* canvasObject = nullptr;
    Engine::UI::Canvas* canvas = nullptr;

    // An element under `parent` (the canvas when null) anchored at a point with a pivot.
    Engine::UI::RectTransform& Element(const std::string& name, Engine::GameObject* parent,
                                       Engine::Vector2 anchor, Engine::Vector2 pivot,
                                       Engine::Vector2 position, Engine::Vector2 size);
    // An element with an image that takes taps, centred at a canvas point.
    Engine::UI::Image& Panel(const std::string& name, Engine::GameObject* parent,
                             Engine::Vector2 centre, Engine::Vector2 size);
    // A button whose image is its target graphic; `clicks` counts its clicks.
    Engine::UI::Button& MakeButton(const std::string& name, Engine::GameObject* parent,
                                   Engine::Vector2 centre, Engine::Vector2 size, int& clicks);

    // One frame with the given pointer events fed first.
    void Frame(std::initializer_list<Engine::InputEvent> events = {});
    // The screen point of a canvas point.
    Engine::Vector2 Screen(Engine::Vector2 canvasPoint) const;
    // Finger 1 down at a canvas point (one frame), moved (one frame each), up (one frame).
    void Down(Engine::Vector2 canvasPoint, std::int64_t finger = 1);
    void MoveTo(Engine::Vector2 canvasPoint, std::int64_t finger = 1);
    void Up(Engine::Vector2 canvasPoint, std::int64_t finger = 1);
    void Tap(Engine::Vector2 canvasPoint);
};

}  // namespace UiTest
