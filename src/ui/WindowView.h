// What every window of the interface shares: it sits on the window's root (the dimmed
// backdrop and the framed body below it) and shows or hides the whole window at once.
#pragma once

#include "engine/Component.h"

namespace Views {

class WindowView : public Engine::Component {
public:
    void Show();
    void Close();  // hides backdrop and body together; announces nothing
    bool IsOpen() const;
};

}  // namespace Views
