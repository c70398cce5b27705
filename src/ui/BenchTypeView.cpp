// BenchTypeView: a tab and its mark.
#include "ui/BenchTypeView.h"

#include "engine/GameObject.h"

namespace Views {

// Shows or hides a tab's mark, whose own active state is the only record of the selection, so
// IsSelected reads it back.
BenchTypeView::BenchTypeView(Views::BenchType benchType, Engine::GameObject& selected)
    : _benchType(benchType), _selected(selected) {}

void BenchTypeView::UpdatedSelected(bool isSelected) {
    _selected.SetActive(isSelected);
}

bool BenchTypeView::IsSelected() const {
    return _selected.ActiveSelf();
}

}  // namespace Views
