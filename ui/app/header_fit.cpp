/*
 * Widens each header section to at least its size hint, leaving sections that are already wider
 * untouched.
 */
#include "ui/app/header_fit.h"

#include <QHeaderView>

namespace qm::ui {

void fitHeaderTexts(QHeaderView *header) {
  for (int section = 0; section < header->count(); ++section) {
    const int needed = header->sectionSizeHint(section);
    if (header->sectionSize(section) < needed)
      header->resizeSection(section, needed);
  }
}

} // namespace qm::ui
