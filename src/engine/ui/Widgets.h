// Builds the kit's controls with one look: rounded panels with soft shadows, buttons with a
// raised face that sinks when pressed, pill sliders, switches, progress bars, radial timers
// and clipped scroll views. Panels are assembled from these; each piece stays reachable by
// name ("Face", "Label", "Fill", "Handle", "Knob", "Content") for later changes.
#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/Vector2.h"
#include "engine/ui/Text.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

class Button;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class Toggle;
class UiSkin;

// Where a new element goes: both anchors at `anchor` of the parent, `pivot` on its own
// rectangle, `position` from the anchor and `size`, in canvas units.
struct Placement {
    Vector2 anchor{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 position{0.0f, 0.0f};
    Vector2 size{100.0f, 100.0f};
};

struct WidgetStyle {
    Color window{0.11f, 0.14f, 0.27f, 0.98f};
    Color card{0.18f, 0.23f, 0.40f, 1.0f};
    Color inset{0.06f, 0.08f, 0.16f, 1.0f};
    Color primary{0.19f, 0.58f, 1.0f, 1.0f};
    Color confirm{0.25f, 0.76f, 0.38f, 1.0f};
    Color warning{1.0f, 0.60f, 0.18f, 1.0f};
    Color text = Color::White();
    Color mutedText{0.66f, 0.73f, 0.90f, 1.0f};
    Color switchOff{0.30f, 0.34f, 0.50f, 1.0f};
    float panelRadius = 32.0f;  // canvas units
    float buttonRadius = 28.0f;
    float buttonDepth = 10.0f;  // how far a button's face stands above its base
    float labelSize = 40.0f;
    float buttonTextSize = 44.0f;
};

class Widgets {
public:
    explicit Widgets(const UiSkin& skin, const WidgetStyle& style = {});

    const WidgetStyle& Style() const { return _style; }
    const UiSkin& Skin() const { return _skin; }

    // A bare element (a group, a row).
    RectTransform& Element(GameObject& parent, const std::string& name, const Placement& at);
    // A rounded panel; with `shadow`, a soft shadow is laid just before it, under it.
    Image& Panel(GameObject& parent, const std::string& name, const Placement& at,
                 const Color& color, bool shadow = false);
    // A label; it takes no taps, so the control under it gets them.
    Text& Label(GameObject& parent, const std::string& name, const Placement& at,
                const std::string& text, float fontSize,
                Text::HorizontalAlignment align = Text::HorizontalAlignment::Left,
                const Color& color = Color::White());
    // A raised button: a darker base and a "Face" holding the "Label".
    Button& MakeButton(GameObject& parent, const std::string& name, const Placement& at,
                       const std::string& label, const Color& color);
    // A slider: an inset pill track, a "Fill" and a round "Handle".
    Slider& MakeSlider(GameObject& parent, const std::string& name, const Placement& at);
    // A switch: a pill track that turns green when on and a round "Knob".
    Toggle& MakeSwitch(GameObject& parent, const std::string& name, const Placement& at);
    // A bar: an inset pill and a "Fill" image filled from the left; returns the fill.
    Image& ProgressBar(GameObject& parent, const std::string& name, const Placement& at,
                       float amount, const Color& color);
    // A ring that empties clockwise (a timer): returns the ring's fill.
    Image& RadialTimer(GameObject& parent, const std::string& name, const Placement& at,
                       float amount, const Color& color);
    // A vertical scroll view clipped to its rectangle, with a "Content" of `contentHeight`
    // hanging from its top.
    ScrollRect& ScrollView(GameObject& parent, const std::string& name, const Placement& at,
                           float contentHeight);

private:
    Image& Shape(GameObject& object, int shape, float radius, const Color& color);

    const UiSkin& _skin;
    WidgetStyle _style;
};

}  // namespace Engine::UI
