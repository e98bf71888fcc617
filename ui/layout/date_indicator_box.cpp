/*
 * DateIndicatorBox is a group box with three editors: a line edit for the distance below, and
 * editable combo boxes for the font and the size. Each editor writes through LayoutEditorSession
 * and then refills all three from the session, so the boxes show what the session kept rather than
 * what was typed. The below and size handlers send a value only when it differs from the session's
 * own formatted text. The font handler always sends its value.
 */
#include "ui/layout/date_indicator_box.h"

#include "core/layout/messages.h"
#include "ui/app/qt_text.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace qm::ui {
namespace msg = layout::msg;

DateIndicatorBox::DateIndicatorBox(session::LayoutEditorSession &editor, QWidget *parent)
    : QGroupBox(qs(msg::kIndicatorBoxTitle), parent), editor_(editor), below_(new QLineEdit),
      font_(new QComboBox), size_(new QComboBox) {
  setObjectName("fraDateIndicator");
  setToolTip(qs(msg::kIndicatorOptionTip));
  below_->setObjectName("txtIndicatorBelow");
  below_->setMaximumWidth(60);
  font_->setObjectName("cboIndicatorFont");
  font_->setEditable(true);
  // NoInsert keeps typed text out of the drop-down lists, so only the entries added here appear
  // there.
  font_->setInsertPolicy(QComboBox::NoInsert);
  // This first entry stands for an empty font name. refill shows it when indicator.font is empty,
  // and fontEntered turns it back into an empty string.
  font_->addItem(qs(msg::kIndicatorDateFont));
  font_->addItems(QFontDatabase::families());
  size_->setObjectName("cboIndicatorSize");
  size_->setEditable(true);
  size_->setInsertPolicy(QComboBox::NoInsert);
  size_->addItems({"6", "7", "8"});
  size_->setMaximumWidth(60);

  auto *grid = new QGridLayout(this);
  grid->addWidget(new QLabel(qs(msg::kIndicatorBelowLabel)), 0, 0);
  grid->addWidget(below_, 0, 1);
  grid->addWidget(new QLabel(qs(msg::kIndicatorSizeLabel)), 0, 2);
  grid->addWidget(size_, 0, 3);
  grid->addWidget(new QLabel(qs(msg::kIndicatorFontLabel)), 1, 0);
  grid->addWidget(font_, 1, 1, 1, 3);

  connect(below_, &QLineEdit::editingFinished, this, &DateIndicatorBox::belowEntered);
  connect(size_->lineEdit(), &QLineEdit::editingFinished, this, &DateIndicatorBox::sizeEntered);
  // Typing and choosing can both reach sizeEntered for one change. The comparison with the stored
  // text makes the second call only a refill.
  connect(size_, &QComboBox::activated, this, &DateIndicatorBox::sizeEntered);
  connect(font_->lineEdit(), &QLineEdit::editingFinished, this, &DateIndicatorBox::fontEntered);
  connect(font_, &QComboBox::activated, this, &DateIndicatorBox::fontEntered);
  // The boxes start out showing the indicator as the session holds it.
  refill();
}

void DateIndicatorBox::refill() {
  const auto &indicator = editor_.dateIndicator();
  const char sep = editor_.decimalSeparator();
  below_->setText(qs(layout::belowText(indicator, sep)));
  size_->setEditText(qs(layout::sizeText(indicator, sep)));
  font_->setEditText(indicator.font.empty() ? qs(msg::kIndicatorDateFont) : qs(indicator.font));
}

void DateIndicatorBox::belowEntered() {
  // Leaving an unchanged box stores nothing. The refill afterwards runs either way and replaces
  // the box text with whatever the session kept.
  if (below_->text() != qs(layout::belowText(editor_.dateIndicator(), editor_.decimalSeparator())))
    editor_.setIndicatorBelow(ss(below_->text()));
  refill();
}

void DateIndicatorBox::sizeEntered() {
  if (size_->currentText() !=
      qs(layout::sizeText(editor_.dateIndicator(), editor_.decimalSeparator())))
    editor_.setIndicatorSize(ss(size_->currentText()));
  refill();
}

void DateIndicatorBox::fontEntered() {
  const QString typed = font_->currentText().trimmed();
  // The trimmed text is stored, and choosing the date-font entry stores an empty name.
  editor_.setIndicatorFont(typed == qs(msg::kIndicatorDateFont) ? std::string() : ss(typed));
  refill();
}

} // namespace qm::ui
