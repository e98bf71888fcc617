#pragma once
// The payee editor's commands on its list: the selection and where Add inserts, what the
// toolbar and the menu allow, the payee dialog's rules, delete and the moves. The files are
// written only when the editor closes (PayeeEditorList::saveData).
#include "core/app/locale.h"
#include "core/app/prompter.h"
#include "core/payees/payee_editor_list.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace qm::payees {

// What the toolbar and the record menu offer.
struct EditorControls {
  bool up = false;     // "Up" and pUp "Move up"
  bool down = false;   // "Down" and pDown "Move down"
  bool paste = false;  // "Paste" and pUse "Make a check  (paste)"
  bool edit = false;   // "Edit" and pEdit
  bool remove = false; // "Delete" and pDelete
  bool print = false;  // "Print" and pPrint
  bool backup = false; // "Backup" and pBackup
  bool operator==(const EditorControls &) const = default;
};

// The payee dialog frmFPayeesAdd: its four boxes and its public values.
struct PayeeDialog {
  std::string title;
  std::string position; // Text4 "Index (position)", 1-based
  std::string payee;    // Text1 "Payee name"
  std::string memo;     // Text2 "Memo (account)"
  std::string amount;   // Text3 "Estimated amount", without the currency mark
  AddressLines address; // the lines under the payee's name in an envelope's window
  bool isAdd = true;
  bool positionLocked = false; // Edit keeps the entry where it is
  bool checkIt = true;         // the tick the entry gets
  bool tooHigh = false;
};

enum class DialogResult { Stored, AmountTooHigh, NoPayeeName };

// Amounts of 100 million and more are refused.
inline constexpr long long kAmountLimitCents = 100'000'000LL * 100;

// The position box left: the whole number it reads as, at most one past the last entry and
// (when adding) at least 1.
void positionLostFocus(PayeeDialog &dialog, std::size_t entryCount);
// The amount box left: a text that is not a number becomes "0.00", a negative one positive,
// and the value is shown as "#,0.00"; tooHigh says whether it is above the limit.
void amountLostFocus(PayeeDialog &dialog, const app::Locale &locale);

class PayeeEditing {
public:
  explicit PayeeEditing(PayeeEditorList &list) : list_(list) { listReloaded(); }

  const std::vector<PayeeEntry> &entries() const { return list_.entries; }
  std::optional<std::size_t> selected() const { return selected_; }
  // The list was loaded anew: the first entry is selected.
  void listReloaded();

  // The user chose an entry (mouse or keys); none is kept as it was.
  void select(std::optional<std::size_t> index);
  void selectPrevious();
  void selectNext();
  // A mouse press on the list, with the entry under it (none below the last entry): Add
  // then puts the new payee at the end, and the menu has nothing to do with an entry.
  void pressed(std::optional<std::size_t> entryUnderMouse);
  void setTicked(std::size_t index, bool ticked);

  EditorControls toolbar() const;
  EditorControls menu() const;

  // The dialog as Add and Edit open it; Edit needs a selection.
  PayeeDialog startAdd() const;
  std::optional<PayeeDialog> startEdit(const std::string &currencyMark) const;
  // OK of the dialog: refusals are told (the name box then reads "???"); otherwise the
  // entry is put at its position and selected.
  DialogResult confirm(PayeeDialog &dialog, const std::string &currencyMark,
                       const app::Locale &locale, app::Prompter &prompter);

  // Asks, then removes the selected entry and selects the one now at its place (or the
  // last). False when nothing is selected or the answer was No.
  bool removeSelected(app::Prompter &prompter);
  void moveUp();
  void moveDown();
  // Shows the entries in `order` (indexes of the present order); the selection follows its
  // entry.
  void reorder(const std::vector<std::size_t> &order);

private:
  PayeeEditorList &list_;
  std::optional<std::size_t> selected_;
  // The mouse was last pressed below the last entry: Add appends, the menu offers no
  // command on an entry. Choosing an entry ends it.
  bool pressedBelowEntries_ = false;
};

} // namespace qm::payees
