/*
 * Reads PDFs back for checks. pdfToText runs pdftotext with its output on standard output, and
 * pdfWords pulls the page size and each word's top-left corner out of its -bbox HTML.
 */
#include "tests/support/pdf_text.h"

#include <regex>

namespace qm::test {

ProgramResult pdfToText(const std::filesystem::path &pdf, const std::vector<std::string> &options) {
  std::vector<std::string> args = options;
  args.push_back(pdf.string());
  // The trailing "-" sends the text to standard output, which the result keeps as out.
  args.push_back("-");
  return runProgram("/usr/bin/pdftotext", args);
}

std::multimap<std::string, PdfWord> pdfWords(const std::string &html, double &width,
                                             double &height) {
  std::smatch page;
  const std::regex pageRe(R"re(<page width="([0-9.]+)" height="([0-9.]+)")re");
  // When no page tag matches, width and height keep the caller's values.
  if (std::regex_search(html, page, pageRe)) {
    width = std::stod(page[1]);
    height = std::stod(page[2]);
  }
  std::multimap<std::string, PdfWord> words;
  const std::regex wordRe(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>([^<]*)</word>)re");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), wordRe);
       it != std::sregex_iterator(); ++it)
    words.insert({(*it)[3], {std::stod((*it)[1]), std::stod((*it)[2])}});
  return words;
}

} // namespace qm::test
