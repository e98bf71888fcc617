#pragma once
// The layout as the command line shows it: the editor's position and fonts grids, one row a
// line with tab-separated cells, then the cheque's place on the sheet as Key=value lines.
#include "core/session/layout_editor_session.h"

#include <iosfwd>
#include <string>

namespace qm::cli {

void printLayout(std::ostream &out, session::LayoutEditorSession &editor);
// Top is the "Top " box, which portrait placements label "Bottom ".
void printSheet(std::ostream &out, const layout::SheetAlignment &alignment,
                const layout::LayoutRecord &record);
// On three-up stock: the next free place and each place's offsets and position (inches from
// the page's top-left corner); nothing on one-a-page stock.
void printSheetPlaces(std::ostream &out, const session::AccountSession &session);
// The names a command takes, for its usage texts.
std::string rowNames();
std::string columnNames();

} // namespace qm::cli
