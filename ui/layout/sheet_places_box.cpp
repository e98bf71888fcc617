/*
 * Draws and edits where cheques sit on a sheet. sheetPlacesPicture scales the page to a given
 * pixel width and outlines one cheque-sized rectangle per sheet place; SheetPlacesBox shows the
 * three-up tick and an X and Y offset box per place. Each edit changes a copy of the session's
 * sheet settings, saves it, and refills the boxes from what the session then holds, then calls the
 * optional changed callback. A left box whose text setSheetOffset rejects beeps, shows the stored
 * values again and takes the focus back.
 */
#include "ui/layout/sheet_places_box.h"

#include "core/app/error_report.h"
#include "core/layout/messages.h"
#include "ui/app/form_boxes.h"
#include "ui/app/qt_text.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>

namespace qm::ui {
namespace msg = layout::msg;
using layout::SheetPlace;

QImage sheetPlacesPicture(const session::AccountSession &session, int width) {
  const auto &record = session.layout();
  const char sep = session.locale().decimalSeparator;
  const double pageWidth = layout::twipsOf(record.pageWidth, sep);
  const double pageHeight = layout::twipsOf(record.pageHeight, sep);
  // A zero page width gives a zero scale, a one-pixel-tall picture and collapsed rectangles. With
  // a width of 600 px over a 12240-twip page, scale is about 0.049 px per twip, so a 15840-twip
  // page is 776 px high.
  const double scale = pageWidth > 0 ? width / pageWidth : 0;
  QImage picture(width, std::max(1, static_cast<int>(pageHeight * scale)), QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setPen(QColor(0x4A, 0x7D, 0xB8));
  for (int i = 0; i < layout::kSheetPlaces; ++i) {
    const auto at = session.sheetOrigin(static_cast<SheetPlace>(i));
    // Origins are already twips and are scaled directly; the cheque size is multiplied by 1440
    // first, from inches to twips.
    painter.drawRect(QRectF(at.x * scale, at.y * scale, record.checkWidth * 1440 * scale,
                            record.checkHeight * 1440 * scale));
  }
  return picture;
}

SheetPlacesBox::SheetPlacesBox(session::AccountSession &session, FormBoxes &boxes,
                               std::function<void()> changed, QWidget *parent)
    : QGroupBox(qs(layout::sheetFrameText(session.store().documentWord)), parent),
      session_(session), changed_(std::move(changed)),
      threeUp_(new QCheckBox(qs(layout::threeUpText(session.store().documentWord)), this)) {
  setObjectName("fraSheet");
  threeUp_->setObjectName("chkThreeUp");
  threeUp_->setToolTip(qs(layout::threeUpHelpText(session.store().documentWord)));
  auto *grid = new QGridLayout(this);
  grid->addWidget(threeUp_, 0, 0, 1, 3);
  grid->addWidget(new QLabel("X", this), 1, 1);
  grid->addWidget(new QLabel("Y", this), 1, 2);
  for (int i = 0; i < layout::kSheetPlaces; ++i) {
    const auto place = static_cast<SheetPlace>(i);
    const std::string name(layout::placeName(place));
    grid->addWidget(new QLabel(qs(msg::kSheetPlaceCaptions[i]), this), i + 2, 0);
    for (int axis = 0; axis < 2; ++axis) {
      auto *box = new QLineEdit(this);
      box->setObjectName(qs("txtSheet_" + name + (axis == 0 ? "_x" : "_y")));
      box->setAlignment(Qt::AlignRight);
      box->setToolTip(qs(msg::kSheetOffsetHelp));
      // Each box accepts numbers only and is checked as the focus leaves it.
      boxes.numericOnly(box, true);
      boxes.onLeave(box, [this, place, axis] { leaveOffset(place, axis == 0); });
      // Indexed by place, then axis: 0 is X, 1 is Y.
      offsets_[i][axis] = box;
      grid->addWidget(box, i + 2, axis + 1);
    }
  }
  boxes.selectAllOnFocus(this);
  // clicked fires only on user action, so the setChecked in showSettings does not trigger a save.
  connect(threeUp_, &QCheckBox::clicked, this, [this](bool on) {
    auto sheet = session_.sheet().settings();
    sheet.threeUp = on;
    save(sheet);
  });
  showSettings();
}

void SheetPlacesBox::showSettings() {
  const auto &sheet = session_.sheet().settings();
  threeUp_->setChecked(sheet.threeUp);
  for (int i = 0; i < layout::kSheetPlaces; ++i) {
    const auto &offset = sheet.offset(static_cast<SheetPlace>(i));
    offsets_[i][0]->setText(qs(offset.x));
    offsets_[i][1]->setText(qs(offset.y));
    for (auto *box : offsets_[i])
      box->setEnabled(sheet.threeUp);
  }
}

void SheetPlacesBox::save(const layout::SheetSettings &sheet) {
  std::string error;
  if (!session_.sheet().save(sheet, &error))
    app::reportError(session_.prompter(), std::string(msg::kSheetNotSaved) + error,
                     msg::kProcSheetSave);
  session_.entryChanged(); // the main window names the place the next cheque takes
  showSettings();
  if (changed_)
    changed_();
}

void SheetPlacesBox::leaveOffset(SheetPlace place, bool across) {
  auto sheet = session_.sheet().settings();
  auto *box = offsetBox(place, across);
  // setSheetOffset checks the text against the layout and writes it into the copy only when it is
  // accepted.
  if (!layout::setSheetOffset(sheet, session_.layout(), place, across, ss(box->text()),
                              session_.locale().decimalSeparator)) {
    session_.prompter().beep();
    showSettings();
    FormBoxes::refocus(box);
    return;
  }
  // An unchanged value is not saved again, only redisplayed in the stored format.
  if (sheet != session_.sheet().settings())
    save(sheet);
  else
    showSettings();
}

} // namespace qm::ui
