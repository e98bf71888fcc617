// Built twice by the tests: as it is it compiles; with MISSPELT the misspelt control name
// must stop the build.
#include "core/settings/settings_store.h"

int printNotes(const qm::settings::SettingsStore &store) {
#ifdef MISSPELT
  return store.check("Chek9");
#else
  return store.check("Check9");
#endif
}
