#pragma once
// Every question or notice a person sees goes through a Prompter. The desktop program
// shows real dialogs; the command line answers from its --answer option; tests script it.
#include <optional>
#include <string>
#include <string_view>

namespace qm::app {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
// Values as the original message box returned them; some are stored ("6", "7").
enum class MsgAnswer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct MessageRequest {
  std::string text;
  std::string title;
  MsgIcon icon = MsgIcon::None;
  MsgButtons buttons = MsgButtons::Ok;
  int defaultButton = 0; // 0 first, 1 second, 2 third
  // With nobody to ask (a script that gave no answer), the default button answers instead of
  // Yes: for a question whose Yes lets through what the person has not looked at.
  bool defaultWhenUnattended = false;
  // Set by the error reporter: the error alone, for a reader with no window (the text around
  // it names the procedure, which only the window's box shows).
  std::string errorDescription = {};
  // Names the question for a script or a test that answers it on its own, so that no answer
  // hangs on the wording; empty where nobody does. Each subsystem declares its ids beside its
  // messages.
  std::string_view id = {};
};

struct InputRequest {
  std::string prompt;
  std::string title; // blank: the application title
  std::string defaultText;
  bool numeric = false;
  int left = 0; // twips; 0 centres
  int top = 0;
  // Enter presses Cancel while the entry box is empty, and OK once something is typed.
  bool cancelWhileEmpty = false;
};

// The system print dialog, preset with the current printer.
struct PrintDialogRequest {
  int flags = 0;
  std::string deviceName;
  std::string driverName;
  std::string port;
  bool landscape = true;
  bool duplex = false;
  int copies = 1;
};

// frmConfirm, shown after a cheque went to the printer.
struct ConfirmPrintRequest {
  std::string title;    // "Data sent to:  " and the printer
  std::string payee;    // Label2, cut to 35 characters and "..."
  std::string question; // Label3
  std::string number;   // Label4, the number with a blank either side
};

struct PrintDialogAnswer {
  bool cancelled = false;
  std::string deviceName; // the printer chosen
};

class Prompter {
public:
  virtual ~Prompter() = default;
  virtual MsgAnswer message(const MessageRequest &request) = 0;
  // The text confirmed with OK; empty for Cancel.
  virtual std::string askInput(const InputRequest &request) = 0;
  virtual void beep() {}
  // Lets pending window events run; nothing to do where there are no windows.
  virtual void processEvents() {}
  // Where no dialog can be shown the preset printer is taken as chosen.
  virtual PrintDialogAnswer printDialog(const PrintDialogRequest &request) {
    return {false, request.deviceName};
  }
  // The password window (prompt and title as given): the text confirmed with OK, nothing
  // for Cancel. Where no window can be shown the account stays locked.
  virtual std::optional<std::string> askPassword(const InputRequest & /*request*/) {
    return std::nullopt;
  }
  // The folder picker (file-system folders only): the chosen folder, "" when none was.
  virtual std::string browseForFolder(const std::string &title) {
    (void)title;
    return {};
  }
  // The confirmation: Yes (printed correctly, the default), No (misprinted) or Cancel.
  // Without a window of its own it is a Yes/No/Cancel question.
  virtual MsgAnswer confirmPrint(const ConfirmPrintRequest &request) {
    return message(
        {request.question + "\r\nPayee: " + request.payee + "\r\nNumber:" + request.number,
         request.title, MsgIcon::Question, MsgButtons::YesNoCancel, 0});
  }
  // The file open dialog (an existing file only): the chosen file's full path, "" when the
  // dialog was cancelled. `filter` is written as "Name (*.a;*.b)|*.a;*.b".
  virtual std::string chooseFile(const std::string &title, const std::string &filter,
                                 const std::string &startFolder) {
    (void)title;
    (void)filter;
    (void)startFolder;
    return {};
  }
  // The save dialog: the file to write, starting from `proposed` (a name or a path); empty
  // when cancelled. It asks nothing about an existing file: the caller's own rules do.
  virtual std::string chooseSaveFile(const std::string &title, const std::string &filter,
                                     const std::string &proposed) {
    (void)title;
    (void)filter;
    (void)proposed;
    return {};
  }
};

} // namespace qm::app
