#pragma once

namespace platform {
class ReportList;
}

// Moves the selected rows of a list to stand together, in their order,
// directly before dropRow, or at the end of the list when dropRow is -1 (a
// drop below the last row or on no row). Afterwards no row is selected.
//
// When dropRow is itself selected, the rows go to where it stood: before the
// first unselected row that followed it, or to the end when none follows.
// Rows keep every cell; a move of one row onto itself changes only the
// selection.
void moveSelectedRows(platform::ReportList& list, int dropRow);

// Removes the selected rows and keeps the order of the rest. The selection is
// cleared first, so the owner sees one change to none selected and never a
// single row left selected halfway through.
void removeSelectedRows(platform::ReportList& list);
