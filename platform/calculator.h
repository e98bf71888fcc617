#pragma once
// The desktop's calculator, started in the data folder.
#include "core/app/prompter.h"

#include <filesystem>

namespace qm::platform {

// The first found of $QUILLMARK_CALCULATOR, gnome-calculator, kcalc, galculator,
// qalculate-gtk, xcalc; "Calculator not found.    " when none starts.
void runCalculator(const std::filesystem::path &dataFolder, app::Prompter &prompter);

} // namespace qm::platform
