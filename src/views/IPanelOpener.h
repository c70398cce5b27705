// What the main ship asks of the data panel: show one of its pages.
#pragma once

#include "ui/PanelType.h"

namespace Views {

class IPanelOpener {
public:
    virtual ~IPanelOpener() = default;
    virtual void OpenPanel(PanelType type) = 0;
};

}  // namespace Views
