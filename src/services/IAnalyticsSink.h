// Where analytics events go: the reporting layer the game hands its progress events to.
// The game's own sink writes them to a file; a phone build could put a vendor's layer here.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "core/OrderedMap.h"

namespace Services {

// A parameter value: an integer, a text, or no text (std::monostate).
using AnalyticsValue = std::variant<std::monostate, int32_t, std::string>;
// The parameters of one event, in the order they were added.
using AnalyticsArgs = Core::OrderedMap<std::string, AnalyticsValue>;

class IAnalyticsSink {
public:
    virtual ~IAnalyticsSink() = default;
    // Reports one event. `args` is valid only during the call. A sink should not throw; the
    // caller drops whatever one throws, so that reporting never changes the game.
    virtual void Report(const std::string& eventName, const AnalyticsArgs& args) = 0;
};

}  // namespace Services
