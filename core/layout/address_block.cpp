/*
 * Moves the address block's placement between an account's extras and an AddressPlacement, checks
 * it against the cheque's size and turns it into twips for drawing. Every field has its own
 * "address." key; an absent key reads as the default-built struct's value, so an account that
 * never stored any prints no block.
 */
#include "core/layout/address_block.h"

#include <cmath>

namespace qm::layout {
namespace {

constexpr const char *kPrint = "address.print";
constexpr const char *kXStart = "address.x-start";
constexpr const char *kXEnd = "address.x-end";
constexpr const char *kY = "address.y";
constexpr const char *kSpacing = "address.spacing";
constexpr const char *kFont = "address.font";
constexpr const char *kFontSize = "address.size";

} // namespace

AddressPlacement addressPlacementFrom(const app::AccountExtras &extras) {
  const AddressPlacement defaults;
  AddressPlacement placement;
  placement.print = extras.flag(kPrint, defaults.print);
  placement.xStart = extras.number(kXStart, defaults.xStart);
  placement.xEnd = extras.number(kXEnd, defaults.xEnd);
  placement.y = extras.number(kY, defaults.y);
  placement.spacing = extras.number(kSpacing, defaults.spacing);
  placement.fontName = extras.text(kFont);
  placement.fontSize = extras.number(kFontSize, defaults.fontSize);
  return placement;
}

void storeAddressPlacement(app::AccountExtras &extras, const AddressPlacement &placement) {
  // All the keys go first, so no key from an earlier placement outlives it, and a placement equal
  // to the defaults then stores nothing. Example: the defaults with only print set to true write
  // the print flag and the four numbers, but no font or size key.
  for (const char *key : {kPrint, kXStart, kXEnd, kY, kSpacing, kFont, kFontSize})
    extras.erase(key);
  if (placement == AddressPlacement{})
    return;
  extras.setFlag(kPrint, placement.print);
  extras.setNumber(kXStart, placement.xStart);
  extras.setNumber(kXEnd, placement.xEnd);
  extras.setNumber(kY, placement.y);
  extras.setNumber(kSpacing, placement.spacing);
  if (!placement.fontName.empty())
    extras.set(kFont, placement.fontName);
  if (placement.fontSize > 0)
    extras.setNumber(kFontSize, placement.fontSize);
}

bool addressPlacementFits(const AddressPlacement &placement, const LayoutRecord &record) {
  // The cheque's size is in inches and the placement in thousandths: a 6 in wide cheque gives
  // 6000, so the default X end of 4375 fits. A fontSize of 0 passes, since it stands for the
  // payee's size.
  const auto width = std::lround(record.checkWidth * 1000);
  const auto height = std::lround(record.checkHeight * 1000);
  return placement.xStart >= 0 && placement.xStart < placement.xEnd && placement.xEnd <= width &&
         placement.y >= 0 && placement.y <= height && placement.spacing > 0 &&
         placement.fontSize >= 0 && placement.fontSize <= kMostAddressFontSize;
}

AddressBox addressBox(const AddressPlacement &placement) {
  // The offsets the layout's fields get (fieldBox), so a block and a field given the same
  // numbers start at the same spot.
  return {twipsOfThousandths(placement.xStart, 25), twipsOfThousandths(placement.y, -180),
          twipsOfThousandths(placement.xEnd), twipsOfThousandths(placement.spacing)};
}

std::vector<std::string> sampleAddressLines() {
  return {"Payee " + std::string(40, 'z') + "o", "Address line 1 " + std::string(40, 'z') + "o",
          "Address line 2 " + std::string(40, 'z') + "o",
          "Address line 3 " + std::string(40, 'z') + "o",
          "Address line 4 " + std::string(40, 'z') + "o"};
}

} // namespace qm::layout
