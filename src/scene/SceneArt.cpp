// SceneArt: sprite names to textures, painted on the first draw.
#include "scene/SceneArt.h"

#include <set>

#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/IRenderer.h"
#include "engine/SpriteRenderer.h"

namespace Scene {

// The renderer may be null, and the painter and the known check may be empty; each is tested
// before it is called.
SceneArt::SceneArt(Engine::IRenderer* renderer, Painter painter, Known known, Core::Log& log)
    : _renderer(renderer), _painter(std::move(painter)), _known(std::move(known)), _log(log) {}

// The insert stands last in the condition, so a name is remembered as unknown only after the other
// tests fail, and its result is true just the first time. Composed names pass without a warning,
// provided Compose ran before the name was requested.
void SceneArt::CheckKnown(const std::string& name) {
    if (_known && !_composed.contains(name) && !_known(name) && _unknown.insert(name).second) {
        _log.Warning("Art: no sprite is named \"{}\"; it draws nothing", name);
    }
}

SceneArt::~SceneArt() {
    if (_renderer != nullptr) {
        for (const auto& [name, texture] : _textures) {
            // Names that gave no picture are cached with an empty handle, which has nothing to
            // destroy.
            if (texture) {
                _renderer->DestroyTexture(texture);
            }
        }
    }
}

void SceneArt::Bind(Engine::SpriteRenderer& sprite, const std::string& name) {
    Engine::SpriteRenderer* target = &sprite;
    WhenPainted(name, [target](Engine::TextureHandle texture) {
        // The sprite is read when the texture arrives, not when Bind is called, so a size or other
        // field set in between is kept.
        Engine::Sprite picture = target->GetSprite();
        picture.texture = texture;
        target->SetSprite(picture);
    });
    // WhenPainted has just added this request at the back. Once realised it adds nothing, and the
    // last entry would not be ours.
    if (!_realised) {
        _pending.back().sprite = target;
    }
}

// Replaces an earlier maker of the same name, but a texture already cached for it stays.
void SceneArt::Compose(const std::string& name, std::function<Engine::Image(const Painter&)> make) {
    _composed[name] = std::move(make);
}

void SceneArt::WhenPainted(const std::string& name, std::function<void(Engine::TextureHandle)> use,
                           const Engine::GameObject* shownWith) {
    CheckKnown(name);
    if (_realised) {
        use(Texture(name));
    } else {
        _pending.push_back({name, std::move(use), nullptr, shownWith});
    }
}

// Callers share one object per name. A look handed out early has no texture, and gets it in place
// later, so its holders need not ask again.
std::shared_ptr<const Engine::Material> SceneArt::Material(const std::string& name) {
    auto found = _materials.find(name);
    if (found == _materials.end()) {
        CheckKnown(name);
        auto material = std::make_shared<Engine::Material>();
        material->name = name;
        if (_realised) {
            material->texture = Texture(name);
        }
        found = _materials.emplace(name, std::move(material)).first;
    }
    return found->second;
}

std::size_t SceneArt::DeliverShown(const std::set<const Engine::SpriteRenderer*>& shown) {
    if (_realised || _renderer == nullptr) {
        return 0;
    }
    for (const Engine::SpriteRenderer* sprite : shown) {
        const auto& look = sprite->GetMaterial();
        // The pointer is compared as well as the name, so a foreign look that happens to use the
        // same name is left alone.
        if (const auto found = look ? _materials.find(look->name) : _materials.end();
            found != _materials.end() && found->second == look && !found->second->texture) {
            found->second->texture = Texture(found->first);
        }
    }
    std::vector<Pending> waiting;
    for (Pending& pending : _pending) {
        const bool anywhere = pending.sprite == nullptr && pending.element == nullptr;
        if (anywhere || shown.contains(pending.sprite) ||
            (pending.element != nullptr && pending.element->ActiveInHierarchy())) {
            pending.use(Texture(pending.name));
        } else {
            waiting.push_back(std::move(pending));
        }
    }
    // The result counts waiting requests, not looks that still lack a texture.
    _pending = std::move(waiting);
    return _pending.size();
}

// Fills the texture cache without calling any request's callback; Realise hands the results out.
// With a count of 2 and requests a, b, a, c, it paints a and b, skips the repeat and returns 1 for
// c.
std::size_t SceneArt::PaintNext(std::size_t count) {
    if (_realised || _renderer == nullptr) {
        return 0;
    }
    std::set<std::string> left;
    const auto step = [&](const std::string& name) {
        if (_textures.contains(name)) {
            return;
        }
        if (count > 0) {
            Texture(name);
            --count;
        } else {
            left.insert(name);
        }
    };
    for (const Pending& pending : _pending) {
        step(pending.name);
    }
    for (const auto& [name, material] : _materials) {
        step(name);
    }
    return left.size();
}

void SceneArt::Realise() {
    if (_realised || _renderer == nullptr) {
        return;
    }
    // Set before the callbacks run, so a request made from inside one is served at once instead of
    // growing the list being walked.
    _realised = true;
    for (const Pending& pending : _pending) {
        pending.use(Texture(pending.name));
    }
    _pending.clear();
    _pending.shrink_to_fit();
    for (auto& [name, material] : _materials) {
        material->texture = Texture(name);
    }
}

// A composed picture wins over the painter's own of that name. Failures are cached too, so a name
// without a picture is not tried again.
Engine::TextureHandle SceneArt::Texture(const std::string& name) {
    auto found = _textures.find(name);
    if (found != _textures.end()) {
        return found->second;
    }
    Engine::TextureHandle texture;
    if (const auto composed = _composed.find(name);
        _renderer != nullptr && composed != _composed.end()) {
        texture = _renderer->CreateTexture(composed->second(_painter));
    } else if (_renderer != nullptr && _painter) {
        if (const Engine::Image* image = _painter(name)) {
            texture = _renderer->CreateTexture(*image);
        }
    }
    _textures.emplace(name, texture);
    return texture;
}

}  // namespace Scene
