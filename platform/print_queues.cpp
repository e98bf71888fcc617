/*
 * Loads the printer-queue module that programPart finds, using dlopen, and asks its exported entry
 * function for the queues object. Any failure prints one line on stderr and yields null.
 */
#include "platform/print_queues.h"

#include "platform/program_start.h"

#include <dlfcn.h>

#include <iostream>

namespace qm::platform {
namespace {

PrintQueues *loadModule() {
  const auto module = programPart(kPrintQueuesModule);
  if (module.empty()) {
    std::cerr << "quillmark: " << kPrintQueuesModule
              << " is missing: no printer but \"Print to PDF\" is listed\n";
    return nullptr;
  }
  // Never closed: its queues and jobs live as long as the program.
  void *handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  using Entry = PrintQueues *(*)();
  const auto entry =
      handle == nullptr ? nullptr : reinterpret_cast<Entry>(::dlsym(handle, kPrintQueuesEntry));
  if (entry == nullptr) {
    std::cerr << "quillmark: " << ::dlerror() << ": no printer but \"Print to PDF\" is listed\n";
    return nullptr;
  }
  return entry();
}

} // namespace

PrintQueues *printQueues() {
  // The static caches null too, so a module that failed to load is never retried and its message
  // is printed only once.
  static PrintQueues *const queues = loadModule();
  return queues;
}

} // namespace qm::platform
