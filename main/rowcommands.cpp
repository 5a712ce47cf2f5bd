#include "main/rowcommands.h"

#include <QString>
#include <vector>

#include "dialogs/multipleaddform.h"
#include "platform/dialogs.h"
#include "platform/reportlist.h"
#include "platform/spinedit.h"

namespace {

QString numbered(const QString& word, int number) {
    return QStringLiteral("%1 %2").arg(word).arg(number);
}

}  // namespace

void confirmRemoveSelected(platform::ReportList* list, const QString& noneSelected,
                           const QString& confirm) {
    if (list->selectedCount() == 0) {
        platform::Dialogs::error(noneSelected);
        return;
    }
    if (!platform::Dialogs::warningYesNo(confirm)) return;
    list->removeSelected();
}

void addPlaceholderRows(platform::ReportList* list, TMultipleAddForm* dialog, const QString& word) {
    dialog->SpinEdit1->setValue(1);
    dialog->exec();
    const int n = dialog->SpinEdit1->value();
    std::vector<platform::ReportList::Row> rows;
    for (int i = 1; i <= n; ++i)
        rows.push_back(
            {numbered(word, i), {QStringLiteral("Subitem1"), QStringLiteral("Subitem2")}});
    list->addRows(rows);
}

void renumberRows(platform::ReportList* list, const QString& word) {
    for (int pos = 0; pos < list->rowCount(); ++pos) list->setCaption(pos, numbered(word, pos + 1));
}
