#pragma once
// The text of a PDF file as pdftotext (poppler-utils) reads it back.
#include "tests/support/run_program.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace qm::test {

// `options` go before the file, e.g. {"-layout"}; the text is the result's `out`.
ProgramResult pdfToText(const std::filesystem::path &pdf,
                        const std::vector<std::string> &options = {});

// The words of `pdftotext -bbox` output, each with the top-left of its box in points; the
// page's size goes to `width` and `height`.
struct PdfWord {
  double x, y;
};
std::multimap<std::string, PdfWord> pdfWords(const std::string &html, double &width,
                                             double &height);

} // namespace qm::test
