#pragma once
// What the settings, as they are read and changed, tell the open account. The account's
// session (AccountSession) is the one host: it keeps what belongs to the cheque in progress
// and makes the rest the face the main window draws. A store without a host (a new
// account's settings, before the account is opened) tells nobody.
#include "core/app/surface.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace qm::settings {

// What the main window's cheque in progress shows, kept while the settings window is open.
struct ChequeTexts {
  std::array<std::string, 3> notes; // Text1 .. Text3
  std::string payee;                // PayTo
  std::string amount;               // Amount
  std::string memo;                 // forAcc
  bool operator==(const ChequeTexts &) const = default;
};

class SettingsHost {
public:
  virtual ~SettingsHost() = default;

  // The main window is on the screen (the password window is shown only then).
  virtual bool mainWindowShown() const = 0;

  // A text of the cheque face: Label11, Label1, Label2, Label7, Label3, Label6 (owner and
  // bank), CheckingNo, RoutingNo, ChkNo, Label9 (the next number, plain and spaced),
  // lblCurrMark, lblDollars.
  virtual void showLabel(std::string_view label, const std::string &text) = 0;
  virtual void accountNamed(const std::string &name) = 0;
  virtual void setTwoLineAmount(bool twoLines) = 0;
  virtual void setNotesShown(bool shown) = 0;
  virtual void setQmpWatch(bool on) = 0;
  // The three colours of the settings changed.
  virtual void colorsChanged() = 0;

  // Pictures: the store has read and measured them; the print signature fits.
  virtual void setPrintSignature(const app::Picture &picture) = 0;
  virtual void clearPrintSignature() = 0;
  virtual void setDisplaySignature(const std::filesystem::path &file) = 0;
  virtual void clearDisplaySignature() = 0;
  virtual void setBackgroundPicture(const std::filesystem::path &file) = 0;
  virtual void clearBackgroundPicture() = 0;

  virtual ChequeTexts chequeInProgress() const = 0;
  virtual void setChequeInProgress(const ChequeTexts &texts) = 0;

  // Final steps of the reader: the amount box takes "9.00", "0.00", then `amount`; the
  // cheque date is formatted again; the financial program may be started.
  virtual void renewAmount(const std::string &amount) = 0;
  virtual void reformatCheckDate() = 0;
  virtual void startFinancialProgram() = 0;

  // After OK has saved: the payee drop-down and memo are emptied and the amount set to
  // "0.00"; the register and payee editor lists and the layout are read again.
  virtual void reloadAfterSettings() = 0;
};

} // namespace qm::settings
