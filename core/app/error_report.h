#pragma once
#include "core/app/prompter.h"

#include <functional>
#include <string>
#include <string_view>

namespace qm::app {

// The error reporter's text: "An error has occured in Procedure: " + procedure + five
// blanks + CR LF + "Description: " + description + two blanks.
std::string errorReportText(std::string_view description, std::string_view procedure);

// The reporter's box: that text with the warning icon and the title "Quillmark", carrying the
// description alone too.
MessageRequest errorReportRequest(std::string_view description, std::string_view procedure);

// Shows that box with the warning icon and the title "Quillmark"; changes no state.
void reportError(Prompter &prompter, std::string_view description, std::string_view procedure);

// The error trap of one procedure: runs `work`; anything it throws is reported with the
// procedure's text (the description followed by `tail`) and ends there. False when something
// was caught, so that the caller can undo a step or end the program as that procedure must.
bool trapErrors(Prompter &prompter, std::string_view procedure, const std::function<void()> &work,
                std::string_view tail = {});

} // namespace qm::app
