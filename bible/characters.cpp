/*
 * Adds and deletes characters through the story, and shows the height and weight fields converted
 * to imperial units.
 */
#include <QCoreApplication>
#include <QLineEdit>
#include <QTabWidget>

#include "bible/conversions.h"
#include "main/mainform.h"
#include "main/rowcommands.h"
#include "model/story.h"
#include "platform/reportlist.h"
#include "platform/spinedit.h"

void TMainForm::AddCharacter() {
    PageControl1->setCurrentIndex(0);
    story().addCharacter();
}

void TMainForm::DeleteCharacter() {
    const QList<int> ids = confirmDeleteSelected(
        ListView3, QCoreApplication::translate("TMainForm", "There are no characters selected."),
        QCoreApplication::translate("TMainForm",
                                    "Are you want to delete the selected character(s)?"));
    // An empty list leaves the story untouched.
    if (!ids.isEmpty()) story().deleteCharacters(ids);
}

void TMainForm::SpinEdit2Change() {
    // 180 cm is 9000 / 127 = 70 whole inches, shown as 5' 10".
    Edit13->setText(bible::heightText(SpinEdit2->value()));
}

void TMainForm::SpinEdit3Change() {
    // 70 kg is 154.322 pounds, shown as 154.
    Edit14->setText(bible::weightText(SpinEdit3->value()));
}
