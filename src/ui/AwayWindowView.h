// The away window: what the catch-up brought while the player was away. It shows the summary
// the away service announces (how long, what of it counted, what was credited by kind, what
// the benches made); "Collect" plays the currency sound and a burst of the largest credit into
// its counter, and any close dismisses the summary.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Subscription.h"
#include "settings/ResourceType.h"
#include "ui/SpriteSource.h"
#include "ui/WindowView.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Engine::UI
namespace Services {
class AwaySummaryService;
class SoundService;
class UIService;
struct AwaySummary;
}  // namespace Services
namespace Settings {
class SettingsService;
}

namespace Views {

class ResourceAnimator;

class AwayWindowView final : public WindowView {
public:
    static constexpr std::size_t KINDS = 4;  // currencies, ores, alloys, items
    static constexpr std::array<Settings::ResourceType, KINDS> KIND_ORDER{
        Settings::ResourceType::None, Settings::ResourceType::Ore, Settings::ResourceType::Alloy,
        Settings::ResourceType::Item};

    struct Row {
        Engine::GameObject* root = nullptr;
        Engine::UI::Image* icon = nullptr;
        Engine::UI::Text* name = nullptr;
        Engine::UI::Text* amount = nullptr;
    };
    struct Group {
        Engine::GameObject* heading = nullptr;
        std::vector<Row> rows;  // as many as the catalogue has resources of the kind
    };
    // What a scene file would set in the editor.
    struct Parts {
        Engine::UI::Text* away = nullptr;
        Engine::UI::Text* capNotice = nullptr;
        Engine::UI::Text* made = nullptr;
        Engine::UI::Text* used = nullptr;     // what the benches paid from the wallet for it
        Engine::UI::Text* nothing = nullptr;  // shown when nothing was credited
        Engine::UI::Button* collect = nullptr;
        Engine::UI::RectTransform* list = nullptr;  // the scrolled content holding the groups
        std::array<Group, KINDS> groups;            // in KIND_ORDER
        float headingHeight = 0.0f;
        float rowHeight = 0.0f;
        ResourceAnimator* burst = nullptr;
        Engine::UI::RectTransform* softCounter = nullptr;
        Engine::UI::RectTransform* hardCounter = nullptr;
        Engine::UI::RectTransform* resourcesButton = nullptr;
    };

    AwayWindowView(Parts parts, SpriteSource sprites);

    void Init(Services::AwaySummaryService& summaries, Services::UIService& uiService,
              Services::SoundService& soundService,
              const Settings::SettingsService& settingsService);

    void ClickCollect();
    // Fills the window from `summary`.
    void Fill(const Services::AwaySummary& summary);

private:
    void SummaryReadyHandler();
    void WindowVisibilityHandler(bool visible);
    // The burst's icon and destination: the largest credit, to its counter.
    void AimBurst(const Services::AwaySummary& summary);

    Parts _parts;
    SpriteSource _sprites;
    Services::AwaySummaryService* _summaries = nullptr;
    Services::UIService* _uiService = nullptr;
    Services::SoundService* _soundService = nullptr;
    const Settings::SettingsService* _settingsService = nullptr;
    bool _showing = false;  // a summary is on screen, not yet dismissed
    std::string _burstId;   // the resource the burst flies
    Core::Subscription _readySubscription;
    Core::Subscription _visibilitySubscription;
};

}  // namespace Views
