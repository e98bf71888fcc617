#pragma once
// Draws one cheque from the layout and the cheque in progress, always on two surfaces at
// once: the target (the page preview, or the printer while a job runs) and the editor's
// cheque picture.
#include "core/app/prompter.h"
#include "core/app/surface.h"
#include "core/layout/address_block.h"
#include "core/layout/cheque_face.h"
#include "core/layout/date_indicator.h"
#include "core/layout/layout_record.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm::layout {

// The account settings the renderer reads.
struct RenderSettings {
  bool crossCheck = false;        // chkCrossCheck "Print Cross-Check lines"
  bool printNotes = false;        // Check9 "Print notes"
  int dateFormat = 1;             // cboDateF; 15 to 19 are the block formats
  std::string blockSpacing = "0"; // txtBlockSpacing "Block Spacing (mm)"
  bool partialYear = false;       // chkPartialYear "Print partial year"
  bool noFraction = false;        // chkNoFrac "No fraction div (/100)"
  bool fillers = false;           // Check1 "Enable fillers"
  bool twoLines = false;          // chk2Lines "Two-line print"
  bool leftFillers = false;       // Check14 "Enable fillers (left)"
  bool asteriskRight = false;     // Check6 "Asterisk on the right"
  bool skipDrawingErrors = false; // prOpt5 "Disable minor printer error reporting"
  char decimalSeparator = '.';
  // Width of "0" in the layout editor's own dialog font, which sets the block-date pitch.
  long dialogDigitWidth = 90;
  int wordLanguage = 0;        // cboLang: French words give the indicator its French letters
  DateIndicator dateIndicator; // from the account's extras
};

inline constexpr int kPaddedLength = 60;
inline constexpr int kFillerRun = 113;
inline constexpr long kPrintShift = 50;

// Where the cheque's top-left corner stands on the page, in twips.
struct Point {
  long x = 0;
  long y = 0;
};
// On the page: the right margin across and the top margin down, swapped in landscape. Jobs
// print on the whole sheet, so the printed cheque stands where the page preview draws it.
Point pageOrigin(const LayoutRecord &record, char decimalSeparator);

// Field placement in twips, from the layout's inches.
struct FieldBox {
  long x = 0;     // X Start + 25 twips
  long y = 0;     // top of the text: Y Pos - 180 twips
  long limit = 0; // X End
};
FieldBox fieldBox(const LayoutRecord &record, Field field, char decimalSeparator);

// A field of the cheque in progress that its space on the cheque cannot hold whole, and
// what it would print there.
struct CutField {
  Field field = Field::Payee;
  std::string printed;
};

class ChequeRenderer {
public:
  ChequeRenderer(const LayoutRecord &record, const layout::ChequeFace &face,
                 const RenderSettings &settings, app::Surface &pagePreview,
                 app::Surface &chequePicture, app::Prompter &prompter)
      : record_(record), face_(face), settings_(settings), pagePreview_(pagePreview),
        chequePicture_(chequePicture), prompter_(prompter), target_(&pagePreview) {}

  bool sampleView = false;
  bool printing = false;
  // Where the cheque's top-left corner goes instead of the layout's place: a place on a sheet
  // of three cheques.
  std::optional<Point> placedAt;
  std::string printerDeviceName; // named when the preview cannot be redrawn
  // The payee's address, when the cheque carries one.
  const AddressBlock *address = nullptr;

  // Clears both previews and draws the cheque on them; nothing when neither is shown.
  void reloadDoc();
  // Draws on the current target and on the cheque picture. The layout record is only read.
  void printToObject();
  // Where the last drawing put the cheque on its target.
  Point origin() const { return origin_; }
  // The longest left part of `raw` that fits in `desiredLength` twips on the target, with
  // one more character when 50 twips or more stay free.
  std::string cutString(std::string_view raw, long desiredLength);

  // The payee, amount, words and memo that would lose some of their text, measured on `measure`
  // (the printer's metrics); the targets stay as they were.
  std::vector<CutField> cutFields(app::Surface &measure);

  void setTarget(app::Surface &target) { target_ = &target; }
  char decimalSeparator() const { return settings_.decimalSeparator; }
  void targetPagePreview() { target_ = &pagePreview_; }
  std::string previewCaption() const;

private:
  // What one field prints, and whether text of the cheque was left off for want of room.
  struct Printed {
    std::string line1;
    std::string line2; // the words' second line
    bool cut = false;
  };
  Printed rightEndThatFits(const std::string &full, long width, std::string_view fillers);
  Printed printedPayee();
  Printed printedAmount();
  Printed printedMemo();
  Printed printedWords();
  void draw(long x, long y, std::string_view text);
  void setFieldFont(FontRowId row);
  FieldBox box(Field field) const { return fieldBox(record_, field, settings_.decimalSeparator); }
  void drawNotes();
  void drawDate();
  // The indicator's letters, each centred on the digit box whose middle is in `centres`.
  void drawDateIndicator(std::string_view letters, const std::vector<long> &centres, long top);
  void drawWords();
  void drawAmount();
  void drawSignature();
  void drawAddress();
  std::string amountText() const;

  const LayoutRecord &record_;
  const layout::ChequeFace &face_;
  const RenderSettings &settings_;
  app::Surface &pagePreview_;
  app::Surface &chequePicture_;
  app::Prompter &prompter_;
  app::Surface *target_;
  Point origin_;
};

} // namespace qm::layout
