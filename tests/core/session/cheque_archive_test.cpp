#include "core/app/cheque_archive_files.h"
#include "core/session/account_session.h"
#include "core/session/archived_record.h"

#include "tests/support/home_session.h"
#include "tests/support/recording_printers.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace qm;
namespace fs = std::filesystem;

namespace {

struct FakeShell : app::Shell {
  bool opens = true;
  std::vector<std::string> urls;
  bool startProgram(const fs::path &, const fs::path &, bool) override { return false; }
  bool isProgramRunning(const fs::path &) const override { return false; }
  bool openUrl(const std::string &url) override {
    urls.push_back(url);
    return opens;
  }
};

class ChequeArchive : public test::HomeSessionTest {
protected:
  test::RecordingPrinters printers;
  FakeShell desktop;

  void SetUp() override {
    shell = &desktop;
    addHome({{"NextCheck", "1001"}});
    startHome(printers.factory());
    openHome();
  }

  void archiveOn() { ASSERT_TRUE(app::setArchiveOn(folder / "Extras1.ini", true)); }

  cheque::PrintOutcome print(const std::string &payee, const std::string &amount) {
    session->typed(&layout::ChequeFace::payee, payee);
    session->setAmount(amount);
    session->leaveAmount();
    return session->print();
  }

  // What was said about the archive (the print's confirmation aside).
  std::vector<std::string> archiveMessages() const {
    std::vector<std::string> texts;
    for (const auto &message : prompter.messages)
      if (message.text.find("archive") != std::string::npos)
        texts.push_back(message.text);
    return texts;
  }

  std::vector<std::string> archived() const {
    std::vector<std::string> names;
    for (const auto &entry : fs::recursive_directory_iterator(folder / "archive"))
      if (entry.is_regular_file())
        names.push_back(entry.path().lexically_relative(folder / "archive").generic_string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

} // namespace

// The copy is drawn by the same renderer from the cheque as it was printed, after the
// booking cleared the main window: the texts it draws are the printer's, call for call.
TEST_F(ChequeArchive, KeepsWhatThePrinterDrewUnderTheChequesYearAndNumber) {
  archiveOn();
  printers.makesPdfs = true;
  ASSERT_EQ(print("Acme Corp", "25"), cheque::PrintOutcome::Printed);

  EXPECT_EQ(archived(), std::vector<std::string>{"1/2026/1001.pdf"});
  EXPECT_EQ(printers.events.back(), "end");
  EXPECT_NE(std::find(printers.events.begin(), printers.events.end(), "pdf .1001.pdf.part"),
            printers.events.end())
      << "written under a temporary name, then renamed";
  const auto texts = printers.surface.texts();
  ASSERT_EQ(texts.size() % 2, 0u);
  const std::size_t half = texts.size() / 2;
  for (std::size_t i = 0; i < half; ++i) {
    EXPECT_EQ(texts[i].text, texts[half + i].text) << i;
    EXPECT_EQ(texts[i].x1, texts[half + i].x1) << i;
    EXPECT_EQ(texts[i].y1, texts[half + i].y1) << i;
  }
  EXPECT_TRUE(std::any_of(texts.begin() + static_cast<long>(half), texts.end(),
                          [](const auto &call) { return call.text.starts_with("Acme Corp"); }));
  EXPECT_TRUE(archiveMessages().empty());
}

// A misprint and a void's stamp are booked under their numbers too, and a number set back
// by the user never writes over the copy kept for it before.
TEST_F(ChequeArchive, KeepsMisprintsVoidsAndANumberUsedTwice) {
  archiveOn();
  printers.makesPdfs = true;
  prompter.answers = {app::MsgAnswer::No}; // "was the cheque printed correctly?"
  ASSERT_EQ(print("Acme Corp", "25"), cheque::PrintOutcome::Misprinted);
  ASSERT_EQ(print("void", "0"), cheque::PrintOutcome::Printed);
  session->store().setText("Text9", "1001");
  session->numberFromSettings();
  ASSERT_EQ(print("Bolt Ltd", "10"), cheque::PrintOutcome::Printed);

  EXPECT_EQ(archived(),
            (std::vector<std::string>{"1/2026/1001-2.pdf", "1/2026/1001.pdf", "1/2026/1002.pdf"}));
  EXPECT_EQ(app::archivedCheques(folder / "archive" / "1", "1001"),
            (std::vector<fs::path>{folder / "archive/1/2026/1001.pdf",
                                   folder / "archive/1/2026/1001-2.pdf"}));
}

// A copy that cannot be made leaves the booking as it is; the person hears of it once, not
// at every cheque of a run.
TEST_F(ChequeArchive, AFailedCopyIsToldOnceAndTheBookingStands) {
  archiveOn();
  ASSERT_EQ(print("Acme Corp", "25"), cheque::PrintOutcome::Printed); // no PDF can be made
  ASSERT_EQ(print("Bolt Ltd", "10"), cheque::PrintOutcome::Printed);

  EXPECT_EQ(archiveMessages(),
            std::vector<std::string>{
                "The check numbered 1001 is printed and booked, but its copy could not be kept in "
                "the archive: no PDF can be made here\r\n\r\nUntil a copy is kept again, further "
                "failures are not told."});
  EXPECT_EQ(folder.read("Register1.dat"),
            "\"1001\",\"Dec 13, 2026\",\"Acme Corp\",\"\",\"$ 25.00\"\r\n"
            "\"1002\",\"Dec 13, 2026\",\"Bolt Ltd\",\"\",\"$ 10.00\"\r\n");
  EXPECT_EQ(session->entry().nextNumber, "1003");
  EXPECT_TRUE(archived().empty());
}

TEST_F(ChequeArchive, AnAccountWithTheArchiveOffKeepsNothingAndGetsNoNewFile) {
  printers.makesPdfs = true;
  ASSERT_EQ(print("Acme Corp", "25"), cheque::PrintOutcome::Printed);
  EXPECT_FALSE(fs::exists(folder / "archive"));
  EXPECT_FALSE(fs::exists(folder / "Extras1.ini"));
  EXPECT_EQ(std::count(printers.events.begin(), printers.events.end(), "end"), 1);
}

// The register's record opens its own year's copies; a record with none, or a desktop that
// opens no PDF, is told so.
TEST_F(ChequeArchive, ARecordOpensItsCopiesOrSaysWhyNot) {
  archiveOn();
  printers.makesPdfs = true;
  ASSERT_EQ(print("Acme Corp", "25"), cheque::PrintOutcome::Printed);
  fs::create_directories(folder / "archive/1/2025");
  folder.write("archive/1/2025/1001.pdf", "%PDF last year's 1001");
  const reg::RegisterRecord booked = session->registerList()->rows().back().record;
  ASSERT_EQ(booked.number, "1001");

  prompter.messages.clear();
  EXPECT_TRUE(session::openArchivedCheque(*session, booked));
  EXPECT_EQ(desktop.urls, std::vector<std::string>{"file://" + folder.path().string() +
                                                   "/archive/1/2026/1001.pdf"});
  EXPECT_TRUE(prompter.messages.empty());

  desktop.opens = false;
  EXPECT_FALSE(session::openArchivedCheque(*session, booked));
  EXPECT_EQ(prompter.lastText(), "No program to show PDF files was found. The copy is kept in: " +
                                     (folder / "archive/1/2026/1001.pdf").string());

  reg::RegisterRecord other = booked;
  other.number = "1002";
  EXPECT_FALSE(session::openArchivedCheque(*session, other));
  EXPECT_EQ(prompter.lastText(), "The archive holds no copy of check 1002.");
  ASSERT_TRUE(app::setArchiveOn(folder / "Extras1.ini", false));
  EXPECT_FALSE(session::openArchivedCheque(*session, other));
  EXPECT_EQ(prompter.lastText(),
            "The archive holds no copy of check 1002.\r\nCopies are kept from the time \"Keep a "
            "PDF copy of every printed check\" is ticked on the Register page of the settings.");
}
