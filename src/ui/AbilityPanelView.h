// The projects page: every ability of the tree as a node, redrawn whenever research or the
// wallet changes while the page is shown. It decides what can be researched next: an ability
// is available when its record says so or when a researched ability lists it among the ones it
// opens. A tap on a node opens the ability window through the interface service.
#pragma once

#include <cstdint>
#include <map>
#include <set>

#include "core/Subscription.h"
#include "engine/Component.h"

namespace Services {
class AbilityService;
class PlayerPocketService;
class UIService;
}  // namespace Services

namespace Views {

class AbilityView;

class AbilityPanelView final : public Engine::Component {
public:
    // Collects the nodes below the page, by ascending id.
    void Init(Services::UIService& uiService, Services::AbilityService& abilityService,
              Services::PlayerPocketService& playerPocket);

    void UpdateViews();  // redraws every node
    void OnAbilityClicked(AbilityView& view);

    const std::map<std::int32_t, AbilityView*>& Abilities() const { return _abilities; }

protected:
    void OnEnable() override;   // follows research and the wallet, then redraws
    void OnDisable() override;  // stops following them

private:
    std::map<std::int32_t, AbilityView*> _abilities;
    std::set<std::int32_t> _rawAvailable;
    Services::UIService* _uiService = nullptr;
    Services::AbilityService* _abilityService = nullptr;
    Services::PlayerPocketService* _playerPocket = nullptr;
    Core::Subscription _abilitiesUpdated;
    Core::Subscription _resourcesUpdated;
};

}  // namespace Views
