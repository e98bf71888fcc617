// Bad input at the edges: every command with missing, empty, long, huge and non-UTF-8
// arguments, and every command that reads a data file with that file empty, binary, cut
// before its last line end, or holding lines of 100,000 characters. Each run ends in time
// with a status the program gives (0 done, 1 refused, 2 usage, 3 input/output) and a
// message when it did not do the work: never a crash, a sanitizer report or a hang.
#include "tests/cli/cli_test_support.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qm::test;

namespace {

// In a template "@" is where the bad argument goes, with any text around it kept
// ("CheckingName=@"); "@@" puts it inside the data folder (a path that the command
// creates or writes must not land elsewhere), "@pdf" is a PDF file in the data folder.
constexpr const char *kPlaceholder = "@";
constexpr const char *kInData = "@@";
constexpr const char *kTimeLimit = "60";

// Runs quillmark under `timeout`, which answers 124 when the run hangs. An empty
// --data-dir falls back to QUILLMARK_DATA, so that too is the test's folder.
ProgramResult guarded(const TempFolder &data, const std::vector<std::string> &args) {
  std::vector<std::string> line = {"--kill-after=5", kTimeLimit, QM_BINARY, "--data-dir",
                                   data.path().string()};
  line.insert(line.end(), args.begin(), args.end());
  return runProgram("/usr/bin/timeout", line,
                    {{"QT_QPA_PLATFORM", "offscreen"},
                     {"QUILLMARK_DATA", data.path().string()},
                     {"HOME", data.path().string()}});
}

std::string shown(const std::vector<std::string> &args) {
  std::string text;
  for (const auto &arg : args)
    text += " " +
            (arg.size() > 40 ? arg.substr(0, 20) + "...(" + std::to_string(arg.size()) + ")" : arg);
  return text;
}

void expectHandled(const ProgramResult &result, const std::vector<std::string> &args) {
  EXPECT_NE(result.status, 124) << "hung:" << shown(args);
  EXPECT_TRUE(result.status >= 0 && result.status <= 3)
      << "status " << result.status << ":" << shown(args) << "\n"
      << result.err.substr(0, 4000);
  if (result.status != 0) {
    EXPECT_FALSE(result.err.empty()) << "no message:" << shown(args);
  }
}

// The argument kinds put where a template holds "@". Linux takes at most 128 KiB in one
// argument, so the megabyte comes as eleven arguments of at most 100,000 bytes.
struct ArgumentKind {
  const char *name;
  std::vector<std::string> values; // none: the argument is left out
};

const std::vector<ArgumentKind> &argumentKinds() {
  static const std::vector<ArgumentKind> kinds = [] {
    std::vector<std::string> huge(10, std::string(100000, '9'));
    huge.push_back(std::string(48576, 'x'));
    return std::vector<ArgumentKind>{
        {"missing", {}},
        {"empty", {""}},
        {"long", {std::string(100000, '9')}},
        {"long text", {std::string(50000, 'a') + std::string(50000, '"')}},
        {"huge", huge},
        {"non-UTF-8", {"\xFF\xFE\x80 caf\xE9 \xC3("}},
    };
  }();
  return kinds;
}

// A data folder as the first start leaves it, and one with an account to print on.
const TempFolder &seeded() {
  static const TempFolder folder;
  static const bool done = guarded(folder, {"settings"}).status == 0;
  EXPECT_TRUE(done);
  return folder;
}

const TempFolder &withAccount() {
  static const TempFolder folder;
  static const bool done = guarded(folder, {"accounts", "add", "Home"}).status == 0;
  EXPECT_TRUE(done);
  return folder;
}

void copyFolder(const TempFolder &from, const TempFolder &to) {
  std::filesystem::copy(from.path(), to.path(),
                        std::filesystem::copy_options::recursive |
                            std::filesystem::copy_options::overwrite_existing);
}

std::string pdfIn(const TempFolder &data, const std::string &arg) {
  return arg == "@pdf" ? (data / "out.pdf").string() : arg;
}

// Whether a line names no command: it holds global options with their values and nothing
// else.
bool onlyGlobalOptions(const std::vector<std::string> &args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const auto &arg = args[i];
    if (arg != "--data-dir" && arg != "--account" && arg != "--locale" && arg != "--today")
      return false;
    ++i; // its value
  }
  return true;
}

// The arguments a template argument becomes for one kind of bad value.
std::vector<std::string> expand(const std::string &arg, const ArgumentKind &kind,
                                const TempFolder &data) {
  if (arg == "@pdf")
    return {pdfIn(data, arg)};
  const auto at = arg.find(kPlaceholder);
  if (at == std::string::npos)
    return {arg};
  std::vector<std::string> out;
  for (const auto &value : kind.values) {
    if (arg == kInData)
      out.push_back((data / value).string());
    else if (out.empty())
      out.push_back(arg.substr(0, at) + value + arg.substr(at + 1));
    else
      out.push_back(value); // the rest of a huge value follows as arguments of their own
  }
  return out;
}

void runTemplates(const std::vector<std::vector<std::string>> &templates,
                  const TempFolder *base = nullptr) {
  for (const auto &pattern : templates)
    for (const auto &kind : argumentKinds()) {
      TempFolder data;
      if (base != nullptr)
        copyFolder(*base, data);
      std::vector<std::string> args;
      for (const auto &arg : pattern) {
        const auto expanded = expand(arg, kind, data);
        args.insert(args.end(), expanded.begin(), expanded.end());
      }
      // A line of global options alone starts the desktop program, which waits for its
      // user: that is its start, tested with the windows, not bad input.
      if (onlyGlobalOptions(args))
        continue;
      SCOPED_TRACE(kind.name);
      expectHandled(guarded(data, args), args);
    }
}

} // namespace

TEST(EdgeInput, GlobalOptions) {
  runTemplates({{kPlaceholder},
                {"--data-dir", kInData, "settings"},
                {"--account", kPlaceholder, "register"},
                {"--locale", kPlaceholder, "words", "1"},
                {"--today", kPlaceholder, "date", "1/2/2026"},
                {"--set", kPlaceholder, "settings"},
                {"--set", std::string("CheckingName=") + kPlaceholder, "settings"},
                {"--answer", kPlaceholder, "balance"}});
}

TEST(EdgeInput, AccountsAndSettingsCommands) {
  runTemplates({{"accounts", kPlaceholder},
                {"accounts", "add", kPlaceholder},
                {"accounts", "add", "Shop", "--size", kPlaceholder},
                {"accounts", "delete", kPlaceholder, "--yes"},
                {"settings", kPlaceholder},
                {"settings", "set", kPlaceholder},
                {"settings", "set", std::string("CheckingName=") + kPlaceholder},
                {"settings", "set", std::string("NextCheck=") + kPlaceholder},
                {"settings", "set", std::string(kPlaceholder) + "=1"}});
}

TEST(EdgeInput, TextCommands) {
  runTemplates({{"encode", "--key", kPlaceholder, "text"},
                {"encode", "--key", "4815162342", kPlaceholder},
                {"decode", "--key", "4815162342", kPlaceholder},
                {"words", kPlaceholder},
                {"date", kPlaceholder}});
}

TEST(EdgeInput, FileCommands) {
  runTemplates({{"qmp", kPlaceholder},
                {"register", kPlaceholder},
                {"balance", kPlaceholder},
                {"payees", kPlaceholder},
                {"sample", "--printer", kPlaceholder},
                {"sample", "--pdf", kInData}});
}

TEST(EdgeInput, PrintCommand) {
  auto with = [&](std::vector<std::string> args) {
    args.insert(args.begin(), {"--answer", "yes", "print"});
    return args;
  };
  runTemplates(
      {with({"--payee", kPlaceholder, "--amount", "12.50", "--pdf", "@pdf"}),
       with({"--payee", "Acme", "--amount", kPlaceholder, "--pdf", "@pdf"}),
       with({"--payee", "Acme", "--amount", "12.50", "--memo", kPlaceholder, "--pdf", "@pdf"}),
       with({"--payee", "Acme", "--amount", "12.50", "--date", kPlaceholder, "--pdf", "@pdf"}),
       with({"--payee", "Acme", "--amount", "12.50", "--notes", kPlaceholder, "n2", "n3", "--pdf",
             "@pdf"}),
       with({"--payee", "Acme", "--amount", "12.50", "--printer", kPlaceholder}),
       with({"--payee", "Acme", "--amount", "12.50", "--pdf", kInData})},
      &withAccount());
}

namespace {

// A data file in each bad shape; `whole` is a good file of its kind.
std::vector<std::pair<const char *, std::string>> badShapes(const std::string &whole) {
  std::string binary;
  for (int i = 0; i < 4096; ++i)
    binary += static_cast<char>((i * 7919) % 256);
  std::string cut = whole;
  while (!cut.empty() && (cut.back() == '\n' || cut.back() == '\r'))
    cut.pop_back();
  const std::string longField(100000, 'x');
  const std::string longLines = "\"" + longField + "\",\"" + longField + "\"\r\n" + longField +
                                "\r\n" + std::string(100000, ',') + "\r\n" + whole;
  return {{"empty", ""}, {"binary", binary}, {"no last line end", cut}, {"long lines", longLines}};
}

struct DataFileCase {
  const char *file;
  std::string whole;
  // "@" stands for the file's path.
  std::vector<std::vector<std::string>> commands;
};

void runDataFileCases(const std::vector<DataFileCase> &cases, const TempFolder &base = seeded()) {
  for (const auto &c : cases)
    for (const auto &[shape, bytes] : badShapes(c.whole)) {
      SCOPED_TRACE(std::string(c.file) + ", " + shape);
      for (auto args : c.commands) {
        TempFolder data;
        copyFolder(base, data);
        data.write(c.file, bytes);
        for (auto &arg : args)
          arg = arg == kPlaceholder ? (data / c.file).string() : pdfIn(data, arg);
        expectHandled(guarded(data, args), args);
      }
    }
}

} // namespace

TEST(EdgeInput, SettingsAndAccountsFiles) {
  runDataFileCases({{"Default.dat",
                     seeded().read("Default.dat"),
                     {{"settings"}, {"words", "12.50"}, {"register"}}},
                    {"Accounts.dat",
                     "\"1\",\"Home\"\r\n\"2\",\"Shop, Ltd\"\r\n",
                     {{"accounts"}, {"settings"}}}});
}

TEST(EdgeInput, FilesThePrintCommandReadsAndWrites) {
  const std::vector<std::string> print = {"--answer", "yes",   "print", "--payee", "Acme",
                                          "--amount", "12.50", "--pdf", "@pdf"};
  const std::string registerLines =
      "\"1001\",\"1/5/2006\",\"ACME Corp\",\"Acct 7\",\"$ 1,234.50\"\r\n";
  const std::string payeeLines = "\"1\",\"ACME\",\"Acct 7\",\"$ 12.50\"\r\n";
  runDataFileCases({{"Default1.dat", withAccount().read("Default1.dat"), {print}},
                    {"Layout1.dat", withAccount().read("Layout1.dat"), {print}},
                    {"Fonts1.dat", withAccount().read("Fonts1.dat"), {print}},
                    {"Register1.dat", registerLines, {print}},
                    {"Balance1.dat", "Balance=1,234.56\r\n", {print}},
                    {"FPayee1.dat", payeeLines, {print}},
                    {"CPayee1.dat", payeeLines, {print}},
                    {"Notes1.dat", "line one\r\nline two\r\nline three\r\n", {print}}},
                   withAccount());
}

TEST(EdgeInput, LayoutFiles) {
  runDataFileCases({{"Layout.dat", seeded().read("Layout.dat"), {{"sample", "--pdf", "@pdf"}}},
                    {"Fonts.dat", seeded().read("Fonts.dat"), {{"sample", "--pdf", "@pdf"}}}});
}

TEST(EdgeInput, RegisterBalanceAndPayeeFiles) {
  runDataFileCases({{"Register.dat",
                     "\"1001\",\"1/5/2006\",\"ACME Corp\",\"Acct 7\",\"$ 1,234.50\"\r\n"
                     "\"D05\",\"1/8/2006\",\"Payroll (Deposit) \",\"salary\",\"$ 2,000.00\"\r\n",
                     {{"register"}}},
                    {"Balance.dat", "Balance=1,234.56\r\n", {{"balance"}}},
                    {"FPayee.dat", "\"1\",\"ACME\",\"Acct 7\",\"$ 12.50\"\r\n", {{"payees"}}},
                    {"CPayee.dat", "\"\",\"ACME\",\"Acct 7\",\"$ 12.50\"\r\n", {{"payees"}}},
                    {"capture.prn", fixture("qmp_three_cheques.prn"), {{"qmp", kPlaceholder}}}});
}
