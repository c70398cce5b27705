// The ability window: one project of the ability tree, chosen on the projects page, with its
// price and research button.
#pragma once

#include "ui/WindowView.h"

namespace Views {

class AbilityView;

class AbilityWindowView final : public WindowView {
public:
    void SetAbility(AbilityView& ability);  // the project the window shows next
    AbilityView* Ability() const { return _ability; }

private:
    AbilityView* _ability = nullptr;
};

}  // namespace Views
