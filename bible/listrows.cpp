#include "bible/listrows.h"

#include "platform/dialogs.h"
#include "platform/reportlist.h"

namespace bible {

void deleteSelectedRows(platform::ReportList* list, const QString& noneSelected,
                        const QString& confirm) {
    if (list->selectedCount() == 0) {
        platform::Dialogs::error(noneSelected);
        return;
    }
    if (!platform::Dialogs::warningYesNo(confirm)) return;
    // From the last row up, so the positions still to visit do not shift.
    for (int pos = list->rowCount() - 1; pos >= 0; --pos)
        if (list->isRowSelected(pos)) list->removeRow(pos);
}

}  // namespace bible
