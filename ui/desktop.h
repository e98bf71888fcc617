#pragma once
// Starts the desktop program; returns the exit status of its event loop.
#include <optional>

namespace qm::ui {

// `account`: the account to open at once (--account N); none, or one not listed: the
// accounts window chooses as usual.
int runDesktop(int argc, char **argv, std::optional<int> account = std::nullopt);

} // namespace qm::ui
