/*
 * Builds the main window's cheque face as labels and entry fields at fixed pixel positions on a
 * ChequeCanvas, each given an object name. buildChequeFace makes the widgets once and returns the
 * ones the window drives, in a chain of tab order. drawFace later finds labels by those object
 * names to put the account's texts on them, and sets colours, signature and background.
 * showDateIndicator and the building code share kDateTop, so the date box can rise above it and
 * drop back to it.
 */
#include "ui/main/cheque_face.h"

#include "core/cheque/cheque_entry.h"
#include "core/settings/account_settings.h"
#include "ui/app/cheque_canvas.h"
#include "ui/app/qt_text.h"
#include "ui/app/stored_colour.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <tuple>

namespace qm::ui {
namespace {

// The date box's top; while the indicator's letters show under it, it rises by kIndicatorRise
// into the free space above, so that the letters end where the payee box begins.
constexpr int kDateTop = 74;
constexpr int kIndicatorRise = 6;

// Each label is a child of the canvas, so drawFace can find it by name with findChild. It is
// translucent, so the canvas's face colour and background picture show through it.
QLabel *label(QWidget *canvas, const char *name, const QString &text, int x, int y, int w, int h) {
  auto *label = new QLabel(text, canvas);
  label->setObjectName(name);
  label->setGeometry(x, y, w, h);
  label->setAttribute(Qt::WA_TranslucentBackground);
  return label;
}

// Entry boxes take their look from the canvas style sheet set in setFieldColor.
QLineEdit *field(QWidget *canvas, const char *name, int x, int y, int w, int h) {
  auto *field = new QLineEdit(canvas);
  field->setObjectName(name);
  field->setGeometry(x, y, w, h);
  return field;
}

// The cheque-number font "Checkbook" when installed; otherwise a monospaced face that
// reads like the coded line of a cheque.
QFont codedLineFont() {
  QFont font;
  // Qt uses the first of these families that is installed, so the monospaced faces serve only as
  // fallbacks.
  font.setFamilies({"Checkbook", "MICR E13B", "GnuMICR", "DejaVu Sans Mono", "Liberation Mono"});
  font.setPointSize(10);
  font.setBold(true);
  return font;
}

// The entry fields in the field colour, framed lightly so that they sit on the paper like
// the printed boxes of a cheque.
void setFieldColor(ChequeCanvas *canvas, std::int32_t fieldColor) {
  // A field colour of 0 means none was set, and the window background colour is used instead. The
  // frame comes from the canvas face colour, so the face colour must already be set, as drawFace
  // does. The focused frame is 150 darker again.
  const QColor field = colorOf(fieldColor != 0 ? fieldColor : settings::kWindowBackgroundColor);
  const QColor frame = canvas->faceColor().darker(170);
  // Text4 drops the border and background, matching its setFrame(false), so the partial-year
  // digits read as printed text.
  canvas->setStyleSheet(QString("QLineEdit, QComboBox { background: %1; border: 1px solid %2; "
                                "border-radius: 3px; padding: 0 3px; }"
                                "QLineEdit:focus, QComboBox:focus { border: 1px solid %3; }"
                                "QLineEdit#Text4 { border: none; background: transparent; }")
                            .arg(field.name(), frame.name(), frame.darker(150).name()));
}

} // namespace

ChequeFaceWidgets buildChequeFace(QWidget *parent) {
  ChequeFaceWidgets w;
  w.canvas = new ChequeCanvas(parent);
  const int m = face::kMargin;
  QFont bold = parent->font();
  bold.setBold(true);
  QFont caption = parent->font();
  caption.setPointSizeF(7);
  QFont owner = bold;
  owner.setPointSizeF(owner.pointSizeF() + 1.5);

  // The owner's name and address lines start empty and get their text from drawFace through these
  // object names.
  label(w.canvas, "Label11", "", m, 16, 230, 20)->setFont(owner);
  label(w.canvas, "Label1", "", m, 36, 230, 16);
  label(w.canvas, "Label2", "", m, 52, 230, 16);
  label(w.canvas, "Label7", "Bank name", 260, 16, 200, 20)->setFont(bold);
  label(w.canvas, "Label3", "Address 1", 260, 36, 200, 16);
  label(w.canvas, "Label6", "Address 2", 260, 52, 200, 16);

  // Clicks on this label are caught by FieldBinding's event filter, which opens the next-number
  // editor.
  w.chkNo = label(w.canvas, "ChkNo", "", 520, 14, 120, 24);
  QFont number = owner;
  number.setPointSizeF(owner.pointSizeF() + 1);
  w.chkNo->setFont(number);
  w.chkNo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  w.chkNo->setToolTip("Click to edit next check #");
  w.chkNo->setCursor(Qt::PointingHandCursor);

  label(w.canvas, "DateLabel", "DATE", 410, 78, 40, 20)->setFont(caption);
  w.chkDate = field(w.canvas, "ChkDate", 446, kDateTop, 108, 24);
  w.chkDate->setAlignment(Qt::AlignCenter);
  // The indicator sits directly under the 24-pixel date box and stays hidden until
  // showDateIndicator has letters to show.
  w.dateIndicator = label(w.canvas, "DateIndicator", "", 446, kDateTop + 24, 108, 12);
  w.dateIndicator->setFont(caption);
  w.dateIndicator->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  w.dateIndicator->hide();
  // Label4 and Text4 start hidden. FieldBinding::showEntry shows them as the date format needs and
  // moves them to follow the date box.
  w.label4 = label(w.canvas, "Label4", "??", 520, 74, 30, 24);
  w.label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  w.label4->hide();
  w.text4 = field(w.canvas, "Text4", 550, 74, 26, 24);
  w.text4->setMaxLength(2);
  w.text4->setFrame(false);
  w.text4->setText("00");
  w.text4->hide();
  w.cmdCal = new QPushButton("+", w.canvas);
  w.cmdCal->setObjectName("cmdCal");
  w.cmdCal->setGeometry(600, 74, 24, 24);
  w.cmdCal->setToolTip("Calendar");

  auto *payToLabel =
      label(w.canvas, "PayToLabel", "PAY TO THE\nORDER OF", m, face::kPayLineY - 26, 90, 26);
  payToLabel->setFont(caption);
  w.payTo = new QComboBox(w.canvas);
  w.payTo->setObjectName("PayTo");
  w.payTo->setEditable(true);
  // NoInsert keeps typed payees out of the list, and with no completer FieldBinding's key filter
  // does the auto-completion.
  w.payTo->setInsertPolicy(QComboBox::NoInsert);
  w.payTo->setCompleter(nullptr); // completion follows the program's own rule
  w.payTo->setGeometry(m + 90, face::kPayLineY - 26, 410, 24);

  label(w.canvas, "lblCurrMark", "$", 528, face::kPayLineY - 26, 14, 24)->setFont(owner);
  // The amount box is 2 pixels higher and taller than the "$" label beside it, in the larger owner
  // font.
  w.amount = field(w.canvas, "Amount", 544, face::kPayLineY - 28, 96, 26);
  w.amount->setAlignment(Qt::AlignCenter);
  w.amount->setFont(owner);
  w.amount->setText("0.00");

  w.amountWord =
      label(w.canvas, "AmountWord", cheque::kInitialWords, m, face::kWordsLineY - 22, 560, 20);
  w.amountWord->setWordWrap(false);
  QFont words = parent->font();
  words.setItalic(true);
  w.amountWord->setFont(words);
  label(w.canvas, "lblDollars", "Dollars", 584, face::kWordsLineY - 22, 60, 20)->setFont(bold);
  // The second line of the amount in words shows only when the face asks for a two-line amount.
  w.amountWord2 = label(w.canvas, "AmountWord2", "", m, face::kWordsLineY + 2, 560, 20);
  w.amountWord2->setFont(words);
  w.amountWord2->hide();

  const char *tips[] = {" Additional info (i.e. phone#) ", " Additional  info (i.e. DL#) ",
                        " Additional info (i.e. SS#) "};
  // The three note boxes are named Text1 to Text3 and stay hidden until drawFace sees notesShown.
  for (int i = 0; i < 3; ++i) {
    w.notes[i] = field(w.canvas,
                       i == 0   ? "Text1"
                       : i == 1 ? "Text2"
                                : "Text3",
                       m, face::kNotesTop + i * face::kNotesStep, 240, 22);
    w.notes[i]->setToolTip(tips[i]);
    w.notes[i]->setPlaceholderText(i == 0 ? "Notes" : "");
    w.notes[i]->hide();
  }

  label(w.canvas, "ForLabel", "MEMO", m, face::kMemoLineY - 20, 44, 20)->setFont(caption);
  w.forAcc = field(w.canvas, "forAcc", m + 46, face::kMemoLineY - 24, 266, 22);
  w.forAcc->setToolTip(" Optional Memo or the Account# for this payee ");

  auto *image1 =
      label(w.canvas, "Image1", "", face::kSignatureLeft, face::kSignatureLineY - 52, 240, 50);
  image1->hide(); // the canvas draws the signature over the line
  // These zero-sized, hidden labels exist only as named children, so a lookup by these names finds
  // a widget.
  label(w.canvas, "Image2", "", 0, 0, 0, 0)->hide();
  label(w.canvas, "Picture1", "", 0, 0, 0, 0)->hide();

  const QFont coded = codedLineFont();
  // Only Label9 is kept, found again by name after the loop, because the loop keeps no pointers.
  for (const auto &[name, x, width] :
       {std::tuple{"RoutingNo", 60, 200}, std::tuple{"CheckingNo", 270, 210},
        std::tuple{"Label9", 490, 140}}) {
    QLabel *line = label(w.canvas, name, "", x, face::kCodedLineY, width, 22);
    line->setFont(coded);
  }
  w.label9 = w.canvas->findChild<QLabel *>("Label9");

  // Tab goes payee, amount, date, memo, then the three notes. FieldBinding's Enter-as-Tab relies
  // on this chain.
  QWidget::setTabOrder(w.payTo, w.amount);
  QWidget::setTabOrder(w.amount, w.chkDate);
  QWidget::setTabOrder(w.chkDate, w.forAcc);
  QWidget::setTabOrder(w.forAcc, w.notes[0]);
  QWidget::setTabOrder(w.notes[0], w.notes[1]);
  QWidget::setTabOrder(w.notes[1], w.notes[2]);
  return w;
}

void showDateIndicator(const ChequeFaceWidgets &w, const std::string &letters) {
  const QRect box = w.chkDate->geometry();
  // Example: with letters, the box moves up to 74 − 6 = 68, and the 12-pixel indicator lies at 92
  // to 104. With none, the box returns to 74.
  const int top = letters.empty() ? kDateTop : kDateTop - kIndicatorRise;
  w.chkDate->move(box.x(), top);
  w.dateIndicator->setText(QString::fromStdString(letters));
  // The box's current x and width are reused, because showEntry changes the date box's width
  // before calling this.
  w.dateIndicator->setGeometry(box.x(), top + box.height(), box.width(), w.dateIndicator->height());
  w.dateIndicator->setVisible(!letters.empty());
}

void drawFace(const ChequeFaceWidgets &w, const session::MainFace &face,
              const session::MainFace *shown) {
  // Only what changed is drawn again: restyling the fields and reading pictures are slow,
  // and the settings change the face many times while an account opens.
  const auto changed = [&face, shown](auto member) {
    // Compares one MainFace member through a pointer to member. A null `shown` makes every member
    // count as changed.
    return shown == nullptr || face.*member != shown->*member;
  };
  // A label text is set only when it is new or differs from the shown face. A name with no QLabel
  // on the canvas is skipped.
  for (const auto &[name, text] : face.labels)
    if (shown == nullptr || !shown->labels.contains(name) || shown->labels.at(name) != text)
      if (auto *label = w.canvas->findChild<QLabel *>(qs(name)))
        label->setText(qs(text));
  if (changed(&session::MainFace::twoLineAmount))
    w.amountWord2->setVisible(face.twoLineAmount);
  if (changed(&session::MainFace::notesShown))
    for (QLineEdit *note : w.notes)
      note->setVisible(face.notesShown);
  // Both colours are redone together because the field frame is derived from the face colour. A
  // main colour of 0 falls back to the parent's Button palette colour.
  if (changed(&session::MainFace::mainColor) || changed(&session::MainFace::fieldColor)) {
    w.canvas->setFaceColor(face.mainColor != 0
                               ? colorOf(face.mainColor)
                               : w.canvas->parentWidget()->palette().color(QPalette::Button));
    setFieldColor(w.canvas, face.fieldColor);
  }
  if (changed(&session::MainFace::displaySignature))
    w.canvas->setSignature(
        face.displaySignature.empty() ? QPixmap() : QPixmap(qs(face.displaySignature.string())));
  if (changed(&session::MainFace::background))
    w.canvas->setBackgroundPicture(face.background.empty() ? QPixmap()
                                                           : QPixmap(qs(face.background.string())));
}

} // namespace qm::ui
