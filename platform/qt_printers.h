#pragma once
// The printers of the system: the CUPS queues (platform/print_queues.h), and the built-in
// "Print to PDF" printer, which is always listed and writes each job to a PDF file of its
// own.
#include "core/app/printer.h"

#include <filesystem>
#include <map>
#include <optional>

namespace qm::platform {

struct PdfOutput {
  std::filesystem::path folder;              // per user; default ~/Documents/Quillmark
  std::optional<std::filesystem::path> file; // one named file instead (--pdf FILE)
};

// The folder of "Print to PDF": $QUILLMARK_PDF_DIR, else ~/Documents/Quillmark.
std::filesystem::path defaultPdfFolder();

// Printing measures fonts, which needs the Qt application object; the command line has
// none until it prints. It runs on the offscreen platform unless QT_QPA_PLATFORM names one.
void ensureGuiApplication();

// A picture file with its size in twips (at its own resolution, 96 dpi when it has none).
std::optional<app::Picture> loadPicture(const std::filesystem::path &file);

// A queue's set-up from its CUPS options (media, orientation-requested, copies, sides,
// print-color-mode, printer-resolution); what they do not say stays empty.
app::PrinterProperties propertiesFromOptions(const app::PrinterInfo &printer,
                                             const std::map<std::string, std::string> &options);

// Which printers a list holds: a command that names "Print to PDF" has no use for the
// queues, and does without loading what lists them.
enum class Printers { WithQueues, PdfOnly };

class QtPrinterList : public app::PrinterList {
public:
  explicit QtPrinterList(PdfOutput pdf, Printers printers = Printers::WithQueues)
      : pdf_(std::move(pdf)), withQueues_(printers == Printers::WithQueues) {}
  std::vector<app::PrinterInfo> printers() override;
  std::unique_ptr<app::Printer> open(const app::PrinterInfo &printer,
                                     const app::PrintJobSetup &setup) override;
  std::unique_ptr<app::Printer> openPdf(const std::filesystem::path &file,
                                        const app::PrintJobSetup &setup) override;
  std::unique_ptr<app::Surface> measuringSurface() override;
  app::PrinterProperties properties(const app::PrinterInfo &printer) override;

  // The CUPS queue of a device name ("" for "Print to PDF" and unknown names), and back.
  std::string queueOf(const std::string &deviceName);
  std::string deviceNameOf(const std::string &queue);

private:
  std::filesystem::path pdfFileFor(const app::PrintJobSetup &setup) const;

  PdfOutput pdf_;
  bool withQueues_;
  std::map<std::string, std::string> queues_; // device name -> CUPS queue name
};

} // namespace qm::platform
