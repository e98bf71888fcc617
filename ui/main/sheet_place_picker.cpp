#include "ui/main/sheet_place_picker.h"

#include "core/layout/messages.h"
#include "ui/app/qt_text.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>

namespace qm::ui {
namespace msg = layout::msg;

SheetPlacePicker::SheetPlacePicker(session::AccountSession &session, QToolBar *toolbar)
    : QWidget(toolbar), session_(session), label_(new QLabel(this)), places_(new QComboBox(this)) {
  setObjectName("fraSheetPlace");
  label_->setObjectName("lblSheetPlace");
  places_->setObjectName("cboSheetPlace");
  places_->setToolTip(qs(msg::kThreeUpHelp));
  places_->addItem(qs(msg::kNextFreePlace));
  for (const auto caption : msg::kSheetPlaceCaptions)
    places_->addItem(qs(caption));
  auto *row = new QHBoxLayout(this);
  row->setContentsMargins(6, 0, 6, 0);
  row->addWidget(label_);
  row->addWidget(places_);
  connect(places_, &QComboBox::activated, this, [this](int index) {
    session_.sheet().pick(index == 0 ? std::nullopt
                                     : std::optional(static_cast<layout::SheetPlace>(index - 1)));
    showPlace();
  });
  action_ = toolbar->addWidget(this);
  showPlace();
}

void SheetPlacePicker::showPlace() {
  const auto &sheet = session_.sheet();
  const auto next = sheet.nextPlace();
  action_->setVisible(next.has_value());
  if (!next)
    return;
  label_->setText(qs(std::string(msg::kSheetPlaceHead) + std::string(layout::placeName(*next))));
  const auto picked = sheet.picked();
  places_->setCurrentIndex(picked ? static_cast<int>(*picked) + 1 : 0);
}

} // namespace qm::ui
