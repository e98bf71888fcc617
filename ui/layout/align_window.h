#pragma once
// frmLayoutAlign: where the cheque lies on the sheet. Nine placement buttons (six landscape,
// three upright), fine offsets or margins, the sample page size, and the page as it enters
// the printer. The boxes work on the account's layout record; the layout editor saves it.
#include "core/layout/sheet_placement.h"
#include "core/session/layout_editor_session.h"

#include <QDialog>
#include <functional>
#include <map>
#include <optional>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace qm::ui {

class FormBoxes;

class AlignWindow : public QDialog {
  Q_OBJECT
public:
  // `pagePicture` gives the page preview as last drawn.
  AlignWindow(session::AccountSession &session, session::LayoutEditorSession &editor,
              std::function<QImage()> pagePicture, QWidget *parent);

  // The acts of the window, as its buttons and boxes give them.
  void choose(int button);
  void restore();
  void applyPage();
  void printSample();
  void refresh();

  QAbstractButton *placementButton(int button) const;
  QLineEdit *offsetXBox() const { return offsetX_; }
  QLineEdit *offsetYBox() const { return offsetY_; }
  QLineEdit *rightBox() const { return right_; }
  QLineEdit *topBox() const { return top_; }
  QCheckBox *byMarginsBox() const { return byMargins_; }
  QRadioButton *a4Option() const { return a4_; }
  QString statusText() const;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  QWidget *buildPlacements();
  QWidget *buildPrecise();
  QWidget *buildPage();
  void showBoxes();
  void showByMargins(bool byMargins);
  void leaveBox(QLineEdit *box, bool (layout::SheetAlignment::*set)(const std::string &));
  void placementDone();
  void hint(QWidget *widget, std::function<QString()> first, std::function<QString()> second);

  session::AccountSession &session_;
  session::LayoutEditorSession &editor_;
  std::optional<layout::SheetAlignment> alignment_;
  std::function<QImage()> pagePicture_;
  FormBoxes *boxes_;
  QButtonGroup *placements_;
  QCheckBox *byMargins_;
  QLabel *offsetXLabel_, *offsetYLabel_, *rightLabel_, *topLabel_;
  QLineEdit *offsetX_, *offsetY_, *right_, *top_;
  QRadioButton *letter_, *a4_;
  QLabel *page_;
  QLabel *status_, *statusSecond_;
  std::map<QObject *, std::pair<std::function<QString()>, std::function<QString()>>> hints_;
};

} // namespace qm::ui
