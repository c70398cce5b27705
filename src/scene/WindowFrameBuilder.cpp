// WindowFrameBuilder: backdrop, framed body, title and close control of a window.
#include "scene/WindowFrameBuilder.h"

#include "art/SpriteNames.h"
#include "core/MainInstaller.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/InterfaceKit.h"
#include "scene/InterfaceLayout.h"
#include "ui/InterfaceColors.h"

namespace Scene {

using namespace InterfaceLayout::Anchors;

// Each Build call makes a fresh tree of objects under the given parent and returns a Frame of
// plain pointers into it, for the caller to add its view and content. Both closing controls go
// through the interface service, so nothing here hides the root directly. The kit supplies the
// widgets, the style and that service, and must outlive the builder.
WindowFrameBuilder::WindowFrameBuilder(InterfaceKit& kit) : _kit(kit) {}

WindowFrameBuilder::Frame WindowFrameBuilder::Build(Engine::GameObject& windows,
                                                    const std::string& name,
                                                    const std::string& title,
                                                    const Engine::Vector2& bodySize) const {
    namespace Layout = InterfaceLayout;
    Engine::UI::Widgets& widgets = _kit.Widgets();
    // The click listeners keep a reference to this service beyond the call, so it must outlive the
    // buttons.
    Services::UIService& ui = _kit.Services().UI();
    Frame frame;
    Engine::UI::RectTransform& root = widgets.Element(windows, name, {});
    root.Stretch();
    frame.root = &root.GetGameObject();
    // The root is hidden before its children are added, so a half-built window never shows.
    frame.root->SetActive(false);

    Engine::UI::RectTransform& backdrop = widgets.Element(*frame.root, "Backdrop", {});
    backdrop.Stretch();
    auto& shade = backdrop.GetGameObject().AddComponent<Engine::UI::Image>();
    shade.SetColor(Views::InterfaceColors::WINDOW_BACKDROP);
    frame.backdrop = &backdrop.GetGameObject().AddComponent<Engine::UI::Button>();
    frame.backdrop->OnClick.AddListener([&ui] { ui.CloseWindow(); });

    // The offset centres the body between the two margins instead of on the screen: a bottom of
    // 200 and a top of 100 would lift it by 50.
    Engine::UI::Image& body = widgets.Panel(
        *frame.root, "Body",
        {CENTRE, CENTRE, {0.0f, (Layout::WINDOW_BOTTOM - Layout::WINDOW_TOP) / 2.0f}, bodySize},
        widgets.Style().window, true);
    frame.body = &body.GetGameObject();
    // The close control's width is left free on both sides, though it stands only on the right, so
    // that the centred title stays in the middle and clears it.
    frame.title = &widgets.Label(
        *frame.body, "Title",
        {TOP,
         TOP,
         {0.0f, -Layout::WINDOW_PADDING},
         {bodySize.x - 2.0f * (Layout::CLOSE_SIZE + Layout::WINDOW_PADDING),
          Layout::WINDOW_TITLE_HEIGHT}},
        title, Layout::WINDOW_TITLE_SIZE, Engine::UI::Text::HorizontalAlignment::Center);
    frame.title->SetBold(true);
    frame.title->SetAutoSizeMin(Layout::WINDOW_TITLE_SIZE * 0.6f);

    const float closeInset = Layout::WINDOW_PADDING;
    frame.close = &widgets.MakeButton(*frame.body, "Close",
                                      {TOP_RIGHT,
                                       TOP_RIGHT,
                                       {-closeInset, -closeInset},
                                       {Layout::CLOSE_SIZE, Layout::CLOSE_SIZE}},
                                      "", widgets.Style().card);
    frame.close->OnClick.AddListener([&ui] { ui.CloseWindow(); });
    // The icon goes on the button's "Face" child, which MakeButton must have created.
    _kit.Picture(
        *frame.close->GetGameObject().FindChild("Face"), "Icon",
        {CENTRE, CENTRE, {0.0f, 0.0f}, {Layout::CLOSE_SIZE * 0.7f, Layout::CLOSE_SIZE * 0.7f}},
        Art::SpriteNames::CLOSE);

    // The content takes what the title and paddings leave: with a padding of 30, a title of 70 and
    // a body 1000 high, it starts at 100 and is 870 high.
    const float top = Layout::WINDOW_PADDING + Layout::WINDOW_TITLE_HEIGHT;
    Engine::UI::RectTransform& content = widgets.Element(
        *frame.body, "Content",
        {TOP,
         TOP,
         {0.0f, -top},
         {Layout::WindowContentWidth(bodySize.x), bodySize.y - top - Layout::WINDOW_PADDING}});
    frame.content = &content.GetGameObject();
    return frame;
}

}  // namespace Scene
