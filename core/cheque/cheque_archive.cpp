/*
 * Keeps a PDF copy of each booked cheque in the account's archive. archiveBookedCheque takes the
 * pending cheque out of the run and picks a free file in the folder for its record's year. It then
 * calls writeChequePdf, which draws the cheque with the same renderer onto a hidden ".part" file,
 * syncs it and renames it to its final name. Failures are told to the user only once in a row, and
 * a copy that is kept arms the notice again.
 */
#include "core/cheque/cheque_archive.h"

#include "core/app/ascii_case.h"
#include "core/app/cheque_archive_files.h"
#include "core/app/messages.h"
#include "core/app/null_surface.h"
#include "core/app/print_document.h"
#include "core/cheque/messages.h"
#include "core/io/synced_file.h"
#include "core/layout/layout_settings.h"
#include "core/layout/print_job.h"
#include "core/settings/text_options.h"
#include "core/text/check_date.h"

#include <exception>
#include <system_error>
#include <utility>

namespace qm::cheque {
namespace fs = std::filesystem;

namespace {

// The year of the register record's date; today's when it cannot be read.
int archiveYear(const PrintedCheque &cheque, const ArchiveContext &context) {
  // If the record date cannot be read with the account's date options, today's year is used, so
  // the copy still lands in a year folder.
  const auto date = text::readRecordDate(cheque.recordDate,
                                         settings::dateOptionsFrom(context.store), context.locale);
  return date ? date->year : context.clock.today().year;
}

void tellFailure(ArchiveRun &run, const PrintedCheque &cheque, const ArchiveContext &context,
                 const std::string &reason) {
  // Only the first failure in a row is told; archiveBookedCheque clears the flag once a copy is
  // kept.
  if (run.failureTold)
    return;
  run.failureTold = true;
  const std::string crlf(app::msg::kCrLf);
  context.prompter.message(
      {std::string(msg::kArchiveFailedHead) + app::lowerAscii(context.store.documentWord) +
           std::string(msg::kArchiveFailedMiddle) + cheque.number +
           std::string(msg::kArchiveFailedTail) + reason + crlf + crlf +
           std::string(msg::kArchiveFailedLater),
       std::string(app::msg::kAppTitle), app::MsgIcon::Exclamation, app::MsgButtons::Ok, 0});
}

void drawCheque(const PrintedCheque &cheque, const ArchiveContext &context, app::Printer &pdf) {
  const auto settings = layout::renderSettingsFrom(context.store, context.locale.decimalSeparator);
  app::NullSurface noView;
  layout::ChequeRenderer renderer(context.record, cheque.face, settings, noView, noView,
                                  context.prompter);
  // Drawn as on the printed page, not as the sample view.
  renderer.sampleView = false;
  renderer.printing = true; // placed as on the printed page
  renderer.printerDeviceName = pdf.info().deviceName;
  // The copy is a file, not a printer: none of the printer work-arounds apply, and the
  // document is always finished before it is renamed.
  app::startDocument(pdf, {});
  renderer.setTarget(pdf.page());
  renderer.printToObject();
  pdf.endDoc();
}

} // namespace

bool writeChequePdf(const PrintedCheque &cheque, const ArchiveContext &context,
                    const fs::path &file, std::string *error) {
  // For a file named 1001.pdf, the temporary file is .1001.pdf.part in the same folder.
  const fs::path part = file.parent_path() / ("." + file.filename().string() + ".part");
  std::error_code ec;
  // Creating folders that already exist is not an error; any other failure stops the copy before a
  // PDF is opened.
  fs::create_directories(file.parent_path(), ec);
  if (ec) {
    *error = file.parent_path().string() + ": " + ec.message();
    return false;
  }
  try {
    auto pdf = context.printers.openPdf(
        part,
        layout::chequeJobSetup(context.record, context.locale.decimalSeparator, cheque.number));
    if (!pdf) {
      *error = std::string(msg::kArchiveNoPdf);
      return false;
    }
    drawCheque(cheque, context, *pdf);
  } catch (const std::exception &failure) {
    // If opening or drawing throws, the partial file is removed and the exception's text becomes
    // the error.
    fs::remove(part, ec);
    *error = failure.what();
    return false;
  }
  // On the disk before it takes its name: a copy that has its name is whole.
  io::SyncedFile written(part, io::SyncedFile::Mode::Append);
  // Both sync and close must succeed; otherwise the partial file is removed and never takes the
  // name.
  if (!written.sync() || !written.close()) {
    *error = part.string() + ": " + written.reason();
    fs::remove(part, ec);
    return false;
  }
  fs::rename(part, file, ec);
  if (ec) {
    *error = file.string() + ": " + ec.message();
    fs::remove(part, ec);
    return false;
  }
  return true;
}

std::optional<fs::path> archiveBookedCheque(ArchiveRun &run, const ArchiveContext &context) {
  // The pending cheque is emptied whatever follows, so each cheque is tried once, even with the
  // archive off or a failed write.
  const auto printed = std::exchange(run.printed, std::nullopt);
  if (!printed || !app::archiveOn(context.account))
    return std::nullopt;
  const fs::path file =
      app::freeArchiveFile(app::accountArchive(context.account.dataFolder, context.account.number),
                           archiveYear(*printed, context), printed->number);
  std::string error;
  if (!writeChequePdf(*printed, context, file, &error)) {
    tellFailure(run, *printed, context, error);
    return std::nullopt;
  }
  // After a kept copy, the next failure is told again.
  run.failureTold = false;
  return file;
}

} // namespace qm::cheque
