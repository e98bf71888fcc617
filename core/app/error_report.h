#pragma once
#include "core/app/prompter.h"

#include <string>
#include <string_view>

namespace qm::app {

// The error reporter's text: "An error has occured in Procedure: " + procedure + five
// blanks + CR LF + "Description: " + description + two blanks.
std::string errorReportText(std::string_view description, std::string_view procedure);

// Shows that text with the warning icon and the title "Quillmark"; changes no state.
void reportError(Prompter &prompter, std::string_view description, std::string_view procedure);

} // namespace qm::app
