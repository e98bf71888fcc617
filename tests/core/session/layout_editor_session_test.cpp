/*
 * Tests LayoutEditorSession working on an AccountSession built by hand for account "Home", which
 * has a fixed clock, a scripted prompter, recording printers and a scanned signature. An edit made
 * through the editor is held in the session's layout and marked changed until save writes
 * Layout1.dat. Closing the editor, reloading after the settings, or opening an account first asks
 * whether to save such an edit. Backups and restores go through separate files. The tests also
 * cover printing from the unsaved record, the alignment window and endorsement stamps.
 */
#include "core/session/layout_editor_session.h"

#include "core/io/record_io.h"
#include "core/io/text_file.h"
#include "core/session/endorse_print.h"

#include "tests/support/home_account.h"
#include "tests/support/recording_printers.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace qm;
using layout::Field;
using layout::LayoutCopy;
using C = layout::PositionColumn;

namespace {

// Counts layoutChanged notices, so a test can see that an edit reached the session's listeners.
struct Listener : session::SessionListener {
  int layouts = 0;
  void layoutChanged() override { ++layouts; }
};

class LayoutEditor : public ::testing::Test {
protected:
  test::TempFolder folder;
  test::ScriptedPrompter prompter;
  test::RecordingPrinters printers{test::RecordingPrinter::kLandscape};
  app::FixedClock clock{app::CivilDate{2026, 12, 13}};
  Listener listener;
  std::unique_ptr<session::AccountSession> session;
  // The editor is built on *session, so session is declared first; by member order it is destroyed
  // after the editor.
  std::unique_ptr<session::LayoutEditorSession> editor;

  void SetUp() override {
    // This gives the signature setting a file to name. loadPicture below ignores the file's
    // contents and returns a fixed 1440 by 400 picture for any path.
    folder.write("sign.bmp", "picture");
    test::addHomeAccount(folder, prompter,
                         {{"NextCheck", "1001"},
                          {"PrinterDialog", "1"},
                          {"UseScannedSignature", "1"},
                          {"PrintSignatureSource", "sign.bmp"}});
    session::SessionServices services;
    services.dataFolder = folder.path();
    services.clock = &clock;
    services.prompter = &prompter;
    services.registryFile = folder / "registry.ini";
    services.printers = printers.factory();
    services.loadPicture = [](const std::filesystem::path &file) {
      return std::optional<app::Picture>(app::Picture{file, 1440, 400});
    };
    session = std::make_unique<session::AccountSession>(services);
    test::openHome(*session);
    // The listener is added after the account opens, so its count starts at zero for each test's
    // edits.
    session->addListener(&listener);
    editor = std::make_unique<session::LayoutEditorSession>(*session);
    // Messages from opening the account are dropped, so each test sees only its own.
    prompter.messages.clear();
  }

  // The item of a line of a layout file (1-based).
  std::string item(const std::string &file, int line) {
    // Splits the file into lines, reads the 1-based line as a record and returns that record's
    // first item.
    return io::readRecord(io::splitLines(folder.read(file))[line - 1], 1)[0];
  }
  // The line of Layout1.dat that holds the Amount field's XStart: it reads 4.750 as first saved
  // and 4.500 after the edit 4.5 is saved.
  static constexpr int kAmountXStart = 12;
};

TEST_F(LayoutEditor, EditsAreToldAndSaved) {
  // The edit is stored as 4.500 in the session's layout and marked changed; the file is untouched
  // until save.
  const auto result = editor->setPosition({Field::Amount, C::XStart}, "4.5");
  ASSERT_TRUE(result.stored);
  EXPECT_GT(listener.layouts, 0);
  EXPECT_TRUE(session->layout().changed);
  EXPECT_EQ(item("Layout1.dat", kAmountXStart), "4.750"); // nothing written yet
  ASSERT_TRUE(editor->save());
  EXPECT_EQ(item("Layout1.dat", kAmountXStart), "4.500");
  EXPECT_FALSE(session->layout().changed);
  // After a save, closing asks nothing, since the layout is no longer marked changed.
  EXPECT_TRUE(editor->close());
  EXPECT_TRUE(prompter.messages.empty()); // nothing left to ask about

  // A position of 9 is not stored, and one exclamation message under the editor's title reports
  // it.
  EXPECT_FALSE(editor->setPosition({Field::Amount, C::XStart}, "9").stored);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].title, " Layout Editor");
  EXPECT_EQ(prompter.messages[0].icon, app::MsgIcon::Exclamation);
}

TEST_F(LayoutEditor, ClosingAsksAboutChanges) {
  ASSERT_TRUE(editor->setPosition({Field::Amount, C::XStart}, "4.5").stored);
  // Cancel to the save question keeps the editor open and the edit in place; No then drops the
  // edit and reads the saved file again.
  prompter.answers = {app::MsgAnswer::Cancel};
  EXPECT_FALSE(editor->close());
  EXPECT_EQ(prompter.lastText(), " You have made changes to the current Layout. Save it?     ");
  EXPECT_EQ(session->layout().at(Field::Amount).xStart, "4.500"); // still there
  prompter.answers = {app::MsgAnswer::No};
  EXPECT_TRUE(editor->close());
  EXPECT_EQ(session->layout().at(Field::Amount).xStart, "4.750"); // read again
  EXPECT_FALSE(session->layout().changed);
}

// A backup is a copy: the account's files and the unsaved changes stay as they were, so
// closing still asks and the live files keep what was saved.
TEST_F(LayoutEditor, BackupWritesTheBackupOnly) {
  const auto liveLayout = folder.read("Layout1.dat");
  const auto liveFonts = folder.read("Fonts1.dat");
  ASSERT_TRUE(editor->setPosition({Field::Amount, C::XStart}, "4.5").stored);
  editor->setFont({layout::FontRowId::Memo, layout::FontColumn::Size}, "14");
  // The unsaved position and font edits go only into Layout1.old; the live files are compared byte
  // for byte with what they held before.
  ASSERT_TRUE(editor->backup(LayoutCopy::OldBackup));
  EXPECT_EQ(prompter.messages.back().title, " Layout Backup");
  EXPECT_EQ(item("Layout1.old", kAmountXStart), "4.500");
  EXPECT_EQ(folder.read("Layout1.dat"), liveLayout);
  EXPECT_EQ(folder.read("Fonts1.dat"), liveFonts);
  EXPECT_TRUE(session->layout().changed);
  // The backup did not clear the changed mark, so closing still asks; Yes writes 4.500 to the live
  // file.
  prompter.answers = {app::MsgAnswer::Yes};
  EXPECT_TRUE(editor->close());
  EXPECT_EQ(prompter.lastText(), " You have made changes to the current Layout. Save it?     ");
  EXPECT_EQ(item("Layout1.dat", kAmountXStart), "4.500");
}

TEST_F(LayoutEditor, RestoreReadsTheBackupAsUnsavedChanges) {
  ASSERT_TRUE(editor->setPosition({Field::Amount, C::XStart}, "4.5").stored);
  ASSERT_TRUE(editor->backup(LayoutCopy::OldBackup));
  ASSERT_TRUE(editor->setPosition({Field::Amount, C::XStart}, "4.25").stored);
  // Restore loads 4.500 from the backup over the later 4.25 edit, leaves it unsaved and names the
  // backup file in its message.
  ASSERT_TRUE(editor->restore(LayoutCopy::OldBackup));
  EXPECT_NE(prompter.lastText().find("Layout1.old"), std::string::npos);
  EXPECT_EQ(session->layout().at(Field::Amount).xStart, "4.500");
  EXPECT_TRUE(session->layout().changed);
  // With changes pending, answering No makes restore return false.
  prompter.answers = {app::MsgAnswer::No};
  EXPECT_FALSE(editor->restore(LayoutCopy::OldBackup));
}

// The settings' OK and an account switch read the account's layout again: an edited record
// is saved or let go first, never quietly replaced.
TEST_F(LayoutEditor, AnEditedLayoutIsNotReadOver) {
  ASSERT_TRUE(editor->setPosition({Field::Amount, C::XStart}, "4.5").stored);
  prompter.answers = {app::MsgAnswer::Yes};
  // Reloading after the settings asks about the pending edit first; Yes saves 4.500 before the
  // reload, so the record and the file agree and nothing is marked changed.
  session->reloadAfterSettings();
  EXPECT_EQ(prompter.messages.at(0).text,
            " You have made changes to the current Layout. Save it?     ");
  EXPECT_EQ(item("Layout1.dat", kAmountXStart), "4.500");
  EXPECT_EQ(session->layout().at(Field::Amount).xStart, "4.500");
  EXPECT_FALSE(session->layout().changed);

  ASSERT_TRUE(editor->setPosition({Field::Amount, C::XStart}, "4.25").stored);
  prompter.messages.clear();
  prompter.answers = {app::MsgAnswer::No};
  // Reopening the same account also asks; No drops 4.25, and the saved 4.500 is read.
  ASSERT_EQ(session->open(" Home "), session::OpenOutcome::Opened);
  ASSERT_FALSE(prompter.messages.empty());
  EXPECT_EQ(prompter.messages.front().text,
            " You have made changes to the current Layout. Save it?     ");
  EXPECT_EQ(session->layout().at(Field::Amount).xStart, "4.500");
}

// A cheque prints on the record the editor shows, unsaved changes included.
TEST_F(LayoutEditor, ChequesPrintFromTheEditedRecord) {
  ASSERT_TRUE(editor->setPosition({Field::Amount, C::XStart}, "4.5").stored);
  session->typed(&layout::ChequeFace::payee, "Acme Corp");
  session->setAmount("25");
  session->leaveAmount();
  ASSERT_EQ(session->print(), cheque::PrintOutcome::Printed) << prompter.lastText();
  const auto amount = printers.surface.textStarting("25.00");
  ASSERT_TRUE(amount) << prompter.lastText();
  // Landscape at the default place: the cheque's left edge 5 in down the long side.
  EXPECT_GE(amount->x1, 7200 + 6480 + 25);
  // With 7200 standing for 5 in, 6480 and 6840 are 4.5 in and 4.75 in. So x1 lies past the edited
  // start and short of the saved one, and it can only come from the unsaved record.
  EXPECT_LT(amount->x1, 7200 + 6840);
}

// Opening the alignment window and leaving it as it was changes nothing that is saved.
TEST_F(LayoutEditor, LookingAtTheAlignmentChangesNothing) {
  const auto saved = folder.read("Layout1.dat");
  {
    auto alignment = editor->alignment();
    // Each setter gets the value its own box shows, so every call succeeds and the record stays as
    // it was.
    EXPECT_TRUE(alignment.setOffsetX(alignment.offsetXBox()));
    EXPECT_TRUE(alignment.setOffsetY(alignment.offsetYBox()));
    EXPECT_TRUE(alignment.setRight(alignment.rightBox()));
    EXPECT_TRUE(alignment.setTop(alignment.topBox()));
  }
  EXPECT_TRUE(editor->close());
  // The save then writes a Layout1.dat identical to the one read before.
  ASSERT_TRUE(editor->save());
  EXPECT_EQ(folder.read("Layout1.dat"), saved);
}

TEST_F(LayoutEditor, DoneCountsTheStampsThePrinterTook) {
  int opened = 0;
  // The second printer open throws, yet the outcome reports two stamps handed, which matches the
  // two end events.
  printers.onOpen = [&] {
    if (++opened == 2)
      throw std::runtime_error("paper jam");
  };
  const auto outcome = session::endorseStamps(*session, 3, {"0.40", "0.30"});
  EXPECT_EQ(outcome.handed, 2);
  EXPECT_EQ(std::count(printers.events.begin(), printers.events.end(), "end"), 2);
  // The stamp is the signature turned a quarter: 400 wide, 1440 high.
  const auto stamp = std::find_if(printers.surface.calls.begin(), printers.surface.calls.end(),
                                  [](const auto &call) { return call.kind == "picture"; });
  ASSERT_NE(stamp, printers.surface.calls.end());
  EXPECT_EQ(stamp->x2 - stamp->x1, 400);

  // A print-dialog answer whose first value is true makes the stamp run report itself cancelled.
  prompter.printDialogAnswers = {{true, ""}};
  EXPECT_TRUE(session::endorseStamps(*session, 2, {}).cancelled);
}

} // namespace
