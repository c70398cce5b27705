// One active task as the save record keeps it: its branch, its id and the progress made.
#pragma once

#include <cstdint>

namespace Entities {

struct GameTask {
    std::int32_t BranchId = 0;
    std::int32_t Id = 0;
    std::int32_t CurrentCount = 0;

    bool operator==(const GameTask& other) const = default;
};

}  // namespace Entities
