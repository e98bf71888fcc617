#pragma once
// Runs the built quillmark on a temporary data folder.
#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

#include <initializer_list>

namespace qm::test {

inline ProgramResult quillmark(const TempFolder &data, std::vector<std::string> args,
                               const std::string &input = {}) {
  args.insert(args.begin(), {"--data-dir", data.path().string()});
  return runProgram(QM_BINARY, args, {{"QT_QPA_PLATFORM", "offscreen"}}, input);
}

} // namespace qm::test
