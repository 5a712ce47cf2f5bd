#include <QTabWidget>

#include "main/mainform.h"
#include "main/rowcommands.h"
#include "platform/dialogs.h"
#include "platform/reportlist.h"
#include "story/records.h"

namespace {

// Locations and items share one record layout and one way of being added;
// only the tab, the array, the counter, the word and the list differ.
void addPlace(TMainForm* form, int page, std::vector<TLocation>& records, int& count,
              const QString& word, platform::ReportList* list) {
    form->PageControl1->setCurrentIndex(page);
    // Checked before the array grows, so a full identifier pool leaves no
    // half-made record behind.
    requireFreeId();
    const int n = count;
    records.resize(size_t(n) + 1);
    count = n + 1;
    TLocation& r = records[size_t(n)];
    r.Id = form->NewId();
    r.ShortName = word + QString::number(n);
    r.LongName = QStringLiteral("LongName");
    r.Aliases = QStringLiteral("Aliases");
    r.ShortDesc = QStringLiteral("ShortDesc");
    list->addRow(r.ShortName, {r.LongName, r.ShortDesc, QString::number(r.Id)});
}

}  // namespace

void TMainForm::AddLocation() {
    StoryState& s = story();
    addPlace(this, 1, s.Locations, s.LocationCount, QStringLiteral("Location "), ListView4);
}

void TMainForm::DeleteLocation() {
    confirmRemoveSelected(ListView4, QStringLiteral("There are no locations selected."),
                          QStringLiteral("Are you want to delete the selected location(s)?"));
}

void TMainForm::AddItem() {
    StoryState& s = story();
    addPlace(this, 2, s.Items, s.ItemCount, QStringLiteral("Item "), ListView5);
}

void TMainForm::DeleteItem() {
    confirmRemoveSelected(ListView5, QStringLiteral("There are no items selected."),
                          QStringLiteral("Are you want to delete the selected item(s)?"));
}

void TMainForm::ListView5DblClick() {
    const std::vector<int> selected = ListView5->selectedRows();
    if (selected.empty()) return;
    platform::Dialogs::message(QString::number(selected.front()));
}
