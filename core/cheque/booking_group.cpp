#include "core/cheque/booking_group.h"

#include "core/io/text_file.h"

namespace qm::cheque {
namespace {

thread_local BookingGroup *gOpenGroup = nullptr;

} // namespace

BookingGroup::BookingGroup() : outer_(gOpenGroup) {
  gOpenGroup = this;
}

BookingGroup::~BookingGroup() {
  if (!finished_)
    finish();
  gOpenGroup = outer_;
}

BookingGroup *BookingGroup::current() {
  return gOpenGroup;
}

bool BookingGroup::finish(std::string *error) {
  finished_ = true;
  sync();
  if (error_.empty())
    return true;
  if (error != nullptr)
    *error = error_;
  return false;
}

bool BookingGroup::addEntry(const std::filesystem::path &journalFile, std::string_view entry,
                            const std::vector<std::filesystem::path> &files, std::string *error) {
  if (journalFile != journalFile_)
    sync(); // a journal holds the bookings of one register only
  journalFile_ = journalFile;
  const bool written = entries_ == 0 ? io::overwriteFile(journalFile, entry, error)
                                     : io::appendBytes(journalFile, entry, error);
  if (!written) {
    // Unguarded, the booking's writes wait for the disk each, as outside a group.
    sync();
    return false;
  }
  ++entries_;
  for (const auto &file : files)
    deferred_.add(file);
  return true;
}

void BookingGroup::bookingDone(bool whole) {
  if (!whole || entries_ >= kBookingsPerSync)
    sync();
}

void BookingGroup::sync() {
  std::string error;
  if (!deferred_.syncAll(&error) && error_.empty())
    error_ = error;
  // Once a sync failed, the journal stays to the end: the next opening finishes from it what
  // the disk may not hold.
  if (entries_ == 0 || !error_.empty())
    return;
  std::error_code ec;
  std::filesystem::resize_file(journalFile_, 0, ec);
  entries_ = 0;
}

} // namespace qm::cheque
