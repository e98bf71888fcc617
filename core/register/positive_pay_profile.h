#pragma once
// The form of a positive-pay file as a bank asks for it: which columns, in which order, how
// dates and amounts are written, the header line and the separator. A profile is a plain
// "key=value" text file; the user keeps any number of them in the profile folder, and two
// ship with the program ("csv" and "fixed-width"). A user's profile of a shipped name takes
// its place.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm::reg {

enum class PayColumn { Account, Number, Amount, Date, Payee, Action };

enum class PayAmountForm {
  Decimal,        // "1234.50"
  ImpliedDecimals // "123450": the last two digits are the cents
};

struct PayProfile {
  std::vector<PayColumn> columns;
  // The column titles of the header line; none: no header line.
  std::optional<std::vector<std::string>> titles;
  std::string separator = ","; // empty for a fixed-width file
  // A width for each column: the file is fixed-width. Numbers are right-justified and
  // filled with zeros, texts left-justified and filled with blanks.
  std::vector<int> widths;
  std::string dateForm = "MM/DD/YYYY"; // YYYY, YY, MM and DD; anything else as it stands
  PayAmountForm amountForm = PayAmountForm::Decimal;
  std::string issueWord = "I";
  std::string voidWord = "V";
  std::string lineEnd = "\r\n";

  bool fixedWidth() const { return !widths.empty(); }
};

struct ProfileRead {
  std::optional<PayProfile> profile;
  std::string error; // names the file and the line; set when there is no profile
};

// Reads a profile's text; `source` names it in a message ("/home/a/bank.profile").
ProfileRead parsePayProfile(std::string_view text, std::string_view source);

// $XDG_CONFIG_HOME/Quillmark/positive-pay, else ~/.config/Quillmark/positive-pay: beside the
// user's other settings, outside the data folder.
std::filesystem::path payProfileFolder(const std::optional<std::string> &xdgConfigHome,
                                       const std::optional<std::string> &home);

// The shipped profile that a new export starts from.
inline constexpr std::string_view kDefaultPayProfile = "csv";

// The shipped names and those of the user's "<name>.profile" files, sorted, each once.
std::vector<std::string> payProfileNames(const std::filesystem::path &folder);

// The user's profile of that name, else the shipped one; a name that is neither, or a file
// that does not read, gives the message.
ProfileRead loadPayProfile(std::string_view name, const std::filesystem::path &folder);

} // namespace qm::reg
