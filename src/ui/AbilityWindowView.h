// The ability window: one project of the ability tree, chosen on the projects page: its name,
// description and icon, and either the block telling it is researched or its price rows with
// the research button, which shows only while the node is affordable and follows the wallet
// every frame.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "ui/SpriteSource.h"
#include "ui/WindowView.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI
namespace Services {
class AbilityService;
class SoundService;
}  // namespace Services

namespace Views {

class AbilityView;
class ResourceDemandView;

class AbilityWindowView final : public WindowView {
public:
    // What a scene file would set in the editor.
    struct Parts {
        Engine::UI::Image* icon = nullptr;
        Engine::UI::Text* headerLabel = nullptr;
        Engine::UI::Text* descriptionLabel = nullptr;
        Engine::GameObject* reachedPanel = nullptr;   // shown once researched
        Engine::GameObject* researchPanel = nullptr;  // the price rows and the button
        Engine::GameObject* researchButton = nullptr;
        Engine::GameObject* lockedHint = nullptr;  // shown while the project is not yet open
    };

    // Throws std::invalid_argument when a part is missing.
    AbilityWindowView(Parts parts, SpriteSource sprites);

    // Collects the price rows below the window, in scene order.
    void Init(Services::AbilityService& abilityService, Services::SoundService& soundService);

    void SetAbility(AbilityView& ability);  // the project the window shows next
    AbilityView* Ability() const { return _ability; }
    void UpdateParameters();  // fills the window from the current project

    // Researches the project with the ability sound; a refused research changes nothing.
    void OnResearchButtonClicked();

    const std::vector<ResourceDemandView*>& Demands() const { return _demands; }

protected:
    void OnEnable() override;  // shown: filled from the current project
    void Update() override;    // the button follows the node's affordability

private:
    void UpdateDemandRows();

    Parts _parts;
    SpriteSource _sprites;
    std::vector<ResourceDemandView*> _demands;
    AbilityView* _ability = nullptr;
    Services::AbilityService* _abilityService = nullptr;
    Services::SoundService* _soundService = nullptr;
};

}  // namespace Views
