// The booking journal an account's opening finds beside its register, whatever a kill, a power
// cut or a damaged disk left in it: the opening never crashes, changes no file when it leaves
// the journal for the user, empties the journal whenever it finished (or found nothing to do),
// and a second opening after it has nothing left to finish. Every journal read back from its
// own writing is the same journal.
//
// The first byte picks how much of a two-line register stands beside the journal (so that a
// booking may find its line missing, cut short or whole); the rest are the journal's bytes.
#include "core/app/account_lock.h"
#include "core/cheque/booking_journal.h"
#include "core/io/text_file.h"
#include "fuzz/fuzz_input.h"

#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using namespace qm::cheque;

namespace {

constexpr std::string_view kRegister =
    "\"0099\",\"12/12/2026\",\"Gas Company\",\"\",\"$ 40.00\"\r\n"
    "\"0100\",\"12/13/2026\",\"Acme\",\"\",\"$ 12.34\"\r\n";

std::string bytesOf(const fs::path &file) {
  return qm::io::readFileBytes(file).value_or("(unreadable)");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  if (size == 0)
    return 0;
  const std::string journalText(qm::fuzz::asText(data + 1, size - 1));
  const fs::path registerFile =
      qm::fuzz::scratchFile(kRegister.substr(0, data[0] % (kRegister.size() + 1)), "Register1.dat");
  const fs::path folder = registerFile.parent_path();
  // What the last input's journal wrote goes: each input starts from the register alone.
  for (const auto &entry : fs::directory_iterator(folder))
    if (entry.path() != registerFile)
      fs::remove_all(entry.path());
  qm::fuzz::scratchFile(journalText, "Register1.dat.journal");

  if (const auto journal = readJournal(journalText, folder))
    qm::fuzz::require(readJournal(journalBytes(*journal), folder) == journal);

  const std::string registerBefore = bytesOf(registerFile);
  qm::fuzz::DecliningPrompter prompter;
  switch (completeCutOffBooking(registerFile, prompter)) {
  case CutOffBooking::None:
    qm::fuzz::require(journalText.empty());
    break;
  case CutOffBooking::Unreadable:
  case CutOffBooking::RegisterChanged:
    // Left for the user: nothing written, the journal as it was.
    qm::fuzz::require(bytesOf(registerFile) == registerBefore);
    qm::fuzz::require(bytesOf(qm::app::journalFileOf(registerFile)) == journalText);
    break;
  case CutOffBooking::NotWritten:
    qm::fuzz::require(bytesOf(qm::app::journalFileOf(registerFile)) == journalText);
    break;
  case CutOffBooking::Completed:
  case CutOffBooking::AlreadyComplete:
  case CutOffBooking::Discarded:
    qm::fuzz::require(bytesOf(qm::app::journalFileOf(registerFile)).empty());
    qm::fuzz::require(completeCutOffBooking(registerFile, prompter) == CutOffBooking::None);
    break;
  }
  return 0;
}
