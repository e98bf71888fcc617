#pragma once
// Where the cheque lies on the sheet: the nine placement buttons and their default places,
// the margin and offset boxes of the alignment window, the page size, and Restore. The
// record changes only when the user acts, so opening and closing the window leave the
// layout as it was saved; every place the boxes accept keeps the cheque on the sheet.
#include "core/app/prompter.h"
#include "core/layout/layout_record.h"

#include <filesystem>
#include <string>

namespace qm::layout {

// One placement button: its orientation and the place it puts the cheque at with zero
// offsets (thousandths of an inch).
struct Placement {
  int button = 2;
  bool landscape = true;
  long top = 0;   // strConstTop
  long right = 0; // strConstRight
  std::string label() const;
  std::string help() const;
};
// The button's default place on the record's page for the record's cheque; a button outside
// 1 to 9 counts as 2.
Placement placementFor(int button, const LayoutRecord &record, char decimalSeparator);
// The saved button, or 2 in landscape and 1 in portrait when none was saved.
int savedButton(const LayoutRecord &record);

// The largest margins that keep the whole cheque on the page (0 when it cannot fit).
struct MarginLimits {
  long right = 0;
  long top = 0;
};
MarginLimits marginLimits(const LayoutRecord &record, char decimalSeparator);

enum class PageSize { Letter, A4 };

// The print-sample window's instructions, "check" read as the document word in small letters
// ("checkbook" stays as it is).
std::string printSampleText(const std::string &documentWord);

// The alignment window's boxes over the account's record.
class SheetAlignment {
public:
  // Opening: the saved place, the saved button's default place, the offsets between them.
  SheetAlignment(LayoutRecord &record, char decimalSeparator, app::Prompter &prompter);

  const Placement &placement() const { return placement_; }
  PageSize pageSize() const;
  std::string rightBox() const;
  std::string topBox() const;
  std::string offsetXBox() const;
  std::string offsetYBox() const;

  // A placement button clicked (or picked with Space or the arrows): its default place.
  void choose(int button);
  // The boxes, as left with a typed value. A value that would put the cheque off the sheet
  // is refused with a beep and the box keeps its value; false then.
  bool setOffsetX(const std::string &typed);
  bool setOffsetY(const std::string &typed);
  bool setRight(const std::string &typed);
  bool setTop(const std::string &typed);
  // The page option: the page size changes and the place is held on the new page.
  void choosePage(PageSize size);
  // The apply button: the chosen button's default place on the current page size.
  void applyPage();
  // The place, button, orientation and page size saved in the layout file; false, with the
  // message shown, when the file is missing.
  bool restore(const std::filesystem::path &layoutFile);

private:
  bool place(long right, long top);
  long margin(const std::string &text) const;

  LayoutRecord &record_;
  char sep_;
  app::Prompter &prompter_;
  Placement placement_;
};

} // namespace qm::layout
