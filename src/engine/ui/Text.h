// A label: rich text ("<sprite=N>" icons inline) in a font size given in canvas units, with a
// colour, alignment in its rectangle and optional wrapping. It lays itself out again only when
// its text, style or width changes; the text cache rasterises each run once.
#pragma once

#include <string>

#include "engine/ITextSource.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace Engine::UI {

class SpriteSheet;

class Text : public Graphic, public ITextSource {
public:
    enum class HorizontalAlignment { Left, Center, Right };
    enum class VerticalAlignment { Top, Middle, Bottom };

    Text() = default;
    explicit Text(std::string text) : _text(std::move(text)) {}

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    const std::string& DisplayText() const override { return _text; }

    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    bool Bold() const { return _bold; }
    void SetBold(bool bold) { _bold = bold; }
    void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical);
    HorizontalAlignment GetHorizontalAlignment() const { return _horizontal; }
    VerticalAlignment GetVerticalAlignment() const { return _vertical; }
    // Wrapping breaks lines at the rectangle's width; off, a line runs on past it.
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap) { _wrap = wrap; }
    // Shrinks the font down to `minSize` when the text does not fit its rectangle; 0 is off.
    void SetAutoSizeMin(float minSize) { _autoSizeMin = minSize; }
    // The icons of "<sprite=N>"; null uses the renderer's default sheet.
    void SetSpriteSheet(const SpriteSheet* sheet) { _sprites = sheet; }

    // How many times the label has been laid out (a label that stays the same: once).
    int LayoutCount() const { return _layoutCount; }
    // The laid out text's size in canvas units at the last draw (0 before the first).
    Vector2 PreferredSize() const { return _preferred; }

    void Populate(UiMesh& mesh, const Rect& layout, const Affine2& toCanvas, float alpha,
                  const DrawContext& context) override;

private:
    struct Key {
        std::string text;
        int pixelSize = 0;
        bool bold = false;
        float maxWidth = 0.0f;
        float maxHeight = 0.0f;
        bool operator==(const Key&) const = default;
    };

    void Relayout(const Key& key, ITextRasterizer& rasterizer);

    std::string _text;
    float _fontSize = 36.0f;
    bool _bold = false;
    HorizontalAlignment _horizontal = HorizontalAlignment::Left;
    VerticalAlignment _vertical = VerticalAlignment::Middle;
    bool _wrap = false;
    float _autoSizeMin = 0.0f;
    const SpriteSheet* _sprites = nullptr;

    Key _key;
    bool _laidOut = false;
    TextLayout _layout;
    int _pixelSize = 0;  // the size the layout was made at (smaller when auto-sized)
    int _layoutCount = 0;
    Vector2 _preferred;
};

}  // namespace Engine::UI
