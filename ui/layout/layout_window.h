#pragma once
// frmLayout: the layout editor. The position and fonts grids over the account's layout
// record, the cheque picture the renderer draws with rulers and scroll bars, the Layout and
// View menus, and the alignment and print-sample windows. Made once and hidden on close; it
// asks about unsaved changes as it closes.
#include "core/session/layout_editor_session.h"
#include "platform/image_surface.h"

#include <QDialog>
#include <map>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QTableView;

namespace qm::ui {

class ChequePicture;
class DateIndicatorBox;
class FontGridModel;
class PositionGridModel;
class Ruler;

class LayoutWindow : public QDialog, public session::SessionListener {
  Q_OBJECT
public:
  LayoutWindow(session::AccountSession &session, QWidget *parent);
  ~LayoutWindow() override;

  // The main window's Layout: modal from the toolbar and Alt+L, modeless from the menu.
  void openModal();
  void openModeless();

  // The commands of the menus.
  void save();
  void backup(layout::LayoutCopy copy);
  void restore(layout::LayoutCopy copy);
  void openAlignment();
  void openPrintSample();
  void toggleSampleView();
  void refresh();

  session::LayoutEditorSession &editor() { return editor_; }
  QTableView *positionGrid() const { return positions_; }
  QTableView *fontGrid() const { return fonts_; }
  ChequePicture *chequePicture() const { return picture_; }
  // The page preview as last drawn: what the alignment window turns and shows.
  QImage pagePicture() { return page_.picture(); }
  QString statusHelp() const;
  QString statusSaved() const;
  QString hint() const;

  // Closing in any way asks the editor session first; Cancel keeps the window open.
  void done(int result) override;

  // SessionListener
  void layoutChanged() override;

protected:
  // A control's status tip (the units switch) shows in the status bar.
  bool event(QEvent *event) override;

private:
  void buildMenus(QMenu *layoutMenu, QMenu *viewMenu);
  QWidget *buildPicture();
  void setUpGrids();
  void showPicture();
  void showLayout();
  void opening();
  void positionHovered(const QModelIndex &index);
  void setStatus(const std::string &help, const std::string &saved);
  void popUp(QPoint where);
  void commitOpenEditor();

  session::AccountSession &session_;
  session::LayoutEditorSession editor_;
  platform::ImageSurface page_;   // Document: the page-sized preview
  platform::ImageSurface cheque_; // Picture1's drawing
  PositionGridModel *positionModel_;
  FontGridModel *fontModel_;
  QTableView *positions_;
  QTableView *fonts_;
  QLabel *hint_;
  DateIndicatorBox *indicator_ = nullptr;
  ChequePicture *picture_ = nullptr;
  QScrollArea *scroll_ = nullptr;
  Ruler *topRuler_ = nullptr;
  Ruler *leftRuler_ = nullptr;
  QPushButton *units_ = nullptr;
  QGroupBox *previewFrame_ = nullptr;
  QLabel *status_;
  QLabel *statusSaved_;
  QAction *sampleView_ = nullptr;
  QAction *referenceLines_ = nullptr;
  QAction *thickLines_ = nullptr;
};

} // namespace qm::ui
