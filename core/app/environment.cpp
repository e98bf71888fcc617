/*
 * Reads one environment variable with std::getenv, keeping an unset variable (nullopt) apart from
 * one set to the empty string.
 */
#include "core/app/environment.h"

#include <cstdlib>

namespace qm::app {

std::optional<std::string> environmentValue(const char *name) {
  const char *value = std::getenv(name);
  return value == nullptr ? std::nullopt : std::optional<std::string>(value);
}

} // namespace qm::app
