#pragma once
// layout address: the payee address block of window envelopes, as the layout editor's
// address boxes show and change it.
#include "cli/cli_context.h"
#include "core/session/layout_editor_session.h"

namespace qm::cli {

inline constexpr const char *kLayoutAddressUsage =
    "layout address [print=on|off] [x-start=IN] [x-end=IN] [y=IN] [spacing=IN] [font=NAME] "
    "[size=PT]";

int runLayoutAddress(CliContext &context, session::LayoutEditorSession &editor,
                     const std::vector<std::string> &args);

} // namespace qm::cli
