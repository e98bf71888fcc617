#include "core/app/account_lock.h"
#include "core/cheque/booking_group.h"
#include "core/cheque/booking_journal.h"
#include "core/cheque/messages.h"
#include "core/io/text_file.h"
#include "core/register/register_settings.h"
#include "core/settings/settings_file.h"

#include "tests/support/home_flow.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/wait.h>
#include <unistd.h>

using namespace qm;
using cheque::CutOffBooking;
using MsgAnswer = app::MsgAnswer;
namespace fs = std::filesystem;

namespace {

class PrintedAtOnce : public cheque::ChequePrinting {
public:
  bool choosePrinter() override { return true; }
  bool printCheque() override { return true; }
  void showSample() override {}
  std::string deviceName() const override { return "Office"; }
};

constexpr std::string_view kEarlierLine = "\"0098\",\"12/12/2026\",\"Gas Co\",\"\",\"$ 10.00\"\r\n";

// Account 1 with one cheque booked, a balance of 2,000.00 and cheque 0099 of 1,234.50 in the
// window.
struct Booking : test::HomeFlow<PrintedAtOnce> {
  explicit Booking(const std::string &payee) {
    store.setCheck("Check13", 1); // typed payees go into the payee lists
    store.setText("Text9", "0099");
    EXPECT_TRUE(settings::saveData(store, dir.path(), account.files.settings));
    dir.write("Register1.dat", kEarlierLine);
    dir.write("Balance1.dat", "Balance=2,000.00\r\n");
    registerList.RefillList(reg::registerOptionsFrom(store, locale), prompter);
    EXPECT_TRUE(balance.loadBalance(reg::balanceOptionsFrom(store, locale), prompter));
    entry.nextNumber = "0099";
    entry.face.payee = payee;
    entry.face.memo = "rent";
    entry.dateFields.checkDateText = "12/13/2026";
    cheque::setAmountText(entry, "1,234.50", flow.amountBoxSettings(), prompter);
    prompter.messages.clear();
  }

  fs::path registerFile() const { return dir / "Register1.dat"; }
  fs::path journalFile() const { return app::journalFileOf(registerFile()); }
  // Empty when no booking is pending (the file stays once a booking made it).
  std::string journal() const { return dir.read(journalFile().filename().string()); }
  // The files money depends on.
  std::vector<std::string> moneyFiles() const {
    return {dir.read("Register1.dat"), dir.read("Balance1.dat"), dir.read(account.files.settings)};
  }
};

constexpr int kStopped = 42;
int gWrites = 0;
int gStopAfter = 0;

void stopAfterWrite(const fs::path &) {
  if (++gWrites == gStopAfter)
    _exit(kStopped);
}

// Runs `work` in a child process that dies right after its `writes`-th file write, as a kill
// would leave it. True when it died there; false when the work had fewer writes.
bool dieAfter(int writes, const std::function<void()> &work) {
  const pid_t pid = fork();
  if (pid == 0) {
    gStopAfter = writes;
    io::setWrittenHookForTesting(stopAfterWrite);
    work();
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == kStopped;
}

bool bookAndDieAfter(Booking &b, MsgAnswer answer, int writes) {
  return dieAfter(writes, [&] {
    b.prompter.answers = {answer};
    b.flow.DoPrint();
  });
}

// The cheques of a batch run, the second one turning the register into UTF-8.
const std::vector<std::string> kRun = {"Acme Corp", "Łukasz Nowak", "Gas Co"};

// Prints and books the run's cheques of 100.00 each one after the other, as a batch does (in a
// BookingGroup the caller holds), and gives the money files after each.
std::vector<std::vector<std::string>> bookRun(Booking &b, std::size_t cheques = kRun.size()) {
  std::vector<std::vector<std::string>> after;
  for (std::size_t i = 0; i < cheques; ++i) {
    b.entry.face.payee = kRun[i % kRun.size()];
    cheque::setAmountText(b.entry, "100.00", b.flow.amountBoxSettings(), b.prompter);
    b.prompter.answers = {MsgAnswer::Yes};
    b.flow.DoPrint();
    after.push_back(b.moneyFiles());
  }
  return after;
}

// How many bookings a journal holds whole.
std::size_t entriesIn(const std::string &journal) {
  std::size_t count = 0;
  for (auto at = journal.find("\r\nend\r\n"); at != std::string::npos;
       at = journal.find("\r\nend\r\n", at + 1))
    ++count;
  return count;
}

} // namespace

// Cut off after each of its writes in turn (the journal, the register line, the payee files,
// the balance, the settings file), the booking is found at the next opening and finished to
// exactly the files a whole booking leaves; finishing it again changes nothing.
TEST(BookingJournal, ABookingCutOffAfterAnyWriteIsFinishedAtTheNextOpening) {
  struct Case {
    std::string payee;
    MsgAnswer answer;
  } cases[] = {
      {"Acme Corp", MsgAnswer::Yes},
      {"Łukasz Nowak", MsgAnswer::Yes}, // the register becomes UTF-8, rewritten whole
      {"Acme Corp", MsgAnswer::No},     // misprinted: a void, the balance stays
  };
  for (const auto &c : cases) {
    Booking whole(c.payee);
    whole.prompter.answers = {c.answer};
    whole.flow.DoPrint();
    const auto expected = whole.moneyFiles();
    EXPECT_EQ(whole.journal(), "");

    int writes = 1;
    for (;; ++writes) {
      Booking b(c.payee);
      if (!bookAndDieAfter(b, c.answer, writes))
        break;
      const bool allWritten = b.moneyFiles() == expected;
      const std::string journal = b.journal();
      test::ScriptedPrompter opening;
      const auto outcome = cheque::completeCutOffBooking(b.registerFile(), opening);
      SCOPED_TRACE(c.payee + ", died after write " + std::to_string(writes));
      EXPECT_EQ(b.moneyFiles(), expected);
      EXPECT_EQ(b.journal(), "");
      if (allWritten) {
        EXPECT_EQ(outcome, CutOffBooking::AlreadyComplete);
        EXPECT_TRUE(opening.messages.empty());
      } else {
        EXPECT_EQ(outcome, CutOffBooking::Completed);
        ASSERT_EQ(opening.messages.size(), 1u);
        EXPECT_EQ(opening.messages[0].id, cheque::msg::kCutOffCompletedId);
      }

      b.dir.write(b.journalFile().filename().string(), journal);
      EXPECT_EQ(cheque::completeCutOffBooking(b.registerFile(), opening),
                CutOffBooking::AlreadyComplete);
      EXPECT_EQ(b.moneyFiles(), expected);
    }
    // The journal, the register, the balance (not for a void) and the settings at least.
    EXPECT_GE(writes, c.answer == MsgAnswer::Yes ? 5 : 4) << c.payee;
  }
}

// A run cut off after any of its writes: the next opening finishes the booking in flight, and
// the files are those of a whole run of the cheques it had begun; a booking not begun leaves
// no trace.
TEST(BookingJournal, ARunCutOffAfterAnyWriteIsFinishedAtTheNextOpening) {
  std::vector<std::vector<std::string>> expected;
  {
    Booking whole("");
    expected.push_back(whole.moneyFiles());
    cheque::BookingGroup group;
    for (auto &files : bookRun(whole))
      expected.push_back(std::move(files));
  }
  int writes = 1;
  for (;; ++writes) {
    Booking b("");
    if (!dieAfter(writes, [&b] {
          cheque::BookingGroup group;
          bookRun(b);
        }))
      break;
    const std::size_t begun = entriesIn(b.journal());
    test::ScriptedPrompter opening;
    cheque::completeCutOffBooking(b.registerFile(), opening);
    SCOPED_TRACE("died after write " + std::to_string(writes));
    EXPECT_EQ(b.moneyFiles(), expected[begun]);
    EXPECT_EQ(b.journal(), "");
    EXPECT_LE(opening.messages.size(), 1u);
  }
  EXPECT_GE(writes, 3 * 5);
}

// A power cut loses what the run wrote since its last sync, file by file: whatever each of the
// money files kept, the run's journal finishes them to the files of the whole run.
TEST(BookingJournal, ARunsWritesLostToAPowerCutAreFinishedFromItsJournal) {
  Booking b("");
  std::vector<std::vector<std::string>> states = {b.moneyFiles()};
  std::string journal;
  {
    cheque::BookingGroup group;
    for (auto &files : bookRun(b))
      states.push_back(std::move(files));
    journal = b.journal();
    EXPECT_EQ(entriesIn(journal), kRun.size());
  }
  EXPECT_EQ(b.journal(), ""); // synced and emptied at the run's end
  const auto expected = states.back();
  const std::string names[] = {"Register1.dat", "Balance1.dat", b.account.files.settings};
  for (std::size_t kept = 0; kept < 4 * 4 * 4; ++kept) {
    const std::size_t of[] = {kept % 4, kept / 4 % 4, kept / 16};
    for (int file = 0; file < 3; ++file)
      b.dir.write(names[file], states[of[file]][file]);
    b.dir.write(b.journalFile().filename().string(), journal);
    test::ScriptedPrompter opening;
    const auto outcome = cheque::completeCutOffBooking(b.registerFile(), opening);
    SCOPED_TRACE(std::to_string(of[0]) + std::to_string(of[1]) + std::to_string(of[2]));
    EXPECT_EQ(b.moneyFiles(), expected);
    EXPECT_EQ(b.journal(), "");
    EXPECT_EQ(outcome,
              kept == 4 * 4 * 4 - 1 ? CutOffBooking::AlreadyComplete : CutOffBooking::Completed);
    if (kept == 0) {
      ASSERT_EQ(opening.messages.size(), 1u);
      EXPECT_EQ(opening.messages[0].text,
                "The bookings of the 3 checks numbered 0099 to 0101 were cut off when the program "
                "stopped. They have been completed now: the register holds them, the balance is "
                "1,700.00, the next number is 0102.");
    }
  }
}

// The journal is emptied every so many bookings: a run never holds more in it.
TEST(BookingJournal, ALongRunEmptiesItsJournalAsItGoes) {
  Booking b("");
  cheque::BookingGroup group;
  bookRun(b, cheque::BookingGroup::kBookingsPerSync + 1);
  EXPECT_EQ(entriesIn(b.journal()), 1u);
  EXPECT_TRUE(group.finish());
  EXPECT_EQ(b.journal(), "");
}

TEST(BookingJournal, TheStartTellsHowItFinishedTheBooking) {
  Booking b("Acme Corp");
  b.prompter.answers = {MsgAnswer::Yes};
  ASSERT_TRUE(bookAndDieAfter(b, MsgAnswer::Yes, 1));
  test::ScriptedPrompter opening;
  ASSERT_EQ(cheque::completeCutOffBooking(b.registerFile(), opening), CutOffBooking::Completed);
  ASSERT_EQ(opening.messages.size(), 1u);
  EXPECT_EQ(opening.messages[0].text,
            "The booking of check number 0099 to Acme Corp for $ 1,234.50 was cut off when the "
            "program stopped. It has been completed now: the register holds it, the balance is "
            "765.50, the next number is 0100.");
}

namespace {

const std::string kLine = "\"0100\",\"12/13/2026\",\"Acme\",\"\",\"$ 12.34\"";
constexpr std::string_view kBalanceAfter = "Balance=1,987.66\r\n";
constexpr std::string_view kSettingsAfter = "the settings with 0101\r\n";

// A journal of cheque 0100 on a register that held kEarlierLine.
struct LeftJournal {
  test::TempFolder dir;
  test::ScriptedPrompter prompter;

  LeftJournal() {
    dir.write("Register1.dat", kEarlierLine);
    dir.write("Balance1.dat", "Balance=2,000.00\r\n");
    dir.write("Default1.dat", "the settings with 0100\r\n");
  }
  fs::path registerFile() const { return dir / "Register1.dat"; }
  cheque::BookingJournal journal() const {
    return {
        "Check",
        registerFile(),
        kEarlierLine.size(),
        kLine,
        cheque::JournalRewrite{dir / "Balance1.dat", "2,000.00", "1,987.66",
                               std::string(kBalanceAfter)},
        cheque::JournalRewrite{dir / "Default1.dat", "0100", "0101", std::string(kSettingsAfter)}};
  }
  std::string journalText() const { return cheque::journalBytes(journal()); }
  void leave(const std::string &bytes) const { dir.write("Register1.dat.journal", bytes); }
  std::vector<std::string> files() const {
    return {dir.read("Register1.dat"), dir.read("Balance1.dat"), dir.read("Default1.dat")};
  }
};

std::string replaced(std::string text, const std::string &from, const std::string &to) {
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

} // namespace

TEST(BookingJournal, AJournalReadsBackAsItWasWritten) {
  LeftJournal t;
  auto journal = t.journal();
  journal.registerLine = "\"0100\",\"12/13/2026\",\"Łukasz 100%\",\"\",\"$ 12.34\"";
  journal.settings->bytes = std::string("\xEF\xBB\xBFline\r\n\x01\x7F", 11);
  EXPECT_EQ(cheque::readJournal(cheque::journalBytes(journal), t.dir.path()), journal);
}

// The register as the cut-off run left it decides: the booking's line still to come, cut short
// or whole is finished; a register that changed otherwise is left as it is, and so is the rest.
TEST(BookingJournal, TheRegisterDecidesWhetherTheBookingIsFinished) {
  const std::string earlier(kEarlierLine);
  const std::string finished = earlier + kLine + "\r\n";
  struct Case {
    std::string registerBytes;
    CutOffBooking outcome;
    std::string registerAfter;
  } cases[] = {
      {earlier, CutOffBooking::Completed, finished},
      {earlier + kLine.substr(0, 9), CutOffBooking::Completed, finished},
      {earlier + kLine + "\r", CutOffBooking::Completed, finished},
      {finished, CutOffBooking::Completed, finished},
      {earlier.substr(0, 10), CutOffBooking::RegisterChanged, earlier.substr(0, 10)},
      {earlier + "\"0100\",\"12/13/2026\",\"Other\",\"\",\"$ 1.00\"\r\n",
       CutOffBooking::RegisterChanged,
       earlier + "\"0100\",\"12/13/2026\",\"Other\",\"\",\"$ 1.00\"\r\n"},
  };
  for (const auto &c : cases) {
    LeftJournal t;
    t.dir.write("Register1.dat", c.registerBytes);
    t.leave(t.journalText());
    SCOPED_TRACE(c.registerBytes);
    EXPECT_EQ(cheque::completeCutOffBooking(t.registerFile(), t.prompter), c.outcome);
    EXPECT_EQ(t.dir.read("Register1.dat"), c.registerAfter);
    const bool finishedNow = c.outcome == CutOffBooking::Completed;
    EXPECT_EQ(t.dir.read("Balance1.dat"), finishedNow ? kBalanceAfter : "Balance=2,000.00\r\n");
    EXPECT_EQ(t.dir.read("Register1.dat.journal").empty(), finishedNow);
    ASSERT_EQ(t.prompter.messages.size(), 1u);
    EXPECT_EQ(t.prompter.messages[0].id,
              finishedNow ? cheque::msg::kCutOffCompletedId : cheque::msg::kCutOffLeftId);
  }
}

// A run stopped while it wrote the journal leaves a beginning of it, cut anywhere: the booking's
// own writes had not begun, so it is emptied without a word and changes nothing. An empty
// journal is nothing to do.
TEST(BookingJournal, AJournalCutOffInItsOwnWritingIsDiscarded) {
  const std::string good = LeftJournal().journalText();
  for (std::size_t size = 0; size < good.size(); ++size) {
    LeftJournal t;
    t.leave(good.substr(0, size));
    const auto before = t.files();
    SCOPED_TRACE(good.substr(0, size));
    EXPECT_EQ(cheque::completeCutOffBooking(t.registerFile(), t.prompter),
              size == 0 ? CutOffBooking::None : CutOffBooking::Discarded);
    EXPECT_EQ(t.files(), before);
    EXPECT_EQ(t.dir.read("Register1.dat.journal"), "");
    EXPECT_TRUE(t.prompter.messages.empty());
  }
}

// A journal that is not of this form, whole or cut short, is left alone, told and changes
// nothing: what it would write cannot be trusted.
TEST(BookingJournal, AJournalThatCannotBeReadIsLeftAndTold) {
  const LeftJournal model;
  const std::string good = model.journalText();
  const std::string cases[] = {
      std::string("\0\xFF\x13garbage\r\nend\r\n", 17),
      std::string(40, '\0'),
      "garbage",
      replaced(good, "end\r\n", "colour=blue\r\n"),
      replaced(good, "end\r\n", "register.line=again\r\n"),
      good.substr(0, good.find("balance=")) + "balance=%G",
      good.substr(0, good.find("balance=")) + "balance=Bal\x01",
      replaced(good, "register.size=", "register.size=x"),
      replaced(good, "register.line=", "register.line=%G1"),
      replaced(good, "register=Register1.dat", "register=../Register1.dat"),
      replaced(good, "register=Register1.dat", "register=Register2.dat"),
      replaced(good, "document=", "colour=blue\r\ndocument="),
      replaced(good, "document=", "register.size=7\r\ndocument="),
      replaced(good, "balance.bytes=", "balance.byte="),
  };
  for (const auto &bytes : cases) {
    LeftJournal t;
    t.leave(bytes);
    const auto before = t.files();
    SCOPED_TRACE(bytes);
    EXPECT_EQ(cheque::completeCutOffBooking(t.registerFile(), t.prompter),
              CutOffBooking::Unreadable);
    EXPECT_EQ(t.files(), before);
    EXPECT_EQ(t.dir.read("Register1.dat.journal"), bytes);
    ASSERT_EQ(t.prompter.messages.size(), 1u);
    EXPECT_EQ(t.prompter.messages[0].id, cheque::msg::kCutOffLeftId);
    EXPECT_NE(t.prompter.messages[0].text.find("Register1.dat.journal"), std::string::npos);
  }
}
