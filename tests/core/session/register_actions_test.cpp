/*
 * Exercises the register actions of a session: pasting a register record into the cheque, printing
 * a stub from a record, printing the register report, and voiding and deleting records. The
 * fixture writes a four-record register, starts the Home account with recording printers and opens
 * it. rowOf and recordOf find a record by its cheque number, and typeCheque fills the cheque so a
 * test can see it come back after a stub. Each test checks the returned text or outcome against
 * the entry, the drawn text, the register file and the balance.
 */
#include "core/session/register_actions.h"

#include "core/session/account_session.h"

#include "tests/support/home_session.h"
#include "tests/support/recording_printers.h"

#include <gtest/gtest.h>

using namespace qm;
using app::MsgAnswer;

namespace {

// Two cheques, a manual record numbered C07 and a voided one; the payees of 102 and C07 carry the
// markers that pasteablePayee drops. The three withdrawals make 1,500.00 + 20.00 + 7.25 =
// 1,527.25, the total the report prints.
const std::string kRegister =
    "\"101\",\"1/2/2006\",\"Smith\",\"rent\",\"$ 1,500.00\"\r\n"
    "\"102\",\"1/3/2006\",\"Acme Tools  <qmp>\",\"parts\",\"$ 20.00\"\r\n"
    "\"C07\",\"1/4/2006\",\"POS:  Grocer (Manual) \",\"food\",\"$ 7.25\"\r\n"
    "\"103\",\"1/5/2006\",\"**VOID** (Misprinted)\",\"**VOID**\",\"**VOID**\"\r\n";

class RegisterActions : public test::HomeSessionTest {
protected:
  // "Print to PDF" and "Office", the default; every job draws on one recording page.
  test::RecordingPrinters printers;

  // With PrinterDialog at 1, printing goes through the print dialog, which
  // prompter.printDialogAnswers answers. The register file is written before the session starts,
  // so openHome reads it.
  void SetUp() override {
    addHome({{"NextCheck", "1001"}, {"PrinterDialog", "1"}});
    folder.write("Register1.dat", kRegister);
    startHome(printers.factory());
    openHome();
  }

  // Returns the index of the first row whose record has this number, or nullopt when no row does.
  std::optional<std::size_t> rowOf(const std::string &number) {
    const auto &rows = session->registerList()->rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (rows[i].record.number == number)
        return i;
    return std::nullopt;
  }
  // Null when the number is not listed, which the actions answer with having nothing to work on.
  const reg::RegisterRecord *recordOf(const std::string &number) {
    const auto row = rowOf(number);
    return row ? &session->registerList()->rows()[*row].record : nullptr;
  }
  // Fills the values a stub print must leave in place; the note goes to note slot 0.
  void typeCheque() {
    session->typed(&layout::ChequeFace::payee, "Kept Payee");
    session->typed(&layout::ChequeFace::memo, "kept memo");
    session->typedNote(0, "a note");
    session->setAmount("42.00");
  }
};

} // namespace

TEST(PasteablePayee, DropsTheMarkersAndTrims) {
  EXPECT_EQ(session::pasteablePayee("Acme  <qmp>"), "Acme");
  // Inner double spaces stay; only the marker and the spaces at the ends go.
  EXPECT_EQ(session::pasteablePayee("POS:  Grocer (Manual) "), "POS:  Grocer");
  EXPECT_EQ(session::pasteablePayee(" Plain "), "Plain");
}

TEST_F(RegisterActions, PasteFillsTheChequeAndMakesItsWords) {
  EXPECT_EQ(session::PasteRecord(*session, nullptr), " Nothing to paste");
  // A **VOID** record is refused with a message; an empty string means the paste was done.
  EXPECT_EQ(session::PasteRecord(*session, recordOf("103")), " Cannot paste a **VOID** record");
  EXPECT_EQ(session::PasteRecord(*session, recordOf("102")), "");
  EXPECT_EQ(session->entry().face.payee, "Acme Tools");
  EXPECT_EQ(session->entry().face.memo, "parts");
  EXPECT_EQ(session::PasteRecord(*session, recordOf("101")), "");
  EXPECT_EQ(session->entry().face.payee, "Smith");
  // The amount comes over without the currency sign and the thousands separator, and the amount in
  // words is made again from it.
  EXPECT_EQ(session->entry().face.amountText, "1500.00");
  EXPECT_NE(session->entry().amountWord.find("five hundred"), std::string::npos)
      << session->entry().amountWord;
}

TEST_F(RegisterActions, StubPrintsTheRecordBooksNothingAndGivesTheChequeBack) {
  typeCheque();
  const auto before = session->entry();
  const std::string registerBefore = folder.read("Register1.dat");
  EXPECT_EQ(session::PrintStub(*session, nullptr), " Nothing to do");
  EXPECT_EQ(session::PrintStub(*session, recordOf("103")), " Cannot use a **VOID** record");
  EXPECT_TRUE(printers.jobs.empty());

  int waits = 0;
  prompter.printDialogAnswers = {{false, "Office"}};
  // The dialog is answered as not cancelled with Office, so the wait callback runs once before the
  // job.
  EXPECT_EQ(session::PrintStub(*session, recordOf("C07"), [&] { ++waits; }), "");
  EXPECT_EQ(waits, 1);
  ASSERT_EQ(printers.jobs.size(), 1u);
  EXPECT_TRUE(printers.surface.textStarting("POS:  Grocer")) << "payee without its marker";
  EXPECT_FALSE(printers.surface.textStarting("a note"));
  // One beep for the printed stub; the failed and the cancelled stubs below leave the count at 1.
  EXPECT_EQ(prompter.beeps, 1);
  EXPECT_EQ(session->entry().face.payee, before.face.payee);
  EXPECT_EQ(session->entry().face.amountText, before.face.amountText);
  EXPECT_EQ(session->entry().face.notes, before.face.notes);
  // No number is taken and nothing is booked: the next number, the register file and the balance
  // are as before.
  EXPECT_EQ(session->entry().nextNumber, "1001");
  EXPECT_EQ(folder.read("Register1.dat"), registerBefore);
  EXPECT_EQ(session->balance()->current, "2,000.00");

  // A printer that fails and a cancelled dialog give the cheque back all the same.
  printers.failOpen = "Printer not found";
  EXPECT_EQ(session::PrintStub(*session, recordOf("101")), "");
  EXPECT_EQ(session->entry().face.payee, "Kept Payee");
  EXPECT_EQ(session->entry().face.memo, "kept memo");
  // An answer whose first value is true is a cancelled dialog.
  prompter.printDialogAnswers = {{true, ""}};
  EXPECT_EQ(session::PrintStub(*session, recordOf("101"), [&] { ++waits; }), "");
  EXPECT_EQ(waits, 1); // no wait notice for a cancelled dialog
  EXPECT_EQ(session->entry().face.amountText, "42.00");
  EXPECT_EQ(folder.read("Register1.dat"), registerBefore);
  EXPECT_EQ(prompter.beeps, 1);
}

TEST_F(RegisterActions, ReportPrintsPortraitOnThePrinterOfTheRun) {
  prompter.printDialogAnswers = {{false, "Office"}};
  const auto &rows = session->registerList()->rows();
  EXPECT_EQ(session::PrintRegisterReport(*session, rows, session::withdrawalTotalText(*session)),
            session::ReportOutcome::Printed);
  ASSERT_EQ(printers.jobs.size(), 1u);
  EXPECT_EQ(printers.jobs[0].orientation, app::Orientation::Portrait);
  EXPECT_TRUE(printers.surface.textStarting("Account:  Home"));
  EXPECT_TRUE(printers.surface.textStarting("$ 1,527.25")); // cheques and manual records
  EXPECT_TRUE(printers.surface.textStarting("$ 2,000.00"));

  printers.failOpen = "Printer not found";
  // A printer that fails to open gives Failed, and its error is shown through the prompter.
  EXPECT_EQ(session::PrintRegisterReport(*session, rows, "0"), session::ReportOutcome::Failed);
  EXPECT_NE(prompter.lastText().find("Printer not found"), std::string::npos);
  prompter.printDialogAnswers = {{true, ""}};
  EXPECT_EQ(session::PrintRegisterReport(*session, rows, "0"), session::ReportOutcome::Cancelled);
}

TEST_F(RegisterActions, VoidAndDeleteTellTheWindows) {
  struct Listener : session::SessionListener {
    int changes = 0;
    void registerChanged() override { ++changes; }
  } listener;
  session->addListener(&listener);
  // The void takes one text input and one Yes from the prompter; the delete takes one more Yes.
  prompter.inputs = {"101"};
  prompter.answers = {MsgAnswer::Yes};
  EXPECT_EQ(session::voidRecord(*session, rowOf("101")), reg::EditOutcome::Done);
  // Voiding 101 gives its 1,500.00 back: 2,000.00 + 1,500.00 = 3,500.00.
  EXPECT_EQ(session->balance()->current, "3,500.00");
  EXPECT_EQ(listener.changes, 1);
  prompter.answers = {MsgAnswer::Yes};
  EXPECT_EQ(session::deleteRecord(*session, rowOf("101")), reg::EditOutcome::Done);
  EXPECT_EQ(listener.changes, 2);
  EXPECT_EQ(folder.read("Register1.dat").find("\"101\""), std::string::npos);
  // The listener lives on the stack, so it is removed before the test ends.
  session->removeListener(&listener);
}
