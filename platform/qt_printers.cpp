#include "platform/qt_printers.h"

#include "core/layout/messages.h"
#include "platform/painter_surface.h"
#include "platform/print_queues.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace qm::platform {
namespace fs = std::filesystem;
using app::PrinterInfo;

namespace {

// A job on a queue paints on the module's QPrinter; "Print to PDF" writes through QPdfWriter,
// which makes the same file byte for byte (1200 dots an inch, no margins) without loading
// the print support plugin or asking CUPS for its default printer first.
class QtPrinter final : public app::Printer {
public:
  // On `queue`, or into `pdfFile` when there is no queue.
  QtPrinter(PrinterInfo info, std::unique_ptr<QueueJob> queue,
            const std::optional<fs::path> &pdfFile, const app::PrintJobSetup &setup)
      : info_(std::move(info)), pdfFile_(pdfFile), queue_(std::move(queue)) {
    if (queue_) {
      device_ = &queue_->device();
    } else {
      // The writer writes through a file of ours, whose errors tell a full disk: the writer
      // itself says nothing of a write that failed.
      pdf_ = std::make_unique<QFile>(QString::fromStdString(pdfFile_->string()));
      writer_ = std::make_unique<QPdfWriter>(pdf_.get());
      writer_->setTitle(QString::fromStdString(setup.documentName));
      writer_->setResolution(kPdfResolution);
      // Letter and A4 are known by their sizes, so the file names its paper.
      const QPageSize paper(QSizeF(setup.paperWidth / 1440.0, setup.paperHeight / 1440.0),
                            QPageSize::Inch, QString(), QPageSize::FuzzyMatch);
      writer_->setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
      device_ = writer_.get();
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
    if (queue_)
      queue_->setCopies(copies);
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
      if ((pdf_ && !pdf_->open(QIODevice::WriteOnly | QIODevice::Truncate)) ||
          !painter_.begin(device_))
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
    const bool ended = painter_.end();
    if (!ended || (queue_ && queue_->failed()) || !pdfWritten()) {
      if (pdfFile_) {
        std::error_code ec;
        fs::remove(*pdfFile_, ec); // never leave half a file behind
        throw std::runtime_error("Cannot write " + pdfFile_->string() +
                                 " whole (is the disk full?)");
      }
      throw std::runtime_error("The document could not be finished");
    }
  }

private:
  // What QPrinter::HighResolution gives a PDF.
  static constexpr int kPdfResolution = 1200;

  // The PDF file's bytes all reached the disk's cache (a full disk leaves it short).
  bool pdfWritten() {
    if (!pdf_)
      return true;
    const bool flushed = pdf_->flush();
    pdf_->close();
    return flushed && pdf_->error() == QFileDevice::NoError;
  }

  PrinterInfo info_;
  std::optional<fs::path> pdfFile_;
  std::unique_ptr<QueueJob> queue_;
  std::unique_ptr<QFile> pdf_; // before the writer, which writes into it to its end
  std::unique_ptr<QPdfWriter> writer_;
  QPagedPaintDevice *device_ = nullptr; // the queue's or the writer's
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

// "iso_a3_297x420mm", "na_letter_8.5x11in": the size at the end of a self-describing media
// name, in twips; nothing for other names.
std::optional<std::pair<long, long>> mediaSize(const std::string &media) {
  const auto last = media.rfind('_');
  const auto by = media.find('x', last == std::string::npos ? 0 : last);
  if (last == std::string::npos || by == std::string::npos || media.size() < 3)
    return std::nullopt;
  const std::string unit = media.substr(media.size() - 2);
  const double perUnit = unit == "mm" ? 1440 / 25.4 : unit == "in" ? 1440 : 0;
  if (perUnit == 0)
    return std::nullopt;
  try {
    const double width = std::stod(media.substr(last + 1, by - last - 1));
    const double height = std::stod(media.substr(by + 1, media.size() - 2 - by - 1));
    return std::pair(std::lround(width * perUnit), std::lround(height * perUnit));
  } catch (const std::exception &) {
    return std::nullopt;
  }
}

} // namespace

app::PrinterProperties propertiesFromOptions(const PrinterInfo &printer,
                                             const std::map<std::string, std::string> &options) {
  app::PrinterProperties p;
  p.printer = printer;
  p.track = printer.isDefault;
  const auto option = [&](const char *name) {
    const auto found = options.find(name);
    return found == options.end() ? std::string() : found->second;
  };
  std::string media = option("media");
  for (char &c : media)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (!media.empty()) {
    const bool letter = media == "letter" || media.starts_with("na_letter");
    const bool a4 = media == "a4" || media.starts_with("iso_a4");
    p.paperSize = letter ? 1 : a4 ? 9 : 0;
    auto size = mediaSize(media);
    if (!size && (letter || a4))
      size = letter ? std::pair(12240L, 15840L) : std::pair(11906L, 16838L);
    if (size) {
      p.paperWidth = size->first;
      p.paperHeight = size->second;
    }
  }
  if (const auto orientation = option("orientation-requested"); !orientation.empty())
    p.orientation = orientation == "4" || orientation == "5" ? 2 : 1;
  if (p.orientation == 2 && p.paperWidth)
    std::swap(*p.paperWidth, *p.paperHeight);
  if (const auto copies = option("copies"); !copies.empty())
    p.copies = std::atoi(copies.c_str());
  if (const auto sides = option("sides"); !sides.empty())
    p.duplex = sides == "two-sided-long-edge" ? 2 : sides == "two-sided-short-edge" ? 3 : 1;
  if (const auto colour = option("print-color-mode"); !colour.empty())
    p.colorMode = colour == "monochrome" ? 1 : 2;
  if (const auto dpi = option("printer-resolution"); !dpi.empty() && std::atoi(dpi.c_str()) > 0)
    p.resolution = std::atoi(dpi.c_str());
  return p;
}

app::PrinterProperties QtPrinterList::properties(const PrinterInfo &printer) {
  if (printer.deviceName == layout::msg::kPrintToPdf) {
    // The built-in printer: what every PDF job is made with.
    return propertiesFromOptions(printer, {{"media", "na_letter_8.5x11in"},
                                           {"printer-resolution", "1200dpi"},
                                           {"print-color-mode", "color"},
                                           {"copies", "1"},
                                           {"sides", "one-sided"}});
  }
  const std::string queue = queueOf(printer.deviceName);
  PrintQueues *system = queue.empty() ? nullptr : printQueues();
  return propertiesFromOptions(printer, system != nullptr ? system->options(queue)
                                                          : std::map<std::string, std::string>());
}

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
  bool anyDefault = false;
  if (PrintQueues *system = withQueues_ ? printQueues() : nullptr)
    for (const auto &[name, info] : system->queues()) {
      anyDefault = anyDefault || info.isDefault;
      queues_[info.deviceName] = name;
      list.push_back(info);
    }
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

std::unique_ptr<app::Printer> QtPrinterList::openPdf(const fs::path &file,
                                                     const app::PrintJobSetup &setup) {
  // What "Print to PDF" makes, so that the copy reads as that printer's file does.
  return std::make_unique<QtPrinter>(
      PrinterInfo{std::string(layout::msg::kPrintToPdf), "PDF", file.parent_path().string(), false},
      nullptr, file, setup);
}

std::unique_ptr<app::Printer> QtPrinterList::open(const PrinterInfo &printer,
                                                  const app::PrintJobSetup &setup) {
  if (printer.deviceName == layout::msg::kPrintToPdf)
    return std::make_unique<QtPrinter>(printer, nullptr, pdfFileFor(setup), setup);
  if (queues_.empty())
    printers();
  const auto queue = queues_.find(printer.deviceName);
  if (queue == queues_.end())
    throw std::runtime_error("Printer not found");
  // Listed, so the module is loaded.
  return std::make_unique<QtPrinter>(
      printer, printQueues()->open(queue->second, setup.documentName), std::nullopt, setup);
}

} // namespace qm::platform
