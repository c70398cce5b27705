// The main data panel over the lower part of the screen: a header (the page's title and a
// close button) and a content area showing exactly one of the five pages. It starts hidden;
// opening a page hides the others, sizes the content (benches are shorter) and lays the
// panel out again in the same frame. The main ship opens pages through it directly.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "ui/PanelType.h"
#include "views/IPanelOpener.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
class RectTransform;
class Text;
}  // namespace Engine::UI
namespace Services {
class UIService;
}

namespace Views {

class DataPanelView final : public Engine::Component, public IPanelOpener {
public:
    static constexpr float CONTENT_WIDTH = 1080.0f;  // canvas units
    static constexpr float CONTENT_HEIGHT = 1100.0f;
    static constexpr float BENCHES_CONTENT_HEIGHT = 900.0f;

    // One page and the type it shows (the field keeps its authored spelling).
    struct PanelByType {
        PanelType PlanetType = PanelType::Planets;
        Engine::GameObject* Panel = nullptr;
    };

    // What a scene file would set in the editor.
    struct Parts {
        Engine::GameObject* header = nullptr;
        Engine::GameObject* content = nullptr;
        Engine::UI::Text* panelName = nullptr;
        Engine::UI::RectTransform* contentRect = nullptr;
        Engine::UI::RectTransform* layoutGroup = nullptr;  // lays out header and content
        Engine::UI::Button* closeButton = nullptr;         // the header's
        std::vector<PanelByType> rawPanels;
    };

    explicit DataPanelView(Parts parts);

    void Init(Services::UIService& uiService);  // stores it and builds the titles

    void OpenPanel(PanelType type) override;
    void HidePanels();                      // deactivates every page
    void UpdateVisibility(bool isVisible);  // header and content together
    void OnCloseButtonClick();

    bool IsVisible() const;
    // The page shown last; meaningful while the panel is visible.
    PanelType OpenedPanel() const { return _openedPanel; }

protected:
    // Collects the pages and activates them under the hidden content, so that no page wakes
    // (and runs its on-show work) before it is first opened.
    void Awake() override;

private:
    Parts _parts;
    Services::UIService* _uiService = nullptr;
    std::map<PanelType, Engine::GameObject*> _panels;
    std::map<PanelType, std::string> _panelNames;
    PanelType _openedPanel = PanelType::Planets;
};

}  // namespace Views
