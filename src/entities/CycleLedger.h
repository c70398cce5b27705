// The player's holdings that a run of bench cycles touches (the product and the inputs, each
// id once), worked on locally with the very operations the wallet applies cycle by cycle, so
// that writing them back once gives what paying and crediting every cycle would have given.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Settings {
struct RecipeSettings;
}
namespace Services {
class PlayerPocketService;
}

namespace Entities {

class CycleLedger {
public:
    // Reads the current holdings of the recipe's product and inputs.
    CycleLedger(const Services::PlayerPocketService& wallet,
                const Settings::RecipeSettings& recipe);

    void CreditProduct(float units);
    // The inputs of one cycle, tested entry by entry against the holding and then spent, all
    // or nothing, as the wallet buys a list.
    bool TryPay();
    // Writes every holding the run touched back to the wallet, the product first, each
    // announced once; the product's credits are announced as their sum, `credited`.
    void Settle(Services::PlayerPocketService& wallet, float credited) const;

private:
    struct Holding {
        const std::string* Id = nullptr;
        double Amount = 0.0;  // 0 for an id the pocket lacks, as the wallet reads it
        bool Touched = false;
    };

    std::size_t SlotOf(const Services::PlayerPocketService& wallet, const std::string& id);
    static void Apply(Holding& holding, double value);

    const Settings::RecipeSettings& _recipe;
    std::vector<Holding> _holdings;        // the product first
    std::vector<std::size_t> _inputSlots;  // the holding of each demand, in recipe order
};

}  // namespace Entities
