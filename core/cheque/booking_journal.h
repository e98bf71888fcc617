#pragma once
// A booking writes several files one after the other: the register line, the payee files,
// the balance, and last the next number in the settings file. A run cut off between them
// (killed, the power lost) would leave a register line whose amount the balance never lost,
// and a number that the next cheque books a second time. So before its first write a booking
// writes down what it will leave in the files that money depends on, in a journal beside the
// register, and empties the journal after its last write; the next opening of the account
// finds a journal left over and finishes that booking.
//
// The journal file stays in place and is written over, not replaced: a temporary file, a
// rename and a folder sync for every booking cost a batch of cheques dearly. The folder is
// synced only when the journal file is first created. Written in place, a journal cut off in
// its own writing holds a beginning of its bytes without the end line. That is sound because
// the booking's own writes start only once the journal is whole on the disk: such a journal
// means none of them happened, and it is discarded without a word. An empty journal means
// nothing is pending; one that comes back whole after a power cut finds its booking complete.
// A batch keeps the bookings of its run in the journal one after the other (booking_group.h),
// and the opening finishes each of them that the files do not hold.
//
// The payee lists and the remembered notes are not in the journal: they only help typing the
// next cheque, no amount or number depends on them, and a payee missing from the list is
// added by the next cheque written to it.
#include "core/app/prompter.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qm::cheque {

// A file the booking replaces whole: what it said before and says after (the balance, or the
// next number: for the user and for whoever reads the journal; empty for what the ID key
// hides) and the file's new bytes.
struct JournalRewrite {
  std::filesystem::path file;
  std::string before;
  std::string after;
  std::string bytes;
  bool operator==(const JournalRewrite &) const = default;
};

struct BookingJournal {
  std::string documentWord; // "Check" or "Cheque"
  std::filesystem::path registerFile;
  std::uintmax_t registerSize = 0;        // before the booking
  std::string registerLine;               // UTF-8, without its line end
  std::optional<JournalRewrite> balance;  // none for a void
  std::optional<JournalRewrite> settings; // none when the number does not advance
  bool operator==(const BookingJournal &) const = default;
};

// The journal as its file holds it: plain text lines, every file named in the journal's
// folder. Reading gives nothing for bytes that are not a whole journal of this form.
std::string journalBytes(const BookingJournal &journal);
std::optional<BookingJournal> readJournal(std::string_view bytes,
                                          const std::filesystem::path &folder);

// Whether the bytes are a beginning of a journal cut off before its end line, as a run
// stopped while writing the journal leaves it (not bytes of another form: those are reported).
bool isCutOffJournal(std::string_view bytes);

// Whole and on the disk before the booking's first write, written over the last one in place;
// inside a BookingGroup, added to the group's journal.
bool writeJournal(const BookingJournal &journal, std::string *error = nullptr);
// After the booking's last write (`whole` false when one failed): empties the journal, or
// inside a BookingGroup leaves that to the group.
void endBooking(const std::filesystem::path &registerFile, bool whole);
// Not synced: a journal that comes back after a power cut finds its booking complete and is
// emptied at the next opening.
void clearJournal(const std::filesystem::path &registerFile);

enum class CutOffBooking {
  None,            // no journal, or an empty one
  Completed,       // the files were finished and the user told
  AlreadyComplete, // every file held the booking: the journal was only removed
  Unreadable,      // the journal was left and the user told
  RegisterChanged, // the register no longer fits the journal: left, and the user told
  NotWritten,      // finishing failed: left for the next opening, and the user told
  Discarded,       // the journal was cut off in its own writing: no file was written yet
};

// At an account's opening, before its files are read: finishes the booking a journal left
// beside the register describes (or the bookings of a run: those from the one that was cut
// off) and tells the user once. Only a register that still ends where the booking found it,
// or in the booking's own line (whole or cut short), is written: anything else changes
// nothing.
CutOffBooking completeCutOffBooking(const std::filesystem::path &registerFile,
                                    app::Prompter &prompter);

} // namespace qm::cheque
