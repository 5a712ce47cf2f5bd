/*
 * Adds and deletes locations and items by calling the story, which is given record identifiers,
 * not row positions. Adding first brings the matching tab to the front, so the new record's list
 * is in view.
 */
#include <QCoreApplication>
#include <QTabWidget>

#include "main/mainform.h"
#include "main/rowcommands.h"
#include "model/story.h"
#include "platform/dialogs.h"
#include "platform/reportlist.h"

void TMainForm::AddLocation() {
    PageControl1->setCurrentIndex(1);
    story().addLocation();
}

void TMainForm::DeleteLocation() {
    const QList<int> ids = confirmDeleteSelected(
        ListView4, QCoreApplication::translate("TMainForm", "There are no locations selected."),
        QCoreApplication::translate("TMainForm",
                                    "Are you want to delete the selected location(s)?"));
    // With no identifiers returned the story is not called at all.
    if (!ids.isEmpty()) story().deleteLocations(ids);
}

void TMainForm::AddItem() {
    PageControl1->setCurrentIndex(2);
    story().addItem();
}

void TMainForm::DeleteItem() {
    const QList<int> ids = confirmDeleteSelected(
        ListView5, QCoreApplication::translate("TMainForm", "There are no items selected."),
        QCoreApplication::translate("TMainForm", "Are you want to delete the selected item(s)?"));
    if (!ids.isEmpty()) story().deleteItems(ids);
}

void TMainForm::ListView5DblClick() {
    const std::vector<int> selected = ListView5->selectedRows();
    // front() on an empty vector is undefined, so a double-click with nothing selected must end
    // here.
    if (selected.empty()) return;
    platform::Dialogs::message(QString::number(selected.front()));
}
