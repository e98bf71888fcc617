#pragma once
// The printing system's queues: CUPS lists them and tells their options, Qt Print Support
// prints on them. Both live in a module of their own (platform/queues/) that is loaded the
// first time a queue is listed or printed to, so that a command printing to PDF, or not
// printing at all, never loads Print Support, Widgets or CUPS.
#include "core/app/printer.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class QPagedPaintDevice;

namespace qm::platform {

struct Queue {
  std::string name;      // the CUPS queue
  app::PrinterInfo info; // as the program shows it
};

// One job on a queue: the device its pages are painted on.
class QueueJob {
public:
  virtual ~QueueJob() = default;
  virtual QPagedPaintDevice &device() = 0;
  virtual void setCopies(int copies) = 0;
  // The printing system refused the document.
  virtual bool failed() const = 0;
};

class PrintQueues {
public:
  virtual ~PrintQueues() = default;
  virtual std::vector<Queue> queues() = 0;
  virtual std::map<std::string, std::string> options(const std::string &queue) = 0;
  // Throws std::runtime_error for a queue the printing system does not know.
  virtual std::unique_ptr<QueueJob> open(const std::string &queue,
                                         const std::string &documentName) = 0;
};

// The queues of the module, loaded on the first call; nothing when the module cannot be
// loaded (said once on stderr): then only "Print to PDF" is there.
PrintQueues *printQueues();

// The module's file name and the one function it exports, which returns its queues.
inline constexpr const char *kPrintQueuesModule = "print-queues.so";
inline constexpr const char *kPrintQueuesEntry = "qm_print_queues";

} // namespace qm::platform
