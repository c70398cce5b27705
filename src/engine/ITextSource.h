// Anything that shows text (a world label, an interface label): scene dumps read it here.
#pragma once

#include <string>

namespace Engine {

class ITextSource {
public:
    virtual ~ITextSource() = default;
    virtual const std::string& DisplayText() const = 0;
};

}  // namespace Engine
