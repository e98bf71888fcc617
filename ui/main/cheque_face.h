#pragma once
// The main window's cheque face: the canvas with the account's texts and the entry fields,
// placed as on a printed cheque, and the drawing of the account's face onto it.
#include "core/session/main_face.h"

#include <array>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace qm::ui {

class ChequeCanvas;

struct ChequeFaceWidgets {
  ChequeCanvas *canvas = nullptr;
  QComboBox *payTo = nullptr;
  QLineEdit *amount = nullptr;
  QLineEdit *chkDate = nullptr;
  QLineEdit *text4 = nullptr;
  QLineEdit *forAcc = nullptr;
  std::array<QLineEdit *, 3> notes{};
  QLabel *amountWord = nullptr;
  QLabel *amountWord2 = nullptr;
  QLabel *label4 = nullptr;
  QLabel *dateIndicator = nullptr; // under the date box while the indicator prints
  QLabel *chkNo = nullptr;
  QLabel *label9 = nullptr;
  QPushButton *cmdCal = nullptr;
};

// The canvas and its widgets, children of `parent`, in their tab order.
ChequeFaceWidgets buildChequeFace(QWidget *parent);

// The date format indicator's letters under the date box, or none (empty).
void showDateIndicator(const ChequeFaceWidgets &widgets, const std::string &letters);

// The account's face onto the widgets: what differs from `shown`, the face drawn before, or
// all of it when none was.
void drawFace(const ChequeFaceWidgets &widgets, const session::MainFace &face,
              const session::MainFace *shown);

} // namespace qm::ui
