// How the command line answers the questions of a flow: from --answer, from a person at the
// terminal, or, with no one to ask, with the usual answer said on stderr.
#include "cli/answer_prompter.h"
#include "core/app/error_report.h"
#include "tests/cli/cli_test_support.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace qm;
using app::MsgAnswer;
using app::MsgButtons;
using qm::test::TempFolder;

namespace {

// The question every case here asks: with three buttons the prompt reads "[Y/n/c]", and the
// capital Y is the answer that an empty line or the end of input gives.
const app::MessageRequest kReplace{"Replace the list?", "Quillmark", app::MsgIcon::Question,
                                   MsgButtons::YesNoCancel, 1};

TEST(AnswerPrompterCli, ATerminalIsAskedUntilItGivesAnAnswer) {
  // Each case is what the terminal types and the answer it must come to. An unknown word such as
  // "maybe" is refused with a hint and asked again, and letter case and spaces around the word
  // don't count.
  struct Case {
    const char *typed;
    MsgAnswer answer;
    const char *said; // on stderr after the question, when anything
  } cases[] = {
      {"n\n", MsgAnswer::No, nullptr},
      {"  CANCEL \n", MsgAnswer::Cancel, nullptr},
      {"maybe\nyes\n", MsgAnswer::Yes, "Answer with yes, no or cancel."},
      {"\n", MsgAnswer::Yes, nullptr},
      {"", MsgAnswer::Yes, "(End of input: answered yes.)"},
  };
  for (const auto &c : cases) {
    std::istringstream terminal(c.typed);
    std::ostringstream err;
    // No --answer is given, so the answer comes from the terminal stream.
    cli::AnswerPrompter prompter(std::nullopt, &terminal, err);
    EXPECT_EQ(prompter.message(kReplace), c.answer) << c.typed;
    EXPECT_TRUE(err.str().starts_with("Replace the list?\n[Y/n/c] ")) << err.str();
    if (c.said != nullptr) {
      EXPECT_NE(err.str().find(c.said), std::string::npos) << err.str();
    }
  }
}

TEST(AnswerPrompterCli, WithoutATerminalTheUsualAnswerIsTakenAndSaidUnlessAnswerChoseIt) {
  std::istringstream unread("n\n");
  std::ostringstream err;
  // A null terminal means there is nobody to ask: the usual answer, yes, is taken, and stderr says
  // how to choose another.
  cli::AnswerPrompter unasked(std::nullopt, nullptr, err);
  EXPECT_EQ(unasked.message(kReplace), MsgAnswer::Yes);
  EXPECT_EQ(err.str(), "Replace the list?\n(No terminal to ask on: answered yes; --answer "
                       "yes|no|cancel chooses.)\n");

  // --answer is never second-guessed, even with a terminal there.
  std::ostringstream quiet;
  cli::AnswerPrompter chosen(cli::Answer::No, &unread, quiet);
  EXPECT_EQ(chosen.message(kReplace), MsgAnswer::No);
  EXPECT_EQ(quiet.str(), "Replace the list?\n");
  // A read position still at 0 shows that the chosen answer was taken without reading a single
  // character from the terminal.
  EXPECT_EQ(unread.tellg(), 0);
}

TEST(AnswerPrompterCli, AnErrorReportReadsAsAPlainLine) {
  std::istringstream terminal("y\n");
  std::ostringstream err;
  cli::AnswerPrompter prompter(std::nullopt, &terminal, err);
  app::reportError(prompter, "Cannot write /data/Register1.dat: Permission denied",
                   "Register.AddRecord  ");
  // The context argument does not appear in the line; the message gets a "quillmark: " prefix and
  // a lower-case first letter.
  EXPECT_EQ(err.str(), "quillmark: cannot write /data/Register1.dat: Permission denied\n");
  EXPECT_EQ(terminal.tellg(), 0) << "a report asks nothing";
}

// The program itself sees its standard input is a terminal and asks there.
TEST(AnswerPrompterCli, TheProgramAsksAPersonAtTheTerminal) {
  TempFolder data;
  test::openAccountOne(data);
  const char *kOld = "\"1\",\"Old\",\"\",\"$ 1.00\"\r\n";
  data.write("FPayee1.dat", kOld);
  data.write("backup.csv", "\"1\",\"ACME\",\"\",\"$ 12.50\"\r\n");
  const std::vector<std::string> import = {"--data-dir", data.path().string(), "payees", "import",
                                           (data / "backup.csv").string()};
  // The import asks a yes/no question here, so the prompt is "[Y/n]". "perhaps" is refused and
  // asked again, and "n" stops the import with status 1, leaving the payee file untouched.
  auto r = test::runProgramOnTerminal(QM_BINARY, import, {{"QT_QPA_PLATFORM", "offscreen"}},
                                      "perhaps\nn\n");
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_NE(r.err.find("[Y/n] Answer with yes or no.\n[Y/n] "), std::string::npos) << r.err;
  EXPECT_EQ(data.read("FPayee1.dat"), kOld);

  // With nothing typed, the end of input answers yes, and the backup replaces the payee file.
  r = test::runProgramOnTerminal(QM_BINARY, import, {{"QT_QPA_PLATFORM", "offscreen"}}, "");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("(End of input: answered yes.)"), std::string::npos) << r.err;
  EXPECT_EQ(data.read("FPayee1.dat"), "\"1\",\"ACME\",\"\",\"$ 12.50\"\r\n");
}

} // namespace
