#include "ui/app/file_filter.h"

#include "core/batch/messages.h"
#include "core/payees/messages.h"
#include "core/register/messages.h"

#include <gtest/gtest.h>

using namespace qm;

// Every name and pattern pair of a stored filter is one entry of the dialog, matching the
// patterns after its "|".
TEST(FileFilter, EveryPairBecomesOneQtEntry) {
  const struct {
    std::string_view stored;
    const char *qt;
  } cases[] = {
      {reg::msg::kBackupFilter, "Register Backup Files (*.dab);;Excel CSV File (export) (*.csv)"},
      {reg::msg::kViewFilter, "Register Backup Files (*.dab *.csv);;All Files (*)"},
      {batch::msg::kOpenFilter, "Payee Batch Lists (*.pbl);;Payee Backup Files (*.plb)"},
      {payees::msg::kOpenBackupFilter,
       "Payee Backup Files (*.plb);;Excel CSV File (import) (*.csv)"},
      {"Executables (*.exe)|*.exe", "Executables (*.exe)"},
      // A name without its pattern half, a name without a bracket, an empty name.
      {"Pictures (*.jpg;*.gif)", "Pictures (*.jpg *.gif)"},
      {"Text|*.txt", "Text (*.txt)"},
      {"|*.txt", "*.txt"},
      {"", ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(ui::qtFilter(c.stored).toStdString(), c.qt) << c.stored;
}
