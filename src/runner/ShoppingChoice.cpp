// ShoppingChoice: save for a planet or project in reach, otherwise the cheapest payable offer.
#include "runner/ShoppingChoice.h"

namespace Runner {

// Chooses what to buy as an index into `offers`: Choose asks Goal first, and a goal that cannot be
// paid yet holds back every other purchase.
std::optional<std::size_t> ShoppingChoice::Goal(const std::vector<Offer>& offers, Income income) {
    std::optional<std::size_t> goal;
    for (std::size_t i = 0; i < offers.size(); ++i) {
        const Offer& offer = offers[i];
        if (!offer.planet && !offer.project) {
            continue;
        }
        // The arrow wins at once, whatever the price or reach.
        if (offer.pointed) {
            return i;
        }
        // With 100 in hand and 2 a second, the reach is 100 + 2 * 300 = 700.
        const bool inReach = offer.price <= income.soft + income.perSecond * REACH_SECONDS;
        if (!income.guided && inReach && (!goal || offer.price < offers[*goal].price)) {
            goal = i;
        }
    }
    return goal;
}

std::optional<std::size_t> ShoppingChoice::Choose(const std::vector<Offer>& offers, Income income) {
    if (const auto goal = Goal(offers, income)) {
        if (offers[*goal].affordable) {
            return goal;
        }
        return std::nullopt;
    }
    std::optional<std::size_t> cheapest;
    for (std::size_t i = 0; i < offers.size(); ++i) {
        // The strict comparison keeps the earlier offer when prices are equal.
        if (offers[i].affordable && (!cheapest || offers[i].price < offers[*cheapest].price)) {
            cheapest = i;
        }
    }
    return cheapest;
}

}  // namespace Runner
