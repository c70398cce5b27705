// A planet's cargo ship: placed and turned every frame from its planet's trip progress, out
// from the main ship to the planet in the first half of the trip and back in the second.
#pragma once

#include "core/IUpdatable.h"
#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/Vector3.h"

namespace Core {
class UpdateService;
}
namespace Entities {
class Planet;
}

namespace Views {

class ShipView final : public Engine::Component {
public:
    static constexpr float MIN_LEG = 0.00001f;  // a shorter leg has no direction

    ShipView();
    ~ShipView() override;

    void Init(Core::UpdateService& updateService);
    // The route: `start` where it unloads to the player, `end` where it loads at the planet
    // (world positions), and the planet whose trip it shows.
    void SetParameters(const Engine::Vector3& start, const Engine::Vector3& end,
                       const Entities::Planet& planet);
    // Places and turns the ship for the planet's progress; nothing without a planet.
    void SyncPosition();

    const Engine::Vector3& StartPoint() const { return _start; }
    const Engine::Vector3& EndPoint() const { return _end; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The dispatcher's per-frame call (kept apart from the engine's own frame step).
    struct Updatable final : Core::IUpdatable {
        explicit Updatable(ShipView& view) : owner(view) {}
        void Update() override { owner.SyncPosition(); }
        ShipView& owner;
    };

    Engine::Vector3 _start;
    Engine::Vector3 _end;
    Engine::Vector3 _toEndVector;
    // The ship faces along its leg: the two headings are worked out once, with the route.
    Engine::Quaternion _outboundHeading;
    Engine::Quaternion _inboundHeading;
    bool _turns = false;  // false for a route too short to have a direction
    const Entities::Planet* _planet = nullptr;
    Core::UpdateService* _updateService = nullptr;
    Engine::Transform* _transform = nullptr;
    Updatable _updatable;
    bool _registered = false;
};

}  // namespace Views
