// The resources page: what the player holds, one tab per kind (ores, alloys, items), in a fixed
// pool of row slots filled from the wallet's per-kind lists, and selling a share of the
// selected resource for "Soft" at its catalogue price. During the tutorial only the ores tab
// answers; every tab tap is half a tutorial step.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/Subscription.h"
#include "engine/Component.h"
#include "settings/ResourceType.h"

namespace Engine::UI {
class RectTransform;
}
namespace Services {
class PlayerPocketService;
class SoundService;
class TutorialService;
}  // namespace Services
namespace Settings {
class SettingsService;
}

namespace Views {

class ResourceRowView;
class ResourceSellPanelView;
class ResourceTabView;

class ResourcePanelView final : public Engine::Component {
public:
    // The rows holder's height with free slots left, and with every slot in use (canvas
    // units); it grows past them when the pool's rows need more.
    static constexpr float ROWS_HEIGHT = 807.0f;
    static constexpr float ROWS_HEIGHT_FULL = 974.0f;

    // What a scene file would set in the editor.
    struct Parts {
        ResourceTabView* oresTab = nullptr;
        ResourceTabView* alloysTab = nullptr;
        ResourceTabView* itemsTab = nullptr;
        ResourceSellPanelView* resourceSellPanel = nullptr;
        Engine::UI::RectTransform* rowsHolder = nullptr;
        float rowHeight = 0.0f;    // a slot's height
        float rowSpacing = 0.0f;   // between neighbouring slots
        float rowsPadding = 0.0f;  // above the first slot and below the last
    };

    // Throws std::invalid_argument when a part is missing.
    explicit ResourcePanelView(Parts parts);

    // Collects the row slots below the page, in hierarchy order, and follows the wallet.
    void Init(Services::PlayerPocketService& playerPocket,
              const Settings::SettingsService& settingsService,
              Services::SoundService& soundService, Services::TutorialService& tutorialService);

    void OnTabSelected(ResourceTabView& view);
    void OnRowClicked(ResourceRowView& resourceRowView);
    void OnSellButtonClicked();
    void ResourcesUpdatedHandler(Settings::ResourceType updatedType);
    void UpdateResources();  // the rows of the kind on show
    void DeselectTabs();

    Settings::ResourceType CurrentType() const { return _currentType; }
    const ResourceRowView* SelectedResource() const { return _selectedResource; }
    const std::vector<ResourceRowView*>& Rows() const { return _rows; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;  // the sell preview

private:
    // Units of the selected resource the kept share sells: the floor of the holding times the
    // share, no more than the wallet can take in one purchase.
    int32_t SellCount() const;
    void Deselect();
    void SizeRowsHolder(std::size_t used);

    Parts _parts;
    std::array<ResourceTabView*, 3> _tabs{};
    std::vector<ResourceRowView*> _rows;
    ResourceRowView* _selectedResource = nullptr;
    int32_t _selectedResourcePrice = 0;
    Settings::ResourceType _currentType = Settings::ResourceType::Ore;
    Services::PlayerPocketService* _playerPocket = nullptr;
    const Settings::SettingsService* _settingsService = nullptr;
    Services::SoundService* _soundService = nullptr;
    Services::TutorialService* _tutorialService = nullptr;
    Core::Subscription _resourcesUpdated;
};

}  // namespace Views
