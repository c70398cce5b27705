// Draws a sprite in its object's local x–y plane, projected through the camera: turned about
// x or y it foreshortens as it should (the planet halo lies on the ground and spins there).
// Higher sorting orders draw later, on top; equal orders draw in hierarchy order.
#pragma once

#include <array>
#include <memory>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Sprite.h"
#include "engine/Vertex.h"

namespace Engine {

class Camera;

class SpriteRenderer : public Component {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(const Sprite& sprite) : _sprite(sprite) {}

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(const Sprite& sprite) { _sprite = sprite; }
    // The tint, alpha included, multiplied into the texture.
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    const std::shared_ptr<const Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<const Material> material) { _material = std::move(material); }

    // The texture drawn: the material's when it has one, else the sprite's.
    TextureHandle DrawnTexture() const;
    // The four screen corners (top left, top right, bottom right, bottom left of the picture)
    // as `camera` sees them, with colour and texture coordinates.
    std::array<Vertex, 4> Project(const Camera& camera) const;

private:
    Sprite _sprite;
    Color _color = Color::White();
    int _sortingOrder = 0;
    std::shared_ptr<const Material> _material;
};

}  // namespace Engine
