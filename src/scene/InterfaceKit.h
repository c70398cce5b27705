// What every builder of the interface works with: the services its components are handed,
// the widgets of the one look, and the art library's pictures for images.
#pragma once

#include <string>

#include "engine/ui/Widgets.h"
#include "ui/PanelType.h"
#include "ui/SpriteSource.h"

namespace Core {
class Log;
class MainInstaller;
}  // namespace Core
namespace Engine::UI {
class Image;
}

namespace Scene {

class SceneArt;

class InterfaceKit {
public:
    InterfaceKit(Core::MainInstaller& services, Engine::UI::Widgets& widgets, SceneArt& art,
                 Core::Log& log, bool debug);

    Core::MainInstaller& Services() const { return _services; }
    Engine::UI::Widgets& Widgets() const { return _widgets; }
    SceneArt& Art() const { return _art; }
    Core::Log& Log() const { return _log; }
    bool Debug() const { return _debug; }  // --debug: developers' tools may show

    // An image of the art library's picture `spriteName` (docs/art.md), taking no taps.
    Engine::UI::Image& Picture(Engine::GameObject& parent, const std::string& name,
                               const Engine::UI::Placement& at,
                               const std::string& spriteName) const;

    // An image for a picture that changes with what a view shows, taking no taps: hidden
    // until the view gives it one (a bare image would draw a plain square).
    Engine::UI::Image& SwappableImage(Engine::GameObject& parent, const std::string& name,
                                      const Engine::UI::Placement& at) const;

    // A page's tab: a button labelled `name` in `textSize` and its hidden-or-shown "Selected"
    // mark of `markSize` along its foot, which the tab's view shows while its tab is on show.
    // Returns the mark.
    Engine::GameObject& TabButton(Engine::GameObject& parent, const std::string& name,
                                  const Engine::UI::Placement& at, float textSize,
                                  const Engine::Vector2& markSize) const;

    // Pictures by name for views that change them while the game runs (docs/art.md names);
    // given the element that shows them, they are painted once it is first shown.
    Views::SpriteSource Sprites(const Engine::GameObject* shownWith = nullptr) const;

    // The empty root of page `type` filling the panel's `content`, named after the page and
    // hidden: the data panel shows one page at a time.
    Engine::GameObject& Page(Engine::GameObject& content, Views::PanelType type) const;

private:
    Core::MainInstaller& _services;
    Engine::UI::Widgets& _widgets;
    SceneArt& _art;
    Core::Log& _log;
    bool _debug;
};

}  // namespace Scene
