// PanelNames: one table of the pages' titles and scene names.
#include "ui/PanelNames.h"

namespace Views {

namespace {

struct PanelName {
    const char* title;
    const char* object;
};

// In PanelType order.
constexpr PanelName NAMES[] = {{"Planet", "Planets"},
                               {"Resources", "Resources"},
                               {"Projects", "AbilityTree"},
                               {"Boosts", "Boosters"},
                               {"Recycling", "Benches"}};

}  // namespace

const char* PanelTitle(PanelType type) {
    return NAMES[static_cast<int>(type)].title;
}

const char* PanelObjectName(PanelType type) {
    return NAMES[static_cast<int>(type)].object;
}

}  // namespace Views
