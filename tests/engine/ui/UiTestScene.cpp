// UiTestScene: the frame loop of the kit's tests, fed by hand like the headless loop.
#include "UiTestScene.h"

namespace UiTest {

using Engine::InputEvent;
using Engine::Vector2;

UiTestScene::UiTestScene(int width, int height) {
    events = std::make_unique<Engine::UI::EventSystem>(context, input);
    // Registered here so that each Frame passes the fed pointer events to the event system.
    context.AddFrameHook(Engine::FrameStage::Input, *events);
    canvasObject = &context.GetScene().CreateObject("UI");
    canvas = &canvasObject->AddComponent<Engine::UI::Canvas>();
    canvas->SetScreenSize(width, height);
}

UiTestScene::~UiTestScene() {
    // The event system is a member declared after the context, so it is destroyed first; the hook
    // must not outlast it.
    context.RemoveFrameHook(Engine::FrameStage::Input, *events);
}

Engine::UI::RectTransform& UiTestScene::Element(const std::string& name, Engine::GameObject* parent,
                                                Vector2 anchor, Vector2 pivot, Vector2 position,
                                                Vector2 size) {
    Engine::GameObject& object = (parent != nullptr ? *parent : *canvasObject).CreateChild(name);
    auto& rect = object.AddComponent<Engine::UI::RectTransform>();
    rect.Place(anchor, pivot, position, size);
    return rect;
}

Engine::UI::Image& UiTestScene::Panel(const std::string& name, Engine::GameObject* parent,
                                      Vector2 centre, Vector2 size) {
    // A centred pivot on the corner anchor makes the position the panel's middle, measured from
    // the parent's {0, 0} corner. That is a canvas point only when the parent starts at the
    // canvas's own corner.
    auto& rect = Element(name, parent, {0, 0}, {0.5f, 0.5f}, centre, size);
    return rect.GetGameObject().AddComponent<Engine::UI::Image>();
}

Engine::UI::Button& UiTestScene::MakeButton(const std::string& name, Engine::GameObject* parent,
                                            Vector2 centre, Vector2 size, int& clicks) {
    Engine::UI::Image& image = Panel(name, parent, centre, size);
    auto& button = image.GetGameObject().AddComponent<Engine::UI::Button>();
    button.SetTargetGraphic(&image);
    // The counter is captured by reference, so the caller's variable must live as long as the
    // button can be clicked.
    button.OnClick.AddListener([&clicks] { ++clicks; });
    return button;
}

void UiTestScene::Frame(std::initializer_list<InputEvent> pointerEvents) {
    // The input frame is opened before feeding, so the events belong to the frame that runs next.
    input.BeginFrame();
    for (const InputEvent& event : pointerEvents) {
        input.Feed(event);
    }
    context.Frame(FRAME);
}

Vector2 UiTestScene::Screen(Vector2 canvasPoint) const {
    return canvas->CanvasToScreen(canvasPoint);
}

void UiTestScene::Down(Vector2 at, std::int64_t finger) {
    // Input events carry screen points, hence the conversion from canvas units.
    Frame({{InputEvent::Type::FingerDown, finger, Screen(at)}});
}

void UiTestScene::MoveTo(Vector2 at, std::int64_t finger) {
    Frame({{InputEvent::Type::FingerMove, finger, Screen(at)}});
}

void UiTestScene::Up(Vector2 at, std::int64_t finger) {
    Frame({{InputEvent::Type::FingerUp, finger, Screen(at)}});
}

void UiTestScene::Tap(Vector2 at) {
    // Press and release fall in separate frames, so the button spends a whole frame held down, as
    // with a real finger.
    Down(at);
    Up(at);
}

}  // namespace UiTest
