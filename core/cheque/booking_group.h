#pragma once
// A run of bookings (the cheques of a batch) guarded by one journal. Each booking adds its
// entry to the journal, on the disk before the booking's first write, and then writes its own
// files without waiting for the disk: should the power fail, the journal finishes at the next
// opening every booking that a lost write left short. Every kBookingsPerSync bookings, and at
// the end of the run, the files are synced together and the journal is emptied. One sync a
// booking instead of one for each file it writes, and nothing booked is lost.
#include "core/io/deferred_syncs.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qm::cheque {

class BookingGroup {
public:
  static constexpr int kBookingsPerSync = 64;

  BookingGroup();
  // finish(), unless done.
  ~BookingGroup();
  BookingGroup(const BookingGroup &) = delete;
  BookingGroup &operator=(const BookingGroup &) = delete;

  // Syncs the files of the bookings since the last sync and empties the journal. False, with
  // `error` set, when a file could not be synced, now or at a sync during the run: the journal
  // is then kept, and the next opening finds every booking of it complete or finishes it.
  bool finish(std::string *error = nullptr);

  // The group of this thread, or none.
  static BookingGroup *current();

  // For the journal: adds a booking's entry to `journalFile` (the group's first entry writes
  // the file over) and syncs it; then the syncs of `files` wait for the group's.
  bool addEntry(const std::filesystem::path &journalFile, std::string_view entry,
                const std::vector<std::filesystem::path> &files, std::string *error);
  // The booking's writes are done; `whole` is false when one of them failed, and the files
  // are synced and the journal emptied at once, as after a booking outside a group.
  void bookingDone(bool whole);

private:
  void sync();

  BookingGroup *outer_;
  io::DeferredSyncs deferred_;
  std::filesystem::path journalFile_;
  int entries_ = 0;
  bool finished_ = false;
  std::string error_; // of the first sync that failed
};

} // namespace qm::cheque
