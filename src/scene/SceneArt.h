// The game's pictures as the scene's sprites and looks: a sprite name is turned into a texture
// only when frames are drawn, and only once. Until then the sprites and looks that asked for a
// name are remembered, so a game that never draws (a test, the runner between screenshots)
// never paints at all. A name the art does not know is logged once, when it is first asked for.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/TextureHandle.h"

namespace Core {
class Log;
}

namespace Engine {
class GameObject;
class IRenderer;
class SpriteRenderer;
}  // namespace Engine

namespace Scene {

class SceneArt {
public:
    // The picture of a sprite name; nullptr for a name it does not know.
    using Painter = std::function<const Engine::Image*(const std::string&)>;
    // Whether the art has a picture of that name (asked without painting it).
    using Known = std::function<bool(const std::string&)>;

    // Without a renderer nothing is ever painted.
    SceneArt(Engine::IRenderer* renderer, Painter painter, Known known, Core::Log& log);
    ~SceneArt();
    SceneArt(const SceneArt&) = delete;
    SceneArt& operator=(const SceneArt&) = delete;

    // Gives `sprite` the texture of `name`, now once realised, else when Realise runs. The
    // sprite's object must live until then (the world's objects live as long as the scene).
    void Bind(Engine::SpriteRenderer& sprite, const std::string& name);
    // Calls `use` with the texture of `name`, now once realised, else when Realise runs, or
    // when DeliverShown finds `shownWith` shown (with no element given, at its first call).
    void WhenPainted(const std::string& name, std::function<void(Engine::TextureHandle)> use,
                     const Engine::GameObject* shownWith = nullptr);
    // Makes `name` a picture of its own, drawn by `make` from the art's pictures (a bake of
    // several into one) when it is first needed, then bound and painted like any other.
    void Compose(const std::string& name, std::function<Engine::Image(const Painter&)> make);
    // A look that swaps in the picture `name` (the same look for the same name).
    std::shared_ptr<const Engine::Material> Material(const std::string& name);

    // Hands out now, painting what they need, the pictures of the sprites in `shown`, of the
    // looks those sprites wear, of the requests whose element is shown and of every request
    // made without either; the rest wait for PaintNext and Realise (or a later call that shows
    // them). Returns how many still wait.
    std::size_t DeliverShown(const std::set<const Engine::SpriteRenderer*>& shown);
    // Paints and uploads up to `count` of the pictures asked for so far and returns how many
    // are still to paint: a loading screen spreads the work over frames, then calls Realise.
    std::size_t PaintNext(std::size_t count);
    // Paints and uploads every picture asked for so far; later requests are served at once.
    void Realise();
    bool IsRealised() const { return _realised; }
    std::size_t TextureCount() const { return _textures.size(); }

private:
    Engine::TextureHandle Texture(const std::string& name);
    void CheckKnown(const std::string& name);  // logs an unknown name the first time

    Engine::IRenderer* _renderer;
    Painter _painter;
    Known _known;
    Core::Log& _log;
    std::set<std::string> _unknown;
    bool _realised = false;
    std::map<std::string, Engine::TextureHandle> _textures;
    std::map<std::string, std::function<Engine::Image(const Painter&)>> _composed;
    std::map<std::string, std::shared_ptr<Engine::Material>> _materials;
    struct Pending {
        std::string name;
        std::function<void(Engine::TextureHandle)> use;
        const Engine::SpriteRenderer* sprite = nullptr;  // whose picture it is, when known
        const Engine::GameObject* element = nullptr;     // the element showing it, when known
    };
    std::vector<Pending> _pending;
};

}  // namespace Scene
