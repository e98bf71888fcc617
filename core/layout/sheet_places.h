#pragma once
// Stock with three cheques a sheet, one above the other. Each place is a third of the upright
// page: the cheque stands at the top of its band, as far across as the layout puts it, moved
// by the place's own offsets (the stock's cheques are never cut exactly alike). A single
// cheque takes the next free place, which moves on once a cheque there was booked, so that a
// half-used sheet is used up before a new one is started.
//
// The settings live in the account's extras file ("sheet." keys); an account that never
// turns three a sheet on prints one cheque a page where its layout places it, as always.
#include "core/app/account_extras.h"
#include "core/layout/cheque_renderer.h"
#include "core/layout/layout_record.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qm::layout {

enum class SheetPlace { Top = 0, Middle = 1, Bottom = 2 };
inline constexpr int kSheetPlaces = 3;

// "top", "middle", "bottom": the names the files, the command line and the windows use.
std::string_view placeName(SheetPlace place);
std::optional<SheetPlace> placeNamed(std::string_view name);
// Top, middle, bottom, then the top of the next sheet.
SheetPlace placeAfter(SheetPlace place);

// Inches, with the account's decimal separator, as the layout's offsets are written.
struct SheetOffset {
  std::string x;
  std::string y;
  bool operator==(const SheetOffset &) const = default;
};

struct SheetSettings {
  bool threeUp = false;                          // "sheet.cheques": 3, else one a page
  std::array<SheetOffset, kSheetPlaces> offsets; // "sheet.offset.<place>.x/y"
  SheetPlace next = SheetPlace::Top;             // "sheet.next"

  const SheetOffset &offset(SheetPlace place) const { return offsets[static_cast<int>(place)]; }
  SheetOffset &offset(SheetPlace place) { return offsets[static_cast<int>(place)]; }
  bool operator==(const SheetSettings &) const = default;
};

// Missing or unreadable values give one a page, zero offsets and the top place.
SheetSettings readSheetSettings(const app::AccountExtras &extras, char decimalSeparator);
void writeSheetSettings(const SheetSettings &sheet, app::AccountExtras &extras);

// The cheque's top-left corner at a place, in twips on the upright page of the layout's
// size. The default place keeps the whole cheque on the page.
Point sheetOrigin(const LayoutRecord &record, const SheetSettings &sheet, SheetPlace place,
                  char decimalSeparator);

// A place's offset as typed into its box (inches); false, with nothing changed, when the
// cheque would leave the page there.
bool setSheetOffset(SheetSettings &sheet, const LayoutRecord &record, SheetPlace place, bool across,
                    const std::string &typed, char decimalSeparator);

// The account's sheet settings as the session keeps them: read when the account's layout is
// read, saved by read-modify-write of the extras file, and the place the next single cheque
// takes (the user's pick for that cheque, else the next free place).
class SheetPlaces {
public:
  void load(const std::filesystem::path &extrasFile, char decimalSeparator);
  const SheetSettings &settings() const { return settings_; }
  bool save(const SheetSettings &sheet, std::string *error = nullptr);

  // None on one-a-page stock.
  std::optional<SheetPlace> nextPlace() const;
  // The place the next single cheque takes instead of the next free one; none: the free one.
  void pick(std::optional<SheetPlace> place) { picked_ = place; }
  std::optional<SheetPlace> picked() const { return picked_; }
  // A cheque at `place` was booked: the next one takes the place after it, and the pick is
  // used up.
  bool booked(SheetPlace place, std::string *error = nullptr);

private:
  std::filesystem::path file_;
  SheetSettings settings_;
  std::optional<SheetPlace> picked_;
};

// The sheet setting's captions in the account's document word ("Check" or "Cheque"): the
// box's title, the three-up tick box and its help.
std::string sheetFrameText(const std::string &documentWord);
std::string threeUpText(const std::string &documentWord);
std::string threeUpHelpText(const std::string &documentWord);

} // namespace qm::layout
