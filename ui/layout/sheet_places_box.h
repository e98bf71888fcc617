#pragma once
// The alignment window's sheet box: one cheque a page or three, and, with three, each place's
// offsets from the top of its third of the page. Each change is saved as it is made, in the
// account's extras file (the layout file keeps its form).
#include "core/layout/sheet_places.h"
#include "core/session/account_session.h"

#include <QGroupBox>
#include <QImage>
#include <array>

class QCheckBox;
class QLineEdit;

namespace qm::ui {

class FormBoxes;

// The upright sheet with the outline of a cheque at each of its three places, as a picture
// `width` pixels wide (the page picture turns it as it enters the printer).
QImage sheetPlacesPicture(const session::AccountSession &session, int width);

class SheetPlacesBox : public QGroupBox {
public:
  // `changed` hears of every setting saved (the page picture shows the places).
  SheetPlacesBox(session::AccountSession &session, FormBoxes &boxes, std::function<void()> changed,
                 QWidget *parent);

  QCheckBox *threeUpBox() const { return threeUp_; }
  QLineEdit *offsetBox(layout::SheetPlace place, bool across) const {
    return offsets_[static_cast<int>(place)][across ? 0 : 1];
  }

private:
  void showSettings();
  void save(const layout::SheetSettings &sheet);
  void leaveOffset(layout::SheetPlace place, bool across);

  session::AccountSession &session_;
  std::function<void()> changed_;
  QCheckBox *threeUp_;
  std::array<std::array<QLineEdit *, 2>, layout::kSheetPlaces> offsets_{};
};

} // namespace qm::ui
