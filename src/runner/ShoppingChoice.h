// What a player buys next from what the screen offers: the cheapest thing they can pay, unless a
// planet or a project is worth saving for. A planet is worth it when the tutorial points at it;
// once the tutorial is over, a planet or a project whose one lack is "Soft" is worth it when the
// income of the last minutes would pay it within a few minutes. Then nothing else is bought
// until it is paid.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Runner {

class ShoppingChoice {
public:
    // A closed planet whose price a few minutes of income would reach is saved for.
    static constexpr double REACH_SECONDS = 300.0;

    struct Offer {
        std::string what;
        double price = 0.0;
        bool affordable = false;  // the price as the screen draws it: payable or in red
        bool planet = false;      // a closed planet
        bool pointed = false;     // the tutorial's arrow is beside it
        bool project = false;     // a project lacking only "Soft" (the others are upgrades)
    };

    struct Income {
        double soft = 0.0;       // the counter now
        double perSecond = 0.0;  // what the counter gained lately, spending added back
        bool guided = false;     // the tutorial's window is up: only its arrow sets a goal
    };

    // The offer to take now, or none: nothing payable, or saving for a planet or project.
    static std::optional<std::size_t> Choose(const std::vector<Offer>& offers, Income income);
    // The planet or project saved for, if any: the cheapest in reach.
    static std::optional<std::size_t> Goal(const std::vector<Offer>& offers, Income income);
};

}  // namespace Runner
