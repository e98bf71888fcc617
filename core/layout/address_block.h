#pragma once
// The payee's address on a cheque sent in a window envelope: the payee's name, then its
// address lines, printed as a block where the envelope's window shows it. Whether it prints
// and where are the account's own settings ("address." keys of its extras file); an account
// that never set them prints no address.
#include "core/app/account_extras.h"
#include "core/layout/layout_record.h"

#include <string>
#include <vector>

namespace qm::layout {

// Distances in thousandths of an inch from the cheque's top-left corner, read as the
// layout's fields are: X start and X end bound the lines, Y is the first line's Y Pos.
//
// The default block stands where a standard #10 window envelope's window falls over a
// top-of-page cheque folded in three: 7/8 in from the left edge, its first line's top 1 1/2 in
// down, 3 1/2 in wide. Below the words line of the default layout and inside the smallest
// cheque (2.75 in high) even with all five lines.
inline constexpr long kMostAddressFontSize = 72;

struct AddressPlacement {
  bool print = false;
  long xStart = 875;
  long xEnd = 4375;
  long y = 1625;
  long spacing = 170;
  std::string fontName; // empty: the payee's font
  long fontSize = 0;    // in points, up to kMostAddressFontSize; 0: the payee's size
  bool operator==(const AddressPlacement &) const = default;
};

AddressPlacement addressPlacementFrom(const app::AccountExtras &extras);
// The placement's keys set in `extras`; a placement left at its defaults and turned off
// removes them, so the file holds no address settings it does not need.
void storeAddressPlacement(app::AccountExtras &extras, const AddressPlacement &placement);

// Whether the block lies on the cheque of `record`.
bool addressPlacementFits(const AddressPlacement &placement, const LayoutRecord &record);

// What the block prints: the lines in order, each cut to the room between X start and X end.
struct AddressBlock {
  AddressPlacement placement;
  std::vector<std::string> lines;
};

// Where the block's lines start and end on the cheque, in twips, as fieldBox gives a field's.
struct AddressBox {
  long x = 0;
  long y = 0; // the first line's top
  long limit = 0;
  long spacing = 0;
};
AddressBox addressBox(const AddressPlacement &placement);

// The lines the sample view shows in the block: they fill it, so its room can be seen.
std::vector<std::string> sampleAddressLines();

} // namespace qm::layout
