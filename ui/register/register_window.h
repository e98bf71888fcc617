#pragma once
// frmCRegister: the register of the open account as a list, with the strip that opens the
// record menu, the toolbar, and the hint, record-count and balance panels. Records are
// voided, deleted, added, reprinted on a stub, taken back into the main window, searched,
// printed and backed up from here. Made once and kept for the run: closing only hides it.
// The same window, given a backup file, shows that backup read-only (View).
#include "core/register/register_commands.h"
#include "core/register/register_list.h"
#include "core/session/account_session.h"

#include <QDialog>
#include <array>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>

class QLabel;
class QMenu;
class QTableView;
class QToolBar;
class QVBoxLayout;

namespace qm::ui {

class RegisterModel;

class RegisterWindow : public QDialog, public session::SessionListener {
  Q_OBJECT
public:
  // The account's register, or with `backupFile` that backup, read-only.
  RegisterWindow(session::AccountSession &session, QWidget *parent,
                 std::filesystem::path backupFile = {});
  ~RegisterWindow() override;

  bool readOnly() const { return backup_ != nullptr; }
  const reg::RegisterList *list() const;
  // The selected row, if any.
  std::optional<std::size_t> selectedRow() const;
  void selectRow(std::size_t row);

  // The list shown again after its rows changed, with the states, count, caption and balance.
  void refill();
  // The rows of the list, drawn as the settings say (document word, colour bars).
  void showRows();
  // ResetList: grid lines by Check7; the first row selected, or the record commands off.
  void ResetList();
  // ShowRecordState: the commands a void or a normal row allows.
  void ShowRecordState(std::optional<std::size_t> row);
  // A click on a column header (0-based): sorts by it, each click the other way.
  void sortByColumn(int column);

  // The toolbar's commands, in its order; the record menu runs the same ones.
  using Command = reg::RegisterCommand;
  void command(Command command);

  // SessionListener
  void registerChanged() override;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void buildStrip(QVBoxLayout *layout);
  void buildToolbar();
  void buildMenu();
  void buildList();
  void openMenu(const QPoint &at);
  void setHint(const QString &text);
  void setWanted(std::initializer_list<Command> commands, bool enabled);
  void applyStates();
  void whilePrinting(const std::function<void()> &work);
  void pasteRecord();
  void printStub();
  void printReport();
  void backupRegister();
  void viewBackup();
  reg::RegisterList *mutableList();

  session::AccountSession &session_;
  std::unique_ptr<reg::RegisterList> backup_;
  RegisterModel *model_ = nullptr;
  QTableView *view_ = nullptr;
  QToolBar *toolbar_ = nullptr;
  QMenu *start_ = nullptr;
  QLabel *strip_ = nullptr;
  std::array<QLabel *, 3> panels_{};
  std::map<QObject *, QString> hints_;               // toolbar buttons and their hints
  std::map<Command, bool> wanted_;                   // command states before the masks
  reg::ColumnSort sort_ = reg::registerColumnSort(); // sortme1 .. sortme5
  bool busy_ = false;                                // a stub or a report is printing
};

} // namespace qm::ui
