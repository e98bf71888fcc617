#pragma once
// The register window's companions, opened from its toolbar and record menu: the manual
// record and deposit windows, the search window, and the printed register report that both
// the register and the search window print.
#include "core/register/register_list.h"

#include <string>
#include <vector>

class QWidget;

namespace qm::session {
class AccountSession;
}

namespace qm::ui {

// Modal windows owned by `parent`; each tells the session when it changed the register.
void openRecordAdd(session::AccountSession &session, QWidget *parent);
void openDepositAdd(session::AccountSession &session, QWidget *parent);
void openRegisterSearch(session::AccountSession &session, QWidget *parent);

// Prints `rows` in the order given, with `paymentsTotal` (the register's withdrawal total or
// a search's total) in the closing block and what was `searched` for in the title; the
// printer dialog and wait notice belong to `owner`.
void printRegisterReport(session::AccountSession &session,
                         const std::vector<reg::RegisterRow> &rows,
                         const std::string &paymentsTotal, QWidget *owner,
                         const std::string &searched = {});

} // namespace qm::ui
