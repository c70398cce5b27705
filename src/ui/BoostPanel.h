// The boosts page's component: it holds the page's cards, one per boost, for whoever needs a
// boost's card by its type (the planet boost's card is the one that picks a planet).
#pragma once

#include <vector>

#include "engine/Component.h"
#include "settings/BoostType.h"

namespace Views {

class BoostTypeView;

class BoostPanel final : public Engine::Component {
public:
    explicit BoostPanel(std::vector<BoostTypeView*> cards);

    const std::vector<BoostTypeView*>& Cards() const { return _cards; }
    BoostTypeView* Card(Settings::BoostType type) const;  // nullptr when none shows it

private:
    std::vector<BoostTypeView*> _cards;
};

}  // namespace Views
