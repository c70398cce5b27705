// The recipes window of one bench: the recipes it can make, shown for the bench the player
// tapped through the interface service.
#pragma once

#include <cstdint>

#include "ui/WindowView.h"

namespace Views {

class RecipesWindowView final : public WindowView {
public:
    void Show(std::int32_t benchId);  // the bench whose recipes are listed, then shown
    std::int32_t BenchId() const { return _benchId; }

private:
    std::int32_t _benchId = 0;
};

}  // namespace Views
