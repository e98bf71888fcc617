#include "tests/support/pdf_text.h"

namespace qm::test {

ProgramResult pdfToText(const std::filesystem::path &pdf, const std::vector<std::string> &options) {
  std::vector<std::string> args = options;
  args.push_back(pdf.string());
  args.push_back("-");
  return runProgram("/usr/bin/pdftotext", args);
}

} // namespace qm::test
