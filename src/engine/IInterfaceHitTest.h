// What the touch list asks of the interface kit: does a screen point lie over an element that
// takes taps (a panel, a button), so the world below must not see it.
#pragma once

#include "engine/Vector2.h"

namespace Engine {

class IInterfaceHitTest {
public:
    virtual ~IInterfaceHitTest() = default;
    virtual bool IsOverInterface(const Vector2& screenPosition) const = 0;
};

}  // namespace Engine
