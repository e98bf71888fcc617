#pragma once
// The page preview as the alignment window shows it: turned the way the sheet enters the
// printer, a landscape page a quarter turn clockwise, an upright one half a turn.
#include <QImage>
#include <QSize>

namespace qm::ui {

QImage turnedPage(const QImage &page, bool landscape, QSize box);

} // namespace qm::ui
