// ResourcePanelView: the player's stock by kind, and selling.
#include "ui/ResourcePanelView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "services/PlayerPocketService.h"
#include "services/SoundService.h"
#include "services/TutorialService.h"
#include "settings/SettingsService.h"
#include "settings/StaticNames.h"
#include "ui/ResourceRowView.h"
#include "ui/ResourceSellPanelView.h"
#include "ui/ResourceTabView.h"

namespace Views {

// Keeps the chosen tab, the row slots filled from the wallet's list for that kind, and the
// selected row that the sell panel prices in step. Choosing a tab refills the slots and selects
// the first; a wallet change of the same kind refills them too, and Update renews the sale preview
// from the selection and the share. Deselect clears the selection before its slot changes resource
// or is switched off. Init must run before the page is enabled, because OnEnable goes straight to
// the services.
ResourcePanelView::ResourcePanelView(Parts parts)
    : _parts(parts), _tabs{parts.oresTab, parts.alloysTab, parts.itemsTab} {
    if (_parts.oresTab == nullptr || _parts.alloysTab == nullptr || _parts.itemsTab == nullptr ||
        _parts.resourceSellPanel == nullptr || _parts.rowsHolder == nullptr) {
        throw std::invalid_argument("ResourcePanelView: a part is missing");
    }
}

void ResourcePanelView::Init(Services::PlayerPocketService& playerPocket,
                             const Settings::SettingsService& settingsService,
                             Services::SoundService& soundService,
                             Services::TutorialService& tutorialService) {
    _playerPocket = &playerPocket;
    _settingsService = &settingsService;
    _soundService = &soundService;
    _tutorialService = &tutorialService;
    _rows.clear();
    GetGameObject().GetComponentsInChildren(_rows, true);
    // A row looks up its resource in the settings when it is set up, so each one gets them before
    // UpdateResources can run.
    for (ResourceRowView* row : _rows) {
        row->Init(settingsService);
    }
    _resourcesUpdated = playerPocket.OnResourcesUpdated.Subscribe(
        [this](Settings::ResourceType type) { ResourcesUpdatedHandler(type); });
}

void ResourcePanelView::Awake() {
    DeselectTabs();
    _currentType = Settings::ResourceType::Ore;
}

void ResourcePanelView::OnEnable() {
    OnTabSelected(*_parts.oresTab);
}

void ResourcePanelView::Update() {
    if (_selectedResource != nullptr) {
        // Renewed each frame because both the holding and the slider's share can change while a
        // row stays selected.
        _parts.resourceSellPanel->UpdateResourceValue(SellCount(), _selectedResourcePrice);
    }
}

void ResourcePanelView::OnTabSelected(ResourceTabView& view) {
    // Comes before the tutorial check, so a refused tab counts as well, and so does opening the
    // page, since OnEnable calls this method.
    _tutorialService->HalfStep();
    if (!_tutorialService->IsTutorialComplete() && &view != _parts.oresTab) {
        return;
    }
    // The old selection belongs to the kind being left. Clearing it first also leaves the hint on
    // show when the new kind has no resources.
    Deselect();
    DeselectTabs();
    view.UpdatedSelected(true);
    _currentType = view.ResourceType();
    UpdateResources();
    // The first slot is active only if the refill gave it a resource.
    if (!_rows.empty() && _rows.front()->GetGameObject().ActiveSelf()) {
        OnRowClicked(*_rows.front());
    }
}

void ResourcePanelView::OnRowClicked(ResourceRowView& resourceRowView) {
    _parts.resourceSellPanel->UpdatePanel(true);
    // The old row is reset before the new one is marked, so clicking the selected row again leaves
    // it selected.
    if (_selectedResource != nullptr) {
        _selectedResource->UpdatedSelected(false);
    }
    _selectedResource = &resourceRowView;
    _selectedResource->UpdatedSelected(true);
    _selectedResourcePrice = _settingsService->GetResource(resourceRowView.Id()).Price;
}

void ResourcePanelView::OnSellButtonClicked() {
    if (_selectedResource == nullptr) {
        return;
    }
    // The id and count are taken before paying, because the wallet's update may lead to
    // UpdateResources, which can clear the selection or give the slot another resource. The cached
    // price is not touched by Deselect and still serves for the proceeds.
    const std::string id = _selectedResource->Id();
    const int32_t count = SellCount();
    if (!_playerPocket->TryBuy(Data::ResourceDemand{id, count})) {
        return;
    }
    _tutorialService->SellResources();
    const int64_t proceeds = ResourceSellPanelView::Proceeds(count, _selectedResourcePrice);
    _playerPocket->AddResource(Settings::StaticNames::Soft, static_cast<float>(proceeds));
    _soundService->PlayCurrencySound();
}

void ResourcePanelView::ResourcesUpdatedHandler(Settings::ResourceType updatedType) {
    // Changes of other kinds can wait: their list is read afresh when their tab is chosen.
    if (updatedType == _currentType) {
        UpdateResources();
    }
}

void ResourcePanelView::UpdateResources() {
    const Services::PlayerPocketService::DemandList* list =
        _playerPocket->ResourcesWithCount(_currentType);
    // A null list is treated as empty, and resources beyond the number of slots are not shown.
    const std::size_t n = list != nullptr ? std::min(list->size(), _rows.size()) : 0;
    for (std::size_t i = 0; i < n; ++i) {
        ResourceRowView& row = *_rows[i];
        const Data::ResourceDemand& entry = (*list)[i];
        // A slot that already shows this resource gets only its new count. Setting it up again
        // would return it to the normal look while it is still selected, and hide its icon until
        // the picture came again.
        if (row.Id() != entry.Id || !row.GetGameObject().ActiveSelf()) {
            if (&row == _selectedResource) {
                Deselect();  // the slot moves on to another resource
            }
            row.SetConstantParameters(entry.Id);
            row.GetGameObject().SetActive(true);
        }
        row.SetCount(entry.Value);
    }
    SizeRowsHolder(n);
    for (std::size_t i = n; i < _rows.size(); ++i) {
        // Happens, for instance, when the list gets shorter after a sale; without it Update would
        // go on pricing a hidden row.
        if (_rows[i] == _selectedResource) {
            Deselect();
        }
        _rows[i]->GetGameObject().SetActive(false);
    }
}

void ResourcePanelView::DeselectTabs() {
    for (ResourceTabView* tab : _tabs) {
        tab->UpdatedSelected(false);
    }
}

// Needs a selected row, which both callers check first. Holding 7 at a share of 0.5 gives 3.5 and
// sells 3; the clamp keeps the cast within 32 bits.
int32_t ResourcePanelView::SellCount() const {
    const double share = static_cast<double>(_playerPocket->GetResource(_selectedResource->Id())) *
                         static_cast<double>(_parts.resourceSellPanel->Multiplier());
    constexpr double MOST = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(std::floor(share), 0.0, MOST));
}

void ResourcePanelView::Deselect() {
    if (_selectedResource != nullptr) {
        _selectedResource->UpdatedSelected(false);
        _selectedResource = nullptr;
    }
    // Outside the check, so the hint appears even if nothing was selected.
    _parts.resourceSellPanel->UpdatePanel(false);
}

void ResourcePanelView::SizeRowsHolder(std::size_t used) {
    const float height = used < _rows.size() ? ROWS_HEIGHT : ROWS_HEIGHT_FULL;
    const float rows = static_cast<float>(used);
    // There is one gap fewer than rows, so zero rows are handled apart to avoid a negative gap.
    // With padding 10, row height 100 and spacing 5, 8 rows need 20 + 800 + 35 = 855, which
    // exceeds 807 and becomes the height while slots remain free.
    const float needed = used == 0 ? 0.0f
                                   : 2.0f * _parts.rowsPadding + rows * _parts.rowHeight +
                                         (rows - 1.0f) * _parts.rowSpacing;
    Engine::Vector2 size = _parts.rowsHolder->SizeDelta();
    size.y = std::max(height, needed);
    _parts.rowsHolder->SetSizeDelta(size);
}

}  // namespace Views
