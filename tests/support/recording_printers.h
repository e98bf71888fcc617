#pragma once
// Printers that record instead of printing. A RecordingPrinter is one document: every page is
// drawn on one RecordingSurface, where a page feed stands as a "newpage" call, and what is done
// to the document is logged in order. RecordingPrinters is a list of installed printers that are
// all one RecordingPrinter, so that a test sees everything a run printed, job after job.
#include "core/app/printer.h"
#include "tests/support/recording_surface.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qm::test {

class RecordingPrinter : public app::Printer {
public:
  // Letter's width in twips, as the page is printed on.
  static constexpr long kPortrait = 12240;
  static constexpr long kLandscape = 15840;

  explicit RecordingPrinter(app::PrinterInfo printer = {"Office", "Laser", "", true},
                            long pageWidth = kPortrait);

  RecordingSurface surface;
  std::vector<std::string> events; // "copies N", "letter", "new page", "end"
  std::string failEnd;             // when set, ending the document throws it instead
  app::PageMargins margins;        // what the printer cannot mark; none by default

  const app::PrinterInfo &info() const override { return printer_; }
  void setCopies(int copies) override;
  void setPaperLetter() override;
  app::Surface &page() override { return surface; }
  long pageWidth() const override { return pageWidth_; }
  app::PageMargins unprintableMargins() const override { return margins; }
  void newPage() override;
  void endDoc() override;

  // Whether the document was ended.
  bool ended() const;
  // The calls of each page, split at the page feeds.
  std::vector<std::vector<DrawCall>> pages() const;

private:
  app::PrinterInfo printer_;
  long pageWidth_;
};

class RecordingPrinters : public app::PrinterList, public RecordingPrinter {
public:
  // Jobs draw as on the default printer of `installed`.
  explicit RecordingPrinters(long pageWidth = kPortrait,
                             std::vector<app::PrinterInfo> installed = {
                                 {"Print to PDF", "", "", false},
                                 {"Office", "Laser", "/dev/lp0", true}});

  std::vector<app::PrinterInfo> list;   // what printers() answers
  std::vector<std::string> opened;      // the printer of each job, by name
  std::vector<app::PrintJobSetup> jobs; // how each job was set up
  std::string failOpen;                 // when set, opening a job throws it
  std::function<void()> onOpen;         // runs as each job is opened
  bool measures = false;                // whether text is measured before a cheque prints
  // Whether PDF copies can be made: each then draws on the same recording page, logs
  // "pdf NAME" and leaves a small file at its path when it ends.
  bool makesPdfs = false;

  int listings = 0; // how often the list was asked for

  std::vector<app::PrinterInfo> printers() override {
    ++listings;
    return list;
  }
  // Also logs "open NAME" among the events.
  std::unique_ptr<app::Printer> open(const app::PrinterInfo &printer,
                                     const app::PrintJobSetup &setup) override;
  std::unique_ptr<app::Printer> openPdf(const std::filesystem::path &file,
                                        const app::PrintJobSetup &setup) override;
  // A recording surface, with its fixed metrics, when `measures` is set.
  std::unique_ptr<app::Surface> measuringSurface() override;

  // For a session, which makes its own list: lists that hand every call on to this one.
  std::function<std::unique_ptr<app::PrinterList>()> factory();
};

} // namespace qm::test
