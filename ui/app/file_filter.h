#pragma once
// The file dialogs' filters are written as the program has always stored them, pairs of a
// name and its patterns: "Name (*.a;*.b)|*.a;*.b|Other (*.c)|*.c". Qt wants one entry a pair,
// ";;" between entries and blanks between patterns: "Name (*.a *.b);;Other (*.c)".
#include <QString>

#include <string_view>

namespace qm::ui {

// Every pair becomes one entry. The patterns after "|" are what the dialog matches; the
// bracketed list in the name only showed them and gives way to them, so that what is shown is
// what is matched ("All Files (*.*)|*" becomes "All Files (*)").
QString qtFilter(std::string_view filter);

} // namespace qm::ui
