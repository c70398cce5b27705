// The kit's gallery: one portrait screen with every control, built the way a panel is built,
// with two coins of its own as the "<sprite=N>" icons. Drawn offscreen by UiGalleryTest and
// shown in docs/ui-kit.md.
#pragma once

#include <memory>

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

    // Two coins drawn in code: 0 a gold one ("Soft"), 1 a violet gem-like one ("Hard").
    static Engine::Image Coin(int size, Engine::Rgba light, Engine::Rgba dark);

private:
    void BuildTopBar(Engine::GameObject& canvas);
    void BuildWindow(Engine::GameObject& canvas);
    void BuildControls(Engine::GameObject& window, float top);
    void BuildGrid(Engine::GameObject& window, float top);

    Engine::IRenderer& _renderer;
    Engine::UI::UiSkin _skin;
    Engine::UI::Widgets _widgets;
    Engine::UI::SpriteSheet _icons;
    Engine::TextureHandle _soft;
    Engine::TextureHandle _hard;
    Engine::GameObject* _root = nullptr;
};

}  // namespace UiTest
