// Widgets: each control as a few shapes, labels and the control component.
#include "engine/ui/Widgets.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSkin.h"

namespace Engine::UI {

namespace {

// Builds each control as a small tree of elements under the given parent, with skin textures for
// the visible shapes. Creation order is drawing order: a shadow comes before its panel, a track
// before its fill, a fill before its handle. Decorative pieces refuse taps, so these land on the
// graphic beside the control component, which is added last, once the pieces it is handed exist.
// Callers get a reference to the control or to the image they will go on changing, such as a bar's
// fill.
enum ShapeKind { PANEL, FLAT, PILL, CIRCLE, SHADOW };

// Alpha is left alone, so an opaque colour stays opaque; a factor below 1 darkens.
Color Darker(const Color& c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

}  // namespace

Widgets::Widgets(const UiSkin& skin, const WidgetStyle& style) : _skin(skin), _style(style) {}

RectTransform& Widgets::Element(GameObject& parent, const std::string& name, const Placement& at) {
    auto& rect = parent.CreateChild(name).AddComponent<RectTransform>();
    rect.Place(at.anchor, at.pivot, at.position, at.size);
    return rect;
}

Image& Widgets::Shape(GameObject& object, int shape, float radius, const Color& color) {
    const UiSkin::Shape* source = nullptr;
    switch (shape) {
        case PANEL:
            source = &_skin.Panel();
            break;
        case FLAT:
            source = &_skin.FlatPanel();
            break;
        case PILL:
            source = &_skin.Pill();
            break;
        case CIRCLE:
            source = &_skin.Circle();
            break;
        default:
            source = &_skin.Shadow();
            break;
    }
    auto& image = object.AddComponent<Image>(source->sprite);
    // Without a border the sprite is drawn whole and the radius is ignored, which is why callers
    // pass 0 for circles.
    if (source->border > 0) {
        image.SetSliced(source->border, radius);
    }
    image.SetColor(color);
    return image;
}

Image& Widgets::Panel(GameObject& parent, const std::string& name, const Placement& at,
                      const Color& color, bool shadow) {
    if (shadow) {
        // Scales the blur from texture pixels to canvas units in step with the corner radius: 32 *
        // 24 / 48 = 16 in the default style.
        const float blur = _style.panelRadius * static_cast<float>(UiSkin::SHADOW_BLUR) /
                           static_cast<float>(UiSkin::PANEL_RADIUS);
        Placement under = at;
        // The shadow grows around its pivot, so the position must make up for it: with a blur of
        // 16, pivot x 0 shifts it by -16, 0.5 by nothing and 1 by 16. The drop is 0.35 * 16 = 5.6
        // units.
        under.size = {at.size.x + blur * 2.0f, at.size.y + blur * 2.0f};
        // Offsets keep the shadow centred on the panel whatever the pivot, a little lower.
        under.position = {at.position.x + blur * (2.0f * at.pivot.x - 1.0f),
                          at.position.y + blur * (2.0f * at.pivot.y - 1.0f) - blur * 0.35f};
        auto& shade = Element(parent, name + " Shadow", under);
        Image& image =
            Shape(shade.GetGameObject(), SHADOW, _style.panelRadius + blur, Color::White());
        // The shadow reaches past the panel, so it would otherwise take taps outside the panel's
        // edge.
        image.SetRaycastTarget(false);
    }
    RectTransform& rect = Element(parent, name, at);
    return Shape(rect.GetGameObject(), PANEL, _style.panelRadius, color);
}

Text& Widgets::Label(GameObject& parent, const std::string& name, const Placement& at,
                     const std::string& text, float fontSize, Text::HorizontalAlignment align,
                     const Color& color) {
    RectTransform& rect = Element(parent, name, at);
    auto& label = rect.GetGameObject().AddComponent<Text>(text);
    label.SetFontSize(fontSize);
    label.SetAlignment(align, Text::VerticalAlignment::Middle);
    label.SetColor(color);
    label.SetRaycastTarget(false);
    return label;
}

Button& Widgets::MakeButton(GameObject& parent, const std::string& name, const Placement& at,
                            const std::string& label, const Color& color) {
    RectTransform& rect = Element(parent, name, at);
    GameObject& object = rect.GetGameObject();
    // The base sits on the same object as the Button and stays a tap target, so the whole
    // rectangle reacts, including the strip below the face.
    Image& base = Shape(object, PANEL, _style.buttonRadius, Darker(color, 0.62f));
    RectTransform& faceRect = Element(object, "Face", {});
    faceRect.Stretch();
    // With stretched anchors the size is relative to the base. A depth of 10 makes the face 10
    // units shorter, and raising its centre by 5 lines up the top edges, so all 10 units of base
    // show at the bottom.
    faceRect.SetSizeDelta({0.0f, -_style.buttonDepth});
    faceRect.SetAnchoredPosition({0.0f, _style.buttonDepth * 0.5f});
    Image& face = Shape(faceRect.GetGameObject(), PANEL, _style.buttonRadius, color);
    face.SetRaycastTarget(false);
    Text& text = Label(faceRect.GetGameObject(), "Label", {}, label, _style.buttonTextSize,
                       Text::HorizontalAlignment::Center, _style.text);
    text.GetRectTransform().Stretch();
    text.SetBold(true);
    // Lets a long label shrink to 60 percent of its size, from 44 to 26.4 in the default style.
    text.SetAutoSizeMin(_style.buttonTextSize * 0.6f);
    auto& button = object.AddComponent<Button>();
    button.SetTargetGraphic(&face);
    button.SetSecondGraphic(&base);
    return button;
}

Slider& Widgets::MakeSlider(GameObject& parent, const std::string& name, const Placement& at) {
    RectTransform& rect = Element(parent, name, at);
    GameObject& object = rect.GetGameObject();
    const float height = at.size.y;
    // The track takes 36 percent of the height but at least 8 units: 60 gives 21.6, while 20 would
    // give 7.2 and is raised to 8.
    const float trackHeight = std::max(8.0f, height * 0.36f);
    // The whole height takes taps; the track is the visible inset.
    auto& hit = object.AddComponent<Image>();
    hit.SetColor(Color::Clear());
    RectTransform& trackRect = Element(object, "Track", {});
    trackRect.SetAnchorMin({0.0f, 0.5f});
    trackRect.SetAnchorMax({1.0f, 0.5f});
    trackRect.SetSizeDelta({0.0f, trackHeight});
    Shape(trackRect.GetGameObject(), PILL, trackHeight * 0.5f, _style.inset)
        .SetRaycastTarget(false);
    RectTransform& fillRect = Element(trackRect.GetGameObject(), "Fill", {});
    fillRect.Stretch();
    Shape(fillRect.GetGameObject(), PILL, trackHeight * 0.5f, _style.primary)
        .SetRaycastTarget(false);
    // A child of the track, not of the slider's object, so its anchors run along the track. It
    // starts at the left end, is as tall as the whole control and so stands out above and below
    // the track.
    RectTransform& handleRect = Element(trackRect.GetGameObject(), "Handle", {});
    handleRect.SetAnchorMin({0.0f, 0.5f});
    handleRect.SetAnchorMax({0.0f, 0.5f});
    handleRect.SetSizeDelta({height, height});
    Shape(handleRect.GetGameObject(), CIRCLE, 0.0f, Color::White()).SetRaycastTarget(false);
    RectTransform& dotRect = Element(handleRect.GetGameObject(), "Dot", {});
    // The empty placement already centres the dot in the handle, so just the size needs setting.
    dotRect.SetSizeDelta({height * 0.36f, height * 0.36f});
    Shape(dotRect.GetGameObject(), CIRCLE, 0.0f, _style.primary).SetRaycastTarget(false);
    auto& slider = object.AddComponent<Slider>();
    slider.SetTrackRect(&trackRect);
    slider.SetFillRect(&fillRect);
    slider.SetHandleRect(&handleRect);
    slider.SetTargetGraphic(&hit);
    return slider;
}

Toggle& Widgets::MakeSwitch(GameObject& parent, const std::string& name, const Placement& at) {
    RectTransform& rect = Element(parent, name, at);
    GameObject& object = rect.GetGameObject();
    Image& track = Shape(object, PILL, at.size.y * 0.5f, _style.switchOff);
    // Leaves 6 units of track above and below the knob: a height of 60 gives a knob of 48. The
    // switch has to be taller than 12 units for a knob to show.
    const float knobSize = at.size.y - 12.0f;
    RectTransform& knob =
        Element(object, "Knob", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {knobSize, knobSize}});
    Shape(knob.GetGameObject(), CIRCLE, 0.0f, Color::White()).SetRaycastTarget(false);
    auto& toggle = object.AddComponent<Toggle>();
    toggle.SetTargetGraphic(&track);
    // The last argument is the distance from the track's centre to the centre of either rounded
    // end: a switch of 120 by 60 gives 30, so a knob moved that far sits evenly inside the end.
    toggle.SetSwitch(&track, &knob, _style.confirm, _style.switchOff,
                     (at.size.x - at.size.y) * 0.5f);
    return toggle;
}

Image& Widgets::ProgressBar(GameObject& parent, const std::string& name, const Placement& at,
                            float amount, const Color& color) {
    RectTransform& rect = Element(parent, name, at);
    Shape(rect.GetGameObject(), PILL, at.size.y * 0.5f, _style.inset).SetRaycastTarget(false);
    RectTransform& fillRect = Element(rect.GetGameObject(), "Fill", {});
    fillRect.Stretch();
    fillRect.SetSizeDelta({-8.0f, -8.0f});
    // The fill is inset by 4 units on each side, so its radius is 4 less too and the curves stay
    // parallel: a bar 40 tall has radius 20 and a fill 32 tall with radius 16.
    Image& fill = Shape(fillRect.GetGameObject(), PILL, at.size.y * 0.5f - 4.0f, color);
    fill.SetRaycastTarget(false);
    fill.SetFillMethod(Image::FillMethod::Horizontal);
    fill.SetFillAmount(amount);
    return fill;
}

Image& Widgets::RadialTimer(GameObject& parent, const std::string& name, const Placement& at,
                            float amount, const Color& color) {
    RectTransform& rect = Element(parent, name, at);
    Shape(rect.GetGameObject(), CIRCLE, 0.0f, _style.inset).SetRaycastTarget(false);
    RectTransform& ringRect = Element(rect.GetGameObject(), "Fill", {});
    ringRect.Stretch();
    ringRect.SetSizeDelta({-8.0f, -8.0f});
    Image& ring = Shape(ringRect.GetGameObject(), CIRCLE, 0.0f, color);
    ring.SetRaycastTarget(false);
    ring.SetFillMethod(Image::FillMethod::Radial360);
    ring.SetFillAmount(amount);
    RectTransform& holeRect = Element(rect.GetGameObject(), "Hole", {});
    holeRect.Stretch();
    // The hole is 64 percent of the timer's size: at 100 units the ring is 92 across and the hole
    // 64, leaving a band 14 wide. It is a disc painted over the ring in the card colour, not a
    // real opening, so it blends in just on a card.
    holeRect.SetSizeDelta({-at.size.x * 0.36f, -at.size.y * 0.36f});
    Shape(holeRect.GetGameObject(), CIRCLE, 0.0f, _style.card).SetRaycastTarget(false);
    return ring;
}

ScrollRect& Widgets::ScrollView(GameObject& parent, const std::string& name, const Placement& at,
                                float contentHeight) {
    RectTransform& rect = Element(parent, name, at);
    GameObject& object = rect.GetGameObject();
    auto& hit = object.AddComponent<Image>();  // drags start anywhere in the view
    hit.SetColor(Color::Clear());
    object.AddComponent<RectMask>();
    // Anchor and pivot are both at the top centre, so extra height extends downwards: content of
    // 1000 in a view of 400 starts level with the top and has 600 units hidden below by the mask.
    RectTransform& content = Element(
        object, "Content", {{0.5f, 1.0f}, {0.5f, 1.0f}, {0, 0}, {at.size.x, contentHeight}});
    auto& scroll = object.AddComponent<ScrollRect>();
    scroll.SetContent(&content);
    return scroll;
}

}  // namespace Engine::UI
