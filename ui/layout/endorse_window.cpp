/*
 * EndorseWindow shows a drawn cheque back, sized from the layout's cheque width and height, with
 * the signature image laid over it at left and top margins read from the stamp margins file.
 * Leaving a margin box checks the text through a layout leave function, moves the signature and
 * writes both margins back to the file. The To do box is checked on leave and enables Endorse
 * through endorseEnabled. endorse() passes the count and margins to session::endorseStamps and
 * adds the stamps handed to the printer to Done. The constructor marks the session's endorse
 * window open, and the destructor clears the mark.
 */
#include "ui/layout/endorse_window.h"

#include "core/app/error_report.h"
#include "core/app/messages.h"
#include "core/app/twips.h"
#include "core/layout/messages.h"
#include "core/session/endorse_print.h"
#include "ui/app/form_boxes.h"
#include "ui/app/qt_text.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm::ui {
namespace msg = layout::msg;
using app::pixelsOf;

namespace {
// The back of a cheque as the window shows it: a blank cheque with the endorsement lines
// across its left end, where a bank expects the signature.
QPixmap chequeBack(long widthTwips, long heightTwips) {
  // The sizes arrive in twips and become pixels for the pixmap.
  QPixmap back(pixelsOf(widthTwips), pixelsOf(heightTwips));
  back.fill(QColor(0xF4, 0xF1, 0xE6));
  QPainter painter(&back);
  painter.setPen(QPen(QColor(0x9A, 0x93, 0x80), 1));
  painter.drawRect(back.rect().adjusted(0, 0, -1, -1));
  // The endorsement lines run from 200 to 2200 twips across. The first lies 500 twips from the
  // top, and further lines follow every 330 twips while they stay more than 300 twips above the
  // bottom.
  const int lines = pixelsOf(2200);
  for (int y = pixelsOf(500); y < back.height() - pixelsOf(300); y += pixelsOf(330))
    painter.drawLine(pixelsOf(200), y, lines, y);
  painter.setPen(QPen(QColor(0x9A, 0x93, 0x80), 1, Qt::DashLine));
  painter.drawLine(lines + pixelsOf(150), 0, lines + pixelsOf(150), back.height());
  return back;
}

// The locale's decimal separator becomes '.' before conversion, so with ',' the text "1,25" gives
// 1.25. Text that does not parse gives 0, which places the signature at the edge.
double inches(const QString &text, char decimalSeparator) {
  QString plain = text;
  plain.replace(QChar(decimalSeparator), ".");
  return plain.toDouble();
}
} // namespace

EndorseWindow::EndorseWindow(session::AccountSession &session, QWidget *parent)
    : QDialog(parent), session_(session), boxes_(new FormBoxes(this)), back_(new QLabel(this)),
      signature_(new QLabel(back_)), txtX_(new QLineEdit(this)), txtY_(new QLineEdit(this)),
      txtNumb_(new QLineEdit(this)), txtDone_(new QLineEdit(this)),
      cmdEndorse_(new QPushButton("&Endorse", this)) {
  setObjectName("frmEndorse");
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  // The open mark is set first and cleared only in the destructor, so it covers the window's whole
  // life.
  session_.setEndorseOpen(true);
  const auto &account = session_.account();
  // The margins file name is derived from the account's layout file name and resolved by the
  // account's pathOf.
  marginsFile_ = account.pathOf(layout::stampMarginsFileName(account.files.layout));
  const auto margins = layout::readStampMargins(marginsFile_);
  const std::string &word = session_.store().documentWord;
  setWindowTitle(qs(layout::endorseTitle(word, session_.store().text("AccountName"))));

  back_->setObjectName("Image1");
  const auto &record = session_.layout();
  back_->setPixmap(
      chequeBack(std::lround(record.checkWidth * 1440), std::lround(record.checkHeight * 1440)));
  back_->setFixedSize(back_->pixmap().size());
  signature_->setObjectName("Picture1");
  // Only an entry with a signature gets an image, scaled to the signature's stored width and
  // height in twips. Otherwise the label stays empty and a warning follows at the end of the
  // constructor.
  if (const auto &picture = session_.entry().face.signature)
    signature_->setPixmap(QPixmap(QString::fromStdString(picture->file.string()))
                              .scaled(pixelsOf(picture->width), pixelsOf(picture->height)));
  // signature_ is a child of back_, so moving it later places it relative to the cheque back's
  // corner.
  signature_->adjustSize();

  auto *marginFrame = new QGroupBox("Margins (inch)", this);
  auto *marginForm = new QFormLayout(marginFrame);
  txtX_->setObjectName("txtX");
  txtY_->setObjectName("txtY");
  txtX_->setText(qs(margins.left));
  txtY_->setText(qs(margins.top));
  marginForm->addRow("Left :", txtX_);
  marginForm->addRow("Top :", txtY_);
  auto *countFrame = new QGroupBox(qs(word) + "s", this);
  auto *countForm = new QFormLayout(countFrame);
  txtNumb_->setObjectName("txtNumb");
  txtDone_->setObjectName("txtDone");
  txtNumb_->setText("0");
  txtDone_->setText("0");
  // Done is read-only and takes no focus, so only endorse() changes it.
  txtDone_->setReadOnly(true);
  txtDone_->setFocusPolicy(Qt::NoFocus);
  countForm->addRow("To do:", txtNumb_);
  countForm->addRow("Done :", txtDone_);
  for (auto *box : {txtX_, txtY_, txtNumb_, txtDone_})
    box->setFixedWidth(pixelsOf(900));

  cmdEndorse_->setObjectName("cmdEndorse");
  // The "0" above is set before the textChanged connection, so the button stays disabled until the
  // count is edited.
  cmdEndorse_->setEnabled(false);
  auto *cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("cmdCancel");
  connect(cmdEndorse_, &QPushButton::clicked, this, &EndorseWindow::endorse);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  boxes_->selectAllOnFocus(this);
  boxes_->numericOnly(txtX_, true);
  boxes_->numericOnly(txtY_, true);
  boxes_->numericOnly(txtNumb_);
  boxes_->onLeave(txtX_, [this] { leaveMargin(txtX_, layout::leaveStampLeft); });
  boxes_->onLeave(txtY_, [this] { leaveMargin(txtY_, layout::leaveStampTop); });
  boxes_->onLeave(txtNumb_, [this] { leaveCount(); });
  connect(txtNumb_, &QLineEdit::textChanged, this, [this](const QString &text) {
    cmdEndorse_->setEnabled(layout::endorseEnabled(ss(text)));
  });

  auto *side = new QVBoxLayout;
  side->addWidget(marginFrame);
  side->addWidget(countFrame);
  side->addStretch();
  side->addWidget(cmdEndorse_);
  side->addWidget(cancel);
  auto *layout = new QHBoxLayout(this);
  layout->addWidget(back_, 0, Qt::AlignTop);
  layout->addLayout(side);
  // The signature is placed only after the margin boxes hold the values from the file.
  placeSignature();

  if (!session_.entry().face.signature)
    session_.prompter().message({std::string(msg::kNoSignature), std::string(app::msg::kAppTitle),
                                 app::MsgIcon::Exclamation});
}

EndorseWindow::~EndorseWindow() {
  session_.setEndorseOpen(false);
}

void EndorseWindow::placeSignature() {
  const char sep = session_.locale().decimalSeparator;
  signature_->move(pixelsOf(inches(txtX_->text(), sep) * 1440),
                   pixelsOf(inches(txtY_->text(), sep) * 1440));
}

void EndorseWindow::leaveMargin(QLineEdit *box, layout::LeftBox (*leave)(const std::string &,
                                                                         const app::Locale &)) {
  // The leave function returns the text the box should show and an optional refusal. The text is
  // shown in both cases, and a refusal also raises a message and puts focus back on the box.
  const auto left = leave(ss(box->text()), session_.locale());
  box->setText(qs(left.text));
  if (left.refusal) {
    session_.prompter().message(
        {*left.refusal, std::string(app::msg::kAppTitle), app::MsgIcon::Information});
    FormBoxes::refocus(box);
  }
  // This runs even after a refusal, so the file receives whatever text the box now shows.
  marginsChanged();
}

void EndorseWindow::marginsChanged() {
  placeSignature();
  std::string error;
  // A failed write does not stop the window; it is reported through the prompter under this form's
  // label.
  if (!layout::writeStampMargins(marginsFile_, {ss(txtX_->text()), ss(txtY_->text())}, &error))
    app::reportError(session_.prompter(), error, "frmEndorse.txtX_LostFocus");
}

void EndorseWindow::leaveCount() {
  const auto left = layout::leaveStampCount(ss(txtNumb_->text()));
  txtNumb_->setText(qs(left.text));
  if (left.refusal) {
    session_.prompter().message(
        {*left.refusal, std::string(app::msg::kAppTitle), app::MsgIcon::Information});
    FormBoxes::refocus(txtNumb_);
  }
}

void EndorseWindow::endorse() {
  const int count = txtNumb_->text().toInt();
  // The button stays disabled and the wait cursor stays up while the stamps print. The cursor is
  // restored before the outcome is examined.
  cmdEndorse_->setEnabled(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const auto outcome =
      session::endorseStamps(session_, count, {ss(txtX_->text()), ss(txtY_->text())});
  QApplication::restoreOverrideCursor();
  if (outcome.cancelled || outcome.noSignature) {
    // On cancel or a missing signature, To do and Done keep their values and the button follows
    // the To do text again.
    cmdEndorse_->setEnabled(layout::endorseEnabled(ss(txtNumb_->text())));
    return;
  }
  // Only the stamps the printer took are done.
  txtDone_->setText(QString::number(txtDone_->text().toInt() + outcome.handed));
  // Resetting To do fires textChanged, which sets the button from endorseEnabled("0").
  txtNumb_->setText("0");
}

} // namespace qm::ui
