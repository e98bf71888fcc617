#pragma once
// The capture around a run started by the watch: taken out of the printer's way and read
// before the run, deleted after it only when nothing in it is still owed, and the question
// at start-up about a capture printed while the program was closed.
#include "core/qmp/extraction.h"

#include <filesystem>
#include <optional>

namespace qm::session {

class AccountSession;
class QmpRun;

struct TakenCapture {
  std::filesystem::path file; // the renamed capture
  qmp::Extraction extraction; // its cheques, when extraction.ok()
};

// The capture that `txtFileport` names.
std::filesystem::path capturePath(const AccountSession &session);

// Renames the capture and reads it, leaving the working files. Nothing, with the reason
// shown, when it cannot be renamed or read or holds no cheques to print; a capture that was
// renamed is kept then, and the message says where. Shows the notice of a capture of more
// than 99 cheques.
std::optional<TakenCapture> takeAndRead(AccountSession &session);

// After the run (closed, ended with the program, or broken off): the working files go; the
// capture goes when every cheque in it was printed or dropped by the user. Otherwise it stays
// where the watch never looks, and the user is told which cheques were not printed and where
// the capture is.
void settleCapture(AccountSession &session, const TakenCapture &taken, const QmpRun &run);

// "These captured checks were not printed:" and one line per cheque owed (date, payee,
// amount); empty when none is.
std::string owedText(const AccountSession &session, const QmpRun &run);

// At start-up, a capture already waiting was printed while the program was closed and never
// read: the user says whether to print it (it stays for the watch) or not (it is deleted).
void askAboutWaitingCapture(AccountSession &session);

} // namespace qm::session
