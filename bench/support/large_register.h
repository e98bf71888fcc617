#pragma once
// The register of the register benchmarks: 100,000 records as years of use leave them, mostly
// cheques, some manual records, deposits and voids, dates in two forms, payees repeating;
// written once a run to a file of the temporary folder. And a prompter that answers nothing.
#include "core/app/prompter.h"
#include "core/io/text_file.h"
#include "core/register/register_record.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace qm::bench {

constexpr int kRegisterRecords = 100000;

class SilentPrompter : public app::Prompter {
public:
  app::MsgAnswer message(const app::MessageRequest &) override { return app::MsgAnswer::Ok; }
  std::string askInput(const app::InputRequest &) override { return {}; }
};

inline const std::filesystem::path &largeRegisterFile() {
  static const std::filesystem::path path = [] {
    const auto file = std::filesystem::temp_directory_path() / "quillmark-bench-Register1.dat";
    std::vector<std::string> lines;
    lines.reserve(kRegisterRecords);
    const char *payees[] = {
        "ACME Corp",     "Smith, John",        "City Water",           "Café Rouge  <qmp>",
        "Gas (Manual) ", "Payroll (Deposit) ", "**VOID** (Misprinted)"};
    char date[32], amount[32];
    for (int i = 0; i < kRegisterRecords; ++i) {
      const int kind = i % 7;
      std::string number = kind == 4   ? "C" + std::to_string(i)
                           : kind == 5 ? "D" + std::to_string(i)
                                       : std::to_string(1000 + i);
      if (i % 2)
        std::snprintf(date, sizeof date, "%d/%d/%d", i % 12 + 1, i % 28 + 1, 1995 + i % 30);
      else
        std::snprintf(date, sizeof date, "January %d, %d", i % 28 + 1, 1995 + i % 30);
      std::snprintf(amount, sizeof amount, "$ %d,%03d.%02d", i % 9, (i * 7) % 1000, i % 100);
      const bool isVoid = kind == 6;
      lines.push_back(reg::registerLine({number, date, payees[kind], isVoid ? "**VOID**" : "memo",
                                         isVoid ? "**VOID**" : amount}));
    }
    if (!io::rewriteTextLines(file, lines))
      throw std::runtime_error("the benchmark's register could not be written");
    return file;
  }();
  return path;
}

} // namespace qm::bench
