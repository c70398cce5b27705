// One timer over the world: while its boost runs, its icon shows with a ring whose fill is the
// share of the boost's time still left; otherwise the icon is hidden and the fill empty.
#pragma once

#include "engine/Component.h"
#include "settings/BoostType.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Image;
}
namespace Services {
class BoostService;
}

namespace Views {

class BoosterWidget final : public Engine::Component {
public:
    // What a scene file would set in the editor; `icon` is a child of the widget's object.
    struct Parts {
        Settings::BoostType boostType = Settings::BoostType::MiningSpeedBoost;
        Engine::UI::Image* image = nullptr;  // the ring whose fill shows the time left
        Engine::GameObject* icon = nullptr;  // shown while the boost runs
    };

    // Throws std::invalid_argument when a part is missing or the type is not timed.
    explicit BoosterWidget(const Parts& parts);

    void Init(const Services::BoostService& boostService);

    Settings::BoostType Type() const { return _parts.boostType; }

protected:
    void Update() override;

private:
    Parts _parts;
    const Services::BoostService* _boostService = nullptr;
};

}  // namespace Views
