#pragma once
// "Open archived cheque" in the register window's record menu: the kept copies of the
// selected row's cheque, opened by the desktop's PDF viewer.
#include "core/register/register_record.h"
#include "core/session/account_session.h"

#include <functional>

class QMenu;

namespace qm::ui {

// Adds the entry after "Print stub"; `selected` gives the selected row's record, or null.
void addArchiveEntry(QMenu &menu, session::AccountSession &session,
                     std::function<const reg::RegisterRecord *()> selected);

} // namespace qm::ui
