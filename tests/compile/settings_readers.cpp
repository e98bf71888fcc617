// Built twice by the tests: as it is it compiles; with WRITES a reader of the account's
// settings that tries to change a control by name must stop the build.
#include "core/settings/account_settings.h"

bool printsNotes(qm::settings::AccountSettings &values) {
#ifdef WRITES
  values.assign("Check9", 1);
#endif
  return values.printsNotes();
}
