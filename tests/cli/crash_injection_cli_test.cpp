// Crash injection: `print --pdf`, `settings set` and `batch` run again and again on one data
// folder and are killed with SIGKILL at random moments. After every run each data file must
// still read whole, the register must hold exactly the cheques that reported outcome=1 plus at
// most the one in flight, and the settings file must be a whole 72- or 71-line file. Once the
// account is opened again (which finishes a booking that was cut off), no number is booked
// twice, the balance is the opening balance less every booked cheque and the next number is
// past the highest booked.
#include "tests/cli/cli_test_support.h"

#include "core/io/record_io.h"
#include "core/io/text_file.h"
#include "core/payees/payee_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char **environ;

using namespace qm::test;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

constexpr int kWantedKills = 200;
// Inside the test timeout of 120 s; a sanitized build runs slower and kills fewer times.
constexpr auto kTimeBudget = std::chrono::seconds(kSanitized ? 45 : 90);
constexpr const char *kAmount = "12.34";
constexpr long kAmountCents = 1234;
constexpr long kStartCents = 1000000;

struct Run {
  bool killed = false;
  int status = -1;
  std::string out;
  std::chrono::microseconds took{};
};

// Starts quillmark, kills it after `killAfter` unless it ended first.
Run runAndKill(const TempFolder &data, const std::vector<std::string> &args,
               std::chrono::microseconds killAfter) {
  const fs::path outFile = data / "run.out";
  std::vector<std::string> line = {QM_BINARY,    "--data-dir", data.path().string(),
                                   "--locale",   "en_US",      "--today",
                                   "2026-12-13", "--answer",   "yes"};
  line.insert(line.end(), args.begin(), args.end());
  std::vector<char *> argv;
  for (auto &arg : line)
    argv.push_back(arg.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  pid_t pid = 0;
  const auto start = Clock::now();
  Run run;
  if (posix_spawn(&pid, QM_BINARY, &actions, nullptr, argv.data(), environ) != 0) {
    posix_spawn_file_actions_destroy(&actions);
    return run;
  }
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  for (;;) {
    if (waitpid(pid, &status, WNOHANG) == pid)
      break;
    if (Clock::now() - start >= killAfter) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  run.took = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
  run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  std::ifstream in(outFile, std::ios::binary);
  run.out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return run;
}

// Every line of a record file is whole: the file ends with a line end and every line holds
// `fields` quoted fields.
void expectWholeRecords(const fs::path &path, std::size_t fields) {
  const auto bytes = qm::io::readFileBytes(path);
  if (!bytes || bytes->empty())
    return;
  EXPECT_TRUE(bytes->ends_with("\r\n")) << path << " ends in a half line";
  for (const auto &line : qm::io::splitLines(*bytes)) {
    if (line.empty())
      continue;
    EXPECT_TRUE(line.front() == '"' && line.back() == '"' &&
                qm::io::readRecordFields(line).size() == fields)
        << path << ": " << line;
  }
}

void expectWholeSettingsFile(const fs::path &path) {
  const auto lines = qm::io::readTextLines(path);
  ASSERT_TRUE(lines.has_value());
  EXPECT_TRUE(lines->size() == 72 || lines->size() == 71) << lines->size() << " lines";
}

// The register's payees, in file order.
std::vector<std::string> registerPayees(const TempFolder &data) {
  std::vector<std::string> payees;
  const auto bytes = qm::io::readFileBytes(data / "Register1.dat").value_or("");
  for (const auto &line : qm::io::splitLines(bytes))
    if (!line.empty())
      payees.push_back(qm::io::readRecord(line, 5)[2]);
  return payees;
}

std::string outputValue(const std::string &out, const std::string &key) {
  const auto at = out.find(key + "=");
  if (at == std::string::npos)
    return {};
  const auto from = at + key.size() + 1;
  return out.substr(from, out.find('\n', from) - from);
}

long balanceCents(const TempFolder &data) {
  const auto lines =
      qm::io::readTextLines(data / "Balance1.dat").value_or(std::vector<std::string>{});
  if (lines.empty())
    return 0;
  std::string digits;
  for (char c : lines[0])
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '-')
      digits += c;
  return digits.empty() ? 0 : std::stol(digits);
}

const std::vector<std::string> kGlobalOptions = {"--locale", "en_US", "--today", "2026-12-13"};

ProgramResult quillmarkOn(const TempFolder &data, std::vector<std::string> args) {
  args.insert(args.begin(), kGlobalOptions.begin(), kGlobalOptions.end());
  return quillmark(data, args);
}

// The checks once the account has been opened again after the last run.
void expectBookingsAddUp(const TempFolder &data) {
  ASSERT_EQ(quillmarkOn(data, {"register"}).status, 0);
  EXPECT_EQ(data.read("Register1.dat.journal"), ""); // nothing pending
  expectWholeRecords(data / "Register1.dat", 5);
  std::set<long> numbers;
  const auto bytes = qm::io::readFileBytes(data / "Register1.dat").value_or("");
  for (const auto &line : qm::io::splitLines(bytes)) {
    if (!line.empty()) {
      EXPECT_TRUE(numbers.insert(std::stol(qm::io::readRecord(line, 5)[0])).second)
          << "booked twice: " << line;
    }
  }
  EXPECT_EQ(balanceCents(data), kStartCents - kAmountCents * static_cast<long>(numbers.size()));
  const auto next = std::stol(outputValue(quillmarkOn(data, {"settings"}).out, "NextCheck"));
  if (!numbers.empty()) {
    EXPECT_GT(next, *numbers.rbegin());
  }
}

} // namespace

TEST(CrashInjection, KilledPrintsAndSettingsChangesLoseAndDoubleNothing) {
  TempFolder data;
  TempFolder pdfs;
  ASSERT_TRUE(addHome(data, {}, "10,000.00", kGlobalOptions));

  // The fastest of three whole prints sets the scale of the random moments. The first run
  // on a cold machine can take many times longer than the rest, and a scale taken from it
  // would let nearly every later run finish before its kill.
  std::map<std::string, int> reported;
  auto fastest = std::chrono::microseconds::max();
  for (int i = 1; i <= 3; ++i) {
    const std::string payee = "Calibration " + std::to_string(i);
    const auto calibration = runAndKill(
        data, {"print", "--payee", payee, "--amount", kAmount, "--pdf", (pdfs / "c.pdf").string()},
        std::chrono::seconds(60));
    ASSERT_EQ(outputValue(calibration.out, "outcome"), "1") << calibration.status;
    reported[payee] = 1;
    fastest = std::min(fastest, calibration.took);
  }
  std::vector<std::string> inFlight;

  std::mt19937 random(20261213);
  const auto span = fastest * 13 / 10;
  int kills = 0, runs = 0, completed = 0, settingsKills = 0, outOfStep = 0;
  const auto start = Clock::now();
  while (kills < kWantedKills && Clock::now() - start < kTimeBudget) {
    ++runs;
    const auto killAfter =
        std::chrono::microseconds(std::uniform_int_distribution<long>(0, span.count())(random));
    const bool settingsRun = random() % 4 == 0;
    const std::string payee = "Payee " + std::to_string(runs);
    const auto run =
        settingsRun
            ? runAndKill(data, {"settings", "set", "CheckingName=Home " + std::to_string(runs)},
                         killAfter)
            : runAndKill(data,
                         {"print", "--payee", payee, "--amount", kAmount, "--pdf",
                          (pdfs / "p.pdf").string()},
                         killAfter);
    kills += run.killed;
    settingsKills += run.killed && settingsRun;

    expectWholeSettingsFile(data / "Default1.dat");
    expectWholeRecords(data / "Register1.dat", 5);
    expectWholeRecords(data / "FPayee1.dat", 4);
    expectWholeRecords(data / "CPayee1.dat", 4);
    expectWholeRecords(data / "Accounts.dat", 2);

    if (!settingsRun) {
      if (outputValue(run.out, "outcome") == "1")
        ++reported[payee], ++completed;
      else if (run.killed)
        inFlight.push_back(payee);
      else if (run.status == 1 && run.out.empty()) {
        // Refused: a booking cut off before its number was advanced. Correct the number
        // as the message says and go on.
        ++outOfStep;
        const auto next = std::stol(outputValue(quillmarkOn(data, {"settings"}).out, "NextCheck"));
        ASSERT_EQ(
            quillmarkOn(data, {"settings", "set", "NextCheck=" + std::to_string(next + 1)}).status,
            0);
      } else {
        ADD_FAILURE() << "print ended with " << run.status << ": " << run.out;
      }
    }
    if (HasFailure())
      break;
  }

  // The register holds every reported cheque once and each cheque in flight at most once.
  std::map<std::string, int> inRegister;
  for (const auto &payee : registerPayees(data))
    ++inRegister[payee];
  int landed = 0;
  for (const auto &[payee, count] : reported)
    EXPECT_EQ(inRegister[payee], 1) << payee << " reported printed";
  for (const auto &payee : inFlight) {
    EXPECT_LE(inRegister[payee], 1) << payee << " killed in flight";
    landed += inRegister[payee];
  }
  EXPECT_EQ(registerPayees(data).size(), reported.size() + static_cast<std::size_t>(landed));

  // The files still read through the program's own commands.
  for (const auto &command : {"register", "balance", "payees", "settings", "accounts"})
    EXPECT_EQ(quillmarkOn(data, {command}).status, 0) << command;

  // A rewrite killed before its rename leaves its temporary file beside the data file.
  int leftovers = 0;
  for (const auto &entry : fs::directory_iterator(data.path()))
    leftovers += entry.path().extension() == ".tmp";

  // Bookings whose balance step was cut off show as a difference of whole amounts.
  const long drift = kStartCents - kAmountCents * static_cast<long>(registerPayees(data).size()) -
                     balanceCents(data);
  std::cout << "crash injection: " << runs << " runs, " << kills << " kills (" << settingsKills
            << " of settings set), " << completed << " reported printed, " << landed << " of "
            << inFlight.size() << " killed prints booked, " << outOfStep
            << " refused as out of step, balance behind by " << -drift / kAmountCents
            << " bookings, " << leftovers << " temporary files left, "
            << std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - start).count()
            << " s\n";
  EXPECT_GE(kills, kSanitized ? 1 : kWantedKills);
  EXPECT_EQ(outOfStep, 0) << "a cut-off booking was not finished at the next start";
  expectBookingsAddUp(data);
}

TEST(CrashInjection, KilledBatchRunsAreFinishedAtTheNextStart) {
  TempFolder data;
  ASSERT_TRUE(addHome(data, {"NoConf=1"}, "10,000.00", kGlobalOptions));
  const auto pdfs = data / "pdf";
  const auto listFor = [&data, &pdfs](int run) {
    std::string list;
    for (int entry = 1; entry <= 4; ++entry)
      list += "\"1\",\"Run " + std::to_string(run) + " entry " + std::to_string(entry) +
              "\",\"\",\"$ " + kAmount + "\"\r\n";
    data.write("list.pbl", list);
    return std::vector<std::string>{"batch", (data / "list.pbl").string(), "--pdf", pdfs.string()};
  };
  const auto whole = runAndKill(data, listFor(0), std::chrono::seconds(60));
  ASSERT_FALSE(whole.killed);
  ASSERT_EQ(whole.status, 0) << whole.out;

  constexpr int kWantedBatchKills = 40;
  std::mt19937 random(20261214);
  const auto span = whole.took * 12 / 10;
  int kills = 0;
  const auto start = Clock::now();
  for (int run = 1; kills < kWantedBatchKills && Clock::now() - start < kTimeBudget / 3; ++run) {
    const auto killAfter =
        std::chrono::microseconds(std::uniform_int_distribution<long>(0, span.count())(random));
    const auto r = runAndKill(data, listFor(run), killAfter);
    kills += r.killed;
    EXPECT_TRUE(r.killed || r.status == 0) << r.status << ": " << r.out;
    expectWholeRecords(data / "Register1.dat", 5);
    if (HasFailure())
      break;
  }
  std::cout << "batch crash injection: " << kills << " kills, " << registerPayees(data).size()
            << " cheques booked\n";
  EXPECT_GE(kills, kSanitized ? 1 : kWantedBatchKills);
  expectBookingsAddUp(data);
}

TEST(CrashInjection, ABookingCutOffBeforeTheNumberIsRefusedUntilTheNumberIsCorrected) {
  TempFolder data;
  ASSERT_TRUE(addHome(data, {}, "10,000.00", kGlobalOptions));
  const std::vector<std::string> print = {
      "print", "--payee", "Acme", "--amount", kAmount, "--pdf", (data / "c.pdf").string()};
  ASSERT_EQ(quillmarkOn(data, print).status, 0);
  // What a kill after the register line leaves: the number not yet advanced.
  ASSERT_EQ(quillmarkOn(data, {"settings", "set", "NextCheck=1001"}).status, 0);
  const auto registerBefore = data.read("Register1.dat");

  auto r = quillmarkOn(data, print);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "The register already holds check number 1001, the next number in the "
                   "settings: the last booking was cut off before the number was advanced.\n"
                   "Check the register and the balance, correct the next number, then print "
                   "again.\nTo go on with the number after it: quillmark settings set "
                   "NextCheck=1002\n");
  EXPECT_EQ(data.read("Register1.dat"), registerBefore);

  ASSERT_EQ(quillmarkOn(data, {"settings", "set", "NextCheck=1002"}).status, 0);
  r = quillmarkOn(data, print);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(outputValue(r.out, "number"), "1002");
}
