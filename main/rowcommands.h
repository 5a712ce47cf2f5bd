#pragma once

#include <QList>

class QString;
class TMultipleAddForm;

namespace platform {
class ReportList;
}

// What the list operations of the window share. Rows are linked to their
// records by the identifier in their ID cell.

// The sub-item that holds a row's identifier: the one under the "ID" column.
int idCell(const platform::ReportList* list);
// The identifier of row `pos`; throws ListIndexError for a row without one.
int rowId(const platform::ReportList* list, int pos);
// The identifiers of the selected rows, top to bottom.
QList<int> selectedIds(const platform::ReportList* list);

// The Delete operations of the five lists: with no row selected shows the
// error `noneSelected`; otherwise asks `confirm`. Returns the identifiers of
// the selected rows when the answer was Yes, none otherwise.
QList<int> confirmDeleteSelected(const platform::ReportList* list, const QString& noneSelected,
                                 const QString& confirm);

// Add Multiple Chapters and Add Multiple Scenes: sets the dialog's count to 1,
// shows it and returns the count it then holds, brought into the field's
// limits. However the dialog was closed, only the count matters (Cancel sets
// it to 0; the close box keeps what was typed).
int askCount(TMultipleAddForm* dialog);
