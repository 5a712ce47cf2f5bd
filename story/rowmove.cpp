#include "story/rowmove.h"

#include <QList>
#include <QTreeWidgetItem>
#include <memory>
#include <vector>

#include "platform/reportlist.h"

void moveSelectedRows(platform::ReportList& list, int dropRow) {
    const int count = list.rowCount();
    const std::vector<int> selected = list.selectedRows();
    if (selected.empty()) return;

    std::vector<bool> isSelected(size_t(count), false);
    for (int pos : selected) isSelected[size_t(pos)] = true;

    // The moved rows go before this position of the list as it stands now.
    int anchor = count;
    if (dropRow >= 0 && dropRow < count) {
        anchor = dropRow;
        while (anchor < count && isSelected[size_t(anchor)]) ++anchor;
    }

    // Clearing the selection first makes the owner see one change, from the
    // old selection to none, and never a half-moved list.
    list.clearSelection();

    // The items themselves move, so every cell and per-row property goes
    // along. One take and one insert of the whole list keeps a move of
    // thousands of rows linear.
    const QList<QTreeWidgetItem*> before = list.invisibleRootItem()->takeChildren();
    QList<QTreeWidgetItem*> after;
    after.reserve(before.size());
    for (int pos = 0; pos < anchor; ++pos)
        if (!isSelected[size_t(pos)]) after.append(before[pos]);
    for (int pos : selected) after.append(before[pos]);
    for (int pos = anchor; pos < count; ++pos)
        if (!isSelected[size_t(pos)]) after.append(before[pos]);
    list.addTopLevelItems(after);
}

void removeSelectedRows(platform::ReportList& list) {
    const std::vector<int> selected = list.selectedRows();
    if (selected.empty()) return;
    list.clearSelection();
    // As in the move: one take and one insert rather than one removal per row.
    const QList<QTreeWidgetItem*> before = list.invisibleRootItem()->takeChildren();
    QList<QTreeWidgetItem*> kept;
    kept.reserve(before.size());
    size_t next = 0;
    for (int pos = 0; pos < before.size(); ++pos) {
        if (next < selected.size() && selected[next] == pos) {
            ++next;
            std::unique_ptr<QTreeWidgetItem> removed(before[pos]);  // taken out, so ours
        } else {
            kept.append(before[pos]);
        }
    }
    list.addTopLevelItems(kept);
}
