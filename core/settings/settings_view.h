#pragma once
// What the settings store and its file reader do to other windows. The main window (and
// the settings window for its pictures) implement it; until they exist, and on the command
// line, nothing is shown and every call is a no-op.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace qm::settings {

enum class PictureFit { Fits, TooLarge, Unreadable };

// What the main window's cheque in progress shows, kept while the settings window is open.
struct ChequeTexts {
  std::array<std::string, 3> notes; // Text1 .. Text3
  std::string payee;                // PayTo
  std::string amount;               // Amount
  std::string memo;                 // forAcc
  bool operator==(const ChequeTexts &) const = default;
};

class SettingsView {
public:
  virtual ~SettingsView() = default;

  virtual bool mainWindowVisible() const { return false; }
  virtual bool settingsWindowVisible() const { return false; }

  // A label of the main window: Label11, Label1, Label2, Label7, Label3, Label6 (owner and
  // bank), CheckingNo, RoutingNo, ChkNo, Label9 (cheque numbers), lblCurrMark, lblDollars.
  virtual void setMainLabel(std::string_view /*label*/, const std::string & /*text*/) {}
  // "Quillmark -- " + name on the main window, " Settings - " + name on the settings window.
  virtual void setAccountTitles(const std::string & /*accountName*/) {}
  virtual void setTwoLineAmount(bool /*twoLines*/) {}
  virtual void setNotesShown(bool /*shown*/) {}
  virtual void setQmpTimer(bool /*on*/) {}
  // The three colours changed: colour buttons, register sample, field colour.
  virtual void colorsChanged() {}
  virtual void drawRegisterSample() {}
  virtual void refillDateFormats() {}

  // Pictures. Each loads the file and tells whether it fits (3750 x 1000 twips at most);
  // pictureFit only measures.
  virtual PictureFit pictureFit(const std::filesystem::path & /*file*/) const {
    return PictureFit::Fits;
  }
  virtual PictureFit setPrintSignature(const std::filesystem::path & /*file*/) {
    return PictureFit::Fits;
  }
  virtual void clearPrintSignature() {}
  virtual PictureFit setDisplaySignature(const std::filesystem::path & /*file*/) {
    return PictureFit::Fits;
  }
  virtual void clearDisplaySignature() {}
  // The settings window's preview imgSign alone (leaving Text10); the print picture stays.
  virtual void showSignaturePreview(const std::filesystem::path & /*file*/) {}
  virtual void setBackgroundPicture(const std::filesystem::path & /*file*/) {}
  virtual void clearBackgroundPicture() {}

  virtual void setCurrentPrinter(const std::string & /*deviceName*/) {}
  virtual void clearDialogCancelled() {}

  // The cheque in progress of the main window.
  virtual ChequeTexts chequeInProgress() const { return {}; }
  virtual void setChequeInProgress(const ChequeTexts & /*texts*/) {}

  // Final steps of the reader: the amount box takes "9.00", "0.00", then `amount`; the
  // cheque date is formatted again; the financial program may be started.
  virtual void renewAmount(const std::string & /*amount*/) {}
  virtual void reformatCheckDate() {}
  virtual void startFinancialProgram() {}

  // After OK has saved: the main window empties its payee drop-down and memo and sets the
  // amount to "0.00"; the register and payee editor lists, the layout and its editor's
  // grids are read again.
  virtual void reloadAfterSettings() {}
};

} // namespace qm::settings
