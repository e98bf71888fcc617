#pragma once
// The printers of the system and one open print job on one of them. Commands that fail
// throw std::runtime_error with the printing system's description.
#include "core/app/surface.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qm::app {

enum class Orientation { Portrait = 1, Landscape = 2 };

struct PrinterInfo {
  std::string deviceName; // the queue's description when it has one
  std::string driverName; // make and model
  std::string port;       // the device URI's path
  bool isDefault = false;
  bool operator==(const PrinterInfo &) const = default;
};

// The strips along the paper's edges that the printer cannot mark, in twips.
struct PageMargins {
  long left = 0;
  long top = 0;
  long right = 0;
  long bottom = 0;
};

// A document being printed: the page starts with the first drawing call.
class Printer {
public:
  virtual ~Printer() = default;
  virtual const PrinterInfo &info() const = 0;
  virtual void setCopies(int copies) = 0;
  virtual void setPaperLetter() = 0;
  virtual Surface &page() = 0;
  // The width of the page as it is printed on (turned with the orientation), in twips.
  virtual long pageWidth() const = 0;
  // What the printer cannot mark (turned with the orientation); none where it prints to the
  // edge, as a PDF does.
  virtual PageMargins unprintableMargins() const { return {}; }
  // The file a job to a file is written to; empty for a printer.
  virtual std::filesystem::path outputFile() const { return {}; }
  virtual void newPage() = 0;
  // Hands the document to the printing system.
  virtual void endDoc() = 0;
};

struct PrintJobSetup {
  Orientation orientation = Orientation::Landscape;
  std::string documentName; // shown in the queue
  std::string chequeNumber; // names the file of a PDF job
  std::string fileTitle{};  // names the file of a PDF job instead: what it is, whose, when
  // The sheet, upright, in twips: a PDF job is made on it (a printer keeps its own paper).
  long paperWidth = 12240;
  long paperHeight = 15840;
};

// What the printing system tells of a printer's current set-up; what it does not know stays
// empty. Numbers are the printing interface's own codes.
struct PrinterProperties {
  PrinterInfo printer;
  std::optional<int> resolution;  // dots per inch
  std::optional<int> orientation; // 1 portrait, 2 landscape
  std::optional<long> paperWidth; // twips, as the paper lies in that orientation
  std::optional<long> paperHeight;
  std::optional<int> paperSize; // 1 Letter, 9 A4, anything else another paper
  std::optional<int> paperBin;
  std::optional<int> copies;
  std::optional<int> colorMode; // 1 monochrome, 2 colour
  std::optional<int> duplex;    // 1 simplex, 2 long edge, 3 short edge
  std::optional<bool> track;    // follows the system's default printer
};

class PrinterList {
public:
  virtual ~PrinterList() = default;
  // In the system's order; "Print to PDF" is always among them.
  virtual std::vector<PrinterInfo> printers() = 0;
  virtual std::unique_ptr<Printer> open(const PrinterInfo &printer, const PrintJobSetup &setup) = 0;
  // A document written as PDF to `file`, whichever printer is current: a copy of what was
  // printed. None where no PDF can be made.
  virtual std::unique_ptr<Printer> openPdf(const std::filesystem::path &file,
                                           const PrintJobSetup &setup) {
    static_cast<void>(file);
    static_cast<void>(setup);
    return nullptr;
  }
  // A surface that measures text as the pages do, without starting a job; none where text
  // cannot be measured.
  virtual std::unique_ptr<Surface> measuringSurface() { return nullptr; }
  // The printer's current set-up; by default nothing beyond its names.
  virtual PrinterProperties properties(const PrinterInfo &printer) {
    PrinterProperties known;
    known.printer = printer;
    return known;
  }
};

// The default printer of the list: the one marked default, else the first.
PrinterInfo defaultPrinter(const std::vector<PrinterInfo> &printers);

// The printers' names as the settings list them: the default first, the rest in the
// system's order.
std::vector<std::string> printerNamesDefaultFirst(const std::vector<PrinterInfo> &printers);

} // namespace qm::app
