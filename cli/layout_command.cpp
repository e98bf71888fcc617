/*
 * Runs the layout command: it loads the account's settings, checks that the layout is ready, then
 * either shows the editor's grids, sets one cell, copies the layout to or from a backup, or hands
 * off to layout address. Row and column names are matched loosely through spoken, against the same
 * field-name and header tables the printout uses. A cell that is set passes the editability check
 * the current settings allow, then the editor's own setter. Each change that is kept is saved and
 * the whole layout printed again.
 */
#include "cli/command_session.h"
#include "cli/commands.h"
#include "cli/layout_address.h"
#include "cli/layout_lines.h"
#include "core/layout/messages.h"
#include "core/session/layout_editor_session.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <ostream>

namespace qm::cli {
namespace {

using layout::Field;
using layout::FontColumn;
using layout::FontRowId;
using layout::PositionColumn;

// "Word amount", "word-amount" and "WORD_AMOUNT" name the same row.
std::string spoken(std::string text) {
  // The cast to unsigned char keeps tolower defined for bytes above 127; case and the separators
  // '-' and '_' are ignored in every name comparison.
  for (char &c : text)
    c = c == '-' || c == '_' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::optional<Field> fieldNamed(const std::string &name) {
  // The match's index becomes the Field value, so kFieldNames must list fields in the enum's
  // order.
  for (int i = 0; i < layout::kFieldCount; ++i)
    if (spoken(std::string(layout::msg::kFieldNames[i])) == spoken(name))
      return static_cast<Field>(i);
  return std::nullopt;
}

std::optional<PositionColumn> positionColumnNamed(const std::string &name) {
  // Only indexes 1 to 4 name cells, the same columns printLayout prints for each row, and the
  // index is cast straight to PositionColumn.
  for (int i = 1; i < 5; ++i)
    if (spoken(std::string(layout::msg::kPositionHeaders[i])) == spoken(name))
      return static_cast<PositionColumn>(i);
  return std::nullopt;
}

std::optional<FontColumn> fontColumnNamed(const std::string &name) {
  for (int i = 1; i < 5; ++i)
    if (spoken(std::string(layout::msg::kFontHeaders[i])) == spoken(name))
      return static_cast<FontColumn>(i);
  return std::nullopt;
}

// A field with no font row gives nothing, and setCell then refuses any font column for it.
std::optional<FontRowId> fontRowOf(Field field) {
  switch (field) {
  case Field::Date:
    return FontRowId::Date;
  case Field::Payee:
    return FontRowId::Payee;
  case Field::Amount:
    return FontRowId::Amount;
  case Field::WordAmount:
    return FontRowId::WordAmount;
  case Field::Memo:
    return FontRowId::Memo;
  case Field::Notes:
    return FontRowId::Notes;
  default:
    return std::nullopt;
  }
}

// A style cell takes what a tick says.
std::optional<std::string> styleValue(const std::string &value) {
  const auto v = spoken(value);
  if (v == "x" || v == "on" || v == "yes" || v == "1")
    return std::string("X");
  // An empty value clears the tick, as do off, no and 0; any other text is not offered.
  if (v.empty() || v == "off" || v == "no" || v == "0")
    return std::string();
  return std::nullopt;
}

// The shared end of every kept change: a failed save exits with kExitIo and prints nothing.
int saved(CliContext &context, session::LayoutEditorSession &editor) {
  if (!editor.save())
    return kExitIo;
  printLayout(*context.out, editor);
  return kExitDone;
}

// layout set ROW COLUMN VALUE: one cell of either grid, as typed into the editor and left;
// then saved as the editor's Save does.
int setCell(CliContext &context, session::LayoutEditorSession &editor,
            const std::vector<std::string> &args) {
  const auto field = fieldNamed(args[1]);
  if (!field)
    return usageError(context, "no row '" + args[1] + "': " + rowNames());
  const auto &value = args[3];
  const auto settings = editor.editingSettings();
  // A column name is tried against the position grid first, so a name present in both grids always
  // sets the position cell.
  if (const auto column = positionColumnNamed(args[2])) {
    const layout::PositionCell cell{*field, *column};
    if (!layout::positionCellEditable(cell, settings))
      return refuse(context, args[1] + " " + args[2] + " is not edited with the current settings.");
    const auto result = editor.setPosition(cell, value);
    if (!result.stored)
      return kExitRefused; // the refusal was told, as the editor tells it
    return saved(context, editor);
  }
  const auto fontColumn = fontColumnNamed(args[2]);
  if (!fontColumn)
    return usageError(context, "no column '" + args[2] + "': " + columnNames());
  const auto row = fontRowOf(*field);
  if (!row || !layout::fontCellEditable({*row, *fontColumn}, settings))
    return refuse(context, args[1] + " " + args[2] + " is not edited with the current settings.");
  std::optional<std::string> stored = value;
  // Bold and Italic turn a tick into "X" or empty; Size must match one of fontSizes exactly as
  // typed; any other font column refuses only an empty value.
  if (*fontColumn == FontColumn::Bold || *fontColumn == FontColumn::Italic)
    stored = styleValue(value);
  else if (*fontColumn == FontColumn::Size) {
    const auto sizes = layout::fontSizes();
    if (std::find(sizes.begin(), sizes.end(), value) == sizes.end())
      stored.reset();
  } else if (value.empty())
    stored.reset();
  if (!stored)
    return refuse(context, "'" + value + "' is not offered for " + args[2] + ".");
  *context.err << editor.setFont({*row, *fontColumn}, *stored) << '\n';
  return saved(context, editor);
}

int copyCommand(CliContext &context, session::LayoutEditorSession &editor,
                const std::vector<std::string> &args) {
  // Only --drive-a is accepted as a second argument; without it the old backup copy is used.
  const bool driveA = args.size() == 2 && args[1] == "--drive-a";
  if (args.size() > 2 || (args.size() == 2 && !driveA))
    return usageError(context, "layout " + args[0] + " [--drive-a]");
  const auto copy = driveA ? layout::LayoutCopy::DriveA : layout::LayoutCopy::OldBackup;
  if (args[0] == "backup")
    return editor.backup(copy) ? kExitDone : kExitRefused;
  // What is restored is kept, as the editor's Save after a restore keeps it.
  if (!editor.restore(copy))
    return kExitRefused;
  return saved(context, editor);
}

} // namespace

// layout: the editor's two grids and the cheque's place on the sheet; `layout set`, `layout
// backup` and `layout restore` do what the editor's cells and Layout menu do.
int runLayout(CliContext &context, const std::vector<std::string> &args) {
  const bool set = !args.empty() && args[0] == "set";
  const bool copy = !args.empty() && (args[0] == "backup" || args[0] == "restore");
  const bool address = !args.empty() && args[0] == "address";
  // Anything other than nothing, set, backup, restore or address is a usage error, and set needs
  // exactly ROW COLUMN VALUE; both are checked before the account is opened.
  if ((!args.empty() && !set && !copy && !address) || (set && args.size() != 4))
    return usageError(context,
                      "layout [set ROW COLUMN VALUE | backup|restore [--drive-a] | address ...]");
  session::AccountSession session(commandServices(context, *context.prompter));
  int status = kExitDone;
  // loadCommandSettings sets status, which is returned as it is when loading fails.
  if (!loadCommandSettings(context, session, status))
    return status;
  if (!session.layoutReady())
    return kExitIo;
  session::LayoutEditorSession editor(session);
  if (set)
    return setCell(context, editor, args);
  if (copy)
    return copyCommand(context, editor, args);
  if (address)
    return runLayoutAddress(context, editor, args);
  // With no arguments the layout is only printed.
  printLayout(*context.out, editor);
  return kExitDone;
}

} // namespace qm::cli
