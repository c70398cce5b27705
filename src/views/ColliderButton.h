// The tap on a scene object: a short press on the object's collider that barely moved and was
// not released over the interface raises OnClick. Views subscribe to OnClick while enabled.
#pragma once

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/IPointerHandler.h"
#include "engine/Vector2.h"

namespace Engine {
class Input;
}

namespace UIBasics {

// Add it next to a collider: `object.AddComponent<UIBasics::ColliderButton>(game.FrameInput())`.
// The pointer dispatcher calls the press and release handlers; nothing else is to be set.
class ColliderButton final : public Engine::Component, public Engine::IPointerHandler {
public:
    // A press that lasts this long (or the release frame's length, when longer) is no tap.
    static constexpr float TAP_MAX_SECONDS = 0.2f;
    // A finger that travels 30 pixels or more between press and release pans, it does not tap.
    static constexpr float TAP_MAX_SQUARED_PIXELS = 30.0f * 30.0f;

    // `input` is the frame's touch list; it must outlive the component.
    explicit ColliderButton(const Engine::Input& input);

    // Raised on a tap, inside the input stage of the release frame.
    Core::Event<> OnClick;

    // The pointer went down on the collider: the press starts here and now.
    void OnPointerDown() override;
    // The pointer that pressed came up, wherever it is: a tap when it was short and near.
    void OnPointerUp() override;

    bool IsPressed() const { return _isPress; }
    float PressTime() const { return _pressTime; }  // seconds the current press has lasted

protected:
    void Update() override;     // counts the press time
    void OnDisable() override;  // a hidden object forgets its press: no tap when it returns

private:
    // Short enough and near enough, with someone listening.
    bool IsTap() const;

    const Engine::Input& _input;
    bool _isPress = false;
    float _pressTime = 0.0f;
    Engine::Vector2 _positionPress;  // screen pixels
};

}  // namespace UIBasics
