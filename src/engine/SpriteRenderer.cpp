// SpriteRenderer: corners in local space, through the transform and the camera.
#include "engine/SpriteRenderer.h"

#include "engine/Camera.h"

namespace Engine {

// Turns a sprite into a textured, tinted screen quad: Project lays the corners out around the
// pivot and leaves the transform and perspective to the camera. A material can replace the texture
// and multiplies the colour.
TextureHandle SpriteRenderer::DrawnTexture() const {
    return _material && _material->texture ? _material->texture : _sprite.texture;
}

std::array<Vertex, 4> SpriteRenderer::Project(const Camera& camera) const {
    Color tint = _color;
    if (_material) {
        tint = {tint.r * _material->color.r, tint.g * _material->color.g,
                tint.b * _material->color.b, tint.a * _material->color.a};
    }
    // The pivot lands on the local origin: size (2, 1) with pivot (0.5, 0) spans x from -1 to 1
    // and y from 0 to 1.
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
    return camera.ProjectQuad(GetTransform(), local, uv, ToRgba(tint));
}

}  // namespace Engine
