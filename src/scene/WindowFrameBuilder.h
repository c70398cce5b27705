// The one frame every window of the interface is built in: a dimmed backdrop over the whole
// screen and, in the middle, a framed body with the window's title, a close control and the
// content area the window's own builder fills. A tap on the close control or on the backdrop
// closes the windows through the interface service (which announces it); the window's root
// is built hidden.
//
//   UI/Windows/NAME                  the window's root (its view sits here)
//   UI/Windows/NAME/Backdrop         the dimmed backdrop; a tap closes
//   UI/Windows/NAME/Body             the frame: Title, Close, Content
#pragma once

#include <string>

#include "engine/Vector2.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI

namespace Scene {

class InterfaceKit;

class WindowFrameBuilder {
public:
    struct Frame {
        Engine::GameObject* root = nullptr;
        Engine::GameObject* body = nullptr;
        Engine::GameObject* content = nullptr;  // inside the frame, under the title
        Engine::UI::Text* title = nullptr;
        Engine::UI::Button* close = nullptr;
        Engine::UI::Button* backdrop = nullptr;
    };

    explicit WindowFrameBuilder(InterfaceKit& kit);

    // A hidden window `name` under `windows`, its body `bodySize` canvas units.
    Frame Build(Engine::GameObject& windows, const std::string& name, const std::string& title,
                const Engine::Vector2& bodySize) const;

private:
    InterfaceKit& _kit;
};

}  // namespace Scene
