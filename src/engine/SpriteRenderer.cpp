// SpriteRenderer: corners in local space, through the transform and the camera.
#include "engine/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Transform.h"

namespace Engine {

namespace {

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

TextureHandle SpriteRenderer::DrawnTexture() const {
    return _material && _material->texture ? _material->texture : _sprite.texture;
}

std::array<Vertex, 4> SpriteRenderer::Project(const Camera& camera) const {
    Color tint = _color;
    if (_material) {
        tint = {tint.r * _material->color.r, tint.g * _material->color.g,
                tint.b * _material->color.b, tint.a * _material->color.a};
    }
    const Rgba rgba{ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), ToByte(tint.a)};
    const float left = -_sprite.pivot.x * _sprite.size.x;
    const float right = left + _sprite.size.x;
    const float bottom = -_sprite.pivot.y * _sprite.size.y;
    const float top = bottom + _sprite.size.y;
    const Vector3 local[4] = {
        {left, top, 0.0f}, {right, top, 0.0f}, {right, bottom, 0.0f}, {left, bottom, 0.0f}};
    const Vector2 uv[4] = {{_sprite.uvMin.x, _sprite.uvMin.y},
                           {_sprite.uvMax.x, _sprite.uvMin.y},
                           {_sprite.uvMax.x, _sprite.uvMax.y},
                           {_sprite.uvMin.x, _sprite.uvMax.y}};
    const Transform& transform = GetTransform();
    std::array<Vertex, 4> corners;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vector3 screen = camera.WorldToScreenPoint(transform.TransformPoint(local[i]));
        corners[i] = {{screen.x, screen.y}, rgba, uv[i]};
    }
    return corners;
}

}  // namespace Engine
