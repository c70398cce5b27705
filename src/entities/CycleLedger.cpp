// CycleLedger: local copies of the holdings, the wallet's credit, test and spend rules on them,
// and one write and announcement per holding.
#include "entities/CycleLedger.h"

#include "services/PlayerPocketService.h"
#include "settings/RecipeSettings.h"

namespace Entities {

namespace {
// Slot 0 belongs to the product because the constructor looks it up before the demands; an input
// with the product's id shares that slot.
constexpr std::size_t PRODUCT_SLOT = 0;
}

CycleLedger::CycleLedger(const Services::PlayerPocketService& wallet,
                         const Settings::RecipeSettings& recipe)
    : _recipe(recipe) {
    SlotOf(wallet, recipe.ResultResourceId);
    _inputSlots.reserve(recipe.Demands.size());
    for (const Data::ResourceDemand& demand : recipe.Demands) {
        _inputSlots.push_back(SlotOf(wallet, demand.Id));
    }
}

void CycleLedger::CreditProduct(float units) {
    Apply(_holdings[PRODUCT_SLOT], static_cast<double>(units));
}

// Tests the whole list before spending, so a refusal leaves the amounts and Touched flags as they
// were. With 5 held and a demand of 2, payments pass at 5 and 3 and fail at 1.
bool CycleLedger::TryPay() {
    const std::vector<Data::ResourceDemand>& demands = _recipe.Demands;
    for (std::size_t i = 0; i < demands.size(); ++i) {
        // The negated comparison also refuses a NaN holding.
        if (!(_holdings[_inputSlots[i]].Amount >= static_cast<double>(demands[i].Value))) {
            return false;
        }
    }
    for (std::size_t i = 0; i < demands.size(); ++i) {
        Apply(_holdings[_inputSlots[i]], -static_cast<double>(demands[i].Value));
    }
    return true;
}

void CycleLedger::Settle(Services::PlayerPocketService& wallet, float credited) const {
    for (std::size_t slot = 0; slot < _holdings.size(); ++slot) {
        const Holding& holding = _holdings[slot];
        // Inputs no payment reached stay untouched, so a run whose first payment fails writes the
        // product alone.
        if (holding.Touched) {
            wallet.SettleResource(*holding.Id, holding.Amount,
                                  slot == PRODUCT_SLOT ? credited : 0.0f);
        }
    }
}

std::size_t CycleLedger::SlotOf(const Services::PlayerPocketService& wallet,
                                const std::string& id) {
    for (std::size_t slot = 0; slot < _holdings.size(); ++slot) {
        if (*_holdings[slot].Id == id) {
            return slot;
        }
    }
    // Keeps the address of the recipe's own string, so the recipe must outlive the ledger and its
    // ids must not move.
    _holdings.push_back(Holding{&id, wallet.GetResource(id), false});
    return _holdings.size() - 1;
}

void CycleLedger::Apply(Holding& holding, double value) {
    holding.Amount += value;
    holding.Touched = true;
}

}  // namespace Entities
