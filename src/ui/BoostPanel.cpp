// BoostPanel: the page's cards by type.
#include "ui/BoostPanel.h"

#include <algorithm>

#include "ui/BoostTypeView.h"

namespace Views {

// Keeps the page's cards in the order given and finds one by a linear search, so of two cards with
// one type the first wins.
BoostPanel::BoostPanel(std::vector<BoostTypeView*> cards) : _cards(std::move(cards)) {}

BoostTypeView* BoostPanel::Card(Settings::BoostType type) const {
    const auto found =
        std::find_if(_cards.begin(), _cards.end(),
                     [type](const BoostTypeView* card) { return card->Type() == type; });
    return found == _cards.end() ? nullptr : *found;
}

}  // namespace Views
