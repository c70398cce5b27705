// ArtSchedule: the pictures on screen first, the rest a few milliseconds a frame, then kept.
#include "scene/ArtSchedule.h"

#include <algorithm>
#include <chrono>

#include "art/SpriteLibrary.h"
#include "engine/Camera.h"
#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/IRenderer.h"
#include "engine/SpriteRenderer.h"
#include "scene/SceneArt.h"

namespace Scene {

// Spreads picture work over the draw stages of many frames, in two phases. Until the scene's art
// is realised, RunFrameStage has Gather collect the visible sprites, delivers their pictures and
// paints others while time is left; afterwards it stores painted pictures and writes the kept
// file. Start only keeps pointers, so the four objects must outlive the frames that use them.
void ArtSchedule::Start(Engine::EngineContext& context, Engine::IRenderer& renderer, SceneArt& art,
                        Art::SpriteLibrary& sprites) {
    _context = &context;
    _renderer = &renderer;
    _art = &art;
    _sprites = &sprites;
}

void ArtSchedule::RunFrameStage(Engine::FrameStage stage) {
    if (stage != Engine::FrameStage::Draw || _art == nullptr) {
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    const auto withinBudget = [start] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                   .count() < STEP_BUDGET_MS;
    };
    if (!_art->IsRealised()) {
        // Emptied on each such draw, so no pointer to a sprite from an earlier frame is used;
        // without a main camera it stays empty.
        _shown.clear();
        if (Engine::Camera* camera = Engine::Camera::FindMain(_context->GetScene())) {
            _width = static_cast<float>(_renderer->OutputWidth());
            _height = static_cast<float>(_renderer->OutputHeight());
            // Comes before Gather, which compares the projected corners with this same output
            // size.
            camera->SetScreenSize(_renderer->OutputWidth(), _renderer->OutputHeight());
            const Engine::Scene& scene = _context->GetScene();
            for (std::size_t i = 0; i < scene.RootCount(); ++i) {
                Gather(scene.Root(i), *camera);
            }
        }
        std::size_t left = _art->DeliverShown(_shown);
        // Delivering the shown pictures counts towards the budget: if it took 5 ms, nothing more
        // is painted this frame. The clock is read between pictures, so a slow one can overrun the
        // limit.
        while (left > 0 && withinBudget()) {
            left = _art->PaintNext(1);
        }
        if (left == 0) {
            _art->Realise();
        }
        return;
    }
    // Pictures asked for later (painted when asked) are kept the same way.
    std::size_t left = _sprites->StoreNext(1);
    // One picture has already been stored above, whatever the time, so each draw gets something
    // done.
    while (left > 0 && withinBudget()) {
        left = _sprites->StoreNext(1);
    }
    if (left == 0) {
        _sprites->WriteKept();
    }
}

// Also false before Start; testing _art first keeps the null _sprites from being used.
bool ArtSchedule::Done() const {
    return _art != nullptr && _art->IsRealised() && _sprites->AllKept();
}

void ArtSchedule::Gather(const Engine::GameObject& object, const Engine::Camera& camera) {
    // An inactive object hides its whole subtree, so its children need no visit.
    if (!object.ActiveInHierarchy()) {
        return;
    }
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const auto* sprite = dynamic_cast<const Engine::SpriteRenderer*>(&object.ComponentAt(i));
        if (sprite == nullptr || !sprite->IsActiveAndEnabled()) {
            continue;
        }
        // On screen if its corners' box meets the frame; a faded sprite counts, as it may
        // fade in at any frame.
        const auto corners = sprite->Project(camera);
        // Given a braced list, minmax returns copies, so the bindings do not refer to the
        // temporary list.
        const auto [left, right] = std::minmax({corners[0].position.x, corners[1].position.x,
                                                corners[2].position.x, corners[3].position.x});
        const auto [top, bottom] = std::minmax({corners[0].position.y, corners[1].position.y,
                                                corners[2].position.y, corners[3].position.y});
        if (right >= 0.0f && left <= _width && bottom >= 0.0f && top <= _height) {
            _shown.insert(sprite);
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Gather(object.Child(i), camera);
    }
}

}  // namespace Scene
