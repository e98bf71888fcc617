#pragma once
// Account 1 "Home" on the cheque printing flow alone, without a session: the settings a new
// account starts from (in memory, not saved), its register, balance and payee lists, and the
// flow over them with the cheque printing `Printing` stands in for.
#include "core/accounts/account_creation.h"
#include "core/app/account_context.h"
#include "core/app/clock.h"
#include "core/app/locale.h"
#include "core/cheque/print_flow.h"
#include "core/payees/payee_drop_down.h"
#include "core/payees/payee_editor_list.h"
#include "core/register/current_balance.h"
#include "core/register/register_list.h"
#include "core/settings/settings_store.h"
#include "tests/support/home_account.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_folder.h"

namespace qm::test {

template <typename Printing> struct HomeFlow {
  HomeFlow() {
    added = presetHomeAccount(dir, prompter, store);
    account.dataFolder = dir.path();
    account.number = 1;
    account.files = added.files;
  }

  TempFolder dir;
  ScriptedPrompter prompter;
  app::Locale locale = app::Locale::enUS();
  app::FixedClock clock{{2026, 12, 13}};
  settings::SettingsStore store{prompter, "$"};
  accounts::AddResult added;
  app::AccountContext account;
  cheque::ChequeEntry entry;
  Printing printing;
  reg::RegisterList registerList{dir / "Register1.dat"};
  reg::CurrentBalance balance{dir / "Balance1.dat"};
  payees::PayeeEditorList payeeEditor;
  payees::PayeeDropDown dropDown;
  cheque::PrintFlow flow{{entry, store, account, locale, clock, prompter, printing, registerList,
                          balance, payeeEditor, dropDown}};
};

} // namespace qm::test
