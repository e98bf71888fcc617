#pragma once
// The printers of the system and one open print job on one of them. Commands that fail
// throw std::runtime_error with the printing system's description.
#include "core/app/surface.h"

#include <memory>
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
  virtual void newPage() = 0;
  // Hands the document to the printing system.
  virtual void endDoc() = 0;
};

struct PrintJobSetup {
  Orientation orientation = Orientation::Landscape;
  std::string documentName; // shown in the queue
  std::string chequeNumber; // names the file of a PDF job
};

class PrinterList {
public:
  virtual ~PrinterList() = default;
  // In the system's order; "Print to PDF" is always among them.
  virtual std::vector<PrinterInfo> printers() = 0;
  virtual std::unique_ptr<Printer> open(const PrinterInfo &printer, const PrintJobSetup &setup) = 0;
  // A surface that measures text as the pages do, without starting a job; none where text
  // cannot be measured.
  virtual std::unique_ptr<Surface> measuringSurface() { return nullptr; }
};

// The default printer of the list: the one marked default, else the first.
PrinterInfo defaultPrinter(const std::vector<PrinterInfo> &printers);

} // namespace qm::app
