// Everything the simulation clock advances (planets and benches).
#pragma once

namespace Core {

class IUpdatableEntity {
public:
    virtual ~IUpdatableEntity() = default;
    // Advances the entity by `seconds` of elapsed time: a frame's duration in play, a whole
    // (possibly large) number of seconds during a catch-up.
    virtual void UpdateInSecond(float seconds) = 0;
};

}  // namespace Core
