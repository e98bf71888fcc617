#pragma once
// Column widths are given in twips for the font the lists were drawn for; a desktop font
// that is larger would cut the captions ("Transact"), so no column is left narrower than
// its caption needs.
class QHeaderView;

namespace qm::ui {

// Widens every section of `header` that is narrower than its caption (and sort arrow).
void fitHeaderTexts(QHeaderView *header);

} // namespace qm::ui
