// The configuration failure and its message.
#include "settings/ConfigError.h"

#include <utility>

namespace Settings {

namespace {

// Joins asset, field and problem into the exception's text, while the exception also keeps the
// three parts separately.
std::string ComposeMessage(const std::string& asset, const std::string& field,
                           const std::string& problem) {
    return field.empty() ? asset + ": " + problem : asset + ": " + field + ": " + problem;
}

}  // namespace

// The base class is initialised first, so the message is composed before the moves empty the
// arguments.
ConfigError::ConfigError(std::string asset, std::string field, std::string problem)
    : std::runtime_error(ComposeMessage(asset, field, problem)),
      _asset(std::move(asset)),
      _field(std::move(field)),
      _problem(std::move(problem)) {}

}  // namespace Settings
