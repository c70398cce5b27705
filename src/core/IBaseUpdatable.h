// Marker for everything the update dispatcher accepts.
#pragma once

namespace Core {

class IBaseUpdatable {
public:
    virtual ~IBaseUpdatable() = default;
};

}  // namespace Core
