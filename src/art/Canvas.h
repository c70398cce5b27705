// The software rasteriser the art is drawn with: a float RGBA surface (premultiplied inside)
// addressed in design units, onto which shapes are filled with anti-aliased or soft edges and
// composited over, added, laid on what is already drawn, or erased.
#pragma once

#include <functional>
#include <vector>

#include "art/Colour.h"
#include "art/Paint.h"
#include "art/Shape.h"
#include "engine/Image.h"

namespace Art {

enum class Blend {
    Over,   // the usual: paint over what is there
    Add,    // light adds up: glows, flames, sparks
    Atop,   // only where something is drawn already, keeping its alpha: shading, gloss
    Erase,  // takes away coverage: holes and cut-outs
};

class Canvas {
public:
    // A surface of width x height pixels whose width spans `designWidth` design units.
    Canvas(int width, int height, float designWidth);

    int Width() const { return _width; }
    int Height() const { return _height; }
    float PixelsPerUnit() const { return _scale; }

    // Fills with a one-pixel anti-aliased edge.
    void Fill(const Shape& shape, const Paint& paint, Blend blend = Blend::Over,
              float opacity = 1.0f);
    // Fills with an edge blurred over `softness` design units either side.
    void FillSoft(const Shape& shape, float softness, const Paint& paint, Blend blend = Blend::Over,
                  float opacity = 1.0f);
    // Light around a shape, full inside and fading to nothing `radius` units outside.
    void Glow(const Shape& shape, float radius, const Colour& colour, Blend blend = Blend::Add);
    // A soft drop shadow of the shape moved by (dx, dy).
    void Shadow(const Shape& shape, float dx, float dy, float blur, const Colour& colour);
    // Recolours every pixel through `map` (colours not premultiplied).
    void Map(const std::function<Colour(const Colour&)>& map);

    // The colour at a pixel, not premultiplied.
    Colour PixelAt(int x, int y) const;
    Engine::Image ToImage() const;

private:
    template <typename CoverageFn>
    void Draw(const Box& bounds, const Paint& paint, Blend blend, float opacity,
              CoverageFn coverage);

    int _width;
    int _height;
    float _scale;
    std::vector<float> _pixels;  // premultiplied r, g, b, a
};

}  // namespace Art
