/*
 * Shows the next place on a three-up sheet in a toolbar row of its own, with a box to pick
 * another. Item 0 of the box means no pick and item i+1 is SheetPlace i. Picking writes to the
 * session's sheet. showPlace reads back the next place and the pick, and hides the row when
 * nextPlace is empty.
 */
#include "ui/main/sheet_place_picker.h"

#include "core/layout/messages.h"
#include "ui/app/qt_text.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QToolBar>

namespace qm::ui {
namespace msg = layout::msg;

SheetPlacePicker::SheetPlacePicker(session::AccountSession &session, QMainWindow &window)
    : session_(session), label_(new QLabel(this)), places_(new QComboBox(this)) {
  setObjectName("fraSheetPlace");
  label_->setObjectName("lblSheetPlace");
  places_->setObjectName("cboSheetPlace");
  places_->setToolTip(qs(layout::threeUpHelpText(session.store().documentWord)));
  places_->addItem(qs(msg::kNextFreePlace));
  for (const auto caption : msg::kSheetPlaceCaptions)
    places_->addItem(qs(caption));
  auto *row = new QHBoxLayout(this);
  row->setContentsMargins(6, 2, 6, 2);
  row->addWidget(label_);
  row->addWidget(places_);
  // activated fires only on a user's choice, so setCurrentIndex in showPlace never picks again.
  connect(places_, &QComboBox::activated, this, [this](int index) {
    session_.sheet().pick(index == 0 ? std::nullopt
                                     : std::optional(static_cast<layout::SheetPlace>(index - 1)));
    showPlace();
  });
  window.addToolBarBreak();
  bar_ = window.addToolBar("SheetPlace");
  bar_->setObjectName("tbSheetPlace");
  bar_->setMovable(false);
  bar_->addWidget(this);
  showPlace();
}

void SheetPlacePicker::showPlace() {
  const auto &sheet = session_.sheet();
  const auto next = sheet.nextPlace();
  if (next) {
    label_->setText(qs(std::string(msg::kSheetPlaceHead) + std::string(layout::placeName(*next))));
    const auto picked = sheet.picked();
    places_->setCurrentIndex(picked ? static_cast<int>(*picked) + 1 : 0);
    setMinimumSize(sizeHint()); // the row was laid out while it was hidden
  }
  // When the row hides, the label and box keep their last values.
  bar_->setVisible(next.has_value());
}

} // namespace qm::ui
