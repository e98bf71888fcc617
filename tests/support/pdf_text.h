#pragma once
// The text of a PDF file as pdftotext (poppler-utils) reads it back.
#include "tests/support/run_program.h"

#include <filesystem>
#include <string>
#include <vector>

namespace qm::test {

// `options` go before the file, e.g. {"-layout"}; the text is the result's `out`.
ProgramResult pdfToText(const std::filesystem::path &pdf,
                        const std::vector<std::string> &options = {});

} // namespace qm::test
