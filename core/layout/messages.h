/*
 * Holds the fixed texts that the layout editor, alignment, endorsement, printer-report and
 * print-job code show, as string_view constants joined at run time with names, numbers or the
 * document word. Many texts come in Head/Tail or Open/Close pairs with a value placed between
 * them. Many end in blanks or carry "\r\n" breaks, which set the width and lines of a message box.
 * Arrays are read by index: the position-grid help and field names follow Field's order, the
 * placement help follows the alignment button numbers, and the printer-report rows follow the
 * mail-body lines.
 */
#pragma once
// The layout and printing texts, used exactly as they stand (blanks included).
#include <string_view>

namespace qm::layout::msg {

// actualPrint uses this as the title of its missing-layout warning; the next constant is the same
// words with one leading blank.
inline constexpr std::string_view kLayoutEditorTitle = "Layout Editor";
inline constexpr std::string_view kLayoutEditorTitleSpaced = " Layout Editor";
// Joined as kLayoutFilePrefix + file name + kUsingDefaults, or + kNotFound when no defaults are
// taken; the trailing blanks widen the box.
inline constexpr std::string_view kLayoutFilePrefix = "Layout file ";
inline constexpr std::string_view kUsingDefaults = " not found -- using defaults.     ";
inline constexpr std::string_view kNotFound = " not found.            ";
// kOutdatedYour and kOutdatedFile go on either side of a file name, giving "Your <name> file is
// outdated. ...".
inline constexpr std::string_view kOutdatedYour = "Your ";
inline constexpr std::string_view kOutdatedFile =
    " file is outdated. No check size is specified there. ";
inline constexpr std::string_view kBusinessSizeQuestion =
    "Are you using business size check for this account?";
// Head and tail of the layout file's first line, joined around a name: "//Layout File for <name>
// -- do NOT modify!".
inline constexpr std::string_view kLayoutHeaderHead = "//Layout File for ";
inline constexpr std::string_view kLayoutHeaderTail = " -- do NOT modify!";

// Procedure tags for error reports: kProcLoad ends in ": " so details can follow it, and kProcSave
// carries its own second line saying that the layout was not saved.
inline constexpr std::string_view kProcLoad = "Layout.Load: ";
inline constexpr std::string_view kProcSave = "LayoutEditor.SaveData     \r\nLayout not saved.";
inline constexpr std::string_view kProcPrintToDest = "LayoutEditor.PrintToDest";
inline constexpr std::string_view kProcTrimString = "LayoutEditor.TrimString";
inline constexpr std::string_view kProcReloadDoc = "LayoutEditor.ReloadDoc";
// Advice added after a printer error; each line ends in blanks before its "\r\n" break.
inline constexpr std::string_view kDriverHelp =
    "Please make sure that the driver is properly installed.   \r\n"
    "Go to Windows Printers folder and check the properties of the printer.   \r\n"
    "Uninstalling your Printer, rebooting the System and reinstalling the Printer may solve "
    "this problem.   ";
// loadPrinterDialog passes this as the procedure name when opening the print dialog throws,
// followed by kPrinterDialogHelp as the advice line.
inline constexpr std::string_view kProcLoadPrinterDialog = "Program.LoadPrinterDialog";

// layoutMissing joins kNoLayoutHead + file name + kNoLayoutTail, so the box reads " Layout file
// <name> does not exist." followed by two more lines.
inline constexpr std::string_view kNoLayoutHead = " Layout file ";
inline constexpr std::string_view kNoLayoutTail =
    " does not exist.       \r\n You will not be able to print without the layout.    \r\n"
    " Please reinstall the program or use layout editor.";

// loadPrinterDialog shows kGenericRetry when the first dialog returns the text-only printer, then
// opens the dialog again. If the second pick is text-only too, it shows kGenericToDefault and uses
// firstChoice instead.
inline constexpr std::string_view kGenericRetry =
    "Output to: GENERIC / TEXT ONLY not allowed.  Please retry.      ";
inline constexpr std::string_view kGenericToDefault =
    "Output to: GENERIC / TEXT ONLY not allowed.  Sending to default printer.      ";
// The advice line that loadPrinterDialog's error report adds after the exception text and the
// device name.
inline constexpr std::string_view kPrinterDialogHelp =
    "Please set your printer to  windows default.   \r\n"
    "Set 'Use windows default' in Settings/Printer in Quillmark.  ";

// Our own: a job the printer refused is not a printed cheque.
inline constexpr std::string_view kPrintFailed = "The printer did not accept the job: ";
// Ends the failed-job warning, which is built as kPrintFailed + error text + " (device)" + a line
// break + this line.
inline constexpr std::string_view kNothingPrinted = "Nothing was printed.    ";

inline constexpr std::string_view kSamplePreview = "Sample preview";
inline constexpr std::string_view kActualPreview = "Actual preview";

inline constexpr std::string_view kPrintToPdf = "Print to PDF";

// The date format indicator under block dates.
inline constexpr std::string_view kIndicatorOption =
    "Print the date format indicator (Canadian cheques)";
// The tip's eight letters stand one for each digit of a block date with a four-digit year, in the
// chosen order.
inline constexpr std::string_view kIndicatorOptionTip =
    "Prints Y Y Y Y M M D D (or the order chosen) under the digits of a block date with a "
    "four-digit year";
// Ranges are written as the user sees values: inches with three decimals, as inchesText writes
// them, and points as whole numbers.
inline constexpr std::string_view kIndicatorBelowRange =
    "The date format indicator stands from 0.050 to 1.000 inch below the date.";
inline constexpr std::string_view kIndicatorSizeRange =
    "The date format indicator's font size is from 6 to 8 points.";
inline constexpr std::string_view kIndicatorFlag = "date.indicator takes 1 (print it) or 0.";
inline constexpr std::string_view kIndicatorBoxTitle = "Date format indicator";
inline constexpr std::string_view kIndicatorBelowLabel = "Below date [inch]";
inline constexpr std::string_view kIndicatorSizeLabel = "Size";
inline constexpr std::string_view kIndicatorFontLabel = "Font";
// Shown instead of a font name when the indicator uses the date's font.
inline constexpr std::string_view kIndicatorDateFont = "(the date's font)";

// The layout editor's grids.
inline constexpr std::string_view kValueTooHigh =
    "The value entered is too high.                     ";
// kValueTooHighOpen and kValueTooHighClose put the limit in parentheses, for example "The value
// entered is too high. (8.500)" followed by the padding blanks.
inline constexpr std::string_view kValueTooHighOpen = "The value entered is too high. (";
inline constexpr std::string_view kValueTooHighClose = ")                  ";
// Ends just before the limit, which is appended after this text.
inline constexpr std::string_view kMustBeLowerOrEqual = "This value must be lower or equal to ";
inline constexpr std::string_view kPleaseRetry = "Please retry.";
// The stated gap is at least 0.200 inch: with X Start 3.750, X End must be 3.950 or more.
inline constexpr std::string_view kXEndAboveXStart =
    "The \"X End\" value must be higher than \"X Start\" by at least 0.200.      ";
// Word amount spacing may reach 0.500 inch; Notes spacing, in the next two texts, is bounded both
// ways, from 0.120 to 0.500.
inline constexpr std::string_view kWordSpaceTooLarge =
    "Space between the Word Amount lines cannot be more than 0.500.    ";
inline constexpr std::string_view kNotesSpaceTooLarge =
    "Space between the Notes lines cannot be more than 0.500.    ";
inline constexpr std::string_view kNotesSpaceTooSmall =
    "Space between the Notes lines cannot be less than 0.120.    ";
// Three hints, one each for a change of font, size or style in the fonts grid, each asking for a
// printed sample.
inline constexpr std::string_view kHintFont =
    "Print a sample and verify your layout for this font.";
inline constexpr std::string_view kHintSize =
    "Print a sample and verify your layout for this font size.";
inline constexpr std::string_view kHintStyle =
    "Print a sample and verify your layout for this font style.";
inline constexpr std::string_view kLastSaved = " Last saved: ";
inline constexpr std::string_view kAuto = " Auto ";
inline constexpr std::string_view kF1Help = " F1 help";
// Left and Right arrows move between cells and Spacebar toggles Bold and Italic, which FontRow
// holds as "X" when on.
inline constexpr std::string_view kFontsGridHelp = " Assign fonts to fields (use Left and Right "
                                                   "arrow keys to select, Spacebar to "
                                                   "check/uncheck) ";
inline constexpr std::string_view kVisualOnly =
    " For visual orientation only, use printed sample to adjust layout";
// The rulers may show centimetres, but grid values stay in inches, the unit LayoutRecord uses for
// every position.
inline constexpr std::string_view kSwitchRulers =
    " Switch rulers scale: Inch/Centimeter (grid data must be entered in inches) ";
inline constexpr std::string_view kEditorTitleHead = " Layout Editor - ";

// The layout editor's closing question, backups and restores.
inline constexpr std::string_view kSaveChanges =
    " You have made changes to the current Layout. Save it?     ";
// Has the same first two lines as kNoLayoutTail, but its last line is a question instead of
// advice.
inline constexpr std::string_view kUseCurrentTail =
    " does not exist.       \r\n You will not be able to print without the layout.    \r\n"
    " Use current settings?";
inline constexpr std::string_view kBackupTitle = " Layout Backup";
// Backup and restore each have a drive A: text and a folder text; the folder backup wraps a path
// as kBackupToFolderHead + path + kBackupToFolderTail.
inline constexpr std::string_view kBackupToDriveA =
    "Backup of the current layout will be created in drive A:  \r\n"
    "You may later restore the Layout file to your Quillmark folder if needed.  \r\n\r\n"
    "Please put a formatted floppy disk in drive A:    \r\nClick OK when ready.";
inline constexpr std::string_view kBackupToFolderHead =
    "Backup of the current layout will be created in: ";
inline constexpr std::string_view kBackupToFolderTail =
    "  \r\nYou may later restore your layout if needed.  \r\n   \r\nCreate backup?";
inline constexpr std::string_view kRestoreFromDriveA =
    "Backup of your layout will be restored from drive A:   \r\n"
    "Please insert floppy disk containing backup of your layout.    \r\n\r\nClick OK when ready.";
// Names Layout.old as the restore source; this is the folder counterpart of kRestoreFromDriveA.
inline constexpr std::string_view kRestoreFromFolder =
    "Backup of your layout will be restored from Layout.old   \r\n\r\nAre you sure?";

// The position grid's help texts by field (Field's order) and column (X Start, X End, Y Pos,
// Y space); "Check" and "check" stand for the document word.
inline constexpr std::string_view kPositionHelp[8][4] = {
    {" Specify horizontal print start for Check Date -- measured from left edge of the check",
     " Specify horizontal print end for Check Date -- measured from left edge of the check",
     " Vertical print position for Check Date -- measured from top edge of the check to the "
     "bottom of text",
     ""},
    {" Horizontal print start for the last 2 digits of the year -- measured from left edge of "
     "the check",
     " Horizontal print end for the last 2 digits of the year -- measured from left edge of the "
     "check",
     " Vertical print position for last 2 digits of the year -- same as Check Date", ""},
    {" Horizontal print start for Payee Name -- measured from left edge of the check",
     " Horizontal print end for Payee Name -- measured from left edge of the check",
     " Vertical print position for Payee Name -- measured from top edge of the check to the "
     "bottom of text",
     ""},
    {" Horizontal print start for the numeric Amount -- measured from left edge of the check",
     " Horizontal print end for the numeric Amount -- measured from left edge of the check",
     " Vertical print position for the numeric Amount -- measured from top edge of the check to "
     "the bottom of text",
     ""},
    {" Horizontal print start for the Word Amount -- measured from left edge of the check",
     " Horizontal print end for the word Amount -- measured from left edge of the check",
     " Vertical print position for the Word Amount -- measured from top edge of the check to the "
     "bottom of text",
     " Vertical space between the 2 lines of Wor Amount -- measured vertically between the "
     "bottoms of the lines"},
    {" Horizontal print start for Memo -- measured from left edge of the check",
     " Horizontal print end for Memo -- measured from left edge of the check",
     " Vertical print position for Memo -- measured from top edge of the check to the bottom of "
     "text",
     ""},
    {" Horizontal print start for the Signature image -- measured from left edge of the check",
     " This value is calculated automatically based on the width of the Signature image",
     " Vertical print start for the Signature image -- measured from top edge of the check", ""},
    {" Horizontal print start for the Notes -- measured from left edge of the check",
     " Horizontal print end for the Notes -- measured from left edge of the check",
     " Vertical print start for the Notes -- measured from top edge of the check",
     " Vertical space between the lines of  Notes -- measured vertically between the bottoms of "
     "the lines"},
};

// The alignment window's placement buttons, by button number 1 to 9.
inline constexpr std::string_view kPortraitClick =
    " Click to set Portrait -- use with older printers";
// Index 0 is empty so that a button number 1 to 9, the values alignPosition holds, indexes the
// array directly. Buttons 1, 5 and 6 set Portrait. Buttons 2 to 4 are Top/Rear landscape places
// (center, left, right) and 7 to 9 are Front/Bottom places (left, center, right).
inline constexpr std::string_view kPlacementHelp[10] = {
    "",
    kPortraitClick,
    " Click to set Landscape -- for printers with sizable envelope slot/bin in the center  "
    "( Top / Rear )",
    " Click to set Landscape -- for printers with sizable envelope slot/bin on the left  "
    "( Top / Rear )",
    " Click to set Landscape -- for printers with sizable envelope slot/bin on the right  "
    "( Top / Rear )",
    kPortraitClick,
    kPortraitClick,
    " Click to set Landscape -- for printers with sizable envelope slot/bin on the left  "
    "( Front / Bottom )",
    " Click to set Landscape -- for printers with sizable envelope slot/bin in the center  "
    "( Front / Bottom )",
    " Click to set Landscape -- for printers with sizable envelope slot/bin on the right  "
    "( Front / Bottom )",
};
inline constexpr std::string_view kTopLabel = "Top ";
inline constexpr std::string_view kBottomLabel = "Bottom ";

// The endorsement window.
inline constexpr std::string_view kLeftMarginRange = " Left margin range: -2.00 to 2.00 inch.    ";
// The top margin's stated range matches the left margin's: -2.00 to 2.00 inch, written with two
// decimals.
inline constexpr std::string_view kTopMarginRange = " Top margin range: -2.00 to 2.00 inch.    ";
inline constexpr std::string_view kMaximumStamps = " Maximum of 50 checks at one time please.   ";
// Our own, for a value no window types (the command line): what the box is, and after the
// count, what it is not.
inline constexpr std::string_view kMarginBox = "a margin";
// Completes a message that begins with an opening quote and the rejected text, for example "'x12'
// is not a number of stamps."
inline constexpr std::string_view kNotAStampCount = "' is not a number of stamps.";
inline constexpr std::string_view kNoSignature =
    "Signature image not set in the Settings dialog.   ";
// The endorsement title is joined as " Endorse " + document word + "s -- " + the rest, so the word
// becomes plural by adding s.
inline constexpr std::string_view kEndorseTitleHead = " Endorse ";
inline constexpr std::string_view kEndorseTitleMiddle = "s -- ";

// The layout editor's grids: the field names (Field's order) and the column headers.
inline constexpr std::string_view kFieldNames[8] = {
    "Date", "Partial year", "Payee", "Amount", "Word amount", "Memo", "Signature", "Notes"};
// "Field" heads the name column taken from kFieldNames; the other four headers are showPositions'
// columns in its order.
inline constexpr std::string_view kPositionHeaders[5] = {"Field", "X Start", "X End", "Y Pos",
                                                         "Y space"};
// After "Field" comes one column per FontRow member, in the struct's order.
inline constexpr std::string_view kFontHeaders[5] = {"Field", "Font", "Size", "Bold", "Italic"};

// The printer information report.
inline constexpr std::string_view kPrinterInfoHead = " Selected Printer Info (";
// Twenty-two labels for the printer report; kMailBodyLines lists the same items in the same order,
// so one index serves both arrays.
inline constexpr std::string_view kPrinterInfoRows[22] = {
    "Device Name",      "Driver ",     "Port",
    "Resolution",       "Orientation", "Paper Width",
    "Paper Height",     "Paper Size",  "Paper Bin",
    "Current Page #",   "Copies",      "Color Mode",
    "Draw Mode",        "Draw Style",  "Duplex",
    "Fill Color",       "Fill style",  "Zoom",
    "Scale Mode",       "Track",       "Twips per pixel X",
    "Twips per pixel Y"};
// Seven scale-mode names, read by their position in the array.
inline constexpr std::string_view kScaleModes[7] = {"Twip", "Point",     "Pixel",     "Character",
                                                    "Inch", "Milimeter", "Centimeter"};
// Like kPrinterInfoHead, this ends with "(" and needs a closing parenthesis after the text that is
// appended to it.
inline constexpr std::string_view kMailSubjectHead = "Windows Printer Info (Quillmark ";
inline constexpr std::string_view kMailBodyHead =
    "From the Author: Please fill in the printer settings from Printer Info dialog:";
// One "?" placeholder line per report row, for the user to fill in.
inline constexpr std::string_view kMailBodyLines[22] = {
    "DeviceName: ?",  "Driver: ?",       "Port: ?",       "Resolution: ?", "Orientation: ?",
    "Paper width: ?", "Paper height: ?", "Paper size: ?", "Paper bin: ?",  "Page#: ?",
    "Copies: ?",      "Color mode: ?",   "Draw mode: ?",  "Draw style: ?", "Duplex: ?",
    "Fill color: ?",  "Fill style: ?",   "Zoom: ?",       "Scale mode: ?", "Track: ?",
    "T per P X: ?",   "T per P Y: ?"};
// Followed by the error that the mail attempt returned.
inline constexpr std::string_view kNoMailClient = "Cannot start your email client.   Error: ";

// The alignment and print-sample windows.
inline constexpr std::string_view kAlignmentTitleTail = " Alignment ";
inline constexpr std::string_view kLandscapeFrameTail = " position in Envelope slot/bin";
inline constexpr std::string_view kPortraitFrameTail = " position in Portrait mode";
// kFrontFeed matches the Front / Bottom buttons 7 to 9 in kPlacementHelp, and kRearFeed matches
// the Top / Rear buttons 2 to 4.
inline constexpr std::string_view kFrontFeed =
    "Front / Bottom paper feed direction  ( tray / bin / slot / feeder )";
inline constexpr std::string_view kRearFeed =
    "Rear / Top paper feed direction  ( tray / bin / slot / feeder )";
inline constexpr std::string_view kRightHelp = " Specify right margin.   ";
// One value serves both orientations: it is the top margin in landscape and the bottom margin in
// portrait.
inline constexpr std::string_view kTopHelp =
    " Specify top margin for landscape or bottom for potrait.  ";
// Positive X moves right and positive Y moves up, the reverse of field positions, whose Y is
// measured down from the cheque's top.
inline constexpr std::string_view kOffsetXHelp =
    " Specify horizontal offset from the default "
    "alignment (positive moves right, negative left)  ";
inline constexpr std::string_view kOffsetYHelp = " Specify vertical offset from the default "
                                                 "alignment (positive moves up, negative down)  ";
// Alignment changes are kept with the layout rather than written at once.
inline constexpr std::string_view kCloseHelp = " Close, changes will be saved with the layout.";
inline constexpr std::string_view kPrintSampleHelp = " Print sample";
// The menu entry and button that open the print sample.
inline constexpr std::string_view kPrintSampleCaption = "Print sample";
inline constexpr std::string_view kApplyPageHelp = " Apply changes to page size";
inline constexpr std::string_view kRestoreHelp = " Load last saved alignment";
inline constexpr std::string_view kRefreshHelp = " Refresh view";
inline constexpr std::string_view kPageHelp =
    " For reference only, use to align a check to your printer.";
inline constexpr std::string_view kOrientationHead = " Orientation: ";
// The sample text asks for a Letter sheet of 8.5 by 11 inches, the pageWidth and pageHeight a
// fresh LayoutRecord holds.
inline constexpr std::string_view kPrintSampleTitle = " Print Sample";
// "check" stands for the document word.
inline constexpr std::string_view kPrintSampleText =
    "Put a clean Letter sheet (8.5 x 11) into the printer. Once the page has printed tear-off a "
    "check from your checkbook and match it by placing the sheet on white monitor (like a doctor "
    "viewing X-rays) and then the check on top of the printed area. If any printout is off, you "
    "will need to adjust it in the Layout Editor. You 'll also see how your printer placed the "
    "check - to adjust that use the 'Alignment' menu command. Default layout is recommended for "
    "printers that have envelope slot in the center -- a check should be placed longways (just "
    "like an envelope).\r\nClick 'Print' when ready.";
inline constexpr std::string_view kUnitsTip = "Click to switch units";

// The payee's address block for window envelopes.
inline constexpr std::string_view kAddressGroup = "Payee address (window envelope) [inch]";
inline constexpr std::string_view kAddressPrint = "Print the payee's address";
inline constexpr std::string_view kAddressXStart = "X Start";
inline constexpr std::string_view kAddressXEnd = "X End";
inline constexpr std::string_view kAddressY = "Y Pos";
inline constexpr std::string_view kAddressSpacing = "Line spacing";
inline constexpr std::string_view kAddressFont = "Font";
inline constexpr std::string_view kAddressSize = "Size";
// Shown instead of a font name when the address uses the payee's font.
inline constexpr std::string_view kAddressPayeeFont = "(the payee's)";
inline constexpr std::string_view kAddressOutside =
    "The address block must lie on the check: X Start below X End, both within the check's "
    "width, Y Pos within its height, a line spacing above 0 and a size of at most 72 points.";
// Ends in ": " so the reason can follow it.
inline constexpr std::string_view kAddressNotSaved = "The address settings could not be saved: ";

// Three cheques a sheet: the alignment window's sheet box and the main window's place picker.
// Around the document word, in small letters after the first text ("Checks a sheet (inch)").
inline constexpr std::string_view kSheetFrameTail = "s a sheet (inch)";
// The three-up texts wrap the document word: "Three " + word + "s a sheet"; the help head and tail
// do the same around the word.
inline constexpr std::string_view kThreeUpHead = "Three ";
inline constexpr std::string_view kThreeUpTail = "s a sheet";
inline constexpr std::string_view kThreeUpHelpHead = " Stock with three ";
inline constexpr std::string_view kThreeUpHelpTail =
    "s a sheet: each prints at its own place, top to bottom.";
// Each place has its own offset, measured from the top of that place's third of the page, not from
// the top of the sheet.
inline constexpr std::string_view kSheetOffsetHelp =
    " Offset of this place from the top of its third of the page (positive moves right or "
    "down)";
// Captions in sheet order, top first, the same top-to-bottom order that kThreeUpHelpTail
// describes.
inline constexpr std::string_view kSheetPlaceCaptions[3] = {"Top", "Middle", "Bottom"};
inline constexpr std::string_view kSheetPlaceHead = "Sheet place: ";
inline constexpr std::string_view kNextFreePlace = "Next free";
inline constexpr std::string_view kSheetNotSaved = "The sheet setting was not saved: ";
// Procedure tag for errors while saving the sheet setting; kSheetNotSaved ends in ": " so the
// reason can follow.
inline constexpr std::string_view kProcSheetSave = "LayoutAlign.SaveSheet";

} // namespace qm::layout::msg
