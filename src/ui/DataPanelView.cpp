// DataPanelView: one page at a time under the header.
#include "ui/DataPanelView.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/PanelNames.h"

namespace Views {

// Switches visibility on two levels: header and content together for the whole panel, and below
// them the single page on show. Init supplies the titles and Awake the pages by type, so both must
// have run before OpenPanel.
DataPanelView::DataPanelView(Parts parts) : _parts(std::move(parts)) {}

void DataPanelView::Init(Services::UIService& uiService) {
    _uiService = &uiService;
    for (PanelType type : ALL_PANELS) {
        _panelNames[type] = PanelTitle(type);
    }
}

void DataPanelView::Awake() {
    UpdateVisibility(false);
    for (const PanelByType& entry : _parts.rawPanels) {
        // A second page for one type is refused with an exception, since OpenPanel could reach
        // only one of them.
        if (!_panels.emplace(entry.PlanetType, entry.Panel).second) {
            throw std::logic_error(std::string("the data panel has two pages for ") +
                                   PanelObjectName(entry.PlanetType));
        }
        entry.Panel->SetActive(true);
    }
    if (_parts.closeButton != nullptr) {
        _parts.closeButton->OnClick.AddListener([this] { OnCloseButtonClick(); });
    }
}

void DataPanelView::OpenPanel(PanelType type) {
    _parts.panelName->SetText(_panelNames[type]);
    // Awake leaves all the pages active, so they are turned off before the chosen one is turned
    // on.
    HidePanels();
    const float height = type == PanelType::Benches ? BENCHES_CONTENT_HEIGHT : CONTENT_HEIGHT;
    _parts.contentRect->SetSizeDelta({CONTENT_WIDTH, height});
    // A type that has no page throws std::out_of_range here.
    _panels.at(type)->SetActive(true);
    _openedPanel = type;
    UpdateVisibility(true);
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*_parts.layoutGroup);
}

void DataPanelView::HidePanels() {
    for (const PanelByType& entry : _parts.rawPanels) {
        entry.Panel->SetActive(false);
    }
}

void DataPanelView::UpdateVisibility(bool isVisible) {
    _parts.header->SetActive(isVisible);
    _parts.content->SetActive(isVisible);
}

// The page stays active under the hidden content, and OpenedPanel keeps its value.
void DataPanelView::OnCloseButtonClick() {
    UpdateVisibility(false);
}

bool DataPanelView::IsVisible() const {
    return _parts.content->ActiveSelf();
}

}  // namespace Views
