// The engine's global time scale as a rule-side interface: 1 runs game time, 0 stops it.
#pragma once

namespace Services {

class IGlobalTimeScale {
public:
    virtual ~IGlobalTimeScale() = default;
    virtual void SetTimeScale(float scale) = 0;
};

}  // namespace Services
