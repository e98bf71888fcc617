/*
 * Turns the encode and decode commands into one call of the text cipher and writes the result on
 * its own line of standard output.
 */
#include "cli/commands.h"
#include "core/security/cipher.h"

#include <ostream>

namespace qm::cli {
namespace {

int runCipher(CliContext &context, const std::vector<std::string> &args, bool encode) {
  const char *name = encode ? "encode" : "decode";
  // Only the exact form --key KEY TEXT is taken; two or four words, or TEXT before --key, give
  // status 2.
  if (args.size() != 3 || args[0] != "--key")
    return usageError(context, std::string(name) + " takes --key KEY TEXT");
  const auto &key = args[1];
  const auto &text = args[2];
  *context.out << (encode ? security::encodeText(text, key) : security::decodeText(text, key))
               << '\n';
  return kExitDone;
}

} // namespace

int runEncode(CliContext &context, const std::vector<std::string> &args) {
  return runCipher(context, args, true);
}

int runDecode(CliContext &context, const std::vector<std::string> &args) {
  return runCipher(context, args, false);
}

} // namespace qm::cli
