// The real wall clock of the machine.
#pragma once

#include "core/IWallClock.h"

namespace Core {

class SystemClock final : public IWallClock {
public:
    std::int64_t NowMicroseconds() const override;
};

}  // namespace Core
