// The world-drawing reference scene: a camera, 500 sprites on a grid (each turned in 3D,
// optionally spinning as the planets' halos do) and 50 world text labels over some of them.
// The drawing benchmarks measure the game's own frames against it.
#pragma once

#include <string>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextLabel.h"
#include "engine/Transform.h"

namespace Bench {

constexpr int SPRITES = 500;
constexpr int LABELS = 50;

// Turns its object a little every frame, as the planets' halos do.
class Spin : public Engine::Component {
protected:
    void Update() override { GetTransform().Rotate({0.0f, 0.0f, 1.5f}); }
};

// The scene: a camera, sprites on a grid, labels over some of them.
struct ReferenceScene {
    explicit ReferenceScene(bool withSpinners) {
        auto& rig = context.GetScene().CreateObject("Camera");
        rig.GetTransform().SetPosition({0, 50, 0});
        rig.AddComponent<Engine::Camera>().SetOrthographicSize(48.0f);
        auto& root = context.GetScene().CreateObject("World");
        for (int i = 0; i < SPRITES; ++i) {
            auto& object = root.CreateChild("Sprite " + std::to_string(i));
            object.GetTransform().SetPosition({static_cast<float>(i % 25) * 3.6f - 43.0f, 0.0f,
                                               static_cast<float>(i / 25) * 4.5f - 43.0f});
            object.GetTransform().SetRotation(Engine::Quaternion::Euler(
                90.0f - static_cast<float>(i % 7) * 10.0f, 0.0f, static_cast<float>(i) * 13.0f));
            Engine::Sprite sprite;
            sprite.size = {3.0f, 3.0f};
            object.AddComponent<Engine::SpriteRenderer>(sprite).SetColor(
                {0.3f + 0.001f * static_cast<float>(i), 0.6f, 0.9f, 0.8f});
            if (withSpinners) {
                object.AddComponent<Spin>();
            }
        }
        for (int i = 0; i < LABELS; ++i) {
            auto& object = root.CreateChild("Label " + std::to_string(i));
            object.GetTransform().SetPosition({static_cast<float>(i % 10) * 9.0f - 40.0f, 1.0f,
                                               static_cast<float>(i / 10) * 18.0f - 40.0f});
            object.GetTransform().SetRotation(Engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
            object.AddComponent<Engine::TextLabel>(std::to_string(1000 + i * 37) + "K")
                .SetFontSize(2.0f);
        }
    }

    Engine::EngineContext context;
};

}  // namespace Bench
