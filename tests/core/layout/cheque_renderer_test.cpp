#include "core/layout/cheque_renderer.h"

#include "tests/support/recording_surface.h"
#include "tests/support/scripted_prompter.h"

#include <gtest/gtest.h>

using namespace qm::layout;
using qm::test::RecordingSurface;

namespace {

struct RendererFixture : ::testing::Test {
  LayoutRecord record;
  qm::layout::ChequeFace face;
  RenderSettings settings;
  RecordingSurface page, picture, printer;
  qm::test::ScriptedPrompter prompter;
  ChequeRenderer renderer{record, face, settings, page, picture, prompter};

  void SetUp() override {
    record.setDefaultPositions();
    record.setDefaultFonts();
    face.payee = "ACME";
    face.amountText = "1,234.56";
    face.dateText = "12/24/2026";
    face.memo = "rent";
    face.wordsLine = "One thousand two hundred thirty-four and 56/100" + std::string(100, '*');
  }
  // A text drawn on the cheque picture, by its start.
  qm::test::DrawCall onPicture(std::string_view prefix) {
    auto call = picture.textStarting(prefix);
    EXPECT_TRUE(call) << prefix;
    return call.value_or(qm::test::DrawCall{});
  }
};

TEST_F(RendererFixture, FieldsLandAtTheirPlaceOnBothSurfaces) {
  renderer.reloadDoc();
  // Landscape: the top margin runs across the page.
  EXPECT_EQ(renderer.origin().x, 7200);
  EXPECT_EQ(renderer.origin().y, 4140);
  const auto payee = onPicture("ACME");
  EXPECT_EQ(payee.x1, 1321); // 0.9 in + 25
  EXPECT_EQ(payee.y1, 1490); // 1.16 in - 180
  EXPECT_EQ(payee.text.size(), 60u);
  EXPECT_EQ(payee.font, (qm::app::FontSpec{"Arial", 11, true, false}));
  const auto onPage = page.textStarting("ACME");
  ASSERT_TRUE(onPage);
  EXPECT_EQ(onPage->x1, 7200 + 1321);
  EXPECT_EQ(onPage->y1, 4140 + 1490);
  EXPECT_EQ(onPicture("12/24/2026").x1, 5425);
  EXPECT_EQ(onPicture("rent ").font.size, 10);
  EXPECT_TRUE(page.calls.front().kind == "clear");
  EXPECT_EQ(page.calls.front().x2, 15840); // an 11 x 8.5 page
}

// Jobs print on the whole sheet: the cheque stands where the preview draws it, and only the
// texts move 50 twips right.
TEST_F(RendererFixture, PrintingKeepsThePreviewsOriginAndShiftsTexts) {
  for (bool landscape : {true, false}) {
    record.landscape = landscape;
    renderer.reloadDoc();
    const auto page = renderer.origin();
    renderer.printing = true;
    renderer.setTarget(printer);
    printer.calls.clear();
    renderer.printToObject();
    renderer.printing = false;
    const auto printed = renderer.origin();
    EXPECT_EQ(printed.x, page.x);
    EXPECT_EQ(printed.y, page.y);
    const auto payee = printer.textStarting("ACME");
    ASSERT_TRUE(payee);
    EXPECT_EQ(payee->x1, printed.x + 1321 + 50);
    EXPECT_EQ(payee->y1, printed.y + 1490);
  }
}

TEST_F(RendererFixture, CutStringKeepsWhatFitsWithTheFiftyTwipTolerance) {
  struct Case {
    const char *text;
    long desired;
    const char *expected;
  } cases[] = {
      {"ABCDEFGHIJKLMN", 1000, "ABCDEFGHIJ"},
      {"ABCDEFGHIJKLMN", 1049, "ABCDEFGHIJ"},
      {"ABCDEFGHIJKLMN", 1050, "ABCDEFGHIJK"},
      {"ABC", 1000, "ABC"},
      {"ABCDEFGHIJ", 1000, "ABCDEFGHIJ"},
      {"ABC", 0, ""},
      {"ÀÉÎ", 249, "ÀÉ"},
      {"ÀÉÎ", 250, "ÀÉÎ"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(renderer.cutString(c.text, c.desired), c.expected) << c.text << " " << c.desired;
  // A 100,000-character payee was measured once per dropped character: minutes to print.
  EXPECT_EQ(renderer.cutString(std::string(100000, 'A'), 1000), std::string(10, 'A'));
}

TEST_F(RendererFixture, WideAndLongTextsAreCutAndPadded) {
  face.payee = std::string(70, 'P');
  face.memo = std::string(30, 'M');
  record.at(Field::Memo).xEnd = "9.000";
  renderer.reloadDoc();
  // Payee box 5760 - 1321 = 4439 twips: 44 characters, 39 twips left over.
  EXPECT_EQ(onPicture("PPP").text, std::string(44, 'P') + std::string(16, ' '));
  // The memo box holds everything; the blank added behind the memo counts.
  EXPECT_EQ(onPicture("MMM").text, std::string(30, 'M') + std::string(30, ' '));
  record.at(Field::Payee).xEnd = "12.000";
  renderer.reloadDoc();
  EXPECT_EQ(onPicture("PPP").text, std::string(60, 'P'));
}

TEST_F(RendererFixture, WordsOnOneOrTwoLines) {
  settings.fillers = true;
  settings.twoLines = true;
  // Box 6840 - 457 = 6383 twips: 63 characters fit, the 64th comes back (83 left over).
  renderer.reloadDoc();
  auto words = picture.textStarting("One");
  ASSERT_TRUE(words);
  EXPECT_EQ(words->text, face.wordsLine.substr(0, 64));
  auto second = picture.texts()[picture.texts().size() - 3]; // words 2, amount, memo follow
  EXPECT_EQ(second.text, std::string(64, '*'));
  EXPECT_EQ(second.y1, words->y1 + 180);

  // Too long for one line: broken at the last blank; the blank starts line 2 again.
  face.wordsLine = "Seven hundred seventy-seven thousand seven hundred seventy-seven and 77/100" +
                   std::string(100, '*');
  renderer.reloadDoc();
  words = picture.textStarting("Seven");
  ASSERT_TRUE(words);
  EXPECT_EQ(words->text, "Seven hundred seventy-seven thousand seven hundred ");
  second = picture.texts()[picture.texts().size() - 3];
  EXPECT_EQ(second.text, " seventy-seven and 77/100" + std::string(39, '*'));

  // Without "Two-line print" there is no second line.
  settings.twoLines = false;
  renderer.reloadDoc();
  EXPECT_EQ(picture.texts().size(), 5u); // date, payee, words, amount, memo
}

TEST_F(RendererFixture, NoFractionRightAlignsBehindFillers) {
  settings.noFraction = true;
  for (bool fillers : {true, false}) {
    settings.fillers = fillers;
    face.wordsLine = "Ten";
    renderer.reloadDoc();
    const auto texts = picture.texts();
    const auto &line = texts[2];
    EXPECT_EQ(line.text, std::string(60, fillers ? '*' : ' ') + "Ten"); // 63 fit
    EXPECT_EQ(line.x1, 457);
  }
}

TEST_F(RendererFixture, AmountWithFillersIsCutFromTheLeft) {
  struct Case {
    bool left, right;
    const char *xEnd;
    const char *expected;
  } cases[] = {
      {false, false, "5.450", "1,234.56"}, {false, true, "5.450", "1,234.56*"},
      {true, true, "5.450", "*1,234.56*"}, {true, false, "5.450", "**1,234.56"},
      {true, true, "5.250", "234.56*"},    {true, false, "6.450", "****************1,234.56"},
  };
  for (const auto &c : cases) {
    settings.leftFillers = c.left;
    settings.asteriskRight = c.right;
    record.at(Field::Amount).xEnd = c.xEnd;
    renderer.reloadDoc();
    const auto amount = picture.texts()[3];
    EXPECT_EQ(amount.text.substr(0, amount.text.find(' ')), c.expected) << c.xEnd;
    EXPECT_EQ(amount.x1, 6865);
  }
  settings.leftFillers = false;
  settings.asteriskRight = false;
  record.at(Field::Amount).xEnd = "5.450";
  renderer.sampleView = true;
  renderer.reloadDoc();
  EXPECT_TRUE(picture.textStarting("999,999.99 "));
}

TEST_F(RendererFixture, DatesBlockAndPlain) {
  settings.dateFormat = 15;
  settings.blockSpacing = "2";
  face.dateText = "1 2 2 4 2 0 2 6 9";
  renderer.reloadDoc();
  auto texts = picture.texts();
  // Pitch: 90 + 2 mm (113.4) rounded, plus 30.
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(texts[i].text, std::string(1, "12242026"[i]));
    EXPECT_EQ(texts[i].x1, 5425 + i * 233);
  }
  EXPECT_EQ(texts[8].text.substr(0, 4), "ACME");

  settings.dateFormat = 1;
  face.dateText = "December 24, 2026";
  renderer.reloadDoc();
  EXPECT_EQ(picture.texts()[0].text, "December 24, 2026" + std::string(43, ' '));
  face.dateText = "24 12 2026";
  renderer.reloadDoc();
  EXPECT_EQ(picture.texts()[0].text, "24122026");
}

// The indicator's letters stand under the block date's digits, one a digit box, in a small
// font of their own: only under the four-digit-year block formats, and only when turned on.
TEST_F(RendererFixture, DateIndicatorUnderBlockDigits) {
  settings.blockSpacing = "2";
  settings.dateIndicator.belowThousandths = 200;
  face.dateText = "2026 12 24";
  struct {
    int format;
    int language;
    bool on;
    const char *letters;
  } cases[] = {{17, 0, true, "YYYYMMDD"}, {17, 2, true, "AAAAMMJJ"}, {16, 2, true, "DDMMYYYY"},
               {15, 1, true, "MMDDYYYY"}, {17, 0, false, ""},        {18, 0, true, ""},
               {2, 0, true, ""}};
  for (const auto &c : cases) {
    settings.dateFormat = c.format;
    settings.wordLanguage = c.language;
    settings.dateIndicator.on = c.on;
    renderer.reloadDoc();
    const auto texts = picture.texts();
    std::string letters;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if (texts[i].font.size != 7)
        continue;
      letters += texts[i].text;
      const auto &digit = texts[letters.size() - 1]; // the digits are drawn first
      EXPECT_EQ(texts[i].x1, digit.x1) << c.format;  // every character is as wide here
      EXPECT_EQ(texts[i].y1, digit.y1 + 288) << c.format;
      EXPECT_EQ(texts[i].font.face, "Arial"); // the date's font unless one is chosen
    }
    EXPECT_EQ(letters, c.letters) << c.format << " " << c.language;
  }

  // A partial date (the stock carries the year) prints the day and the month with theirs.
  settings.dateFormat = 17;
  settings.dateIndicator.on = true;
  face.dateText = "12 24";
  renderer.reloadDoc();
  const auto texts = picture.texts();
  ASSERT_GE(texts.size(), 8u);
  EXPECT_EQ(texts[4].text + texts[5].text + texts[6].text + texts[7].text, "MMDD");
  EXPECT_EQ(texts[4].x1, texts[0].x1);

  settings.dateIndicator.font = "Courier";
  settings.dateIndicator.sizeTenths = 65;
  renderer.reloadDoc();
  const auto first = onPicture("M");
  EXPECT_EQ(first.font, (qm::app::FontSpec{"Courier", 6.5, false, false}));
  // The payee after it is in its own font again.
  EXPECT_EQ(onPicture("ACME").font, (qm::app::FontSpec{"Arial", 11, true, false}));
}

TEST_F(RendererFixture, NotesPartialYearAndCrossCheck) {
  settings.printNotes = true;
  settings.partialYear = true;
  settings.crossCheck = true;
  face.notes = {"one", "two", "three"};
  face.partialYear = "26";
  renderer.reloadDoc();
  const auto notes = onPicture("two");
  EXPECT_EQ(notes.y1, onPicture("one").y1 + 180);
  EXPECT_EQ(onPicture("three").y1, notes.y1 + 180);
  const auto year = onPicture("26 ");
  EXPECT_EQ(year.x1, 7117);
  EXPECT_EQ(year.y1, onPicture("12/24").y1);
  int targetLines = 0;
  for (const auto &call : page.calls)
    if (call.kind == "line") {
      ++targetLines;
      EXPECT_EQ(call.width, 3);
      EXPECT_EQ(call.x2 - renderer.origin().x, call.y1 - renderer.origin().y);
    }
  EXPECT_EQ(targetLines, 6);
}

TEST_F(RendererFixture, SampleViewOutlineOnlyInSampleView) {
  renderer.sampleView = true;
  renderer.reloadDoc();
  ASSERT_EQ(page.calls[1].kind, "rect");
  EXPECT_EQ(page.calls[1].x1, renderer.origin().x);
  EXPECT_EQ(page.calls[1].x2, renderer.origin().x + 8640);
  EXPECT_EQ(page.calls[1].y2, renderer.origin().y + 3960);
  EXPECT_TRUE(picture.textStarting("Payee zzz"));
  EXPECT_TRUE(picture.textStarting("12/24/2026")); // the date is always the real one
  EXPECT_EQ(renderer.previewCaption(), "Sample preview");

  renderer.sampleView = false;
  renderer.printing = true;
  renderer.setTarget(printer);
  renderer.printToObject();
  for (const auto &call : printer.calls)
    EXPECT_NE(call.kind, "rect");
}

TEST_F(RendererFixture, SignatureOrTheAsterisksOfAVoid) {
  face.signature = qm::app::Picture{"sig.png", 2880, 720};
  const std::string storedEnd = record.at(Field::Signature).xEnd;
  renderer.reloadDoc();
  auto sig = picture.calls.back();
  EXPECT_EQ(sig.kind, "picture");
  EXPECT_EQ(sig.x1, 5065);
  EXPECT_EQ(sig.y1, 3204 - 360);
  // Drawing only reads the layout: the signature's place stays as stored.
  EXPECT_EQ(record.at(Field::Signature).xEnd, storedEnd);

  face.amountText = "**VOID**";
  renderer.reloadDoc();
  EXPECT_EQ(picture.calls.back().text, std::string(25, '*'));
  EXPECT_EQ(picture.calls.back().font.size, 10); // still the memo font

  face.signature.reset();
  renderer.reloadDoc();
  EXPECT_NE(picture.calls.back().text, std::string(25, '*'));
}

TEST_F(RendererFixture, DrawingErrorsStopOrAreSkipped) {
  page.failTextAt = 1; // the payee
  renderer.reloadDoc();
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_NE(prompter.lastText().find("LayoutEditor.PrintToDest"), std::string::npos);
  EXPECT_NE(prompter.lastText().find("Device I/O error"), std::string::npos);
  EXPECT_FALSE(picture.textStarting("rent"));

  settings.skipDrawingErrors = true;
  page.failTextAt = 1;
  renderer.reloadDoc();
  EXPECT_EQ(prompter.messages.size(), 1u);
  EXPECT_TRUE(picture.textStarting("rent"));
}

} // namespace

// A field is cut short only when text of the cheque is left off, not blanks or fillers; the
// 60-character limit of a field cuts as its width does.
TEST_F(RendererFixture, CutFieldsNameWhatWouldPrintShort) {
  const std::string seven =
      "Seven hundred seventy-seven thousand seven hundred seventy-seven and 77/100";
  const std::string stars(100, '*');
  struct Case {
    std::string payee;
    std::string memo;
    std::string words;
    bool twoLines;
    bool noFraction;
    std::string payeeEnd;
    std::vector<Field> cut;
  } cases[] = {
      {"ACME", "rent", face.wordsLine, false, false, "", {}},
      {"ACME" + std::string(70, ' '), "rent  ", face.wordsLine, false, false, "", {}},
      {std::string(70, 'P'), "rent", face.wordsLine, false, false, "", {Field::Payee}},
      {std::string(88, 'P'), "rent", face.wordsLine, false, false, "12.000", {Field::Payee}},
      {"ACME", std::string(80, 'M'), face.wordsLine, false, false, "", {Field::Memo}},
      {"ACME", "rent", seven + stars, false, false, "", {Field::WordAmount}},
      {"ACME", "rent", seven + stars, true, false, "", {}},
      {"ACME", "rent", seven, false, true, "", {Field::WordAmount}},
      {"ACME", "rent", "Ten", false, true, "", {}},
  };
  for (const auto &c : cases) {
    face.payee = c.payee;
    face.memo = c.memo;
    face.wordsLine = c.words;
    settings.twoLines = c.twoLines;
    settings.noFraction = c.noFraction;
    record.setDefaultPositions();
    if (!c.payeeEnd.empty())
      record.at(Field::Payee).xEnd = c.payeeEnd;
    RecordingSurface measure;
    std::vector<Field> cut;
    for (const auto &field : renderer.cutFields(measure))
      cut.push_back(field.field);
    EXPECT_EQ(cut, c.cut) << c.payee << " | " << c.memo << " | " << c.words;
    EXPECT_TRUE(page.calls.empty() && picture.texts().empty()) << "only measured";
  }
  face.payee = std::string(70, 'P');
  RecordingSurface measure;
  const auto cut = renderer.cutFields(measure);
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_EQ(cut[0].printed, std::string(44, 'P'));
}

// The amount box drops fillers from the front to fit, which is what they are for; once it
// drops a digit the figures no longer say the amount, and that is told like any cut field.
TEST_F(RendererFixture, AnAmountLosingDigitsIsCut) {
  struct Case {
    bool fillers;
    const char *xEnd;
    const char *printed; // empty: not cut
  } cases[] = {
      {false, "5.450", ""},
      {true, "5.450", ""},
      {false, "5.250", ",234.56"},
      {true, "5.250", ",234.56"},
  };
  for (const auto &c : cases) {
    settings.leftFillers = c.fillers;
    record.at(Field::Amount).xEnd = c.xEnd;
    RecordingSurface measure;
    const auto cut = renderer.cutFields(measure);
    if (*c.printed == '\0') {
      EXPECT_TRUE(cut.empty()) << c.xEnd << " fillers " << c.fillers;
      continue;
    }
    ASSERT_EQ(cut.size(), 1u) << c.xEnd;
    EXPECT_EQ(cut[0].field, Field::Amount);
    EXPECT_EQ(cut[0].printed, c.printed);
  }
}
