// AbilityWindowView: the window of one project.
#include "ui/AbilityWindowView.h"

namespace Views {

void AbilityWindowView::SetAbility(AbilityView& ability) {
    _ability = &ability;
}

}  // namespace Views
