// Called by the update dispatcher at every fixed step, with the step's duration.
#pragma once

#include "core/IBaseUpdatable.h"

namespace Core {

class IFixedUpdatable : public virtual IBaseUpdatable {
public:
    virtual void FixedUpdate(float deltaTime) = 0;
};

}  // namespace Core
