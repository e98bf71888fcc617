#include "platform/qt_printers.h"

#include "core/layout/messages.h"
#include "platform/painter_surface.h"

#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QStandardPaths>
#include <QUrl>

#include <cups/cups.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace qm::platform {
namespace fs = std::filesystem;
using app::PrinterInfo;

namespace {

// A job on a CUPS queue goes through QPrinter; "Print to PDF" writes through QPdfWriter,
// which makes the same file byte for byte (1200 dots an inch, no margins) without loading
// the print support plugin or asking CUPS for its default printer first.
class QtPrinter final : public app::Printer {
public:
  QtPrinter(PrinterInfo info, const std::string &queue, const std::optional<fs::path> &pdfFile,
            const app::PrintJobSetup &setup)
      : info_(std::move(info)), pdfFile_(pdfFile) {
    const QString documentName = QString::fromStdString(setup.documentName);
    if (pdfFile_) {
      auto writer = std::make_unique<QPdfWriter>(QString::fromStdString(pdfFile_->string()));
      writer->setTitle(documentName);
      writer->setResolution(kPdfResolution);
      // Letter and A4 are known by their sizes, so the file names its paper.
      const QPageSize paper(QSizeF(setup.paperWidth / 1440.0, setup.paperHeight / 1440.0),
                            QPageSize::Inch, QString(), QPageSize::FuzzyMatch);
      writer->setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
      device_ = std::move(writer);
    } else {
      auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
      printer->setDocName(documentName);
      printer->setFullPage(true);
      printer->setPrinterName(QString::fromStdString(queue));
      if (!printer->isValid())
        throw std::runtime_error("Printer not found");
      queue_ = printer.get();
      device_ = std::move(printer);
    }
    device_->setPageOrientation(setup.orientation == app::Orientation::Landscape
                                    ? QPageLayout::Landscape
                                    : QPageLayout::Portrait);
  }

  ~QtPrinter() override {
    // A job left open (the 'End Document' command disabled) is finished when it is released.
    if (painter_.isActive())
      painter_.end();
  }

  const PrinterInfo &info() const override { return info_; }
  void setCopies(int copies) override {
    if (queue_ != nullptr)
      queue_->setCopyCount(copies);
  }

  void setPaperLetter() override {
    if (painter_.isActive())
      throw std::runtime_error("The page has started");
    device_->setPageSize(QPageSize(QPageSize::Letter));
  }

  long pageWidth() const override {
    return std::lround(device_->pageLayout().fullRect(QPageLayout::Point).width() * 20);
  }

  app::PageMargins unprintableMargins() const override {
    QPageLayout layout = device_->pageLayout();
    layout.setUnits(QPageLayout::Point);
    const QMarginsF margins = layout.minimumMargins();
    const auto twips = [](qreal points) { return std::lround(points * 20); };
    return {twips(margins.left()), twips(margins.top()), twips(margins.right()),
            twips(margins.bottom())};
  }

  fs::path outputFile() const override { return pdfFile_.value_or(fs::path()); }

  app::Surface &page() override {
    if (!surface_) {
      if (pdfFile_) {
        std::error_code ec;
        fs::create_directories(pdfFile_->parent_path(), ec);
      }
      if (!painter_.begin(device_.get()))
        throw std::runtime_error(pdfFile_ ? "Cannot write " + pdfFile_->string()
                                          : "The printer did not start the page");
      surface_.emplace(painter_);
    }
    return *surface_;
  }

  void newPage() override {
    if (!painter_.isActive() || !device_->newPage())
      throw std::runtime_error("No page to feed");
  }

  void endDoc() override {
    page();
    if (!painter_.end() || (queue_ != nullptr && queue_->printerState() == QPrinter::Error)) {
      if (pdfFile_) {
        std::error_code ec;
        fs::remove(*pdfFile_, ec); // never leave half a file behind
      }
      throw std::runtime_error("The document could not be finished");
    }
  }

private:
  // What QPrinter::HighResolution gives a PDF.
  static constexpr int kPdfResolution = 1200;

  PrinterInfo info_;
  std::optional<fs::path> pdfFile_;
  std::unique_ptr<QPagedPaintDevice> device_;
  QPrinter *queue_ = nullptr; // device_, when it is a CUPS queue
  QPainter painter_;
  std::optional<PainterSurface> surface_;
};

// Text measured on a picture of the PDF writer's resolution, where nothing is printed.
struct MeasuringPicture {
  MeasuringPicture() : image(1, 1, QImage::Format_RGB32) {
    constexpr int kDotsPerMetre = 47244; // 1200 dpi
    image.setDotsPerMeterX(kDotsPerMetre);
    image.setDotsPerMeterY(kDotsPerMetre);
    painter.begin(&image);
  }
  ~MeasuringPicture() { painter.end(); }
  QImage image;
  QPainter painter;
};

class MeasuringSurface final : private MeasuringPicture, public PainterSurface {
public:
  MeasuringSurface() : PainterSurface(painter) {}
};

std::string option(const cups_dest_t &dest, const char *name) {
  const char *value = cupsGetOption(name, dest.num_options, dest.options);
  return value == nullptr ? std::string() : std::string(value);
}

// Letters, digits, "-" and "_" only: the cheque number comes from the user.
std::string safePart(const std::string &text) {
  std::string out;
  for (char c : text)
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')
      out += c;
  return out;
}

// A title as a file name: what no file name may hold (a folder separator, control
// characters) becomes a blank, and a name never starts with a dot.
std::string fileNamePart(const std::string &title) {
  std::string out;
  for (const char c : title)
    out += c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
  while (!out.empty() && (out.front() == '.' || out.front() == ' '))
    out.erase(out.begin());
  return out;
}

} // namespace

void ensureGuiApplication() {
  if (QCoreApplication::instance() != nullptr)
    return;
  // The command line shows no window: fonts and printing need no display, and connecting to
  // one (and loading its platform plugin's libraries) would cost more than the whole print.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "quillmark";
  static char *argv[] = {name, nullptr};
  // Lives until the process ends; destroying it among the statics at exit is unsafe.
  new QGuiApplication(argc, argv);
}

std::optional<app::Picture> loadPicture(const fs::path &file) {
  const QImage image(QString::fromStdString(file.string()));
  if (image.isNull())
    return std::nullopt;
  auto twips = [](int pixels, int dotsPerMetre) {
    const double dpi = dotsPerMetre > 0 ? dotsPerMetre * 0.0254 : 96.0;
    return std::lround(pixels * 1440.0 / dpi);
  };
  return app::Picture{file, twips(image.width(), image.dotsPerMeterX()),
                      twips(image.height(), image.dotsPerMeterY())};
}

fs::path defaultPdfFolder() {
  if (const char *dir = std::getenv("QUILLMARK_PDF_DIR"); dir != nullptr && *dir != '\0')
    return fs::path(dir);
  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (documents.isEmpty())
    documents = QDir::homePath() + "/Documents";
  return fs::path(documents.toStdString()) / "Quillmark";
}

std::vector<PrinterInfo> QtPrinterList::printers() {
  std::vector<PrinterInfo> list;
  queues_.clear();
  cups_dest_t *dests = nullptr;
  const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  bool anyDefault = false;
  for (int i = 0; i < count; ++i) {
    const cups_dest_t &dest = dests[i];
    if (dest.instance != nullptr)
      continue;
    PrinterInfo info;
    const std::string description = option(dest, "printer-info");
    info.deviceName = description.empty() ? dest.name : description;
    info.driverName = option(dest, "printer-make-and-model");
    info.port = QUrl(QString::fromStdString(option(dest, "device-uri"))).path().toStdString();
    info.isDefault = dest.is_default != 0;
    anyDefault = anyDefault || info.isDefault;
    queues_[info.deviceName] = dest.name;
    list.push_back(info);
  }
  cupsFreeDests(count, dests);
  list.push_back({std::string(layout::msg::kPrintToPdf), "PDF", pdf_.folder.string(), !anyDefault});
  return list;
}

std::string QtPrinterList::queueOf(const std::string &deviceName) {
  if (queues_.empty())
    printers();
  const auto found = queues_.find(deviceName);
  return found == queues_.end() ? std::string() : found->second;
}

std::string QtPrinterList::deviceNameOf(const std::string &queue) {
  if (queues_.empty())
    printers();
  for (const auto &[device, name] : queues_)
    if (name == queue)
      return device;
  return queue;
}

fs::path QtPrinterList::pdfFileFor(const app::PrintJobSetup &setup) const {
  if (pdf_.file)
    return *pdf_.file;
  std::string base = fileNamePart(setup.fileTitle);
  if (base.empty()) {
    base = "Quillmark-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss").toStdString();
    if (const auto number = safePart(setup.chequeNumber); !number.empty())
      base += "-" + number;
  }
  fs::path file = pdf_.folder / (base + ".pdf");
  for (int n = 2; fs::exists(file); ++n)
    file = pdf_.folder / (base + "-" + std::to_string(n) + ".pdf");
  return file;
}

std::unique_ptr<app::Surface> QtPrinterList::measuringSurface() {
  return std::make_unique<MeasuringSurface>();
}

std::unique_ptr<app::Printer> QtPrinterList::open(const PrinterInfo &printer,
                                                  const app::PrintJobSetup &setup) {
  if (printer.deviceName == layout::msg::kPrintToPdf)
    return std::make_unique<QtPrinter>(printer, "", pdfFileFor(setup), setup);
  if (queues_.empty())
    printers();
  const auto queue = queues_.find(printer.deviceName);
  if (queue == queues_.end())
    throw std::runtime_error("Printer not found");
  return std::make_unique<QtPrinter>(printer, queue->second, std::nullopt, setup);
}

} // namespace qm::platform
