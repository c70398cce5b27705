// Text in the world (counters over planets): one line set in its object's local x–y plane,
// `FontSize` world units high, projected like a sprite, drawn from the shared text cache.
#pragma once

#include <array>
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/FontStyle.h"
#include "engine/ITextSource.h"
#include "engine/Vertex.h"

namespace Engine {

class Camera;

class TextLabel : public Component, public ITextSource {
public:
    enum class Alignment { Left, Center, Right };  // about the object's position

    TextLabel() = default;
    explicit TextLabel(std::string text) : _text(std::move(text)) {}

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    const std::string& DisplayText() const override { return _text; }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    bool Bold() const { return _bold; }
    void SetBold(bool bold) { _bold = bold; }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    Alignment GetAlignment() const { return _alignment; }
    void SetAlignment(Alignment alignment) { _alignment = alignment; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // The font style to rasterise at for `camera`'s zoom: sizes are rounded to steps of
    // RASTER_STEP pixels so a zoom does not rasterise the text afresh at every frame.
    FontStyle RasterStyle(const Camera& camera) const;
    // The corners of a text image `width` × `height` pixels rasterised at `style`.
    std::array<Vertex, 4> Project(const Camera& camera, const FontStyle& style, int width,
                                  int height) const;

    static constexpr int RASTER_STEP = 4;

private:
    std::string _text;
    float _fontSize = 1.0f;
    bool _bold = false;
    Color _color = Color::White();
    Alignment _alignment = Alignment::Center;
    int _sortingOrder = 0;
};

}  // namespace Engine
