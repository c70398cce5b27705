// Image: plain, nine-slice, partly filled and radial geometry in frame pixels.
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/IRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawContext.h"
#include "engine/ui/UiMesh.h"

namespace Engine::UI {

namespace {

// Turns an element's rectangle into textured triangles in frame pixels. Populate maps the layout
// through the canvas, can fit it to the sprite's aspect, trims it for a horizontal or vertical
// fill, and hands the resulting Area to one of three builders: a single quad, a grid of 4 by 4
// vertices, or a fan around the centre. The radial fill is decided before slicing, so a radial
// image ignores its border.
constexpr float TWO_PI = 6.28318530718f;

Vertex At(float x, float y, float u, float v, Rgba color) {
    return {{x, y}, color, {u, v}};
}

}  // namespace

void Image::SetSliced(int borderPixels, float borderSize) {
    _borderPixels = std::max(0, borderPixels);
    _borderSize = std::max(0.0f, borderSize);
}

void Image::SetFillAmount(float amount) {
    // NaN becomes 0 here because clamp would return it unchanged, and the `<= 0` test of the
    // straight fills would let it pass into the vertex positions.
    _fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

// Adds nothing when the final alpha byte is 0 or there is no canvas to convert with. The aspect
// fit comes before the fill, so a partial fill cuts the fitted picture and not the whole element.
void Image::Populate(UiMesh& mesh, const Rect& layout, const Affine2& toCanvas, float alpha,
                     const DrawContext& context) {
    const Rgba color = DrawColor(alpha);
    if (color.a == 0 || context.canvas == nullptr) {
        return;
    }
    const Rect screen = context.canvas->CanvasToScreen(toCanvas.Apply(layout));
    Area area{screen.x,        screen.y,        screen.x + screen.width, screen.y + screen.height,
              _sprite.uvMin.x, _sprite.uvMin.y, _sprite.uvMax.x,         _sprite.uvMax.y};
    if (_preserveAspect && _sprite.texture && context.renderer != nullptr) {
        int tw = 0;
        int th = 0;
        context.renderer->TextureSize(_sprite.texture, tw, th);
        // The sprite's size in texels is its share of the texture; fabs allows for flipped
        // coordinates. If either side comes out as 0, the picture stays stretched.
        const float sw = std::fabs(_sprite.uvMax.x - _sprite.uvMin.x) * static_cast<float>(tw);
        const float sh = std::fabs(_sprite.uvMax.y - _sprite.uvMin.y) * static_cast<float>(th);
        if (sw > 0.0f && sh > 0.0f) {
            // The smaller ratio fits both sides: a 100 by 50 sprite in a 200 by 200 area gives
            // min(2, 4) = 2, so it is drawn 200 by 100 with 50 pixels free above and below.
            const float fit = std::min(screen.width / sw, screen.height / sh);
            const float cx = screen.x + screen.width * 0.5f;
            const float cy = screen.y + screen.height * 0.5f;
            area.left = cx - sw * fit * 0.5f;
            area.right = cx + sw * fit * 0.5f;
            area.top = cy - sh * fit * 0.5f;
            area.bottom = cy + sh * fit * 0.5f;
        }
    }
    if (_fillMethod == FillMethod::Radial360) {
        if (_fillAmount > 0.0f) {
            AddRadial(mesh, area, color);
        }
        return;
    }
    if (_fillMethod == FillMethod::Horizontal || _fillMethod == FillMethod::Vertical) {
        if (_fillAmount <= 0.0f) {
            return;
        }
        const bool horizontal = _fillMethod == FillMethod::Horizontal;
        const bool slicedCut = Sliced();  // a sliced bar shortens and keeps its round ends
        const float f = _fillAmount;
        if (horizontal) {
            const float cut = (area.right - area.left) * f;
            // A plain picture loses the same share of its texture as of its width, so it is
            // uncovered and not squeezed: at 0.25 from the left, a range of 0 to 1 becomes 0 to
            // 0.25.
            const float ucut = (area.u1 - area.u0) * f;
            if (_fillOrigin == 0) {
                area.right = area.left + cut;
                if (!slicedCut)
                    area.u1 = area.u0 + ucut;
            } else {
                area.left = area.right - cut;
                if (!slicedCut)
                    area.u0 = area.u1 - ucut;
            }
        } else {
            const float cut = (area.bottom - area.top) * f;
            const float vcut = (area.v1 - area.v0) * f;
            if (_fillOrigin == 0) {
                // y grows downwards, so filling from the bottom keeps the bottom edge and moves
                // the top one.
                area.top = area.bottom - cut;
                if (!slicedCut)
                    area.v0 = area.v1 - vcut;
            } else {
                area.bottom = area.top + cut;
                if (!slicedCut)
                    area.v1 = area.v0 + vcut;
            }
        }
    }
    if (Sliced()) {
        // Takes the border from canvas units to pixels. The vertical scale serves both directions,
        // so the corners stay square.
        const float scale = context.canvas->Scale() * std::fabs(toCanvas.scale.y);
        AddSliced(mesh, area, color, _borderSize * scale, context);
    } else {
        AddSimple(mesh, area, color);
    }
}

void Image::AddSimple(UiMesh& mesh, Area a, Rgba color) const {
    mesh.AddQuad(
        _sprite.texture,
        {At(a.left, a.top, a.u0, a.v0, color), At(a.right, a.top, a.u1, a.v0, color),
         At(a.right, a.bottom, a.u1, a.v1, color), At(a.left, a.bottom, a.u0, a.v1, color)});
}

void Image::AddSliced(UiMesh& mesh, const Area& a, Rgba color, float border,
                      const DrawContext& context) const {
    // Starting from 1 and clamping to 1 keeps the divisions below valid without a texture or when
    // its size is reported as 0.
    int tw = 1;
    int th = 1;
    if (_sprite.texture && context.renderer != nullptr) {
        context.renderer->TextureSize(_sprite.texture, tw, th);
        tw = std::max(tw, 1);
        th = std::max(th, 1);
    }
    // Corners shrink together when the element is smaller than two borders.
    const float width = a.right - a.left;
    const float height = a.bottom - a.top;
    // With a border of 20 in an area 30 wide and 100 high, b is 15: the left and right columns
    // meet and the middle one has no width.
    const float b = std::max(0.0f, std::min({border, width * 0.5f, height * 0.5f}));
    // The inset into the texture does not shrink with b, so small corners still show their whole
    // artwork. The sign makes the inset point inwards when the coordinates run backwards.
    const float du =
        static_cast<float>(_borderPixels) / static_cast<float>(tw) * (a.u1 >= a.u0 ? 1.0f : -1.0f);
    const float dv =
        static_cast<float>(_borderPixels) / static_cast<float>(th) * (a.v1 >= a.v0 ? 1.0f : -1.0f);
    // Whole pixels, so neighbouring cells share their edges exactly and leave no seam.
    const float l = std::round(a.left);
    const float r = std::round(a.right);
    const float t = std::round(a.top);
    const float btm = std::round(a.bottom);
    const float rb = std::round(b);
    const std::array<float, 4> xs = {l, l + rb, r - rb, r};
    const std::array<float, 4> ys = {t, t + rb, btm - rb, btm};
    const std::array<float, 4> us = {a.u0, a.u0 + du, a.u1 - du, a.u1};
    const std::array<float, 4> vs = {a.v0, a.v0 + dv, a.v1 - dv, a.v1};
    std::array<Vertex, 16> grid;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            grid[static_cast<std::size_t>(row * 4 + col)] =
                At(xs[static_cast<std::size_t>(col)], ys[static_cast<std::size_t>(row)],
                   us[static_cast<std::size_t>(col)], vs[static_cast<std::size_t>(row)], color);
        }
    }
    std::vector<int> indices;
    // Nine cells of two triangles with three indices each.
    indices.reserve(54);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (!_fillCenter && row == 1 && col == 1) {
                continue;
            }
            const int tl = row * 4 + col;
            // The grid is four vertices wide, so tl + 4 lies below tl and tl + 5 diagonally
            // opposite; both triangles share that diagonal and turn the same way.
            for (const int corner : {tl, tl + 1, tl + 5, tl, tl + 5, tl + 4}) {
                indices.push_back(corner);
            }
        }
    }
    mesh.AddTriangles(_sprite.texture, grid.data(), 16, indices.data(),
                      static_cast<int>(indices.size()));
}

// Builds a fan from the centre: the top point, each corner the sweep has passed, then the point
// where it ends.
void Image::AddRadial(UiMesh& mesh, const Area& a, Rgba color) const {
    const float cx = (a.left + a.right) * 0.5f;
    const float cy = (a.top + a.bottom) * 0.5f;
    const float hw = (a.right - a.left) * 0.5f;
    const float hh = (a.bottom - a.top) * 0.5f;
    // An area without width or height has nothing to draw and would make vertexAt divide by zero.
    if (hw <= 0.0f || hh <= 0.0f) {
        return;
    }
    const float sign = _fillClockwise ? 1.0f : -1.0f;
    // The point where the ray from the centre at `angle` (from the top, turning by `sign`)
    // meets the element's edge; y grows downwards on the screen.
    const auto edgePoint = [&](float angle) {
        const float dx = std::sin(angle) * sign;
        const float dy = -std::cos(angle);
        // The ray leaves through the side it reaches first, hence the smaller distance. A side
        // almost parallel to the ray gets a huge distance in place of a division by nearly zero.
        const float tx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f;
        const float ty = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f;
        const float t = std::min(tx, ty);
        return Vector2{cx + dx * t, cy + dy * t};
    };
    const auto vertexAt = [&](Vector2 p) {
        // Texture coordinates follow the position in the area, so the picture stays still while
        // the sweep uncovers it.
        const float s = (p.x - a.left) / (a.right - a.left);
        const float t = (p.y - a.top) / (a.bottom - a.top);
        return At(p.x, p.y, a.u0 + (a.u1 - a.u0) * s, a.v0 + (a.v1 - a.v0) * t, color);
    };
    const float end = _fillAmount * TWO_PI;
    // The corners' angles measured the same way, in the order the sweep meets them.
    const float corner = std::atan2(hw, hh);
    // In a square `corner` is 45 degrees, which puts the four at 45, 135, 225 and 315.
    const std::array<float, 4> corners = {corner, TWO_PI * 0.5f - corner, TWO_PI * 0.5f + corner,
                                          TWO_PI - corner};
    std::vector<Vertex> fan;
    fan.push_back(vertexAt({cx, cy}));
    fan.push_back(vertexAt(edgePoint(0.0f)));
    for (const float angle : corners) {
        // Without a vertex at each passed corner the fan would cut straight across it. Half of a
        // square ends at 180 degrees, so the corners at 45 and 135 are added, giving 5 vertices
        // and 3 triangles.
        if (angle < end) {
            fan.push_back(vertexAt(edgePoint(angle)));
        }
    }
    fan.push_back(vertexAt(edgePoint(end)));
    std::vector<int> indices;
    for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i) {
        indices.insert(indices.end(), {0, i, i + 1});
    }
    mesh.AddTriangles(_sprite.texture, fan.data(), static_cast<int>(fan.size()), indices.data(),
                      static_cast<int>(indices.size()));
}

}  // namespace Engine::UI
