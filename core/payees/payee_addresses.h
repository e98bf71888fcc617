#pragma once
// The payees' addresses, kept in a file of the account's own (Addresses<n>.csv) beside the
// payee files, which keep their form. The file is UTF-8 CSV with CR LF lines: the header
// line, then a line a payee with its name and its address lines; a field that holds a
// comma, a quote or blanks at its ends is quoted, a quote inside doubled. A file saved by a
// spreadsheet (Windows-1252, ";" between the fields, fewer columns) reads too.
//
// A payee is found by its name as the payee files hold it, case counting: "ACME" and "Acme"
// are two payees there, so they have two addresses here. An account whose payees have no
// address has no such file.
#include "core/payees/address_lines.h"
#include "core/payees/payee_editor_list.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm::payees {

inline constexpr std::string_view kAddressHeader = "Payee,Address 1,Address 2,Address 3,Address 4";

class PayeeAddresses {
public:
  // The addresses a file holds, or why it cannot be taken (the file named, with the line);
  // a missing file holds none.
  struct Read;
  static Read read(const std::filesystem::path &file);
  static Read parse(std::string_view bytes, std::string_view fileName);

  // The address of a payee (blanks at the ends of the name do not count); none without one.
  const AddressLines *find(std::string_view payee) const;
  // Lines without any text remove the payee's address. A line break in a line becomes a blank.
  void set(std::string_view payee, const AddressLines &lines);
  bool empty() const { return byPayee_.empty(); }

  std::string bytes() const;
  // The safe rewrite; a file that already holds these addresses is left as it is, and no file
  // is made for no addresses.
  bool write(const std::filesystem::path &file, std::string *error = nullptr) const;

  bool operator==(const PayeeAddresses &) const = default;

private:
  std::map<std::string, AddressLines, std::less<>> byPayee_;
};

struct PayeeAddresses::Read {
  PayeeAddresses addresses;
  std::string error; // empty when the file was taken
};

// Each entry of the editor's list gets the address its payee has.
void attachAddresses(PayeeEditorList &list, const PayeeAddresses &addresses);
// The addresses the list holds, the first entry's with one for a payee listed twice. A payee
// that left the list takes its address with it.
PayeeAddresses addressesOf(const PayeeEditorList &list);

// The address columns of a payee list brought from elsewhere (after the four payee fields),
// one for each record that readPayeeListBytes gives, in its order. A record without them has
// no address.
std::vector<AddressLines> listedAddresses(std::string_view listBytes);

// A restore: entry i takes `listed[i]` when that has text, else the address its payee had
// before (`kept`), so a list saved before addresses existed does not lose them.
void takeListedAddresses(PayeeEditorList &list, const PayeeAddresses &kept,
                         const std::vector<AddressLines> &listed);

// The editor's opening and closing: the list's addresses read from the file, and written to
// it. A file that cannot be read is never replaced (its lines would be lost): false, with
// `error` naming the file and the line to correct.
bool loadAddresses(PayeeEditorList &list, const std::filesystem::path &file, std::string &error);
bool saveAddresses(const PayeeEditorList &list, const std::filesystem::path &file,
                   std::string &error);

} // namespace qm::payees
