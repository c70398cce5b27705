// WorldRenderer: a walk of the scene into the render list.
#include "engine/WorldRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/IRenderer.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextCache.h"
#include "engine/TextLabel.h"

namespace Engine {

// Draws the scene once per draw stage: it clears the output, collects a textured quad for each
// visible sprite and label under the main camera, and has the list draw them. Gather recurses
// through the objects and passes quads to Add, which drops those that cannot be seen and cuts
// upright ones to the frame. The frame size is stored before the walk because both the visibility
// test and the cut read it. The context, renderer and text cache are held by reference and must
// outlive this object.
WorldRenderer::WorldRenderer(EngineContext& context, IRenderer& renderer, TextCache& text)
    : _context(context), _renderer(renderer), _text(text) {}

void WorldRenderer::RunFrameStage(FrameStage stage) {
    if (stage == FrameStage::Draw) {
        Draw();
    }
}

// With no main camera nothing is gathered, but the rest still runs, so the frame shows the
// background and the count is updated.
void WorldRenderer::Draw() {
    _renderer.SetClipRect(nullptr);
    _renderer.Clear(ToRgba({_background.r, _background.g, _background.b, 1.0f}));
    _list.Clear();
    Camera* camera = Camera::FindMain(_context.GetScene());
    _width = static_cast<float>(_renderer.OutputWidth());
    _height = static_cast<float>(_renderer.OutputHeight());
    if (camera != nullptr) {
        // Must precede the walk, since sprites and labels project themselves through this camera.
        camera->SetScreenSize(_renderer.OutputWidth(), _renderer.OutputHeight());
        const Scene& scene = _context.GetScene();
        for (std::size_t i = 0; i < scene.RootCount(); ++i) {
            Gather(scene.Root(i), *camera);
        }
    }
    _list.Draw(_renderer);
    _lastCount = _list.Count();
    // Comes after the list is drawn, because its quads use texture handles obtained from the text
    // cache during this frame.
    _text.EndFrame();
}

// An inactive object ends the walk for its whole subtree. An object's own quads are added before
// those of its children.
void WorldRenderer::Gather(GameObject& object, const Camera& camera) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (!component.IsActiveAndEnabled()) {
            continue;
        }
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&component)) {
            if (sprite->GetColor().a > 0.0f) {
                Add(sprite->SortingOrder(), sprite->DrawnTexture(), sprite->Project(camera));
            }
        } else if (const auto* label = dynamic_cast<const TextLabel*>(&component)) {
            if (label->Text().empty() || label->GetColor().a <= 0.0f) {
                continue;
            }
            // The same style goes to the cache and to Project, so the quad's size matches the text
            // image that was made for it.
            const FontStyle style = label->RasterStyle(camera);
            const TextCache::Entry& entry = _text.Get(label->Text(), style);
            // An entry without a texture adds no quad.
            if (entry.texture) {
                Add(label->SortingOrder(), entry.texture,
                    label->Project(camera, style, entry.width, entry.height));
            }
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Gather(object.Child(i), camera);
    }
}

// Takes the corners by value, so the cut changes only this copy. The visibility test must come
// first: clamping a quad that lies wholly outside would squash it onto the frame's edge.
void WorldRenderer::Add(int order, TextureHandle texture, std::array<Vertex, 4> corners) {
    // A fade's last steps round to no alpha at all: such a quad would still cost its fill.
    const bool seen = std::any_of(corners.begin(), corners.end(),
                                  [](const Vertex& corner) { return corner.color.a > 0; });
    if (seen && OnScreen(corners)) {
        ClipToScreen(texture, corners);
        _list.AddQuad(order, texture, corners);
    }
}

// Cuts an upright quad to the frame and moves its texture coordinates along with it. Quads at
// other angles, and those already inside, are left exactly as they are.
void WorldRenderer::ClipToScreen(TextureHandle texture, std::array<Vertex, 4>& corners) const {
    constexpr float SQUARE = 0.01f;  // pixels: a quad this close to the frame's axes is square
    const auto near = [](float a, float b) { return std::fabs(a - b) < SQUARE; };
    const Vector2& p0 = corners[0].position;
    const Vector2& p1 = corners[1].position;
    const Vector2& p2 = corners[2].position;
    const Vector2& p3 = corners[3].position;
    const bool rowsFirst =
        near(p0.y, p1.y) && near(p1.x, p2.x) && near(p2.y, p3.y) && near(p3.x, p0.x);
    // The same square shape with its first edge vertical, such as a sprite turned by a quarter.
    // The maths below works on edge vectors and so serves both cases.
    const bool columnsFirst =
        near(p0.x, p1.x) && near(p1.y, p2.y) && near(p2.x, p3.x) && near(p3.y, p0.y);
    if (!rowsFirst && !columnsFirst) {
        return;
    }
    const bool inside = std::all_of(corners.begin(), corners.end(), [this](const Vertex& v) {
        return v.position.x >= 0.0f && v.position.x <= _width && v.position.y >= 0.0f &&
               v.position.y <= _height;
    });
    if (inside) {
        return;
    }
    // The texture is laid on linearly along the quad's two edges from corner 0: a point is
    // corner 0 plus s of the first edge (to corner 1) and t of the second (to corner 3).
    const Vertex origin = corners[0];
    // Edges are stored as values, and corner 0 is copied, because p0 to p3 refer to the corners
    // that the last loop overwrites.
    const Vector2 along = {p1.x - p0.x, p1.y - p0.y};
    const Vector2 across = {p3.x - p0.x, p3.y - p0.y};
    const float alongLength = along.x * along.x + along.y * along.y;
    const float acrossLength = across.x * across.x + across.y * across.y;
    // A quad with no width or height would divide by zero below.
    if (alongLength <= 0.0f || acrossLength <= 0.0f) {
        return;
    }
    // The ranges start reversed so that the corners set both ends. In a frame 100 wide, a quad
    // from x = -50 to 150 has its corners clamped to 0 and 100, which gives s = 50/200 = 0.25 and
    // 150/200 = 0.75.
    float sMin = 1.0f;
    float sMax = 0.0f;
    float tMin = 1.0f;
    float tMax = 0.0f;
    for (const Vertex& corner : corners) {
        const Vector2 offset = {std::clamp(corner.position.x, 0.0f, _width) - p0.x,
                                std::clamp(corner.position.y, 0.0f, _height) - p0.y};
        const float s = (offset.x * along.x + offset.y * along.y) / alongLength;
        const float t = (offset.x * across.x + offset.y * across.y) / acrossLength;
        sMin = std::min(sMin, s);
        sMax = std::max(sMax, s);
        tMin = std::min(tMin, t);
        tMax = std::max(tMax, t);
    }
    const Vector2 uvAlong = {corners[1].uv.x - origin.uv.x, corners[1].uv.y - origin.uv.y};
    const Vector2 uvAcross = {corners[3].uv.x - origin.uv.x, corners[3].uv.y - origin.uv.y};
    // The software renderer takes a square quad's picture in whole texels: the cut is widened
    // to the texels it shows, so the picture stays in place rather than snapping to them.
    int textureWidth = 0;
    int textureHeight = 0;
    _renderer.TextureSize(texture, textureWidth, textureHeight);
    // Moves both ends outwards to whole texels, within the quad. With 10 texels, 0.25 to 0.75 is
    // 2.5 to 7.5, widened to 2 and 8, so 0.2 to 0.8; the example quad then runs from -10 to 110,
    // slightly past the frame. An edge spanning less than one texel is not widened.
    const auto widen = [](float& low, float& high, float texels) {
        if (texels >= 1.0f) {
            low = std::max(0.0f, std::floor(low * texels) / texels);
            high = std::min(1.0f, std::ceil(high * texels) / texels);
        }
    };
    // The number of texels along the edge. Both terms are needed because the edge may follow
    // either axis of the texture; the absolute values allow for mirrored images.
    widen(sMin, sMax,
          std::fabs(uvAlong.x) * static_cast<float>(textureWidth) +
              std::fabs(uvAlong.y) * static_cast<float>(textureHeight));
    widen(tMin, tMax,
          std::fabs(uvAcross.x) * static_cast<float>(textureWidth) +
              std::fabs(uvAcross.y) * static_cast<float>(textureHeight));
    // Listed in the order of the corners, so each keeps its place and its colour.
    const std::array<Vector2, 4> cut = {Vector2{sMin, tMin}, Vector2{sMax, tMin},
                                        Vector2{sMax, tMax}, Vector2{sMin, tMax}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const float s = cut[i].x;
        const float t = cut[i].y;
        corners[i].position = {origin.position.x + s * along.x + t * across.x,
                               origin.position.y + s * along.y + t * across.y};
        corners[i].uv = {origin.uv.x + s * uvAlong.x + t * uvAcross.x,
                         origin.uv.y + s * uvAlong.y + t * uvAcross.y};
    }
}

// Rejects a quad only when all four corners lie beyond the same edge. One larger than the frame is
// therefore kept though every corner is outside, and so is one that just touches an edge. A
// slanted quad near a frame corner may pass without being visible, which costs only its drawing.
bool WorldRenderer::OnScreen(const std::array<Vertex, 4>& corners) const {
    const auto all = [&corners](auto outside) {
        return std::all_of(corners.begin(), corners.end(),
                           [&outside](const Vertex& v) { return outside(v.position); });
    };
    return !(all([](const Vector2& p) { return p.x < 0.0f; }) ||
             all([this](const Vector2& p) { return p.x > _width; }) ||
             all([](const Vector2& p) { return p.y < 0.0f; }) ||
             all([this](const Vector2& p) { return p.y > _height; }));
}

}  // namespace Engine
