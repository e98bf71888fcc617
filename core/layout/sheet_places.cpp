/*
 * Reads, writes and applies the settings for stock with three cheques a sheet. The settings live
 * under "sheet." keys in the account's extras, with each offset rewritten through thousandths so
 * that it is always inches text in the account's separator. sheetOrigin turns a place into a twip
 * position on the page, and setSheetOffset tries an edit on a copy and keeps it only when the
 * cheque stays on the page. SheetPlaces keeps the settings for the session, remembers a one-off
 * pick, and after each booking saves the following place as the next one.
 */
#include "core/layout/sheet_places.h"

#include "core/app/ascii_case.h"
#include "core/layout/messages.h"

#include <algorithm>
#include <cmath>

namespace qm::layout {

namespace {

// Listed in the enum's order, 0 to 2, because placeName indexes this table by the enum value.
constexpr std::array<std::string_view, kSheetPlaces> kPlaceNames = {"top", "middle", "bottom"};

// For example, Middle with 'x' gives "sheet.offset.middle.x".
std::string offsetKey(SheetPlace place, char axis) {
  return "sheet.offset." + std::string(placeName(place)) + "." + axis;
}

// A stored offset that does not read as inches counts as none.
std::string offsetText(const app::AccountExtras &extras, const std::string &key, char sep) {
  return inchesText(thousandthsOf(extras.text(key, "0"), sep), sep);
}

} // namespace

std::string_view placeName(SheetPlace place) {
  // Expects one of the three enum values; the table is indexed without a range check.
  return kPlaceNames[static_cast<int>(place)];
}

std::optional<SheetPlace> placeNamed(std::string_view name) {
  // The match is exact and case-sensitive; an empty or unknown name gives none.
  for (int i = 0; i < kSheetPlaces; ++i)
    if (kPlaceNames[i] == name)
      return static_cast<SheetPlace>(i);
  return std::nullopt;
}

SheetPlace placeAfter(SheetPlace place) {
  // The places wrap around: Bottom is 2, and (2 + 1) % 3 = 0 gives Top.
  return static_cast<SheetPlace>((static_cast<int>(place) + 1) % kSheetPlaces);
}

SheetSettings readSheetSettings(const app::AccountExtras &extras, char decimalSeparator) {
  SheetSettings sheet;
  // Only a count of exactly 3 turns three a sheet on; a missing key reads as 1, and any other
  // number means one a page.
  sheet.threeUp = extras.number("sheet.cheques", 1) == kSheetPlaces;
  for (int i = 0; i < kSheetPlaces; ++i) {
    const auto place = static_cast<SheetPlace>(i);
    sheet.offset(place) = {offsetText(extras, offsetKey(place, 'x'), decimalSeparator),
                           offsetText(extras, offsetKey(place, 'y'), decimalSeparator)};
  }
  // An absent or unknown "sheet.next" starts at the top.
  sheet.next = placeNamed(extras.text("sheet.next")).value_or(SheetPlace::Top);
  return sheet;
}

void writeSheetSettings(const SheetSettings &sheet, app::AccountExtras &extras) {
  extras.setNumber("sheet.cheques", sheet.threeUp ? kSheetPlaces : 1);
  // Offsets for every place are written on each save, whether or not three a sheet is on.
  for (int i = 0; i < kSheetPlaces; ++i) {
    const auto place = static_cast<SheetPlace>(i);
    extras.set(offsetKey(place, 'x'), sheet.offset(place).x);
    extras.set(offsetKey(place, 'y'), sheet.offset(place).y);
  }
  extras.set("sheet.next", placeName(sheet.next));
}

Point sheetOrigin(const LayoutRecord &record, const SheetSettings &sheet, SheetPlace place,
                  char decimalSeparator) {
  const long pageWidth = twipsOf(record.pageWidth, decimalSeparator);
  const long pageHeight = twipsOf(record.pageHeight, decimalSeparator);
  // For example, a cheque 8.5 in wide is 12240 twips.
  const long chequeWidth = std::lround(record.checkWidth * 1440);
  const long spare = std::max(0L, pageWidth - chequeWidth);
  // An upright layout's right margin is its distance across the page; a turned layout's
  // margins run the other way, so its cheque is centred across instead.
  const long across = record.landscape ? spare / 2 : twipsOf(record.marginRight, decimalSeparator);
  // Each band starts at a third of the page height: on a 15840-twip page the bands start at 0,
  // 5280 and 10560.
  const long bandTop =
      std::lround(static_cast<double>(pageHeight) * static_cast<int>(place) / kSheetPlaces);
  const auto &offset = sheet.offset(place);
  // The layout's margin is clamped to the page before the offsets are added, so only an offset can
  // push the cheque off the page; setSheetOffset checks for that.
  return {std::clamp(across, 0L, spare) + twipsOf(offset.x, decimalSeparator),
          bandTop + twipsOf(offset.y, decimalSeparator)};
}

bool setSheetOffset(SheetSettings &sheet, const LayoutRecord &record, SheetPlace place, bool across,
                    const std::string &typed, char decimalSeparator) {
  // The edit is made on a copy, so a refused offset leaves `sheet` as it was.
  SheetSettings changed = sheet;
  auto &offset = changed.offset(place);
  (across ? offset.x : offset.y) =
      inchesText(thousandthsOf(typed, decimalSeparator), decimalSeparator);
  const Point at = sheetOrigin(record, changed, place, decimalSeparator);
  // The cheque is counted upright, its width across the page and its height down, as sheetOrigin
  // places it.
  const bool onPage =
      at.x >= 0 && at.y >= 0 &&
      at.x + std::lround(record.checkWidth * 1440) <= twipsOf(record.pageWidth, decimalSeparator) &&
      at.y + std::lround(record.checkHeight * 1440) <= twipsOf(record.pageHeight, decimalSeparator);
  if (onPage)
    sheet = changed;
  return onPage;
}

void SheetPlaces::load(const std::filesystem::path &extrasFile, char decimalSeparator) {
  file_ = extrasFile;
  settings_ = readSheetSettings(app::AccountExtras::read(extrasFile), decimalSeparator);
  // A pick made for the previous file does not carry over.
  picked_.reset();
}

bool SheetPlaces::save(const SheetSettings &sheet, std::string *error) {
  // The file is read again so that keys outside "sheet." are kept; the session copy is updated
  // only after the write succeeds.
  auto extras = app::AccountExtras::read(file_);
  writeSheetSettings(sheet, extras);
  if (!extras.write(file_, error))
    return false;
  settings_ = sheet;
  return true;
}

std::optional<SheetPlace> SheetPlaces::nextPlace() const {
  // With one cheque a page there is no place, even when a pick was made.
  if (!settings_.threeUp)
    return std::nullopt;
  return picked_.value_or(settings_.next);
}

bool SheetPlaces::booked(SheetPlace place, std::string *error) {
  // The pick is cleared even if the save then fails. The next place follows the booked place, so
  // booking a picked place moves on from the pick rather than from the old next place.
  picked_.reset();
  auto sheet = settings_;
  sheet.next = placeAfter(place);
  return save(sheet, error);
}

std::string sheetFrameText(const std::string &documentWord) {
  return documentWord + std::string(msg::kSheetFrameTail);
}

std::string threeUpText(const std::string &documentWord) {
  // The tick box's texts use the document word in small letters, while the frame's title keeps it
  // as given.
  return std::string(msg::kThreeUpHead) + app::lowerAscii(documentWord) +
         std::string(msg::kThreeUpTail);
}

std::string threeUpHelpText(const std::string &documentWord) {
  return std::string(msg::kThreeUpHelpHead) + app::lowerAscii(documentWord) +
         std::string(msg::kThreeUpHelpTail);
}

} // namespace qm::layout
