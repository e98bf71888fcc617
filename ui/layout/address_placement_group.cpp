/*
 * Keeps a group of boxes and the layout editor's address placement in step. `showPlacement` copies
 * the editor's values into the boxes. Each toggle of the checkbox and each finished edit makes
 * `takeBoxes` build a whole new placement from every box and offer it to the editor. Positions are
 * held as thousandths of an inch and shown as inches, so each direction converts. A refused
 * placement puts the editor's values back in the boxes.
 */
#include "ui/layout/address_placement_group.h"

#include "core/layout/messages.h"
#include "ui/app/qt_text.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

#include <cmath>

namespace qm::ui {
namespace msg = layout::msg;

namespace {

// 1250 becomes 1.250, which fits the boxes' three decimals exactly.
double inches(long mils) {
  return static_cast<double>(mils) / 1000.0;
}

// Rounding rather than truncating keeps a shown 1.250 at 1250 even when the product comes out as
// 1249.9999…
long mils(const QDoubleSpinBox *box) {
  return std::lround(box->value() * 1000.0);
}

} // namespace

AddressPlacementGroup::AddressPlacementGroup(session::LayoutEditorSession &editor, QWidget *parent)
    : QGroupBox(qs(msg::kAddressGroup), parent), editor_(editor),
      print_(new QCheckBox(qs(msg::kAddressPrint), this)), font_(new QLineEdit(this)),
      size_(new QSpinBox(this)) {
  setObjectName("AddressFrame");
  auto *form = new QFormLayout(this);
  print_->setObjectName("AddressPrint");
  form->addRow(print_);
  // `addInches` appends to the form created above, so these rows follow the checkbox in this
  // order.
  xStart_ = addInches("AddressXStart", msg::kAddressXStart);
  xEnd_ = addInches("AddressXEnd", msg::kAddressXEnd);
  y_ = addInches("AddressY", msg::kAddressY);
  spacing_ = addInches("AddressSpacing", msg::kAddressSpacing);
  font_->setObjectName("AddressFont");
  font_->setPlaceholderText(qs(msg::kAddressPayeeFont));
  form->addRow(qs(msg::kAddressFont), font_);
  size_->setObjectName("AddressSize");
  size_->setRange(0, static_cast<int>(layout::kMostAddressFontSize));
  size_->setSpecialValueText(qs(msg::kAddressPayeeFont));
  form->addRow(qs(msg::kAddressSize), size_);

  connect(print_, &QCheckBox::toggled, this, [this] { takeBoxes(); });
  for (auto *box : {xStart_, xEnd_, y_, spacing_})
    connect(box, &QDoubleSpinBox::editingFinished, this, [this] { takeBoxes(); });
  connect(font_, &QLineEdit::editingFinished, this, [this] { takeBoxes(); });
  connect(size_, &QSpinBox::editingFinished, this, [this] { takeBoxes(); });
  // All boxes exist by now, so the first fill can reach each of them.
  showPlacement();
}

QDoubleSpinBox *AddressPlacementGroup::addInches(const char *name, std::string_view caption) {
  auto *box = new QDoubleSpinBox(this);
  box->setObjectName(name);
  box->setDecimals(3);
  box->setRange(0, 99);
  box->setSingleStep(0.05);
  // `layout()` is the `QFormLayout` set on this group in the constructor; this cast depends on
  // that layout existing before any call.
  static_cast<QFormLayout *>(layout())->addRow(qs(caption), box);
  return box;
}

void AddressPlacementGroup::showPlacement() {
  const auto placement = editor_.addressPlacement();
  // Only the checkbox needs blocking: its `toggled` would call `takeBoxes` at once, while setting
  // values on the other boxes does not emit `editingFinished`.
  const QSignalBlocker blockPrint(print_);
  print_->setChecked(placement.print);
  xStart_->setValue(inches(placement.xStart));
  xEnd_->setValue(inches(placement.xEnd));
  y_->setValue(inches(placement.y));
  spacing_->setValue(inches(placement.spacing));
  font_->setText(qs(placement.fontName));
  // A size of 0 shows the special text (the payee font) instead of a number.
  size_->setValue(static_cast<int>(placement.fontSize));
}

void AddressPlacementGroup::takeBoxes() {
  layout::AddressPlacement placement;
  placement.print = print_->isChecked();
  placement.xStart = mils(xStart_);
  placement.xEnd = mils(xEnd_);
  placement.y = mils(y_);
  placement.spacing = mils(spacing_);
  // A name of only spaces becomes empty.
  placement.fontName = ss(font_->text().trimmed());
  placement.fontSize = size_->value();
  // A complete placement is sent every time, so an edit to one box resends the values all the
  // others hold.
  if (!editor_.setAddressPlacement(placement))
    showPlacement(); // refused and told: the boxes show what stands
}

} // namespace qm::ui
