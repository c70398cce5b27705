// The kit's gallery: one portrait screen with every control, built the way a panel is built,
// with the game's currency and resource icons from the art library. Drawn offscreen by
// UiGalleryTest and shown in docs/ui-kit.md.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "art/SpriteLibrary.h"

#include "engine/EngineContext.h"
#include "engine/Input.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/UiSkin.h"
#include "engine/ui/Widgets.h"

namespace Engine {
class IRenderer;
}

namespace UiTest {

class UiGallery {
public:
    UiGallery(Engine::EngineContext& context, Engine::IRenderer& renderer);
    ~UiGallery();

    const Engine::UI::SpriteSheet& Icons() const { return _icons; }
    Engine::GameObject& Root() const { return *_root; }

private:
    void BuildTopBar(Engine::GameObject& canvas);
    void BuildWindow(Engine::GameObject& canvas);
    void BuildControls(Engine::GameObject& window, float top);
    void BuildGrid(Engine::GameObject& window, float top);
    // The art library's sprite as a texture this gallery owns.
    Engine::Sprite Upload(const std::string& name);

    Engine::IRenderer& _renderer;
    Engine::UI::UiSkin _skin;
    Engine::UI::Widgets _widgets;
    Engine::UI::SpriteSheet _icons;
    Art::SpriteLibrary _art;
    std::vector<Engine::TextureHandle> _textures;
    Engine::GameObject* _root = nullptr;
};

}  // namespace UiTest
