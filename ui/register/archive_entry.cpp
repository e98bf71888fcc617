/*
 * Adds an entry to a register record menu right after the action named rStub, refreshing its
 * caption and enabled state each time the menu opens. Choosing it opens the archived cheque for
 * whatever record `selected` returns at that moment.
 */
#include "ui/register/archive_entry.h"

#include "core/app/ascii_case.h"
#include "core/register/messages.h"
#include "core/session/archived_record.h"
#include "ui/app/qt_text.h"

#include <QAction>
#include <QMenu>

namespace qm::ui {

void addArchiveEntry(QMenu &menu, session::AccountSession &session,
                     std::function<const reg::RegisterRecord *()> selected) {
  QAction *stub = menu.findChild<QAction *>("rStub");
  const auto actions = menu.actions();
  const auto at = actions.indexOf(stub);
  auto *entry = new QAction(&menu);
  entry->setObjectName("rArchive");
  // If rStub is absent (index -1) or is the last action, nullptr is passed and QMenu appends the
  // entry at the end.
  menu.insertAction(at >= 0 && at + 1 < actions.size() ? actions[at + 1] : nullptr, entry);
  // The entry is greyed out whenever no row is selected.
  QObject::connect(&menu, &QMenu::aboutToShow, entry, [entry, &session, selected] {
    entry->setText(
        qs(std::string(reg::msg::kArchiveEntry) + app::lowerAscii(session.store().documentWord)));
    entry->setEnabled(selected() != nullptr);
  });
  QObject::connect(entry, &QAction::triggered, &menu, [&session, selected] {
    // `selected` is asked again at trigger time, so a null record does nothing.
    if (const auto *record = selected())
      session::openArchivedCheque(session, *record);
  });
}

} // namespace qm::ui
