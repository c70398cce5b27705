// InterfaceKit: the builders' shared means.
#include "scene/InterfaceKit.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/SceneArt.h"
#include "ui/PanelNames.h"

namespace Scene {

// The kit stores references, not copies, to the services, widgets, art and log, so all four must
// outlive it. Only the debug flag is its own.
InterfaceKit::InterfaceKit(Core::MainInstaller& services, Engine::UI::Widgets& widgets,
                           SceneArt& art, Core::Log& log, bool debug)
    : _services(services), _widgets(widgets), _art(art), _log(log), _debug(debug) {}

Engine::UI::Image& InterfaceKit::Picture(Engine::GameObject& parent, const std::string& name,
                                         const Engine::UI::Placement& at,
                                         const std::string& spriteName) const {
    Engine::UI::RectTransform& rect = _widgets.Element(parent, name, at);
    auto& image = rect.GetGameObject().AddComponent<Engine::UI::Image>();
    image.SetRaycastTarget(false);
    image.SetPreserveAspect(true);
    // The callback keeps this pointer until the picture arrives, so the image must still exist by
    // then.
    Engine::UI::Image* target = &image;
    // Sprites returns a function that is called on the spot. Passing the image's own object ties
    // the painting to the moment that object is first shown.
    Sprites (&rect.GetGameObject())(
        spriteName, [target](const Engine::Sprite& sprite) { target->SetSprite(sprite); });
    return image;
}

Engine::UI::Image& InterfaceKit::SwappableImage(Engine::GameObject& parent, const std::string& name,
                                                const Engine::UI::Placement& at) const {
    auto& image =
        _widgets.Element(parent, name, at).GetGameObject().AddComponent<Engine::UI::Image>();
    image.SetRaycastTarget(false);
    image.SetPreserveAspect(true);
    // Only the image component is switched off; its object stays active. Nothing here switches it
    // on again.
    image.SetEnabled(false);
    return image;
}

Engine::GameObject& InterfaceKit::TabButton(Engine::GameObject& parent, const std::string& name,
                                            const Engine::UI::Placement& at, float textSize,
                                            const Engine::Vector2& markSize) const {
    // `name` serves twice: as the object's name, by which it can be found, and as the caption the
    // player reads.
    Engine::UI::Button& button = _widgets.MakeButton(parent, name, at, name, _widgets.Style().card);
    // The path must match the hierarchy that MakeButton builds; a change there has to be carried
    // over here.
    button.GetGameObject()
        .FindChild("Face/Label")
        ->GetComponent<Engine::UI::Text>()
        ->SetFontSize(textSize);
    // Serves as both anchor and pivot, so with a zero offset the mark is centred on the button's
    // bottom edge and grows upwards by `markSize.y`.
    const Engine::Vector2 foot{0.5f, 0.0f};
    Engine::GameObject& mark =
        _widgets
            .Panel(button.GetGameObject(), "Selected", {foot, foot, {0.0f, 0.0f}, markSize},
                   _widgets.Style().primary)
            .GetGameObject();
    // The mark lies within the button's area, so it must let taps through to the button.
    mark.GetComponent<Engine::UI::Image>()->SetRaycastTarget(false);
    return mark;
}

// The returned function captures the art and `shownWith`, not the kit. It may outlive the kit, but
// not the art library or the element.
Views::SpriteSource InterfaceKit::Sprites(const Engine::GameObject* shownWith) const {
    SceneArt* art = &_art;
    return
        [art, shownWith](const std::string& name, std::function<void(const Engine::Sprite&)> use) {
            art->WhenPainted(
                name,
                [use = std::move(use)](Engine::TextureHandle texture) {
                    // The art library hands over a bare texture; the sprite's other fields keep
                    // their defaults.
                    Engine::Sprite sprite;
                    sprite.texture = texture;
                    use(sprite);
                },
                shownWith);
        };
}

Engine::GameObject& InterfaceKit::Page(Engine::GameObject& content, Views::PanelType type) const {
    // The placement is left empty because Stretch, on the next line, sets the rectangle.
    Engine::UI::RectTransform& rect = _widgets.Element(content, Views::PanelObjectName(type), {});
    rect.Stretch();
    rect.GetGameObject().SetActive(false);
    return rect.GetGameObject();
}

}  // namespace Scene
