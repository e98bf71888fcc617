/*
 * Builds an account's file names from its number. The number is appended to each stem, or nothing
 * is appended for 0, and then the extension is added.
 */
#include "core/app/account_context.h"

namespace qm::app {

AccountFiles AccountFiles::forNumber(int number) {
  const std::string n = number == 0 ? "" : std::to_string(number);
  auto name = [&](const char *stem, const char *extension = ".dat") {
    return stem + n + extension;
  };
  // For example, 3 gives "Default3.dat" up to "Addresses3.csv". The order of the braces must
  // follow the order of the fields of AccountFiles.
  return {name("Default"),        name("Layout"),           name("Fonts"),   name("FPayee"),
          name("CPayee"),         name("Register"),         name("Balance"), name("Notes"),
          name("Extras", ".ini"), name("Addresses", ".csv")};
}

} // namespace qm::app
