// What the tutorial needs of the interface service: closing every open window.
#pragma once

namespace Services {

class IWindowCloser {
public:
    virtual ~IWindowCloser() = default;
    virtual void CloseWindow() = 0;
};

}  // namespace Services
