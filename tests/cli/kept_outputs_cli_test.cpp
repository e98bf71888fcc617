// One fixed script of commands on a fresh data folder, checked against the outputs kept in
// tests/fixtures/cli_outputs/expected: every command's exit status, standard output and
// standard error (transcript.txt), then every file the run left in its folders, byte for
// byte, and the text of every PDF it wrote. Any change to what a command says or writes
// fails here. When a change is meant, run this test with QM_UPDATE_EXPECTED=1 to write
// the kept files anew, and review the difference with git diff.
#include "tests/cli/cli_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace qm::test;

namespace {
namespace fs = std::filesystem;

// Written in the script for the run's temporary folder and the kept fixtures; outputs
// carry the same tokens in place of those paths.
constexpr std::string_view kTmp = "<tmp>";
constexpr std::string_view kFixtures = "<fixtures>";

// Every step runs `quillmark` with these first.
const std::vector<std::string> kCommon = {"--data-dir", "<tmp>/data", "--locale",
                                          "en_US",      "--today",    "2026-12-13"};

struct Step {
  std::vector<std::string> args; // after kCommon; "put FROM TO" copies a file instead
  std::string input = {};        // standard input
};

const std::string kPassword = "Open Sesame\n";

// Cheques go to PDF files under <tmp>/out, beside the backups and exports, so that the
// data folder holds only what the program keeps.
const std::vector<Step> kScript = {
    {{"--help"}},
    {{"accounts", "add", "Home Account"}},
    {{"accounts", "add", "Business"}},
    {{"accounts"}},
    {{"settings", "set", "NextCheck=1001", "Names=Jane Doe", "Address=1 Elm St"}},
    {{"register", "deposit", "--source", "Opening balance", "--amount", "5000", "--date",
      "12/1/2026"}},
    // Printed, misprinted (booked as a void), cancelled (not booked), refused for its date.
    {{"print", "--payee", "Acme Corp", "--amount", "1234.5", "--memo", "rent", "--pdf",
      "<tmp>/out/cheque-1001.pdf"}},
    {{"print", "--payee", "Bob Smith", "--amount", "12", "--answer", "no", "--pdf",
      "<tmp>/out/cheque-1002.pdf"}},
    {{"print", "--payee", "Carol", "--amount", "7.25", "--answer", "cancel", "--pdf",
      "<tmp>/out/cheque-cancelled.pdf"}},
    {{"print", "--payee", "Dan", "--amount", "1", "--date", "m", "--pdf",
      "<tmp>/out/cheque-no-date.pdf"}},
    {{"settings", "set", "NoConf=1", "CustomCurrency=1", "CurrSymbol=€", "CurrName=Euro",
      "CurrFractions=cent", "EnableFillers=1"}},
    {{"print", "--payee", "José Müller", "--amount", "0.99", "--memo", "Café", "--date",
      "12/1/2026", "--pdf", "<tmp>/out/cheque-1003.pdf"}},
    {{"--set", "Language=2", "print", "--payee", "Hôtel du Lac", "--amount", "2001.10", "--pdf",
      "<tmp>/out/cheque-1004.pdf"}},
    {{"register", "add", "--kind", "check", "--number", "990", "--date", "12/2/2026", "--payee",
      "Corner Shop", "--memo", "hand written", "--amount", "45.10"}},
    {{"register", "add", "--kind", "atm", "--date", "12/3/2026", "--amount", "60"}},
    {{"register", "deposit", "--source", "Payroll", "--amount", "2500", "--date", "12/5/2026",
      "--remark", "salary"}},
    {{"register", "void", "1001", "--confirm", "1001"}},
    {{"register", "search", "--by", "payee", "Müller"}},
    {{"register", "search", "--by", "amount", "60"}},
    {{"register", "search", "--by", "date", "12/1/2026", "--deposits-only"}},
    {{"register", "report", "--pdf", "<tmp>/out/report.pdf"}},
    {{"register", "backup", "<tmp>/out/register.dab"}},
    {{"payees", "import", "<fixtures>/cli_outputs/input/payees.plb"}},
    {{"payees"}},
    {{"payees", "export", "<tmp>/out/payees.csv"}},
    {{"batch", "<fixtures>/batch_spreadsheet.csv", "--pdf", "<tmp>/out/batch"}},
    {{"register"}},
    {{"balance"}},
    {{"qmp", "<fixtures>/qmp_three_cheques.prn"}},
    {{"words", "1521.30", "--set", "Language=0"}},
    {{"words", "1521.30", "--set", "Language=1"}},
    {{"words", "1521.30", "--set", "Language=2"}},
    {{"words", "-", "--set", "CustomCurrency=0"}, "0\n0.01\n100\n1,000,000.99\nabc\n"},
    {{"date", "12/25/2026"}},
    {{"sample", "--pdf", "<tmp>/out/sample.pdf"}},
    {{"settings"}},
    // A password-locked account with an encoded settings file and its key in the user's
    // registry file.
    {{"put", "<fixtures>/settings_encoded.dat", "<tmp>/data/Default2.dat"}},
    {{"put", "<fixtures>/cli_outputs/input/registry.ini",
      "<tmp>/home/config/Quillmark/registry.ini"}},
    {{"--account", "2", "--password-stdin", "settings", "set", "Names=Smith & Co"}, kPassword},
    {{"--account", "2", "--password-stdin", "settings"}, kPassword},
};

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

std::string readFile(const fs::path &file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path &file, const std::string &bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out)
    throw std::runtime_error("cannot write " + file.string());
}

// The program found on PATH, or "" when there is none.
std::string onPath(const std::string &program) {
  const char *path = std::getenv("PATH");
  std::istringstream dirs(path != nullptr ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    const fs::path candidate = fs::path(dir) / program;
    if (access(candidate.c_str(), X_OK) == 0)
      return candidate.string();
  }
  return {};
}

// One argument as a shell would need it written.
std::string quoted(const std::string &arg) {
  if (!arg.empty() && arg.find_first_of(" '\"&;$\\*?") == std::string::npos)
    return arg;
  return "'" + replaceAll(arg, "'", "'\\''") + "'";
}

std::string joined(const std::vector<std::string> &args) {
  std::string line;
  for (const auto &arg : args)
    line += (line.empty() ? "" : " ") + quoted(arg);
  return line;
}

// A stream's text for the transcript; a missing last line end is said, as diff says it.
std::string section(std::string_view name, const std::string &text) {
  if (text.empty())
    return {};
  std::string out = std::string(name) + ":\n" + text;
  if (out.back() != '\n')
    out += "\n\\ no newline at end\n";
  return out;
}

class ScriptRun {
public:
  explicit ScriptRun(std::string pdftotext) : pdftotext_(std::move(pdftotext)) {
    for (const char *dir : {"data", "out", "home/config", "home/run", "home/tmp"})
      fs::create_directories(root_ / dir);
    fs::permissions(root_ / "home/run", fs::perms::owner_all);
  }

  std::string expand(const std::string &arg) const {
    return replaceAll(replaceAll(arg, kTmp, root_.path().string()), kFixtures, QM_FIXTURES_DIR);
  }
  std::string mask(const std::string &text) const {
    return replaceAll(replaceAll(text, root_.path().string(), kTmp), QM_FIXTURES_DIR, kFixtures);
  }

  // The step's transcript entry.
  std::string perform(const Step &step) const {
    if (step.args.front() == "put") {
      const fs::path from = expand(step.args.at(1)), to = expand(step.args.at(2));
      fs::create_directories(to.parent_path());
      fs::copy_file(from, to, fs::copy_options::overwrite_existing);
      return "# " + joined(step.args) + "\n\n";
    }
    std::vector<std::string> args = kCommon;
    args.insert(args.end(), step.args.begin(), step.args.end());
    for (auto &arg : args)
      arg = expand(arg);
    const auto home = root_ / "home";
    // Its own home, configuration, run-time and temporary folders, and a print server
    // that is not there: nothing of the user's or the machine's is read, so the only
    // printer is "Print to PDF", and no desktop copy elsewhere is ever asked.
    const auto r = runProgram(QM_BINARY, args,
                              {{"QT_QPA_PLATFORM", "offscreen"},
                               {"HOME", home.string()},
                               {"XDG_CONFIG_HOME", (home / "config").string()},
                               {"XDG_DATA_HOME", (home / "share").string()},
                               {"XDG_CACHE_HOME", (home / "cache").string()},
                               {"XDG_RUNTIME_DIR", (home / "run").string()},
                               {"TMPDIR", (home / "tmp").string()},
                               {"CUPS_SERVER", (home / "no-print-server.sock").string()},
                               {"QUILLMARK_PDF_DIR", (root_ / "out/pdf").string()}},
                              step.input);
    return "$ quillmark " + joined(step.args) + "\n" + section("stdin", step.input) + "status " +
           std::to_string(r.status) + "\n" + section("stdout", mask(r.out)) +
           section("stderr", mask(r.err)) + "\n";
  }

  // Every file the run left under data/ and out/, by its path there; a PDF by its text,
  // under the PDF's name and ".txt".
  void collect(std::map<std::string, std::string> &files) const {
    // A batch run names its PDF files by the wall clock's date and time (--today fixes
    // only the date on the cheques, and nothing pins the clock), then the cheque's number:
    // the time is masked, the number kept.
    static const std::regex stamp("Quillmark-[0-9]{8}-[0-9]{6}");
    for (const char *dir : {"data", "out"})
      for (const auto &entry : fs::recursive_directory_iterator(root_ / dir)) {
        if (!entry.is_regular_file())
          continue;
        auto name = std::regex_replace(fs::relative(entry.path(), root_.path()).generic_string(),
                                       stamp, "Quillmark-YYYYMMDD-HHMMSS");
        if (entry.path().extension() == ".pdf")
          files[name + ".txt"] = mask(pdfText(entry.path()));
        else
          files[name] = mask(readFile(entry.path()));
      }
  }

private:
  std::string pdfText(const fs::path &pdf) const {
    const auto r = runProgram(pdftotext_, {"-layout", "-enc", "UTF-8", pdf.string(), "-"});
    if (r.status != 0)
      throw std::runtime_error("pdftotext could not read " + pdf.string() + ": " + r.err);
    return r.out;
  }

  TempFolder root_;
  std::string pdftotext_;
};

std::map<std::string, std::string> keptFiles(const fs::path &dir) {
  std::map<std::string, std::string> files;
  if (fs::is_directory(dir))
    for (const auto &entry : fs::recursive_directory_iterator(dir))
      if (entry.is_regular_file())
        files[fs::relative(entry.path(), dir).generic_string()] = readFile(entry.path());
  return files;
}

// Whether every byte above ASCII belongs to a UTF-8 sequence of the right length.
bool isUtf8(std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto lead = static_cast<unsigned char>(line[i]);
    const int more = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (more < 0 || i + more >= line.size())
      return false;
    for (int k = 1; k <= more; ++k)
      if ((static_cast<unsigned char>(line[i + k]) & 0xC0) != 0x80)
        return false;
    i += more;
  }
  return true;
}

// A line as it can be read in a failure message: control bytes are written as \xNN, and
// so are all bytes above ASCII when the line is not UTF-8 (a code-page file), so that a
// CR or a Windows-1252 letter shows.
std::string visible(std::string_view line) {
  const bool utf8 = isUtf8(line);
  std::string out;
  for (unsigned char c : line) {
    if ((c >= 0x20 && c < 0x7F) || (c >= 0x80 && utf8)) {
      out += static_cast<char>(c);
    } else {
      static const char digits[] = "0123456789ABCDEF";
      out += std::string("\\x") + digits[c >> 4] + digits[c & 0xF];
    }
  }
  return out;
}

// Where two texts part: the first differing line, numbered from 1, with both versions.
std::string firstDifference(const std::string &kept, const std::string &now) {
  std::istringstream a(kept), b(now);
  std::string lineA, lineB;
  for (int number = 1;; ++number) {
    const bool moreA = static_cast<bool>(std::getline(a, lineA));
    const bool moreB = static_cast<bool>(std::getline(b, lineB));
    if (!moreA && !moreB)
      return "the same lines, but a different end of file";
    if (moreA != moreB || lineA != lineB)
      return "line " + std::to_string(number) +
             "\n  kept: " + (moreA ? visible(lineA) : "(end of file)") +
             "\n  now:  " + (moreB ? visible(lineB) : "(end of file)");
  }
}

} // namespace

TEST(KeptOutputsCli, TheScriptSaysAndWritesWhatWasKept) {
  const auto pdftotext = onPath("pdftotext");
  ASSERT_FALSE(pdftotext.empty())
      << "pdftotext is not installed, so the text of the PDFs cannot be compared: install "
         "poppler-utils (scripts/deps does).";

  ScriptRun run(pdftotext);
  std::map<std::string, std::string> files;
  std::string transcript = "# Each step runs: quillmark " + joined(kCommon) + " ARGS\n\n";
  for (const auto &step : kScript)
    transcript += run.perform(step);
  files["transcript.txt"] = transcript;
  run.collect(files);

  const fs::path keptDir = fs::path(QM_FIXTURES_DIR) / "cli_outputs" / "expected";
  const char *update = std::getenv("QM_UPDATE_EXPECTED");
  if (update != nullptr && std::string_view(update) == "1") {
    fs::remove_all(keptDir);
    for (const auto &[name, bytes] : files)
      writeFile(keptDir / name, bytes);
    GTEST_SKIP() << "QM_UPDATE_EXPECTED=1: wrote " << files.size() << " files to "
                 << keptDir.string() << " instead of comparing; review them with git diff.";
  }

  const auto kept = keptFiles(keptDir);
  const std::string hint = "\n(If the change is meant, run this test again with "
                           "QM_UPDATE_EXPECTED=1 and review git diff.)";
  for (const auto &[name, bytes] : kept) {
    const auto now = files.find(name);
    if (now == files.end())
      ADD_FAILURE() << name << " is kept but the run did not write it." << hint;
    else if (now->second != bytes)
      ADD_FAILURE() << name << " differs from the kept file at "
                    << firstDifference(bytes, now->second) << hint;
  }
  for (const auto &[name, bytes] : files)
    if (!kept.contains(name))
      ADD_FAILURE() << name << " was written by the run but is not kept in " << keptDir.string()
                    << "." << hint;
}
