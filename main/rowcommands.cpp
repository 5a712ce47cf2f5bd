/*
 * Turns rows of a list into the identifiers of their records, and asks the user for a confirmation
 * or a count. The ID column is found by its translated header title, so that title and the lookup
 * must share one translation. Deletion reads the identifiers only after a Yes, and an empty result
 * means there is nothing to delete.
 */
#include "main/rowcommands.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>

#include "dialogs/multipleaddform.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/reportlist.h"
#include "platform/spinedit.h"

int idCell(const platform::ReportList* list) {
    // Column 0 holds the caption and sub-items count from column 1, so an "ID" header in column 3
    // gives sub-item 2.
    const QTreeWidgetItem* header = list->headerItem();
    for (int column = 1; column < list->columnCount(); ++column)
        if (header->text(column) == QCoreApplication::translate("MainForm", "ID"))
            return column - 1;
    return -1;
}

int rowId(const platform::ReportList* list, int pos) {
    bool ok = false;
    const int id = list->subItem(pos, idCell(list)).toInt(&ok);
    if (!ok) throw platform::ListIndexError(idCell(list));
    return id;
}

QList<int> selectedIds(const platform::ReportList* list) {
    QList<int> ids;
    for (int pos : list->selectedRows()) ids << rowId(list, pos);
    return ids;
}

QList<int> confirmDeleteSelected(const platform::ReportList* list, const QString& noneSelected,
                                 const QString& confirm) {
    if (list->selectedCount() == 0) {
        platform::Dialogs::error(noneSelected);
        return {};
    }
    if (!platform::Dialogs::warningYesNo(confirm)) return {};
    return selectedIds(list);
}

int askCount(TMultipleAddForm* dialog) {
    platform::SpinEdit* count = dialog->SpinEdit1;
    count->setValue(1);
    dialog->exec();
    // Typed text stands unclamped until the field loses the focus, which the
    // close box does not make it do.
    return std::clamp(count->value(), count->minimum(), count->maximum());
}
