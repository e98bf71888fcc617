/*
 * Tests sheet places for three cheques on one page. sheetOrigin puts a cheque at the top of its
 * third of the page, plus that place's own offset, and keeps it on the page. SheetSettings
 * round-trip through AccountExtras keys, and setSheetOffset refuses offsets that push the cheque
 * off the page. SheetPlaces remembers the next free place in an extras file as cheques are booked.
 */
#include "core/layout/sheet_places.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace qm;
using layout::SheetPlace;

namespace {

// An upright record whose right margin, 1 in unless given, becomes an x origin of 1440.
layout::LayoutRecord uprightLayout(std::string marginRight = "1.000") {
  layout::LayoutRecord record;
  record.landscape = false;
  record.marginRight = std::move(marginRight);
  return record;
}

} // namespace

TEST(SheetPlaces, EachPlaceStandsAtTheTopOfItsThirdOfThePage) {
  layout::SheetSettings moved;
  moved.offset(SheetPlace::Middle) = {"0.100", "-0.050"};
  layout::LayoutRecord a4 = uprightLayout();
  a4.pageWidth = "8.266";
  a4.pageHeight = "11.691";
  layout::LayoutRecord turned = uprightLayout();
  turned.landscape = true;
  // Origins are in twips at 1440 per inch. Letter's 11 in is 15840, so the thirds start at 0, 5280
  // and 10560. The Middle offset of 0.100 and -0.050 gives 1440+144 and 5280-72. A 5 in margin is
  // held at 8.5 less 6, or 2.5 in (3600), and a turned layout centres at half of that, 1800. A4's
  // third of 11.691 in rounds to 5612.
  struct Case {
    const char *what;
    layout::LayoutRecord record;
    layout::SheetSettings sheet;
    SheetPlace place;
    long x, y;
  } cases[] = {
      {"top", uprightLayout(), {}, SheetPlace::Top, 1440, 0},
      {"middle", uprightLayout(), {}, SheetPlace::Middle, 1440, 5280},
      {"bottom", uprightLayout(), {}, SheetPlace::Bottom, 1440, 10560},
      {"offsets of its own place only", uprightLayout(), moved, SheetPlace::Middle, 1584, 5208},
      {"", uprightLayout(), moved, SheetPlace::Top, 1440, 0},
      {"a margin past the page keeps the cheque on it",
       uprightLayout("5.000"),
       {},
       SheetPlace::Top,
       3600,
       0},
      {"a turned layout is centred across", turned, {}, SheetPlace::Bottom, 1800, 10560},
      {"A4's thirds", a4, {}, SheetPlace::Middle, 1440, 5612},
  };
  for (const auto &c : cases) {
    const auto at = layout::sheetOrigin(c.record, c.sheet, c.place, '.');
    EXPECT_EQ(at.x, c.x) << c.what;
    EXPECT_EQ(at.y, c.y) << c.what;
  }
}

TEST(SheetPlaces, SettingsReadBackAsWrittenAndDamageGivesOneAPage) {
  layout::SheetSettings sheet;
  sheet.threeUp = true;
  // Comma-decimal values are stored as typed and read back equal when ',' is the separator.
  sheet.offset(SheetPlace::Bottom) = {"0,125", "-0,250"};
  sheet.offset(SheetPlace::Top) = {"0,000", "0,000"};
  sheet.offset(SheetPlace::Middle) = {"0,000", "0,000"};
  sheet.next = SheetPlace::Bottom;
  app::AccountExtras extras;
  extras.set("date.style", "kept");
  layout::writeSheetSettings(sheet, extras);
  EXPECT_EQ(extras.text("sheet.offset.bottom.y"), "-0,250");
  EXPECT_EQ(extras.text("sheet.next"), "bottom");
  // Keys that do not belong to the sheet are left as they were.
  EXPECT_EQ(extras.text("date.style"), "kept");
  EXPECT_EQ(layout::readSheetSettings(extras, ','), sheet);

  app::AccountExtras damaged;
  damaged.set("sheet.cheques", "2");
  damaged.set("sheet.next", "side");
  damaged.set("sheet.offset.top.x", "left");
  // Each damaged value falls back on its own. An unknown count means one cheque a page, an unknown
  // place means Top, and an unreadable offset reads as 0.000.
  const auto read = layout::readSheetSettings(damaged, '.');
  EXPECT_FALSE(read.threeUp);
  EXPECT_EQ(read.next, SheetPlace::Top);
  EXPECT_EQ(read.offset(SheetPlace::Top).x, "0.000");
}

TEST(SheetPlaces, AnOffsetThatPutsTheChequeOffThePageIsRefused) {
  const auto record = uprightLayout();
  layout::SheetSettings sheet;
  sheet.offsets.fill({"0.000", "0.000"});
  // Down the page a cheque is 2.75 in, or 3960. Across, from the 1440 margin, the left edge allows
  // -1.000, and the 2.5 in limit of 3600 allows 1.500.
  struct Case {
    SheetPlace place;
    bool across;
    const char *typed;
    bool taken;
  } cases[] = {
      {SheetPlace::Bottom, false, "0.5", true},    // 10560 + 720 + 3960 <= 15840
      {SheetPlace::Bottom, false, "1.0", false},   // past the page's foot
      {SheetPlace::Top, false, "-0.010", false},   // above the page
      {SheetPlace::Middle, true, "-1.000", true},  // to the page's left edge
      {SheetPlace::Middle, true, "-1.001", false}, // past it
      {SheetPlace::Middle, true, "1.500", true},   // to the right edge
      {SheetPlace::Middle, true, "1.6", false},
  };
  for (const auto &c : cases) {
    auto changed = sheet;
    EXPECT_EQ(layout::setSheetOffset(changed, record, c.place, c.across, c.typed, '.'), c.taken)
        << c.typed;
    // A refused offset leaves the settings untouched, while an accepted one changes them.
    EXPECT_EQ(changed != sheet, c.taken) << c.typed;
  }
}

// The account's file gains the sheet keys beside what other features keep there; a booked
// cheque moves the next free place on and uses up the pick.
TEST(SheetPlaces, TheNextFreePlaceIsRememberedInTheExtrasFile) {
  test::TempFolder folder;
  const auto file = folder.path() / "Extras1.ini";
  // sheet.cheques=3 turns on three-up, and other keys in the file must survive every save.
  folder.write("Extras1.ini", "date.style=long\nsheet.cheques=3\n");
  layout::SheetPlaces places;
  places.load(file, '.');
  EXPECT_EQ(places.nextPlace(), SheetPlace::Top);
  // pick chooses the next place without booking it. Booking saves the place after it to the file,
  // as the reload shows, with Bottom followed by Top.
  places.pick(SheetPlace::Bottom);
  EXPECT_EQ(places.nextPlace(), SheetPlace::Bottom);
  ASSERT_TRUE(places.booked(SheetPlace::Bottom));
  EXPECT_EQ(places.nextPlace(), SheetPlace::Top);
  ASSERT_TRUE(places.booked(SheetPlace::Top));

  layout::SheetPlaces again;
  again.load(file, '.');
  EXPECT_EQ(again.nextPlace(), SheetPlace::Middle);
  EXPECT_NE(folder.read("Extras1.ini").find("date.style=long\n"), std::string::npos);

  layout::SheetPlaces onePage;
  onePage.load(folder.path() / "Extras2.ini", '.');
  // An extras file that was never written gives no next place at all.
  EXPECT_EQ(onePage.nextPlace(), std::nullopt);
}
