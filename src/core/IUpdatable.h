// Called by the update dispatcher once per frame.
#pragma once

#include "core/IBaseUpdatable.h"

namespace Core {

class IUpdatable : public virtual IBaseUpdatable {
public:
    virtual void Update() = 0;
};

}  // namespace Core
