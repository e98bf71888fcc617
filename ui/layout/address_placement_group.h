#pragma once
// The layout editor's boxes for the payee's address block of window envelopes: whether it
// prints, where (inches, as the position grid) and in which font. Each change goes to the
// editor at once, is drawn in the views and saved with the layout.
#include "core/session/layout_editor_session.h"

#include <QGroupBox>

class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;

namespace qm::ui {

class AddressPlacementGroup : public QGroupBox {
  Q_OBJECT
public:
  AddressPlacementGroup(session::LayoutEditorSession &editor, QWidget *parent);

  // The boxes show the editor's placement again.
  void showPlacement();

private:
  QDoubleSpinBox *addInches(const char *name, std::string_view caption);
  void takeBoxes();

  session::LayoutEditorSession &editor_;
  QCheckBox *print_;
  QDoubleSpinBox *xStart_ = nullptr;
  QDoubleSpinBox *xEnd_ = nullptr;
  QDoubleSpinBox *y_ = nullptr;
  QDoubleSpinBox *spacing_ = nullptr;
  QLineEdit *font_;
  QSpinBox *size_;
};

} // namespace qm::ui
