/*
 * Checks the order in which openFirstAccount chooses the first account. A listed account named on
 * the command line opens through the first hook, and an unlisted one with the ask-account marker
 * set opens the first listed account. Otherwise the user is asked to pick, and a pick that opens
 * nothing ends the start with false. Desk records each hook call as a step, so each case can
 * compare the steps and whether account 1 ended up open.
 */
#include "core/session/start_up.h"

#include "core/app/accounts_file.h"

#include "tests/support/home_account.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace qm;

namespace {

// What the desktop was asked to do while the first account was chosen.
struct Desk {
  session::AccountSession &session;
  std::vector<std::string> steps;
  int picksBeforeOpening = 0; // the accounts window opens " Home " at this pick; -1: never
  bool stopped = false;

  session::StartUpHooks hooks() {
    return {[this](const std::string &listed) {
              steps.push_back("open" + listed);
              return session.open(listed) == session::OpenOutcome::Opened;
            },
            [this] {
              steps.push_back("first listed");
              session.open(" Home ");
            },
            [this] {
              steps.push_back("pick");
              // This is a post-decrement. At 0 the first pick opens Home; at -1 the test -1 != 0
              // holds, so the pick returns false and no account opens.
              if (picksBeforeOpening-- != 0)
                return false;
              return session.open(" Home ") == session::OpenOutcome::Opened;
            },
            [this] { return stopped; }};
  }
};

struct Case {
  const char *name;
  std::optional<int> startAccount;
  bool askMarker;
  int picksBeforeOpening;
  bool opened;
  std::vector<std::string> steps;
};

} // namespace

TEST(StartUp, ChoosesTheFirstAccountInTheProgramsOrder) {
  const Case cases[] = {
      {"named on the command line", 1, true, 0, true, {"open Home "}},
      {"named but not listed: the marker opens the first", 7, true, 0, true, {"first listed"}},
      {"the user picks one", std::nullopt, false, 0, true, {"pick"}},
      {"closing the accounts window ends the program", std::nullopt, false, -1, false, {"pick"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    test::TempFolder folder;
    test::ScriptedPrompter prompter;
    app::FixedClock clock{app::CivilDate{2026, 12, 14}};
    test::addHomeAccount(folder, prompter);
    app::setAskAccountMarker(folder.path(), c.askMarker);
    auto session = test::startSession(folder, clock, prompter);
    Desk desk{*session, {}};
    desk.picksBeforeOpening = c.picksBeforeOpening;
    EXPECT_EQ(session::openFirstAccount(*session, c.startAccount, desk.hooks()), c.opened);
    EXPECT_EQ(desk.steps, c.steps);
    // Number 0 means no account was opened.
    EXPECT_EQ(session->account().number, c.opened ? 1 : 0);
  }
}
