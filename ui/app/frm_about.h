#pragma once
// frmAbout: the program's title and version.
#include <QDialog>

namespace qm::ui {

class FrmAbout : public QDialog {
  Q_OBJECT
public:
  // Centred on `parent` when it is shown, otherwise on the screen.
  explicit FrmAbout(QWidget *parent = nullptr);
};

} // namespace qm::ui
