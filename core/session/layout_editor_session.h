#pragma once
// The layout editor over the open account's one layout record: its edits, the closing
// questions, Save, the backups and restores, and the alignment of the cheque on the sheet.
// The desktop editor and the command line both work through it; every change is told to
// the session's listeners (layoutChanged) and the layout views are drawn again.
#include "core/layout/address_block.h"
#include "core/layout/layout_editing.h"
#include "core/layout/layout_file.h"
#include "core/layout/sheet_placement.h"
#include "core/session/account_session.h"

#include <optional>
#include <string>

namespace qm::session {

class LayoutEditorSession {
public:
  explicit LayoutEditorSession(AccountSession &session) : session_(session) {}

  const layout::LayoutRecord &record() const { return session_.layout(); }
  char decimalSeparator() const { return session_.locale().decimalSeparator; }
  // The settings that decide which cells apply.
  layout::EditingSettings editingSettings() const;
  // The print signature's width in twips (0 without one): Signature's X End follows it.
  long signatureWidth();
  // " Layout Editor - " and the account's name.
  std::string title() const;

  // Shown: the layout views carry the sample texts and the cheque outline.
  void open();
  // The close box, "Exit" or the program's end: the sample view goes off, then the
  // questions about a missing layout file and about unsaved changes. False when Cancel keeps
  // the editor open (with its changes).
  bool close();

  // A typed position; a refused one is told and leaves the record as it was.
  layout::PositionCommit setPosition(layout::PositionCell cell, const std::string &typed);
  // A font cell's new value; gives the hint line's text.
  std::string setFont(layout::FontCell cell, const std::string &value);

  // The payee address block: its placement as edited (else as saved). A change is drawn at once
  // and saved with the layout; one that leaves the cheque is refused and told (false).
  layout::AddressPlacement addressPlacement() const;
  bool setAddressPlacement(const layout::AddressPlacement &placement);

  // The date format indicator's boxes, edited as a part of the layout: its distance below
  // the date (inches) and its font. A refused value is told and leaves it as it was.
  const layout::DateIndicator &dateIndicator() const { return session_.dateIndicator(); }
  bool setIndicatorBelow(const std::string &typed);
  bool setIndicatorSize(const std::string &typed);
  void setIndicatorFont(const std::string &font);

  // "Save": the layout and fonts files, the indicator's settings, and the address placement
  // when it was changed; false when they could not be written.
  bool save();
  // "Backup": the question, then the backup copy alone; the live files and the record's
  // changed flag stay as they were. False when declined or not written.
  bool backup(layout::LayoutCopy copy);
  // "Restore": the question, then the record read from the copy, as unsaved changes.
  bool restore(layout::LayoutCopy copy);

  // The alignment window's boxes over the record; call placementChanged() after each act.
  layout::SheetAlignment alignment();
  void placementChanged();
  // Restore of the alignment window: the saved place read from the live layout file.
  bool restorePlacement(layout::SheetAlignment &alignment);

private:
  void changed();
  bool editIndicator(const layout::DateIndicator &indicator,
                     const std::optional<std::string> &refusal);
  layout::LayoutFiles files() const;
  std::filesystem::path extrasFile() const;
  bool saveAddressPlacement();
  void dropAddressEdit();

  AccountSession &session_;
  std::optional<layout::AddressPlacement> editedAddress_;
};

} // namespace qm::session
