#pragma once
// The layout editor's boxes of the date format indicator: how far below the date's digits
// its letters stand, and their font and size. They edit the layout like its grids do, and
// the layout's Save keeps them.
#include "core/session/layout_editor_session.h"

#include <QGroupBox>

class QComboBox;
class QLineEdit;

namespace qm::ui {

class DateIndicatorBox : public QGroupBox {
  Q_OBJECT
public:
  DateIndicatorBox(session::LayoutEditorSession &editor, QWidget *parent);

  // The boxes show the indicator as the layout holds it.
  void refill();

private:
  void belowEntered();
  void sizeEntered();
  void fontEntered();

  session::LayoutEditorSession &editor_;
  QLineEdit *below_;
  QComboBox *font_;
  QComboBox *size_;
};

} // namespace qm::ui
