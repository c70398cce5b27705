// Called by the update dispatcher after every frame.
#pragma once

#include "core/IBaseUpdatable.h"

namespace Core {

class ILateUpdatable : public virtual IBaseUpdatable {
public:
    virtual void LateUpdate() = 0;
};

}  // namespace Core
