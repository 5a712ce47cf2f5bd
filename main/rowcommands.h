#pragma once

class QString;
class TMultipleAddForm;

namespace platform {
class ReportList;
}

// What the list operations of the window share. They change rows only;
// records are never touched.

// The Delete operations of the five lists: with no row selected shows the
// error `noneSelected`; otherwise asks `confirm` and, on Yes only, removes
// the selected rows in one step.
void confirmRemoveSelected(platform::ReportList* list, const QString& noneSelected,
                           const QString& confirm);

// Add Multiple Chapters and Add Multiple Scenes: sets the dialog's count to 1,
// shows it and appends as many rows as it then holds, "<word> 1" to
// "<word> n", each with the two placeholder cells. However the dialog was
// closed, only the count matters (Cancel sets it to 0).
void addPlaceholderRows(platform::ReportList* list, TMultipleAddForm* dialog, const QString& word);

// Renumber: the captions become "<word> 1", "<word> 2", ... in list order.
void renumberRows(platform::ReportList* list, const QString& word);
