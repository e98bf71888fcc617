/*
 * Backs the layout editor window. It edits the session's layout record and date indicator in place
 * through editLayout() and editDateIndicator(). An address placement edit is held here until it is
 * saved or dropped. Each stored change goes through changed(), which redraws the layout views
 * before telling the session's listeners. open() turns the sample view on and close() turns it off
 * again. When the record changed, close() asks whether to save, and on No reads the account's
 * layout back. Saving, backups and restores go through the layout module's file functions, over
 * the files that files() names.
 */
#include "core/session/layout_editor_session.h"

#include "core/app/data_files.h"
#include "core/app/messages.h"
#include "core/layout/account_layout.h"
#include "core/layout/messages.h"

namespace qm::session {

using app::MsgAnswer;
using app::MsgButtons;
using app::MsgIcon;
using layout::LayoutCopy;

// The order is: partial year, scanned signature, notes, two-line amount.
layout::EditingSettings LayoutEditorSession::editingSettings() const {
  const auto &store = session_.store();
  return {store.printsPartialYear(), store.usesScannedSignature(), store.printsNotes(),
          store.printsTwoLines()};
}

// Zero when the cheque in progress has no print signature.
long LayoutEditorSession::signatureWidth() {
  const auto &signature = session_.entry().face.signature;
  return signature ? signature->width : 0;
}

std::string LayoutEditorSession::title() const {
  return std::string(layout::msg::kEditorTitleHead) + session_.account().name;
}

layout::LayoutFiles LayoutEditorSession::files() const {
  return layout::accountLayoutFiles(session_.account(), decimalSeparator(), session_.prompter());
}

// The views are redrawn before the listeners hear of the change.
void LayoutEditorSession::changed() {
  session_.redrawLayout();
  session_.layoutChanged();
}

std::filesystem::path LayoutEditorSession::extrasFile() const {
  return session_.account().pathOf(session_.account().files.extras);
}

// An unsaved edit wins. Otherwise the placement is read from the extras file again on each call.
layout::AddressPlacement LayoutEditorSession::addressPlacement() const {
  if (editedAddress_)
    return *editedAddress_;
  return layout::addressPlacementFrom(app::AccountExtras::read(extrasFile()));
}

// An unchanged placement returns true and marks nothing. One that does not fit the record is
// refused with a message, and nothing is stored. An accepted one marks the layout record changed,
// so close() asks to save even though the placement itself lives in the extras file.
bool LayoutEditorSession::setAddressPlacement(const layout::AddressPlacement &placement) {
  if (placement == addressPlacement())
    return true;
  if (!layout::addressPlacementFits(placement, record())) {
    session_.prompter().message({std::string(layout::msg::kAddressOutside),
                                 std::string(layout::msg::kLayoutEditorTitleSpaced),
                                 MsgIcon::Exclamation});
    return false;
  }
  editedAddress_ = placement;
  session_.editLayout().changed = true;
  session_.previewAddressPlacement(placement);
  changed();
  return true;
}

// The extras file is read afresh and only the placement is stored into it, so its other contents
// are written back with it. On a failed write the edit is kept.
bool LayoutEditorSession::saveAddressPlacement() {
  if (!editedAddress_)
    return true;
  auto extras = app::AccountExtras::read(extrasFile());
  layout::storeAddressPlacement(extras, *editedAddress_);
  std::string error;
  if (!extras.write(extrasFile(), &error)) {
    session_.prompter().message({std::string(layout::msg::kAddressNotSaved) + error,
                                 std::string(layout::msg::kLayoutEditorTitleSpaced),
                                 MsgIcon::Exclamation});
    return false;
  }
  dropAddressEdit();
  return true;
}

// The preview is cleared as well, so the layout views show the saved placement again.
void LayoutEditorSession::dropAddressEdit() {
  editedAddress_.reset();
  session_.previewAddressPlacement(std::nullopt);
}

void LayoutEditorSession::open() {
  session_.setSampleView(true);
}

bool LayoutEditorSession::close() {
  auto &prompter = session_.prompter();
  session_.setSampleView(false);
  const auto &account = session_.account();
  // Only while the main window is shown, a missing layout file brings the offer to save the layout
  // now in use. The changed check follows either way.
  if (!app::fileExists(account.pathOf(account.files.layout)) && session_.mainWindowShown()) {
    const auto answer = prompter.message(
        {std::string(layout::msg::kNoLayoutHead) + account.files.layout +
             std::string(layout::msg::kUseCurrentTail),
         std::string(layout::msg::kLayoutEditorTitle), MsgIcon::Exclamation, MsgButtons::YesNo});
    if (answer == MsgAnswer::Yes)
      save();
  }
  if (!record().changed)
    return true;
  const auto answer = prompter.message({std::string(layout::msg::kSaveChanges),
                                        std::string(layout::msg::kLayoutEditorTitleSpaced),
                                        MsgIcon::Question, MsgButtons::YesNoCancel});
  // Cancel keeps the editor open, so the sample view it had is turned back on.
  if (answer == MsgAnswer::Cancel) {
    session_.setSampleView(true);
    return false;
  }
  if (answer == MsgAnswer::Yes) {
    save();
    return true;
  }
  // No: the changes go; the record is read again from the account's file.
  session_.editLayout().changed = false;
  // On No, the address edit goes too, and the date indicator is read back from its file after the
  // record.
  dropAddressEdit();
  (void)layout::loadAccountLayout(session_.editLayout(), session_.store(), account,
                                  decimalSeparator(), prompter);
  session_.readDateIndicator();
  changed();
  return true;
}

// A refusal is shown and a stored value is reported, each checked on its own. The result goes back
// to the caller either way.
layout::PositionCommit LayoutEditorSession::setPosition(layout::PositionCell cell,
                                                        const std::string &typed) {
  auto result = layout::commitPosition(session_.editLayout(), cell, typed, decimalSeparator());
  if (result.refusal)
    session_.prompter().message({*result.refusal,
                                 std::string(layout::msg::kLayoutEditorTitleSpaced),
                                 MsgIcon::Exclamation});
  if (result.stored)
    changed();
  return result;
}

// A font is always taken as a change. The hint comes from commitFont.
std::string LayoutEditorSession::setFont(layout::FontCell cell, const std::string &value) {
  auto hint = layout::commitFont(session_.editLayout(), cell, value);
  changed();
  return hint;
}

// The copy is changed by setBelow, which gives back a refusal text or nothing. editIndicator
// decides from that.
bool LayoutEditorSession::setIndicatorBelow(const std::string &typed) {
  auto indicator = dateIndicator();
  return editIndicator(indicator, layout::setBelow(indicator, typed, decimalSeparator()));
}

bool LayoutEditorSession::setIndicatorSize(const std::string &typed) {
  auto indicator = dateIndicator();
  return editIndicator(indicator, layout::setSize(indicator, typed, decimalSeparator()));
}

void LayoutEditorSession::setIndicatorFont(const std::string &font) {
  auto indicator = dateIndicator();
  indicator.font = font;
  editIndicator(indicator, std::nullopt);
}

// A refusal is shown and returns false. A value equal to the current one returns true without a
// change. Otherwise the session stores it and the views and listeners are updated.
bool LayoutEditorSession::editIndicator(const layout::DateIndicator &indicator,
                                        const std::optional<std::string> &refusal) {
  if (refusal) {
    session_.prompter().message(
        {*refusal, std::string(layout::msg::kLayoutEditorTitleSpaced), MsgIcon::Exclamation});
    return false;
  }
  if (indicator != dateIndicator()) {
    session_.editDateIndicator(indicator);
    changed();
  }
  return true;
}

// All three parts are attempted, even after an earlier one fails: the layout, the date indicator
// in the extras file, and the address placement. Listeners are told in every case.
bool LayoutEditorSession::save() {
  const auto &account = session_.account();
  std::string error;
  bool saved = layout::saveLayout(session_.editLayout(), files(), LayoutCopy::Live);
  if (!layout::saveDateIndicator(account.pathOf(account.files.extras), dateIndicator(), &error)) {
    session_.prompter().message(
        {error, std::string(layout::msg::kLayoutEditorTitleSpaced), MsgIcon::Exclamation});
    saved = false;
  }
  const bool addressSaved = saveAddressPlacement();
  session_.layoutChanged();
  return saved && addressSaved;
}

// Drive A asks OK/Cancel and the data folder asks Yes/No. Either accepting answer goes on to save
// a copy of the record being edited.
bool LayoutEditorSession::backup(LayoutCopy copy) {
  const bool driveA = copy == LayoutCopy::DriveA;
  const std::string text = driveA ? std::string(layout::msg::kBackupToDriveA)
                                  : std::string(layout::msg::kBackupToFolderHead) +
                                        session_.account().dataFolder.string() +
                                        std::string(layout::msg::kBackupToFolderTail);
  const auto answer =
      session_.prompter().message({text, std::string(layout::msg::kBackupTitle), MsgIcon::Question,
                                   driveA ? MsgButtons::OkCancel : MsgButtons::YesNo});
  if (answer != MsgAnswer::Ok && answer != MsgAnswer::Yes)
    return false;
  return layout::saveLayout(session_.editLayout(), files(), copy);
}

bool LayoutEditorSession::restore(LayoutCopy copy) {
  const bool driveA = copy == LayoutCopy::DriveA;
  // The question names the account's own backup file.
  std::string text(driveA ? layout::msg::kRestoreFromDriveA : layout::msg::kRestoreFromFolder);
  if (!driveA) {
    const auto name = layout::layoutPath(files(), copy).filename().string();
    // Ten is the length of "Layout.old", the text swapped for the backup file's real name.
    text.replace(text.find("Layout.old"), 10, name);
  }
  const auto answer =
      session_.prompter().message({text, std::string(layout::msg::kBackupTitle), MsgIcon::Question,
                                   driveA ? MsgButtons::OkCancel : MsgButtons::YesNo, 1, true});
  if (answer != MsgAnswer::Ok && answer != MsgAnswer::Yes)
    return false;
  auto &record = session_.editLayout();
  const auto result =
      layout::loadAccountLayout(record, session_.store(), session_.account(), decimalSeparator(),
                                session_.prompter(), true, copy);
  // Reading the defaults counts as restored as well as a full read; any other result returns
  // false.
  if (result != layout::LoadResult::Loaded && result != layout::LoadResult::Defaults)
    return false;
  record.changed = true; // read, not yet saved to the account's own file
  changed();
  return true;
}

// Built afresh on each call, over the record being edited.
layout::SheetAlignment LayoutEditorSession::alignment() {
  return layout::SheetAlignment(session_.editLayout(), decimalSeparator(), session_.prompter());
}

void LayoutEditorSession::placementChanged() {
  changed();
}

// The placement is restored from the account's layout file. The views are redrawn and the
// listeners told whether or not that worked.
bool LayoutEditorSession::restorePlacement(layout::SheetAlignment &alignment) {
  const auto &account = session_.account();
  const bool restored = alignment.restore(account.pathOf(account.files.layout));
  changed();
  return restored;
}

} // namespace qm::session
