// The module of the printing system's queues (platform/print_queues.h): the list and the
// options from CUPS, the jobs through QPrinter.
#include "platform/print_queues.h"

#include <QPrinter>
#include <QString>
#include <QUrl>

#include <cups/cups.h>

#include <stdexcept>

namespace qm::platform {
namespace {

// An option the destination lacks becomes an empty string, so missing CUPS attributes give empty
// fields rather than null pointers.
std::string option(const cups_dest_t &dest, const char *name) {
  const char *value = cupsGetOption(name, dest.num_options, dest.options);
  return value == nullptr ? std::string() : std::string(value);
}

// A job on one named CUPS queue, painted through a high-resolution QPrinter in full-page mode.
class QueuePrinter final : public QueueJob {
public:
  QueuePrinter(const std::string &queue, const std::string &documentName)
      : printer_(QPrinter::HighResolution) {
    printer_.setDocName(QString::fromStdString(documentName));
    printer_.setFullPage(true);
    printer_.setPrinterName(QString::fromStdString(queue));
    // An unknown queue name leaves the printer invalid, and this exception is the one
    // PrintQueues::open promises.
    if (!printer_.isValid())
      throw std::runtime_error("Printer not found");
  }

  QPagedPaintDevice &device() override { return printer_; }
  void setCopies(int copies) override { printer_.setCopyCount(copies); }
  // An Error state after painting means the printing system refused the job.
  bool failed() const override { return printer_.printerState() == QPrinter::Error; }

private:
  QPrinter printer_;
};

class CupsQueues final : public PrintQueues {
public:
  std::vector<Queue> queues() override {
    std::vector<Queue> list;
    cups_dest_t *dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    for (int i = 0; i < count; ++i) {
      const cups_dest_t &dest = dests[i];
      // CUPS instances, the named variants of a queue, are skipped, so each queue is listed once
      // under its base name.
      if (dest.instance != nullptr)
        continue;
      app::PrinterInfo info;
      const std::string description = option(dest, "printer-info");
      // Shows the printer-info description when CUPS has one, so a queue named office_laser with
      // "Office Laser" shows as the latter; Queue::name keeps the queue name for printing.
      info.deviceName = description.empty() ? dest.name : description;
      info.driverName = option(dest, "printer-make-and-model");
      info.port = QUrl(QString::fromStdString(option(dest, "device-uri"))).path().toStdString();
      info.isDefault = dest.is_default != 0;
      list.push_back({dest.name, info});
    }
    cupsFreeDests(count, dests);
    return list;
  }

  std::map<std::string, std::string> options(const std::string &queue) override {
    std::map<std::string, std::string> options;
    cups_dest_t *dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    // A null instance finds the queue's base destination, and an unknown queue leaves the map
    // empty.
    if (const cups_dest_t *dest = cupsGetDest(queue.c_str(), nullptr, count, dests))
      for (int i = 0; i < dest->num_options; ++i)
        options[dest->options[i].name] = dest->options[i].value;
    cupsFreeDests(count, dests);
    return options;
  }

  std::unique_ptr<QueueJob> open(const std::string &queue,
                                 const std::string &documentName) override {
    return std::make_unique<QueuePrinter>(queue, documentName);
  }
};

} // namespace
} // namespace qm::platform

// loadModule looks this symbol up by kPrintQueuesEntry; the function-local static makes every call
// return the same object, which lives until exit.
extern "C" __attribute__((visibility("default"))) qm::platform::PrintQueues *qm_print_queues() {
  static qm::platform::CupsQueues queues;
  return &queues;
}
