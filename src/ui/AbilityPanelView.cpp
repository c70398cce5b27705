// AbilityPanelView: the ability tree's nodes and the rule of what is researchable.
#include "ui/AbilityPanelView.h"

#include <vector>

#include "engine/GameObject.h"
#include "services/AbilityService.h"
#include "services/PlayerPocketService.h"
#include "services/UIService.h"
#include "settings/Ability.h"
#include "ui/AbilityView.h"

namespace Views {

// Keeps the tree's nodes in a map by id and sets each one's look from what is researched and what
// can be bought. Init must come before OnEnable, which uses the services it stores. While enabled,
// the panel holds two subscriptions that both lead to UpdateViews; OnDisable drops them. Each node
// needs its own settings loaded before the first redraw, which reads them.
void AbilityPanelView::Init(Services::UIService& uiService,
                            Services::AbilityService& abilityService,
                            Services::PlayerPocketService& playerPocket) {
    _uiService = &uiService;
    _abilityService = &abilityService;
    _playerPocket = &playerPocket;
    std::vector<AbilityView*> nodes;
    GetGameObject().GetComponentsInChildren(nodes, true);
    _abilities.clear();
    for (AbilityView* node : nodes) {
        // If two nodes have the same id, the first stays and the second is never redrawn.
        _abilities.emplace(node->Id(), node);
    }
}

void AbilityPanelView::OnEnable() {
    _abilitiesUpdated = _abilityService->OnAbilitiesUpdated.Subscribe([this] { UpdateViews(); });
    _resourcesUpdated = _playerPocket->OnResourcesUpdated.Subscribe(
        [this](Settings::ResourceType) { UpdateViews(); });
    // Changes made while the page was disabled reached no subscriber, so it catches up here.
    UpdateViews();
}

void AbilityPanelView::OnDisable() {
    _abilitiesUpdated.Reset();
    _resourcesUpdated.Reset();
}

void AbilityPanelView::UpdateViews() {
    _rawAvailable.clear();
    for (const auto& [id, node] : _abilities) {
        if (_abilityService->HasAbility(id)) {
            node->InitAbility(true, true, false);
            const std::vector<std::int32_t>& opens = node->CurrentSettings().ToAbilities;
            _rawAvailable.insert(opens.begin(), opens.end());
        } else if (node->CurrentSettings().Available) {
            node->InitAbility(true, false, _abilityService->CanBuy(id));
        } else {
            // Provisional: the second loop may still make this node available.
            node->InitAbility(false, false, false);
        }
    }
    // Needs a pass of its own, because a node can be visited before the one that opens it. If
    // researched ability 5 opens 3, the first loop locks 3 before it reaches 5, and this loop then
    // corrects it.
    for (std::int32_t id : _rawAvailable) {
        const auto node = _abilities.find(id);
        // An opened id may have no node here, and a researched one must keep its researched look.
        if (node != _abilities.end() && !_abilityService->HasAbility(id)) {
            node->second->InitAbility(true, false, _abilityService->CanBuy(id));
        }
    }
}

void AbilityPanelView::OnAbilityClicked(AbilityView& view) {
    _uiService->ShowAbilityWindow(view);
}

}  // namespace Views
