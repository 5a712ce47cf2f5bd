#include "platform/reportlist.h"

#include <QApplication>
#include <QCollator>
#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <algorithm>

#include "platform/errors.h"

namespace platform {
namespace {

constexpr int kSubItemCountRole = Qt::UserRole + 1;
const char* const kRowMime = "application/x-quillary-rows";

}  // namespace

ReportList::ReportList(QWidget* parent) : QTreeWidget(parent) {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
}

void ReportList::setColumns(const std::vector<Column>& columns) {
    QStringList headers;
    for (const auto& c : columns) headers << c.header;
    setColumnCount(int(columns.size()));
    setHeaderLabels(headers);
    for (int i = 0; i < int(columns.size()); ++i) setColumnWidth(i, columns[size_t(i)].width);
}

void ReportList::setSorted(bool sorted) {
    sorted_ = sorted;
    if (sorted_) resort();
}

void ReportList::setRowIcon(const QIcon& icon) {
    rowIcon_ = icon;
    for (int i = 0; i < topLevelItemCount(); ++i) topLevelItem(i)->setIcon(0, icon);
}

int ReportList::rowCount() const { return topLevelItemCount(); }

QTreeWidgetItem* ReportList::makeItem(const Row& row) const {
    auto* item = new QTreeWidgetItem;
    item->setText(0, row.caption);
    for (int i = 0; i < row.subItems.size(); ++i) item->setText(i + 1, row.subItems[i]);
    item->setData(0, kSubItemCountRole, int(row.subItems.size()));
    item->setIcon(0, rowIcon_);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

int ReportList::addRow(const QString& caption, const QStringList& subItems) {
    return insertRow(rowCount(), Row{caption, subItems});
}

int ReportList::insertRow(int pos, const Row& row) {
    QTreeWidgetItem* item = makeItem(row);
    insertTopLevelItem(std::clamp(pos, 0, rowCount()), item);
    if (sorted_) resort();
    return indexOfTopLevelItem(item);
}

void ReportList::removeRow(int pos) { delete takeTopLevelItem(pos); }

void ReportList::clearRows() { clear(); }

ReportList::Row ReportList::row(int pos) const {
    Row r{caption(pos), {}};
    for (int i = 0; i < subItemCount(pos); ++i) r.subItems << subItem(pos, i);
    return r;
}

QString ReportList::caption(int pos) const {
    const QTreeWidgetItem* item = topLevelItem(pos);
    if (!item) throw ListIndexError(pos);
    return item->text(0);
}

void ReportList::setCaption(int pos, const QString& caption) {
    QTreeWidgetItem* item = topLevelItem(pos);
    if (!item) throw ListIndexError(pos);
    item->setText(0, caption);
    if (sorted_) resort();
}

int ReportList::subItemCount(int pos) const {
    const QTreeWidgetItem* item = topLevelItem(pos);
    if (!item) throw ListIndexError(pos);
    return item->data(0, kSubItemCountRole).toInt();
}

QString ReportList::subItem(int pos, int index) const {
    if (index < 0 || index >= subItemCount(pos)) throw ListIndexError(index);
    return topLevelItem(pos)->text(index + 1);
}

bool ReportList::isRowSelected(int pos) const {
    const QTreeWidgetItem* item = topLevelItem(pos);
    return item && item->isSelected();
}

void ReportList::setRowSelected(int pos, bool selected) {
    if (QTreeWidgetItem* item = topLevelItem(pos)) item->setSelected(selected);
}

int ReportList::selectedCount() const { return int(selectedRows().size()); }

std::vector<int> ReportList::selectedRows() const {
    std::vector<int> rows;
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (topLevelItem(i)->isSelected()) rows.push_back(i);
    return rows;
}

int ReportList::rowAt(QPoint pos) const {
    QTreeWidgetItem* item = itemAt(pos);
    return item ? indexOfTopLevelItem(item) : -1;
}

void ReportList::resort() {
    // Locale-aware, case-sensitive, textual: "Character 10" sorts before "Character 2".
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseSensitive);
    collator.setNumericMode(false);
    std::vector<QTreeWidgetItem*> items;
    items.reserve(size_t(topLevelItemCount()));
    while (topLevelItemCount() > 0) items.push_back(takeTopLevelItem(topLevelItemCount() - 1));
    std::reverse(items.begin(), items.end());
    std::stable_sort(items.begin(), items.end(), [&](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        return collator.compare(a->text(0), b->text(0)) < 0;
    });
    QList<QTreeWidgetItem*> list(items.begin(), items.end());
    addTopLevelItems(list);
}

void ReportList::setRowDragEnabled(bool enabled) { rowDrag_ = enabled; }

void ReportList::setDropHandlers(DragOverHandler over, DropHandler drop) {
    dragOver_ = std::move(over);
    drop_ = std::move(drop);
}

void ReportList::mousePressEvent(QMouseEvent* event) {
    pressPos_ = event->position().toPoint();
    pressOnRow_ = event->button() == Qt::LeftButton && itemAt(pressPos_) != nullptr;
    QTreeWidget::mousePressEvent(event);
}

void ReportList::mouseMoveEvent(QMouseEvent* event) {
    const bool modifiers = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    if (rowDrag_ && pressOnRow_ && (event->buttons() & Qt::LeftButton) && !modifiers &&
        (event->position().toPoint() - pressPos_).manhattanLength() >=
            QApplication::startDragDistance()) {
        pressOnRow_ = false;
        auto* drag = new QDrag(this);
        auto* mime = new QMimeData;
        mime->setData(QString::fromLatin1(kRowMime), QByteArray());
        drag->setMimeData(mime);
        drag->exec(Qt::MoveAction);
        return;
    }
    QTreeWidget::mouseMoveEvent(event);
}

void ReportList::dragEnterEvent(QDragEnterEvent* event) {
    event->setAccepted(dragOver_ && dragOver_(event->source(), event->position().toPoint()));
}

void ReportList::dragMoveEvent(QDragMoveEvent* event) {
    event->setAccepted(dragOver_ && dragOver_(event->source(), event->position().toPoint()));
}

void ReportList::dropEvent(QDropEvent* event) {
    if (!drop_) return;
    event->setDropAction(Qt::MoveAction);
    event->accept();
    drop_(event->source(), event->position().toPoint());
}

}  // namespace platform
