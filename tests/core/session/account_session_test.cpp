#include "core/session/account_session.h"

#include "core/accounts/account_creation.h"
#include "core/app/data_folder.h"
#include "core/settings/settings_file.h"

#include "tests/support/recording_surface.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace qm;

namespace {

// Two printers whose jobs all draw on one recording page.
struct Printers {
  std::vector<std::string> opened;
  test::RecordingSurface page;

  struct List : app::PrinterList {
    Printers &owner;
    explicit List(Printers &o) : owner(o) {}
    struct Job : app::Printer {
      Printers &owner;
      app::PrinterInfo printer;
      Job(Printers &o, app::PrinterInfo p) : owner(o), printer(std::move(p)) {}
      const app::PrinterInfo &info() const override { return printer; }
      void setCopies(int) override {}
      void setPaperLetter() override {}
      app::Surface &page() override { return owner.page; }
      long pageWidth() const override { return 15840; }
      void newPage() override {}
      void endDoc() override {}
    };
    std::vector<app::PrinterInfo> printers() override {
      return {{"Print to PDF", "", "", false}, {"Office", "Laser", "/dev/lp0", true}};
    }
    std::unique_ptr<app::Printer> open(const app::PrinterInfo &printer,
                                       const app::PrintJobSetup &) override {
      owner.opened.push_back(printer.deviceName);
      return std::make_unique<Job>(owner, printer);
    }
  };
};

struct Listener : session::SessionListener {
  int entries = 0, dropDowns = 0;
  void entryChanged() override { ++entries; }
  void dropDownChanged() override { ++dropDowns; }
};

class Session : public ::testing::Test {
protected:
  test::TempFolder folder;
  test::ScriptedPrompter prompter;
  Printers printers;
  Listener listener;
  app::FixedClock clock{app::CivilDate{2026, 12, 13}};
  std::unique_ptr<session::AccountSession> session;

  // Account 1 "Home" asks for the printer each time and starts at cheque 1001.
  void SetUp() override {
    ASSERT_TRUE(app::seedDataFolder(folder.path()));
    const auto added = accounts::addAccount(folder.path(), {"Home"}, prompter);
    settings::SettingsStore store(prompter, "$");
    ASSERT_TRUE(accounts::presetNewAccountSettings(
        store, security::RegistryFile(folder / "registry.ini"), folder.path(), added, "Home"));
    for (const auto &[key, value] : {std::pair{"NextCheck", "1001"}, {"PrinterDialog", "1"}})
      ASSERT_EQ(settings::assignByKey(store, key, value), "") << key;
    ASSERT_TRUE(settings::saveData(store, folder.path(), added.files.settings));
    folder.write("Balance1.dat", "Balance=2,000.00\r\n");

    session::SessionServices services;
    services.dataFolder = folder.path();
    services.clock = &clock;
    services.prompter = &prompter;
    services.registryFile = folder / "registry.ini";
    services.printers = [this] { return std::make_unique<Printers::List>(printers); };
    session = std::make_unique<session::AccountSession>(services);
    session->addListener(&listener);
  }

  void fill(const std::string &payee, const std::string &amount) {
    session->typed(&layout::ChequeFace::payee, payee);
    session->setAmount(amount);
    session->leaveAmount();
  }
};

} // namespace

TEST_F(Session, OpensAnAccountInItsOrderAndTellsTheWindows) {
  ASSERT_TRUE(session->checkDataFolder());
  ASSERT_TRUE(session->readInstalledPrinters());
  EXPECT_EQ(session->store().printerList().front(), "Office"); // the default first
  EXPECT_EQ(session->open(" Nobody "), session::OpenOutcome::NotOpened);
  ASSERT_EQ(session->open(" Home "), session::OpenOutcome::Opened);
  ASSERT_TRUE(session->prepareFirstAccount());
  EXPECT_EQ(session->account().number, 1);
  // The number the settings reader shows is the cheque in progress's, kept by the session.
  EXPECT_EQ(session->entry().nextNumber, "1001");
  EXPECT_EQ(session->entry().face.dateText, "Dec 13, 2026");
  ASSERT_NE(session->balance(), nullptr);
  EXPECT_EQ(session->balance()->current, "2,000.00");
  EXPECT_GT(listener.entries, 0);
  EXPECT_GT(listener.dropDowns, 0);
}

// One printing state serves the whole run: the printer chosen for one cheque is offered for
// the next, and each cheque is drawn on the printer once.
TEST_F(Session, KeepsThePrinterChosenForOneChequeForTheNext) {
  ASSERT_TRUE(session->readInstalledPrinters());
  ASSERT_EQ(session->open(" Home "), session::OpenOutcome::Opened);
  ASSERT_TRUE(session->prepareFirstAccount());
  prompter.printDialogAnswers = {{false, "Print to PDF"}};
  fill("Acme Corp", "25");
  EXPECT_EQ(session->print(), cheque::PrintOutcome::Printed);
  fill("Bolt Ltd", "10");
  EXPECT_EQ(session->print(), cheque::PrintOutcome::Printed);

  ASSERT_EQ(prompter.printDialogs.size(), 2u);
  EXPECT_EQ(prompter.printDialogs[0].deviceName, "Office");
  EXPECT_EQ(prompter.printDialogs[1].deviceName, "Print to PDF");
  EXPECT_EQ(printers.opened, (std::vector<std::string>{"Print to PDF", "Print to PDF"}));
  for (const char *payee : {"Acme Corp", "Bolt Ltd"})
    EXPECT_EQ(std::count_if(printers.page.calls.begin(), printers.page.calls.end(),
                            [&](const auto &call) { return call.text.starts_with(payee); }),
              1)
        << payee;
  EXPECT_EQ(folder.read("Register1.dat"),
            "\"1001\",\"Dec 13, 2026\",\"Acme Corp\",\"\",\"$ 25.00\"\r\n"
            "\"1002\",\"Dec 13, 2026\",\"Bolt Ltd\",\"\",\"$ 10.00\"\r\n");
  EXPECT_EQ(session->entry().nextNumber, "1003");
}
