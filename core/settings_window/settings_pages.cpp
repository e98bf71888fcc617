/*
 * Describes the settings window's pages and the status-bar help of its controls. bannerText builds
 * a page's heading from the page table. statusText looks a control and an event up in a fixed
 * table and puts the document word into the text found.
 */
#include "core/settings_window/settings_pages.h"

#include "core/app/ascii_case.h"
#include <cctype>

namespace qm::settings_window {

namespace {

// One bit for each StatusEvent, matching the choice made in statusText: P for Pointer, F for
// Focus, L for Leave.
enum : unsigned { P = 1, F = 2, L = 4 };

struct StatusRow {
  std::string_view control;
  // The events this row answers, as an OR of P, F and L.
  unsigned events;
  // "%w" stands for the document word in lower case, "%W" for it unchanged.
  std::string_view text;
};

constexpr std::string_view kNotRequired =
    " This field data is not required, used for visual appearance only";

// Rows are searched in order and the first match wins. A control can have two rows with different
// bits, so it can show slightly different texts for the pointer and for the focus, as chkACaseWA
// and Check6 do. A row with empty text clears the status bar.
constexpr StatusRow kStatusRows[] = {
    {"TreeView1", P, " Click to select"},
    {"cmdOK", P | F, " Close & Save changes"},
    {"cmdCancel", P | F, " Cancel"},
    {"cmdHelp", P, " Load help file"},
    {"Command2", P | F, " About box"},
    {"Text9", P | F, " Enter the next %w number for record keeping"},
    {"chkRun", P | F,
     " If checked the program will start selected financial program upon its startup."},
    {"chk2copies", P | F, " If checked the program will print %w and its carbon copy"},
    {"Check11", P | F, " Check to start the program with the Payee and Memo fields empty"},
    {"Check3", P | F,
     " If checked the program will ask for this account's current balance while opening it."},
    {"chkNoConf", P | F,
     " If checked the print confirmation dialog for each %w and its carbon copy willnot be "
     "shown"},
    {"Check2", P | F,
     " If checked the case will automatically be adjusted in Payee and Memo fields"},
    {"chkDAComp", P | F, " If checked the auto-complete will be used in the payee field"},
    {"Check13", P | F,
     " If checked the new payees entered in Payee field will be saved to the Payee List"},
    {"Check9", P | F, " Enable Notes to be printed on your %w, i.e. Phone number, DL number, etc"},
    {"chkRAdInfo", P | F,
     " If checked the Notes will be saved to be used later.  Notes is saved on check print."},
    {"Check1", P | F, " Enable asterisks (*) to fill the empty space for word amount [print only]"},
    {"Check19", P | F, " Hyphenate numbers in word amount (i.e. Twenty-five)"},
    {"chkACaseWA", P, " If checked the case will automatically be adjusted in  word amount"},
    {"chkACaseWA", F, " If checked the case will automatically be adjusted in word amount"},
    {"chk2Lines", P | L,
     " If checked the Word Amount will be split into two lines if its length exceeds the "
     "preset"},
    {"chkNoFrac", P | F,
     " If checked no fraction divisor (/100) will be printed.  For checks with preprinted  "
     "\"/100\""},
    {"txtUnd", P | F,
     " The currency/fractions separator in currency word amount (i.e. the ' &' char, result: "
     "Twenty five & 99/100)"},
    {"chkNoAnd", P | F,
     " Check to disable the 'and' separator between hundreds and tens for custom currency "
     "[English]"},
    {"Check14", P | F, " Enable asterisks (*) to fill empty space to the left of the amount "},
    {"Check6", P,
     " Select to add an asterisk (*) at end of the printed amount (for added security)"},
    {"Check6", F,
     " Select to add an asterisk (*) ' at end of the printed amount (for added security)"},
    {"cboLang", F, " Select the Language for the word amount to be printed in"},
    {"chkFraSuff", P,
     " Select to omit 's' at the end of a plural fraction name (i.e. 20 Pence), deselect to "
     "use (i.e. 20 Cents)"},
    {"chkCurrSuff", P,
     " Select to omit 's' at the end of plural currency name (i.e. 20 Yen), deselect to use "
     "(i.e. 20 Dollars)"},
    {"Frame1(0)", P, ""},
    {"chkLZero", P | F, " Print zero(s) in front of single digit day/month (i.e. 01/01/2000)"},
    {"chkPartialDate", P,
     " Use only month and day - for %ws with preprinted year (____________2000)"},
    {"chkPartialDate", F,
     " Use only month and day - for %ws with preprinted year(____________2000)"},
    {"chkPartialYear", P | F,
     " Check to print last 2 digits of the year - for %ws with preprinted year "
     "(____________20____)"},
    {"cboDateF", F, " Pick a date format"},
    {"cmdBackupAll", P,
     " Backup all your current data: Settings, Payees, Register, Layout and Balance"},
    {"cmdRestoreAll", P,
     " Restore all your saved data: Settings, Payees, Register, Layout and Balance"},
    {"cmdUninstall", P, " Remove Quillmark from your PC "},
    {"Check15", P | F,
     " Not required -- check if you want the background image displayed on main window"},
    {"Text13", P | F, " File location of the background image for main window"},
    {"Command8", P, " Find backround image for main window "},
    {"Check8", P | F,
     " Not required -- check if you wish the signature image displayed on main window"},
    {"cmdMColour", P,
     " Color picker -- Main window background. Program restart required for the new color to "
     "show"},
    {"cmdMColour", F, " Color picker -- Main window background"},
    {"cmdFColour", P | F, " Color picker -- field background color"},
    {"Check7", P | F, " Check to hide the grid lines in %W Register and Payee Editor windows"},
    {"Check10", P | F, " Check to disable color bars in %W Register and Payee Editor windows"},
    {"cmdBColour", P | F, " Color picker -- color bars"},
    {"Check12", P | F, " Check to disable printing of lines between records"},
    {"Option2", P | F, " Select the sorting method for records in %W Register"},
    {"Text1", P | F, kNotRequired},
    {"Text2", P | F, kNotRequired},
    {"Text3", P | F, kNotRequired},
    {"Text4", P | F, kNotRequired},
    {"Text5", P | F, kNotRequired},
    {"Text6", P | F, kNotRequired},
    {"Text7", P | F,
     " WARNING!  Never store your real account number on a PC. Use a fake one here."},
    {"Text8", P | F,
     " WARNING!  Never store your real routing number on a PC. Use a fake one here."},
    {"Check5", P | F, " Check to enable printing of scanned signature image on your %w"},
    {"Text10", P | F, " File location of the signature image to be printed"},
    {"Command3", P | F, " Browse for an image to be printed as signature"},
    {"imgSign", P,
     " This image will be printed as signature, print sample from Layout Editor to verify the "
     "correct position"},
    {"chkSecurity", P,
     " Enable encryption and/or password protection.  An ID key must be entered and saved."},
    {"txtIDKey", P,
     " Please enter any 10 digit number and click 'Save'.  This will be your ID Key .  "
     "Required for security.  "},
    {"cmdIDSet", P, " Press to save your key and enable password protection"},
    {"txtPassword", P, " Enter your password or leave it blank if you want to use encryption only"},
    {"Check17", P | F, " Enable Quicken/Money Plug"},
    {"Check20", P | F, " Select QMP %w date: Original date from Quicken/Money or the current date"},
    {"cbAddQPayee", P | F, " Check to have Payees printed via QMP saved into the Payee List"},
    {"chkAskQMPNotes", P | F,
     " Check to have the program ask for notes before each check is printed via QMP"},
    {"Check18", P | F, " Start minimized, usefull if Quillmark is used only with QMP"},
    {"Frame2", P, " Both indicators must be green for QMP to work"},
    {"Command10", P | F, " Reload ports and printers"},
    {"frmSettings", P, ""},
};

// "%w" and "%W" are the only codes. A "%" followed by any other character, or standing last, is
// copied as it is.
std::string withDocumentWord(std::string_view text, std::string_view word) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == 'w' || text[i + 1] == 'W')) {
      // With "Cheque", " Enter the next %w number for record keeping" becomes " Enter the next
      // cheque number for record keeping".
      out += text[i + 1] == 'w' ? app::lowerAscii(word) : std::string(word);
      // Skips the code letter that has just been replaced.
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

} // namespace

std::string bannerText(int page) {
  // Page numbers outside 1 to kPageCount give an empty banner.
  if (page < 1 || page > kPageCount)
    return {};
  const auto &node = kSettingsPages[page - 1];
  // The parent's text ends with a blank, so page 2 gives "General " + "- " + "Options ", that is
  // "General - Options ".
  if (node.parent != 0)
    return std::string(kSettingsPages[node.parent - 1].text) + "- " + std::string(node.text);
  // The top nodes are pages 1, 5, 9 and 12. Page 12 is the only one the default case can reach.
  switch (page) {
  case 1:
    return "General - Account";
  case 5:
    return "View - Main window";
  case 9:
    return "Advanced - Signature";
  default:
    return "Printer";
  }
}

std::optional<std::string> statusText(std::string_view control, StatusEvent event,
                                      std::string_view documentWord, int option) {
  // Maps the event to its bit in the rows.
  const unsigned bit = event == StatusEvent::Pointer ? P : event == StatusEvent::Focus ? F : L;
  // On the pointer or the focus, option member 1 gives its help, and any other member clears the
  // bar. On Leave the lookup goes on to the table.
  if (control == "optAskPr" && event != StatusEvent::Leave)
    return option == 1 ? " If selected the program will ask for printer each time the Print "
                         "command is used"
                       : "";
  // A page under the pointer clears the status bar, as the bare window does.
  if (control.starts_with("picTabContainer") && event == StatusEvent::Pointer)
    return std::string();
  // Only a row with both the control and the event's bit is used.
  for (const auto &row : kStatusRows)
    if (row.control == control && (row.events & bit) != 0)
      return withDocumentWord(row.text, documentWord);
  // No row found means the status bar is left as it is.
  return std::nullopt;
}

} // namespace qm::settings_window
