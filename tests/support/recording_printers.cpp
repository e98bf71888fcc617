/*
 * Records every print job on one RecordingPrinter instead of printing. RecordingPrinters is both
 * the printer list and that printer. open and openPdf log each job and return a ListedJob or
 * PdfJob. Those jobs report their own PrinterInfo but forward every other call to the shared
 * recorder, so all jobs append to one surface and one event log. factory gives a session ListOf
 * wrappers that forward to the same object, so the test keeps the recorder while the session owns
 * only a wrapper.
 */
#include "tests/support/recording_printers.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace qm::test {

RecordingPrinter::RecordingPrinter(app::PrinterInfo printer, long pageWidth)
    : printer_(std::move(printer)), pageWidth_(pageWidth) {}

void RecordingPrinter::setCopies(int copies) {
  events.push_back("copies " + std::to_string(copies));
}

void RecordingPrinter::setPaperLetter() {
  events.push_back("letter");
}

void RecordingPrinter::newPage() {
  DrawCall feed;
  feed.kind = "newpage";
  surface.calls.push_back(feed);
  events.push_back("new page");
}

void RecordingPrinter::endDoc() {
  // Throws before "end" is logged, so ended() stays false when ending fails.
  if (!failEnd.empty())
    throw std::runtime_error(failEnd);
  events.push_back("end");
}

bool RecordingPrinter::ended() const {
  return std::find(events.begin(), events.end(), "end") != events.end();
}

std::vector<std::vector<DrawCall>> RecordingPrinter::pages() const {
  // Starts with one empty page, so calls before the first feed land on page 0, and a document with
  // no calls still gives one empty page. For example, text, newpage, line gives two pages of one
  // call each.
  std::vector<std::vector<DrawCall>> out(1);
  for (const auto &call : surface.calls) {
    if (call.kind == "newpage")
      out.emplace_back();
    else
      out.back().push_back(call);
  }
  return out;
}

namespace {

// A job on one of the listed printers: it answers with that printer and records on the one
// recording printer behind them all.
class ListedJob : public app::Printer {
public:
  ListedJob(RecordingPrinter &recorder, app::PrinterInfo printer)
      : recorder_(recorder), printer_(std::move(printer)) {}
  const app::PrinterInfo &info() const override { return printer_; }
  void setCopies(int copies) override { recorder_.setCopies(copies); }
  void setPaperLetter() override { recorder_.setPaperLetter(); }
  app::Surface &page() override { return recorder_.page(); }
  long pageWidth() const override { return recorder_.pageWidth(); }
  void newPage() override { recorder_.newPage(); }
  void endDoc() override { recorder_.endDoc(); }

private:
  RecordingPrinter &recorder_;
  app::PrinterInfo printer_;
};

// A PDF copy: recorded as a job, and a file that stands for the document once it ends.
class PdfJob : public ListedJob {
public:
  PdfJob(RecordingPrinter &recorder, std::filesystem::path file)
      : ListedJob(recorder, {"Print to PDF", "PDF", "", false}), file_(std::move(file)) {}
  void endDoc() override {
    ListedJob::endDoc();
    // The file is written only after the recorder's endDoc returns, so a set failEnd leaves no
    // file behind.
    std::ofstream(file_, std::ios::binary) << "%PDF- recorded\n";
  }

private:
  std::filesystem::path file_;
};

// A list a session owns, handing every call on to the test's printers.
class ListOf : public app::PrinterList {
public:
  explicit ListOf(app::PrinterList &printers) : printers_(printers) {}
  std::vector<app::PrinterInfo> printers() override { return printers_.printers(); }
  std::unique_ptr<app::Printer> open(const app::PrinterInfo &printer,
                                     const app::PrintJobSetup &setup) override {
    return printers_.open(printer, setup);
  }
  std::unique_ptr<app::Printer> openPdf(const std::filesystem::path &file,
                                        const app::PrintJobSetup &setup) override {
    return printers_.openPdf(file, setup);
  }
  std::unique_ptr<app::Surface> measuringSurface() override { return printers_.measuringSurface(); }

private:
  app::PrinterList &printers_;
};

} // namespace

RecordingPrinters::RecordingPrinters(long pageWidth, std::vector<app::PrinterInfo> installed)
    : RecordingPrinter(app::defaultPrinter(installed), pageWidth), list(std::move(installed)) {}

std::unique_ptr<app::Printer> RecordingPrinters::open(const app::PrinterInfo &printer,
                                                      const app::PrintJobSetup &setup) {
  // onOpen runs even when failOpen then throws, and a failed open records nothing in opened, jobs
  // or events.
  if (onOpen)
    onOpen();
  if (!failOpen.empty())
    throw std::runtime_error(failOpen);
  opened.push_back(printer.deviceName);
  jobs.push_back(setup);
  events.push_back("open " + printer.deviceName);
  return std::make_unique<ListedJob>(*this, printer);
}

std::unique_ptr<app::Printer> RecordingPrinters::openPdf(const std::filesystem::path &file,
                                                         const app::PrintJobSetup &setup) {
  // Without makesPdfs this returns null and logs nothing.
  if (!makesPdfs)
    return nullptr;
  jobs.push_back(setup);
  events.push_back("pdf " + file.filename().string());
  return std::make_unique<PdfJob>(*this, file);
}

std::unique_ptr<app::Surface> RecordingPrinters::measuringSurface() {
  return measures ? std::make_unique<RecordingSurface>() : nullptr;
}

std::function<std::unique_ptr<app::PrinterList>()> RecordingPrinters::factory() {
  // Captures this, so the RecordingPrinters must outlive every list a session makes from it;
  // HomeSessionTest resets its session in TearDown for that reason.
  return [this] { return std::make_unique<ListOf>(*this); };
}

} // namespace qm::test
