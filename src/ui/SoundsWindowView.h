// The settings window: the music and interface-sound switches, and two developers' buttons
// (built only with --debug) that stock the wallet with currency or with resources. Shown and
// closed through the interface service; showing it sets the switches to the stored state,
// which writes nothing (the sound service ignores a switch set to what it already is).
#pragma once

#include <string>
#include <vector>

#include "ui/WindowView.h"

namespace Engine::UI {
class Button;
class Toggle;
}  // namespace Engine::UI
namespace Services {
class PlayerPocketService;
class SoundService;
}  // namespace Services

namespace Views {

class SoundsWindowView final : public WindowView {
public:
    static constexpr float CREDIT_SOFT = 2000000.0f;
    static constexpr float CREDIT_HARD = 200.0f;
    static constexpr float CREDIT_EACH_RESOURCE = 1000.0f;
    // The resources the add-resources button credits, in its order (not the two currencies).
    static const std::vector<std::string>& CreditedResources();

    struct Parts {
        Engine::UI::Toggle* musicToggle = nullptr;
        Engine::UI::Toggle* uiToggle = nullptr;
        Engine::UI::Button* addCurrency = nullptr;   // null without --debug
        Engine::UI::Button* addResources = nullptr;  // null without --debug
    };

    explicit SoundsWindowView(Parts parts);

    void Init(Services::SoundService& soundService, Services::PlayerPocketService& pocketService);

    void Show();  // the switches at the stored state, then the window
    void ClickAddCurrency();
    void ClickAddResources();

private:
    void ValueChangeCheck(bool isMusic);

    Parts _parts;
    Services::SoundService* _soundService = nullptr;
    Services::PlayerPocketService* _pocketService = nullptr;
};

}  // namespace Views
