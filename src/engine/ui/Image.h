// A picture on the interface: a sprite (or a plain colour without one) stretched over the
// element, drawn as a nine-slice panel whose corners keep their size, and optionally filled
// only in part, from the left or right (progress bars) or around the centre (timers).
#pragma once

#include "engine/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

class Image : public Graphic {
public:
    enum class FillMethod {
        None,        // the whole picture
        Horizontal,  // from the fill origin's side across
        Vertical,    // from the bottom up (origin 0) or the top down (origin 1)
        Radial360,   // clockwise (or not) from the top, around the centre
    };

    Image() = default;
    explicit Image(const Sprite& sprite) : _sprite(sprite) {}

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(const Sprite& sprite) { _sprite = sprite; }
    void ClearSprite() { _sprite = Sprite{}; }

    // Nine-slice: `borderPixels` of the texture on each side are the corners and edges, drawn
    // `borderSize` canvas units wide whatever the element's size. A border of 0 stretches.
    void SetSliced(int borderPixels, float borderSize);
    bool Sliced() const { return _borderPixels > 0; }
    // Whether the nine-slice's middle is drawn (off: an outline only).
    void SetFillCenter(bool fill) { _fillCenter = fill; }

    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    // How much is drawn, 0 to 1 (clamped).
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    // Horizontal: 0 fills from the left, 1 from the right. Vertical: 0 from the bottom.
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    // Keeps the sprite's own aspect, centred in the element, instead of stretching it.
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

    void Populate(UiMesh& mesh, const Rect& layout, const Affine2& toCanvas, float alpha,
                  const DrawContext& context) override;

private:
    // The area drawn in frame pixels (x, y top left) with the sprite's texture coordinates.
    struct Area {
        float left, top, right, bottom;
        float u0, v0, u1, v1;
    };
    void AddSimple(UiMesh& mesh, Area area, Rgba color) const;
    void AddSliced(UiMesh& mesh, const Area& area, Rgba color, float borderPixelsOnScreen,
                   const DrawContext& context) const;
    void AddRadial(UiMesh& mesh, const Area& area, Rgba color) const;

    Sprite _sprite;
    int _borderPixels = 0;
    float _borderSize = 0.0f;
    bool _fillCenter = true;
    FillMethod _fillMethod = FillMethod::None;
    float _fillAmount = 1.0f;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
};

}  // namespace Engine::UI
