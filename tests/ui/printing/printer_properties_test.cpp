// A queue's set-up as CUPS options give it, read into the printer report's properties.
#include "core/layout/printer_report.h"
#include "platform/qt_printers.h"

#include <gtest/gtest.h>

using qm::platform::propertiesFromOptions;

namespace {

TEST(PrinterProperties, FromCupsOptions) {
  const qm::app::PrinterInfo office{"Office", "Laser", "/dev/lp0", true};
  // orientation-requested 4 is IPP's landscape.
  const auto a3 = propertiesFromOptions(office, {{"media", "iso_a3_297x420mm"},
                                                 {"orientation-requested", "4"},
                                                 {"sides", "two-sided-long-edge"},
                                                 {"printer-resolution", "600dpi"},
                                                 {"print-color-mode", "monochrome"}});
  EXPECT_EQ(a3.paperSize, 0);
  EXPECT_EQ(a3.orientation, 2);
  ASSERT_TRUE(a3.paperWidth && a3.paperHeight);
  EXPECT_GT(*a3.paperWidth, *a3.paperHeight); // landscape: the long side across
  // 420 mm is 23811 twips (420 / 25.4 × 1440), and it runs across because the page is landscape.
  EXPECT_EQ(*a3.paperWidth, 23811);
  EXPECT_EQ(a3.duplex, 2);
  EXPECT_EQ(a3.resolution, 600);
  EXPECT_EQ(a3.colorMode, 1);
  EXPECT_EQ(a3.track, true);
  const auto rows = qm::layout::printerReportRows(a3);
  EXPECT_EQ(rows[7].value, "Invalid!");
  EXPECT_EQ(rows[4].value, "Landscape");

  const auto letter = propertiesFromOptions(office, {{"media", "Letter"}});
  EXPECT_EQ(letter.paperSize, 1);
  // A plain Letter media name gives 8.5 in, 12240 twips, across.
  EXPECT_EQ(letter.paperWidth, 12240);
  EXPECT_FALSE(letter.orientation); // not told: the report shows its default
  // The IPP self-describing name gives the same sheet: 11 in is 15840 twips.
  EXPECT_EQ(propertiesFromOptions(office, {{"media", "na_letter_8.5x11in"}}).paperHeight, 15840);
}

} // namespace
