#pragma once
// A variable of the program's environment, or nothing when it is not set.
#include <optional>
#include <string>

namespace qm::app {

std::optional<std::string> environmentValue(const char *name);

} // namespace qm::app
