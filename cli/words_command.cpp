#include "cli/commands.h"
#include "cli/settings_loader.h"
#include "core/settings/text_options.h"
#include "core/text/amount_words.h"

#include <algorithm>
#include <array>
#include <istream>
#include <ostream>
#include <string>

namespace qm::cli {
namespace {

// The words lines wait in one block and go out together: when the block fills, when the input
// pauses (nothing more to read at once), and at its end. A list piped through costs a write
// a block, and a person typing amounts sees each line as soon as it is typed.
class HeldOutput {
public:
  explicit HeldOutput(std::ostream &out) : out_(out) {}

  void add(const std::string &line) {
    held_ += line;
    held_ += '\n';
    if (held_.size() >= kBlock)
      write();
  }

  void flush() {
    write();
    out_.flush();
  }

  bool good() const { return static_cast<bool>(out_); }

private:
  static constexpr std::size_t kBlock = 64 * 1024;

  void write() {
    if (held_.empty())
      return;
    out_.write(held_.data(), static_cast<std::streamsize>(held_.size()));
    held_.clear();
  }

  std::ostream &out_;
  std::string held_;
};

// Each line of `in` is an AMOUNT (its CR of a CR LF line end is no part of it); a last line
// without its line end counts, an empty rest after the last one does not. The input is read
// in blocks of what is there, never waiting for more than one byte.
void spellEachLine(std::istream &in, HeldOutput &out, const text::WordsOptions &options,
                   const app::Locale &locale) {
  std::streambuf &input = *in.rdbuf();
  std::array<char, 64 * 1024> block;
  std::string amount;
  const auto spell = [&] {
    if (!amount.empty() && amount.back() == '\r')
      amount.pop_back();
    out.add(text::AmountToWords(amount, options, locale).line);
    amount.clear();
  };
  while (out.good()) {
    std::streamsize ready = input.in_avail();
    if (ready <= 0) {
      out.flush(); // before waiting
      if (std::istream::traits_type::eq_int_type(input.sgetc(), std::istream::traits_type::eof()))
        break;
      ready = std::max<std::streamsize>(input.in_avail(), 1);
    }
    const auto count = input.sgetn(block.data(), std::min<std::streamsize>(ready, block.size()));
    for (const char *at = block.data(), *end = at + count; at != end;) {
      const char *lineEnd = std::find(at, end, '\n');
      amount.append(at, lineEnd);
      if (lineEnd == end)
        break;
      spell();
      at = lineEnd + 1;
    }
  }
  if (!amount.empty())
    spell();
  out.flush();
}

} // namespace

// words AMOUNT: the words line as the cheque carries it, filler run included.
// words -: the same for every line of standard input, so that a list is spelled by one run.
int runWords(CliContext &context, const std::vector<std::string> &args) {
  if (args.size() != 1)
    return usageError(context, "words takes one AMOUNT, or - to read amounts from standard input");
  auto store = commandStore(context);
  int status = kExitDone;
  if (!loadSettingsForCommand(context, store, status, AccountUse::Reads))
    return status;
  const text::WordsOptions options = settings::wordsOptionsFrom(store);
  std::ostream &out = *context.out;
  if (args[0] != "-") {
    out << text::AmountToWords(args[0], options, context.locale).line << '\n';
    return kExitDone;
  }
  HeldOutput held(out);
  spellEachLine(*context.in, held, options, context.locale);
  return out ? kExitDone : kExitIo;
}

} // namespace qm::cli
