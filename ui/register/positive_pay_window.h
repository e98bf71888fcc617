#pragma once
// The positive-pay export of the register window: a profile, a range of dates (or "since
// the last export"), and the file, chosen in the save dialog, the bank receives.
#include <QDialog>
#include <filesystem>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;

namespace qm::session {
class AccountSession;
}

namespace qm::ui {

class PositivePayWindow : public QDialog {
  Q_OBJECT
public:
  // `profileFolder`: where the user's profiles are kept.
  PositivePayWindow(session::AccountSession &session, std::filesystem::path profileFolder,
                    QWidget *parent);

  // "Export...": runs the export; the window closes once the file is written.
  void cmdExport();

private:
  void showSinceLast(bool on);

  session::AccountSession &session_;
  std::filesystem::path profileFolder_;
  QComboBox *profile_;
  QDateEdit *from_;
  QDateEdit *to_;
  QCheckBox *sinceLast_;
  QLabel *lastExport_;
};

// Opens the window over the register window, with the user's profile folder.
void openPositivePay(session::AccountSession &session, QWidget *parent);

} // namespace qm::ui
