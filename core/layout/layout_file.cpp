#include "core/layout/layout_file.h"

#include "core/app/ascii_case.h"
#include "core/app/data_files.h"
#include "core/app/error_report.h"
#include "core/app/messages.h"
#include "core/app/numbers.h"
#include "core/app/plain_text.h"
#include "core/io/record_io.h"
#include "core/io/text_file.h"
#include "core/layout/messages.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace qm::layout {
namespace fs = std::filesystem;

namespace {

// The items in file order, lines 2 to 35 (line 1 is the header); orientation is line 3
// and is handled apart.
std::vector<std::string *> fileItems(LayoutRecord &r) {
  auto &date = r.at(Field::Date);
  auto &payee = r.at(Field::Payee);
  auto &amount = r.at(Field::Amount);
  auto &words = r.at(Field::WordAmount);
  auto &memo = r.at(Field::Memo);
  auto &signature = r.at(Field::Signature);
  auto &notes = r.at(Field::Notes);
  auto &partial = r.at(Field::PartialYear);
  // Signature's X End and Partial year's Y Pos have no line here; loadLayout derives them after
  // reading.
  return {
      &r.alignPosition, nullptr,           &r.defaultFontSize, &r.defaultFontName, &r.marginTop,
      &r.marginRight,   &date.xStart,      &payee.xStart,      &date.yPos,         &payee.yPos,
      &amount.xStart,   &amount.yPos,      &words.xStart,      &words.yPos,        &memo.xStart,
      &memo.yPos,       &date.xEnd,        &payee.xEnd,        &amount.xEnd,       &words.xEnd,
      &memo.xEnd,       &signature.xStart, &signature.yPos,    &notes.xStart,      &notes.xEnd,
      &notes.yPos,      &notes.ySpace,     &partial.xStart,    &partial.xEnd,      &words.ySpace,
      &r.offsetX,       &r.offsetY,        &r.pageHeight,      &r.pageWidth};
}

// The first value of a line read as a record, which is the form quoted() writes.
std::string item(const std::string &line) {
  return io::readRecord(line, 1)[0];
}

std::string quoted(const std::string &value) {
  return io::writeRecord({value});
}

std::string headerLine() {
  return std::string(msg::kLayoutHeaderHead) + std::string(app::msg::kAppTitle) + " " +
         std::to_string(app::msg::kVersionMajor) + "." + std::to_string(app::msg::kVersionMinor) +
         std::string(msg::kLayoutHeaderTail);
}

// A plain decimal number, with "." or the user's mark.
bool isPlainNumber(const std::string &text, char decimalSeparator) {
  // Digits, at most one decimal mark ('.' and the user's mark together count as two), and a sign
  // only as the first character; at least one digit is needed, so "", "." and "-" are refused
  // while "-.5" passes.
  const auto trimmed = app::trimBlanks(text);
  bool digit = false, mark = false;
  for (std::size_t i = 0; i < trimmed.size(); ++i) {
    const char c = trimmed[i];
    if (std::isdigit(static_cast<unsigned char>(c)))
      digit = true;
    else if ((c == '.' || c == decimalSeparator) && !mark)
      mark = true;
    else if (!(i == 0 && (c == '-' || c == '+')))
      return false;
  }
  return digit;
}

void applyFallbacks(LayoutRecord &r, char decimalSeparator) {
  auto &partial = r.at(Field::PartialYear);
  if (app::trimBlanks(partial.xStart).empty())
    partial.xStart = "4.925";
  if (app::trimBlanks(partial.xEnd).empty())
    partial.xEnd = "5.125";
  auto &space = r.at(Field::WordAmount).ySpace;
  const long thousandths = thousandthsOf(space, decimalSeparator);
  // The words' line spacing falls back to 0.125 in when it is no plain number, is zero, or is over
  // 1 in (1000 thousandths).
  if (!isPlainNumber(space, decimalSeparator) || thousandths == 0 || thousandths > 1000)
    space = "0.125";
  if (app::trimBlanks(r.pageHeight).empty())
    r.pageHeight = "11";
  if (app::trimBlanks(r.pageWidth).empty())
    r.pageWidth = "8.5";
}

// "8.25 x 3": the width left of the "x", the height right of it.
void takeChequeSize(LayoutRecord &r, const std::string &size, char decimalSeparator) {
  // Without an "x" the record's cheque size is left as it was.
  const auto x = size.find_first_of("xX");
  if (x == std::string::npos)
    return;
  r.checkWidth = inchesOf(app::trimBlanks(size.substr(0, x)), decimalSeparator);
  r.checkHeight = inchesOf(app::trimBlanks(size.substr(x + 1)), decimalSeparator);
}

void askChequeSize(const LayoutFiles &files) {
  if (files.chequeSize == nullptr)
    return;
  std::string &size = *files.chequeSize;
  // A setting with no "x" is in the outdated form. Yes gives 8.25 x 3 and No gives 6 x 2.75,
  // written with the user's decimal mark and saved at once when a saver is set.
  if (size.find_first_of("xX") == std::string::npos) {
    const std::string text = std::string(msg::kOutdatedYour) + files.settingsFile +
                             std::string(msg::kOutdatedFile) + std::string(app::msg::kCrLf) +
                             std::string(msg::kBusinessSizeQuestion);
    const auto answer =
        files.prompter->message({text, std::string(app::msg::kAppTitle), app::MsgIcon::Exclamation,
                                 app::MsgButtons::YesNo, 0});
    size = answer == app::MsgAnswer::Yes ? "8.25 x 3" : "6 x 2.75";
    std::replace(size.begin(), size.end(), '.', files.decimalSeparator);
    if (files.saveSettings)
      files.saveSettings();
  }
}

void warn(const LayoutFiles &files, const std::string &text, std::string_view title) {
  files.prompter->message(
      {text, std::string(title), app::MsgIcon::Exclamation, app::MsgButtons::Ok, 0});
}

fs::path mapped(const LayoutFiles &files, const std::string &name) {
  return files.drivesFolder / "a" / name;
}

} // namespace

fs::path layoutPath(const LayoutFiles &files, LayoutCopy copy) {
  if (copy == LayoutCopy::Live)
    return files.dataFolder / files.layoutFile;
  if (copy == LayoutCopy::DriveA)
    return mapped(files, files.layoutFile);
  // The backup swaps a ".dat" extension, in any letter case, for ".old", so "Layout2.DAT" becomes
  // "Layout2.old"; a name with any other extension, or none, is used unchanged.
  std::string name = files.layoutFile;
  const auto dot = name.rfind('.');
  if (dot != std::string::npos && app::trimBlanks(name.substr(dot)).size() == 4) {
    if (app::lowerAscii(name.substr(dot)) == ".dat")
      name = name.substr(0, dot) + ".old";
  }
  return files.dataFolder / name;
}

void loadFonts(LayoutRecord &record, const LayoutFiles &files) {
  fs::path source;
  // The account's own fonts file wins over the old shared one when both exist; with neither, or
  // with an unreadable file, the rows stay as they were.
  if (app::fileExists(files.dataFolder / kOldFontsFile))
    source = files.dataFolder / kOldFontsFile;
  if (app::fileExists(files.dataFolder / files.fontsFile))
    source = files.dataFolder / files.fontsFile;
  if (source.empty())
    return;
  const auto lines = io::readTextLines(source);
  if (!lines)
    return;
  // A short file leaves the rows it does not reach as they were.
  for (int i = 0; i < kFontsLines && i < static_cast<int>(lines->size()); ++i) {
    // Four lines per row in font, size, bold, italic order: the tenth line (i = 9) is row 2's
    // size.
    auto &row = record.fonts[i / 4];
    std::string *fields[] = {&row.font, &row.size, &row.bold, &row.italic};
    *fields[i % 4] = item((*lines)[i]);
  }
}

bool saveFonts(const LayoutRecord &record, const LayoutFiles &files, std::string *error) {
  std::vector<std::string> lines;
  // Written in the order loadFonts reads them back.
  for (const auto &row : record.fonts)
    for (const auto *value : {&row.font, &row.size, &row.bold, &row.italic})
      lines.push_back(quoted(*value));
  const auto path = files.dataFolder / files.fontsFile;
  return io::ensureFileExists(path, error) && io::rewriteTextLines(path, lines, error);
}

LoadResult loadLayout(LayoutRecord &record, const LayoutFiles &files, LayoutCopy copy) {
  const auto live = files.dataFolder / files.layoutFile;
  // Without a live file the requested copy is not looked at: the record gets default positions,
  // fonts from the fonts file and the user's decimal mark.
  if (!app::fileExists(live)) {
    warn(files,
         std::string(msg::kLayoutFilePrefix) + files.layoutFile + std::string(msg::kUsingDefaults),
         msg::kLayoutEditorTitle);
    record.setDefaultPositions();
    loadFonts(record, files);
    record.useDecimalSeparator(files.decimalSeparator);
    return LoadResult::Defaults;
  }
  const auto source = layoutPath(files, copy);
  // A missing backup or drive-A copy leaves the record untouched.
  if (!app::fileExists(source)) {
    warn(files, std::string(app::msg::kFilePrefix) + source.string() + std::string(msg::kNotFound),
         msg::kLayoutEditorTitleSpaced);
    return LoadResult::BackupMissing;
  }
  const auto lines = io::readTextLines(source);
  if (!lines) {
    app::reportError(*files.prompter, "File could not be read: " + source.string(),
                     std::string(msg::kProcLoad) + files.layoutFile);
    return LoadResult::Failed;
  }
  // Items past the end of a short file keep what the record held.
  auto items = fileItems(record);
  std::optional<std::string> orientation;
  for (std::size_t i = 0; i < items.size() && i + 1 < lines->size(); ++i) {
    const auto value = item((*lines)[i + 1]);
    if (items[i] == nullptr)
      orientation = value;
    else
      *items[i] = value;
  }
  auto &signature = record.at(Field::Signature);
  // Neither value is in the file. The signature's end is held equal to its start and Partial year
  // shares the Date's height, as commitPosition also keeps them.
  signature.xEnd = signature.xStart;
  record.at(Field::PartialYear).yPos = record.at(Field::Date).yPos;
  // Fallbacks run before useDecimalSeparator, so the '.' in their literals becomes the user's mark
  // along with the rest.
  applyFallbacks(record, files.decimalSeparator);
  record.useDecimalSeparator(files.decimalSeparator);
  // With no orientation line the landscape flag keeps the record's value; only "1" means
  // landscape.
  if (orientation)
    record.landscape = app::trimBlanks(*orientation) == "1";
  loadFonts(record, files);
  // The question comes first, so a size just answered is the one read into the record.
  askChequeSize(files);
  if (files.chequeSize != nullptr)
    takeChequeSize(record, *files.chequeSize, files.decimalSeparator);
  return LoadResult::Loaded;
}

std::vector<std::string> layoutFileLines(const LayoutRecord &source) {
  // Works on a copy, so the font defaults filled in for writing do not reach the caller's record;
  // saveLayout fills them into the record itself.
  LayoutRecord record = source;
  if (record.defaultFontName.empty())
    record.defaultFontName = "Arial";
  if (record.defaultFontSize.empty())
    record.defaultFontSize = "10";
  std::vector<std::string> lines{quoted(headerLine())};
  for (auto *value : fileItems(record))
    lines.push_back(quoted(value == nullptr ? (record.landscape ? "1" : "0") : *value));
  return lines;
}

bool saveLayout(LayoutRecord &record, const LayoutFiles &files, LayoutCopy copy) {
  if (record.defaultFontName.empty())
    record.defaultFontName = "Arial";
  if (record.defaultFontSize.empty())
    record.defaultFontSize = "10";
  const auto target = layoutPath(files, copy);
  std::string error;
  bool written = false;
  // Drive A: with no disk in it: the mapped folder is not there (nor readable).
  std::error_code unreadable;
  // The error_code form of is_directory does not throw when the drive is absent; it just reports
  // no folder.
  if (copy == LayoutCopy::DriveA && !fs::is_directory(target.parent_path(), unreadable))
    error = "Drive A: is not available (" + target.parent_path().string() + ")";
  else
    written = io::ensureFileExists(target, &error) &&
              io::rewriteTextLines(target, layoutFileLines(record), &error) &&
              (copy != LayoutCopy::Live || saveFonts(record, files, &error));
  if (!written) {
    app::reportError(*files.prompter, error.empty() ? "Could not write " + target.string() : error,
                     msg::kProcSave);
    return false;
  }
  // A backup is a copy: the account's own files still lack the changes, and closing the
  // editor must still ask about them.
  if (copy == LayoutCopy::Live)
    record.changed = false;
  return true;
}

} // namespace qm::layout
