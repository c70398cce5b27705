// Text: the cached layout turned into quads from the text cache and the icon sheet.
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/TextCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawContext.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/UiMesh.h"

namespace Engine::UI {

namespace {

// Where an icon's middle sits above the baseline: half of the typeface's capital height.
constexpr float ICON_MIDDLE_EMS = 0.36f;

// Corners run from the top left through top right and bottom right to bottom left, with y growing
// downwards; the default texture coordinates cover the whole texture.
std::array<Vertex, 4> QuadAt(float left, float top, float width, float height, Rgba color,
                             Vector2 uvMin = {0.0f, 0.0f}, Vector2 uvMax = {1.0f, 1.0f}) {
    return {Vertex{{left, top}, color, uvMin},
            Vertex{{left + width, top}, color, {uvMax.x, uvMin.y}},
            Vertex{{left + width, top + height}, color, uvMax},
            Vertex{{left, top + height}, color, {uvMin.x, uvMax.y}}};
}

}  // namespace

void Text::SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
    _horizontal = horizontal;
    _vertical = vertical;
}

// Lays the text out at the wanted size and, with auto-sizing on, again at smaller sizes until it
// fits or reaches the minimum. The last attempt is kept even if it does not fit.
void Text::Relayout(const Key& key, ITextRasterizer& rasterizer) {
    _key = key;
    _laidOut = true;
    ++_layoutCount;
    int size = key.pixelSize;
    // The minimum is given in canvas units, so it is scaled by the same ratio as the font: font
    // size 36 drawn at 72 pixels turns a minimum of 18 into 36 pixels.
    const int minSize = std::max(
        1, static_cast<int>(std::lround(static_cast<float>(key.pixelSize) *
                                        (_autoSizeMin > 0.0f ? _autoSizeMin / _fontSize : 1.0f))));
    while (true) {
        const FontStyle style{size, key.bold};
        // Without wrapping the width limit is not passed on, and then serves only for the fit
        // check below.
        _layout = TextLayout::Lay(key.text, style, _wrap ? key.maxWidth : 0.0f, rasterizer);
        const bool fits =
            _layout.Width() <= key.maxWidth + 0.5f && _layout.Height() <= key.maxHeight + 0.5f;
        if (_autoSizeMin <= 0.0f || fits || size <= minSize) {
            break;
        }
        // Truncation makes each pass at least one pixel smaller, so the loop ends: 40, 36, 33, 30
        // and so on, never below minSize.
        size = std::max(minSize, static_cast<int>(static_cast<float>(size) * 0.92f));
    }
    _pixelSize = size;
}

void Text::Populate(UiMesh& mesh, const Rect& layout, const Affine2& toCanvas, float alpha,
                    const DrawContext& context) {
    // The negated comparison also turns away a NaN font size.
    if (_text.empty() || context.canvas == nullptr || context.text == nullptr ||
        !(_fontSize > 0.0f)) {
        return;
    }
    const Rgba color = DrawColor(alpha);
    const float pixelScale = context.canvas->Scale() * std::fabs(toCanvas.scale.y);
    const Rect screen = context.canvas->CanvasToScreen(toCanvas.Apply(layout));
    Key key;
    key.text = _text;
    key.pixelSize = std::max(1, static_cast<int>(std::lround(_fontSize * pixelScale)));
    key.bold = _bold;
    // A limit that cannot affect the layout stays 0, so resizing the rectangle of a plain label
    // does not force a new layout. Rounding keeps tiny changes of size from doing so as well.
    key.maxWidth = (_wrap || _autoSizeMin > 0.0f) ? std::round(screen.width) : 0.0f;
    key.maxHeight = _autoSizeMin > 0.0f ? std::round(screen.height) : 0.0f;
    // Colour, alignment and icon sheet are not part of the key; they are applied below at each
    // draw, so changing them needs no new layout.
    if (!_laidOut || !(key == _key)) {
        Relayout(key, context.text->Rasterizer());
    }
    if (pixelScale > 0.0f) {
        _preferred = {_layout.Width() / pixelScale, _layout.Height() / pixelScale};
    }
    // Checked only after the layout, so a fully transparent label still updates its preferred
    // size.
    if (color.a == 0) {
        return;
    }
    const FontStyle style{_pixelSize, _bold};
    const float lineHeight = static_cast<float>(_layout.Metrics().lineHeight);
    const float blockHeight = _layout.Height();
    float top = screen.y;
    if (_vertical == VerticalAlignment::Middle) {
        top += (screen.height - blockHeight) * 0.5f;
    } else if (_vertical == VerticalAlignment::Bottom) {
        top += screen.height - blockHeight;
    }
    const SpriteSheet* sheet = _sprites != nullptr ? _sprites : context.defaultSprites;
    // Icons take only the label's alpha and keep their own colours.
    const Rgba iconColor{255, 255, 255, color.a};
    const float ascent = static_cast<float>(_layout.Metrics().ascent);
    const float iconSize = _layout.IconSize();
    for (const TextLayout::Line& line : _layout.Lines()) {
        float left = screen.x;
        if (_horizontal == HorizontalAlignment::Center) {
            left += (screen.width - line.width) * 0.5f;
        } else if (_horizontal == HorizontalAlignment::Right) {
            left += screen.width - line.width;
        }
        left = std::round(left);
        // Quads start on whole pixels, while `top` keeps its fraction so that rounding does not
        // add up from line to line.
        const float lineTop = std::round(top);
        for (const TextLayout::Run& run : line.runs) {
            if (run.icon) {
                const Sprite* sprite = sheet != nullptr ? sheet->Get(run.sprite) : nullptr;
                // An icon missing from the sheet leaves its gap, because the positions of the
                // other runs are already fixed.
                if (sprite == nullptr) {
                    continue;
                }
                // At 40 pixels with an ascent of 30, the middle lies 30 - 14.4 = 15.6 below the
                // line's top, and a 46 pixel icon starts 7.4 above that top before rounding.
                const float middle =
                    lineTop + ascent - ICON_MIDDLE_EMS * static_cast<float>(_pixelSize);
                mesh.AddQuad(sprite->texture,
                             QuadAt(left + run.x, std::round(middle - iconSize * 0.5f), iconSize,
                                    iconSize, iconColor, sprite->uvMin, sprite->uvMax));
                continue;
            }
            const TextCache::Entry& entry = context.text->Get(run.text, style);
            if (entry.texture) {
                mesh.AddQuad(entry.texture,
                             QuadAt(left + run.x, lineTop, static_cast<float>(entry.width),
                                    static_cast<float>(entry.height), color));
            }
        }
        top += lineHeight;
    }
}

}  // namespace Engine::UI
