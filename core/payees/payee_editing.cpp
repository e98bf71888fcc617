/*
 * Keeps the editor's selection over a PayeeEditorList it does not own and turns the payee dialog's
 * boxes into entries. startAdd or startEdit fills a PayeeDialog, the lost-focus handlers normalise
 * its position and amount, and confirm checks the dialog and writes the entry into the list at a
 * clamped position. toolbar and menu derive the allowed commands from the entry count, the
 * selection and pressedBelowEntries_. Every change here touches only the list in memory.
 */
#include "core/payees/payee_editing.h"

#include "core/app/messages.h"
#include "core/app/numbers.h"
#include "core/app/plain_text.h"
#include "core/payees/messages.h"
#include "core/payees/payee_amount.h"

#include <algorithm>
#include <limits>

namespace qm::payees {
namespace {

// The whole number a text reads as, its fraction dropped.
long long wholeNumber(const std::string &text) {
  // With the fraction digits cleared, scaling to no decimals has nothing left to round, so "3.9"
  // reads as 3.
  auto value = app::readsAsNumber(text);
  value.fractionDigits.clear();
  return value.scaled(0);
}

// A position (1-based) kept within 1 .. last.
std::size_t clampPosition(long long position, std::size_t last) {
  // Example: with last 4, a position of 0 or -2 gives 1 and 9 gives 4.
  if (position < 1)
    return 1;
  // The unsigned cast is reached only once position is at least 1, so a negative value is never
  // converted.
  return static_cast<unsigned long long>(position) > last ? last
                                                          : static_cast<std::size_t>(position);
}

void tell(app::Prompter &prompter, std::string_view text) {
  prompter.message({std::string(text), std::string(msg::kEditorTitle), app::MsgIcon::Information});
}

} // namespace

void positionLostFocus(PayeeDialog &dialog, std::size_t entryCount) {
  long long position = wholeNumber(dialog.position);
  // Example: with 3 entries the box is held to 0..4, so "7" becomes "4" and "-2" becomes "0", and
  // when adding "0" becomes "1".
  const auto past = static_cast<long long>(entryCount) + 1;
  if (position > past)
    position = past;
  if (position < 0)
    position = 0;
  if (position == 0 && dialog.isAdd)
    position = 1;
  dialog.position = std::to_string(position);
}

void amountLostFocus(PayeeDialog &dialog, const app::Locale &locale) {
  auto left = app::leaveAmountBox(dialog.amount, kAmountLimitCents, locale);
  dialog.amount = std::move(left.text);
  dialog.tooHigh = left.tooHigh;
}

void PayeeEditing::listReloaded() {
  // pressedBelowEntries_ is reset as well, so after a reload Add inserts at the selection again.
  selected_ = list_.entries.empty() ? std::nullopt : std::optional<std::size_t>(0);
  pressedBelowEntries_ = false;
}

void PayeeEditing::select(std::optional<std::size_t> index) {
  // No index, or one past the entries, leaves the selection and pressedBelowEntries_ as they were;
  // selectNext relies on this to stop at the last entry.
  if (!index || *index >= list_.entries.size())
    return;
  selected_ = index;
  pressedBelowEntries_ = false;
}

void PayeeEditing::selectPrevious() {
  if (selected_ && *selected_ > 0)
    select(*selected_ - 1);
}

void PayeeEditing::selectNext() {
  if (selected_)
    select(*selected_ + 1);
}

void PayeeEditing::pressed(std::optional<std::size_t> entryUnderMouse) {
  if (entryUnderMouse && *entryUnderMouse < list_.entries.size())
    select(entryUnderMouse);
  else
    pressedBelowEntries_ = true;
}

void PayeeEditing::setTicked(std::size_t index, bool ticked) {
  if (index < list_.entries.size())
    list_.entries[index].ticked = ticked;
}

EditorControls PayeeEditing::toolbar() const {
  const auto count = list_.entries.size();
  EditorControls controls;
  const bool any = count > 0;
  // These need only one entry, selection or not; up and down also need two entries and a selection
  // not already at that end.
  controls.paste = controls.edit = controls.remove = controls.print = controls.backup = any;
  if (count > 1 && selected_) {
    controls.up = *selected_ > 0;
    controls.down = *selected_ + 1 < count;
  }
  return controls;
}

EditorControls PayeeEditing::menu() const {
  EditorControls controls = toolbar();
  if (pressedBelowEntries_)
    controls.up = controls.down = controls.paste = controls.edit = controls.remove = false;
  return controls;
}

PayeeDialog PayeeEditing::startAdd() const {
  PayeeDialog dialog;
  dialog.title = std::string(msg::kAddTitle);
  dialog.amount = "0.00";
  const auto count = list_.entries.size();
  // Add proposes the selected entry's own position, so the new one goes before it: with 5 entries
  // and index 2 selected the box reads 3, while after a press below the list or with no selection
  // it reads 6, the end.
  std::size_t position = count + 1;
  if (count == 0)
    position = 1;
  else if (!pressedBelowEntries_ && selected_)
    position = *selected_ + 1;
  dialog.position = std::to_string(position);
  return dialog;
}

std::optional<PayeeDialog> PayeeEditing::startEdit(const std::string &currencyMark) const {
  if (!selected_)
    return std::nullopt;
  const auto &entry = list_.entries[*selected_];
  PayeeDialog dialog;
  dialog.title = std::string(msg::kEditTitle);
  dialog.position = std::to_string(*selected_ + 1);
  dialog.payee = entry.payee;
  dialog.memo = entry.memo;
  dialog.amount = amountForEditing(entry.amount, currencyMark);
  dialog.isAdd = false;
  dialog.positionLocked = true;
  dialog.checkIt = entry.ticked;
  dialog.address = entry.address;
  return dialog;
}

DialogResult PayeeEditing::confirm(PayeeDialog &dialog, const std::string &currencyMark,
                                   const app::Locale &locale, app::Prompter &prompter) {
  auto &entries = list_.entries;
  // Only Add normalises the position box here; an edit's position comes from startEdit.
  if (dialog.isAdd)
    positionLostFocus(dialog, entries.size());
  amountLostFocus(dialog, locale);
  if (dialog.tooHigh) {
    tell(prompter, app::msg::kAmountTooHigh);
    return DialogResult::AmountTooHigh;
  }
  // Checked after the amount, so an amount that is too high is told first and the payee box is
  // left as typed.
  if (app::trimBlanks(dialog.payee).empty() || dialog.payee.find('?') != std::string::npos) {
    tell(prompter, app::msg::kEnterPayeeName);
    dialog.payee = std::string(msg::kPayeeMarker);
    return DialogResult::NoPayeeName;
  }
  // Edit removes the old entry first so that the insert below puts the edited one back: with 4
  // entries, editing position 2 erases index 1, then clamps 2 to 1..4 and inserts at index 1.
  if (!dialog.isAdd && !entries.empty()) {
    const auto edited = clampPosition(wholeNumber(dialog.position), entries.size());
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(edited - 1));
  }
  // One past the end is allowed and appends: with 4 entries a position of 9 becomes 5.
  const auto position = clampPosition(wholeNumber(dialog.position), entries.size() + 1);
  // A double quote cannot be stored in the payee files: the list shows what they will hold.
  PayeeEntry entry{std::to_string(position),
                   dialog.checkIt,
                   app::noDoubleQuotes(dialog.payee),
                   app::noDoubleQuotes(dialog.memo),
                   storedAmount(currencyMark, app::noDoubleQuotes(dialog.amount)),
                   dialog.address};
  // The address file keeps one address a payee: a payee listed twice has it on both entries.
  for (auto &other : entries)
    if (other.payee == entry.payee)
      other.address = entry.address;
  // The address loop runs before this insert, so it changes only the other entries with the same
  // payee; the new entry keeps the dialog's address.
  entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(position - 1), std::move(entry));
  selected_ = position - 1;
  return DialogResult::Stored;
}

bool PayeeEditing::removeSelected(app::Prompter &prompter) {
  if (!selected_)
    return false;
  auto &entries = list_.entries;
  const auto answer = prompter.message(
      {std::string(msg::kDeleteHead) + entries[*selected_].payee + std::string(msg::kDeleteTail),
       std::string(app::msg::kDeleteRecordTitle), app::MsgIcon::Question, app::MsgButtons::YesNo,
       1});
  if (answer != app::MsgAnswer::Yes)
    return false;
  entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(*selected_));
  // The selection stays on the index, now holding the entry that followed, or moves to the new
  // last one: deleting index 4 of 5 selects index 3.
  if (entries.empty())
    selected_.reset();
  else
    selected_ = std::min(*selected_, entries.size() - 1);
  return true;
}

void PayeeEditing::moveUp() {
  if (!selected_ || *selected_ == 0)
    return;
  std::swap(list_.entries[*selected_], list_.entries[*selected_ - 1]);
  --*selected_;
}

void PayeeEditing::moveDown() {
  if (!selected_ || *selected_ + 1 >= list_.entries.size())
    return;
  std::swap(list_.entries[*selected_], list_.entries[*selected_ + 1]);
  ++*selected_;
}

void PayeeEditing::reorder(const std::vector<std::size_t> &order) {
  auto &entries = list_.entries;
  // An order whose length differs from the list is ignored and nothing changes.
  if (order.size() != entries.size())
    return;
  std::vector<PayeeEntry> sorted;
  sorted.reserve(entries.size());
  std::optional<std::size_t> selected;
  for (std::size_t i = 0; i < order.size(); ++i) {
    sorted.push_back(entries[order[i]]);
    // The selection follows its entry: with order {2,0,1} and index 2 selected, the selection
    // becomes 0.
    if (selected_ && order[i] == *selected_)
      selected = i;
  }
  entries = std::move(sorted);
  selected_ = selected;
}

} // namespace qm::payees
