/*
 * Uses a tree widget as a flat table: each row is a top-level item with its caption in column 0
 * and its sub-items in the columns after it. Bulk changes take the items out and put them back in
 * a new order, so cells and marks move along, while the selection has to be restored or cleared on
 * purpose. Edited captions and drops go to handlers set by the owner, which decides what becomes
 * of the rows. Row drags are driven by the mouse events here, which hold back a selection change
 * until it is clear that no drag follows.
 */
#include "platform/reportlist.h"

#include <QApplication>
#include <QCollator>
#include <QCoreApplication>
#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>
#include <memory>
#include <unordered_set>
#include <utility>

#include "platform/errors.h"
#include "platform/guard.h"

namespace platform {
namespace {

// The number of sub-items the row really has, kept on column 0; the columns alone cannot tell, as
// a row may fill fewer of them.
constexpr int kSubItemCountRole = Qt::UserRole + 1;
constexpr int kMarkedRole = Qt::UserRole + 2;

// A row of a ReportList; orders itself by caption the way its list does.
class RowItem : public QTreeWidgetItem {
public:
    RowItem() : QTreeWidgetItem(UserType) {}
    bool operator<(const QTreeWidgetItem& other) const override {
        // treeWidget() is null for an item outside a widget, so rows can be compared only while
        // they are in the list.
        const auto* list = static_cast<const ReportList*>(treeWidget());
        return list->captionLess(text(0), other.text(0));
    }
};

// Edits a caption in place and hands the text on instead of writing it into
// the row: the list's owner decides what the caption becomes.
class CaptionDelegate : public QStyledItemDelegate {
public:
    using Edited = std::function<void(const QPersistentModelIndex&, const QString&)>;
    CaptionDelegate(QObject* parent, Edited edited)
        : QStyledItemDelegate(parent), edited_(std::move(edited)) {}
    void setModelData(QWidget* editor, QAbstractItemModel*,
                      const QModelIndex& index) const override {
        if (const auto* line = qobject_cast<QLineEdit*>(editor)) edited_(index, line->text());
    }

private:
    Edited edited_;
};

}  // namespace

const char* const RowDragData::kFormat = "application/x-quillary-rows";

RowDragData::RowDragData(ReportList* source, std::vector<int> rows)
    : source_(source), rows_(std::move(rows)) {
    // The bytes are empty because the source and the rows travel as members of this object, which
    // dragSource() recognises by its type.
    setData(QString::fromLatin1(kFormat), QByteArray());
}

ReportList::ReportList(QWidget* parent) : QTreeWidget(parent) {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Qt's own item drag and drop stays off (it would move model rows by
    // itself); drags are started and delivered by this class.
    setDragDropMode(QAbstractItemView::NoDragDrop);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    // Narrow columns cut the names; the header's popup widens them.
    header()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header(), &QWidget::customContextMenuRequested, this, [this](QPoint pos) {
        // Beside the last column logicalIndexAt() gives -1, and the menu then has only the entry
        // for all columns.
        QMenu* menu = makeHeaderMenu(header()->logicalIndexAt(pos));
        // The list is the menu's parent, so without this each opened menu would stay in memory
        // until the list goes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(header()->mapToGlobal(pos));
    });
}

// The text of the cell at `pos` if its column is too narrow for it, else an empty string. The
// delegate says what width it needs with the view's own font and style: 120 needed in a column of
// 80 gives the text, 80 in 80 gives nothing.
QString ReportList::cutText(QPoint pos) const {
    const QModelIndex index = indexAt(pos);
    if (!index.isValid()) return {};
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty()) return {};
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    const int needed = itemDelegateForIndex(index)->sizeHint(option, index).width();
    return needed > option.rect.width() ? text : QString();
}

void ReportList::fitColumnToContents(int column) {
    if (column >= 0 && column < columnCount()) resizeColumnToContents(column);
}

void ReportList::fitColumnsToContents() {
    for (int i = 0; i < columnCount(); ++i) resizeColumnToContents(i);
}

// Only builds the menu; the caller shows it and sees to its deletion.
QMenu* ReportList::makeHeaderMenu(int column) {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("HeaderMenu"));
    if (column >= 0 && column < columnCount()) {
        QAction* one =
            menu->addAction(QCoreApplication::translate("ReportList", "Fit \"%1\" to Contents")
                                .arg(headerItem()->text(column)));
        one->setObjectName(QStringLiteral("FitColumn"));
        connect(one, &QAction::triggered, this, [this, column] { fitColumnToContents(column); });
    }
    QAction* all =
        menu->addAction(QCoreApplication::translate("ReportList", "Fit Columns to Contents"));
    all->setObjectName(QStringLiteral("FitColumns"));
    connect(all, &QAction::triggered, this, [this] { fitColumnsToContents(); });
    return menu;
}

bool ReportList::viewportEvent(QEvent* event) {
    // A cut cell says its whole text; a cell shown whole says nothing.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString text = cutText(help->pos());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, viewport(),
                               visualRect(indexAt(help->pos())));
        // Handled even when there is nothing to show, so the base class puts up no tooltip of its
        // own.
        return true;
    }
    return QTreeWidget::viewportEvent(event);
}

ReportList::~ReportList() = default;

void ReportList::setColumns(const std::vector<Column>& columns) {
    QStringList headers;
    for (const auto& c : columns) headers << c.header;
    setColumnCount(int(columns.size()));
    setHeaderLabels(headers);
    for (int i = 0; i < int(columns.size()); ++i) setColumnWidth(i, columns[size_t(i)].width);
}

// Switching off leaves the rows in their present order. While it is on, the methods that insert
// rows or set captions sort again at the end, so positions taken before such a call may name other
// rows after it.
void ReportList::setSorted(bool sorted) {
    sorted_ = sorted;
    if (sorted_) resort();
}

// Marked rows keep the mark's icon. The stored icon serves rows that are added or unmarked later.
void ReportList::setRowIcon(const QIcon& icon) {
    rowIcon_ = icon;
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (!topLevelItem(i)->data(0, kMarkedRole).toBool()) topLevelItem(i)->setIcon(0, icon);
}

void ReportList::setMarkIcon(const QIcon& icon, const QString& description) {
    markIcon_ = icon;
    markDescription_ = description;
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (topLevelItem(i)->data(0, kMarkedRole).toBool()) {
            topLevelItem(i)->setIcon(0, icon);
            topLevelItem(i)->setData(0, Qt::AccessibleDescriptionRole, description);
        }
}

int ReportList::rowCount() const {
    return topLevelItemCount();
}

Qt::ItemFlags ReportList::rowFlags() const {
    // Editable only so that editCaption() can open an editor; no edit
    // trigger of the view ever does.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable |
           (rename_ ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

// Fills a new row or overwrites an old one. The old count is read before it is replaced, to clear
// cells that the new row no longer has: going from 3 sub-items to 1 empties columns 2 and 3.
void ReportList::fillItem(QTreeWidgetItem* item, const Row& row) const {
    const int oldCount = item->data(0, kSubItemCountRole).toInt();
    item->setText(0, row.caption);
    for (int i = 0; i < row.subItems.size(); ++i) item->setText(i + 1, row.subItems[i]);
    for (int i = int(row.subItems.size()); i < oldCount; ++i) item->setText(i + 1, QString());
    item->setData(0, kSubItemCountRole, int(row.subItems.size()));
    const QVariant wasMarked = item->data(0, kMarkedRole);  // invalid for a new row
    // An unset mark also reads as false, so without the isValid() test a new unmarked row would
    // never get its icon.
    if (!wasMarked.isValid() || wasMarked.toBool() != row.marked) {
        item->setData(0, kMarkedRole, row.marked);
        item->setIcon(0, row.marked ? markIcon_ : rowIcon_);
        item->setData(0, Qt::AccessibleDescriptionRole, row.marked ? markDescription_ : QString());
    }
}

QTreeWidgetItem* ReportList::makeItem(const Row& row) const {
    auto* item = new RowItem;  // owned by the list once inserted
    fillItem(item, row);
    item->setFlags(rowFlags());
    return item;
}

// Turns the null that topLevelItem() gives for a position out of range into an exception, so
// callers can use the result unchecked.
QTreeWidgetItem* ReportList::itemOrThrow(int pos) const {
    QTreeWidgetItem* item = topLevelItem(pos);
    if (!item) throw ListIndexError(pos);
    return item;
}

int ReportList::addRow(const QString& caption, const QStringList& subItems) {
    return insertRow(rowCount(), Row{caption, subItems});
}

// A position out of range is clamped, not refused: -1 inserts at the top, anything past the end
// appends. In a sorted list the position has no lasting effect, so the result is looked up after
// the sort.
int ReportList::insertRow(int pos, const Row& row) {
    QTreeWidgetItem* item = makeItem(row);
    insertTopLevelItem(std::clamp(pos, 0, rowCount()), item);
    if (sorted_) resort();
    return indexOfTopLevelItem(item);
}

// Inserts and sorts once for the whole batch, where insertRow() in a loop would sort after every
// row.
void ReportList::addRows(const std::vector<Row>& rows) {
    QList<QTreeWidgetItem*> items;
    items.reserve(qsizetype(rows.size()));
    for (const Row& row : rows) items.append(makeItem(row));
    addTopLevelItems(items);
    if (sorted_) resort();
}

void ReportList::removeRow(int pos) {
    itemOrThrow(pos);
    // The list gives up ownership of a taken item, so it is deleted here.
    std::unique_ptr<QTreeWidgetItem> taken(takeTopLevelItem(pos));
}

void ReportList::clearRows() {
    clear();
}

// `order` names old positions in their new sequence, in range and none twice; the callers check it
// or build it that way. Positions left out are deleted: {2, 0} for three rows keeps old row 2,
// then old row 0, and deletes row 1.
void ReportList::rearrange(const std::vector<int>& order) {
    // The items themselves move, so every cell and per-row property goes along.
    QList<QTreeWidgetItem*> before = invisibleRootItem()->takeChildren();
    QList<QTreeWidgetItem*> after;
    after.reserve(qsizetype(order.size()));
    // A null stays behind for each row that is placed, so the loop below deletes only the others.
    for (int pos : order) after.append(std::exchange(before[pos], nullptr));
    // What is not put back was taken out, so it is ours.
    for (QTreeWidgetItem* removed : before) std::unique_ptr<QTreeWidgetItem> owned(removed);
    addTopLevelItems(after);
}

// Makes `items` the whole content of the list: present rows missing from it are deleted, and new
// ones may stand among the old. The selection is lost on the way, so callers note it first and
// restore it with selectItems().
void ReportList::replaceItems(QList<QTreeWidgetItem*> items) {
    const std::unordered_set<QTreeWidgetItem*> kept(items.begin(), items.end());
    const QList<QTreeWidgetItem*> before = invisibleRootItem()->takeChildren();
    for (QTreeWidgetItem* item : before)
        if (!kept.count(item)) std::unique_ptr<QTreeWidgetItem> owned(item);
    addTopLevelItems(items);
}

// Adds to the selection without clearing it; the items must already be in the list. Sorting brings
// neighbours together: the positions 7, 2, 1, 3 give the ranges 1 to 3 and 7 to 7, selected in a
// single call.
void ReportList::selectItems(const QList<QTreeWidgetItem*>& items) {
    if (items.isEmpty()) return;
    // Runs of neighbouring rows become one range each.
    std::vector<int> rows;
    rows.reserve(size_t(items.size()));
    for (QTreeWidgetItem* item : items) rows.push_back(indexOfTopLevelItem(item));
    std::sort(rows.begin(), rows.end());
    QItemSelection selection;
    for (size_t i = 0; i < rows.size();) {
        size_t j = i;
        while (j + 1 < rows.size() && rows[j + 1] == rows[j] + 1) ++j;
        selection.select(model()->index(rows[i], 0), model()->index(rows[j], 0));
        i = j + 1;
    }
    selectionModel()->select(selection, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// `positions` are the places of the new rows in the finished list, strictly rising. Adding X and Y
// at 1 and 3 to A, B, C gives A, X, B, Y, C. Everything is checked before the first item is made,
// so a bad position leaves the list unchanged.
void ReportList::insertRows(const std::vector<int>& positions, const std::vector<Row>& rows) {
    if (positions.size() != rows.size()) throw ListIndexError(int(rows.size()));
    if (rows.empty()) return;
    const int total = rowCount() + int(rows.size());
    for (size_t i = 0; i < positions.size(); ++i)
        if (positions[i] < 0 || positions[i] >= total ||
            (i > 0 && positions[i] <= positions[i - 1]))
            throw ListIndexError(positions[i]);
    QList<QTreeWidgetItem*> fresh;
    fresh.reserve(qsizetype(rows.size()));
    for (const Row& row : rows) fresh.append(makeItem(row));
    // Strictly rising positions below `total` that start at rowCount() can only be the places at
    // the end. In a sorted list the places do not matter, as the sort below decides them.
    if (sorted_ || positions.front() == rowCount()) {
        // At the end: one insertion, and the rows already there stay put.
        addTopLevelItems(fresh);
    } else {
        // Remembered as items, not positions, because the merge shifts the positions.
        const QList<QTreeWidgetItem*> selected = selectedItems();
        QList<QTreeWidgetItem*> merged;
        merged.reserve(total);
        size_t next = 0;
        int old = 0;
        // Takes a new row where its position comes up, else the next old one. The checks above
        // make both sources run out exactly at `total`, so topLevelItem() is never asked for a row
        // that does not exist.
        for (int pos = 0; pos < total; ++pos) {
            if (next < positions.size() && positions[next] == pos)
                merged.append(fresh[qsizetype(next++)]);
            else
                merged.append(topLevelItem(old++));
        }
        // The selection is the same afterwards, so the owner hears nothing.
        const QSignalBlocker quiet(this);
        // Only the list's own signals are blocked. Its model still reports the change, so the view
        // stays up to date.
        replaceItems(std::move(merged));
        selectItems(selected);
    }
    if (sorted_) resort();
}

// Positions must be strictly rising and are all checked before any row goes. Rows that stay keep
// their selection.
void ReportList::removeRows(const std::vector<int>& positions) {
    if (positions.empty()) return;
    const int count = rowCount();
    std::vector<bool> removed(size_t(count), false);
    for (size_t i = 0; i < positions.size(); ++i) {
        if (positions[i] < 0 || positions[i] >= count ||
            (i > 0 && positions[i] <= positions[i - 1]))
            throw ListIndexError(positions[i]);
        removed[size_t(positions[i])] = true;
    }
    QList<QTreeWidgetItem*> kept;
    QList<QTreeWidgetItem*> keptSelected;
    bool selectionLost = false;
    kept.reserve(count - qsizetype(positions.size()));
    for (int pos = 0; pos < count; ++pos) {
        QTreeWidgetItem* item = topLevelItem(pos);
        if (removed[size_t(pos)]) {
            // The selection belongs to the view, so it must be read while the items are still in
            // the list.
            selectionLost = selectionLost || item->isSelected();
            continue;
        }
        kept.append(item);
        if (item->isSelected()) keptSelected.append(item);
    }
    {
        // Taking the rows out unselects them all for a moment; the owner
        // sees only the outcome: one change when a selected row went.
        const QSignalBlocker quiet(this);
        replaceItems(std::move(kept));
        selectItems(keptSelected);
    }
    // Sent by hand, and outside the block above, as the blocker would swallow it.
    if (selectionLost) Q_EMIT itemSelectionChanged();
}

// order[i] is the old position of the row that comes to place i: {2, 0, 1} turns A, B, C into C,
// A, B. The size, the range and the `seen` marks together make sure each row is named once, so
// rearrange() deletes none. The selection does not survive.
void ReportList::reorderRows(const std::vector<int>& order) {
    const int count = rowCount();
    if (int(order.size()) != count) throw ListIndexError(int(order.size()));
    std::vector<bool> seen(size_t(count), false);
    for (int from : order) {
        if (from < 0 || from >= count || seen[size_t(from)]) throw ListIndexError(from);
        seen[size_t(from)] = true;
    }
    clearSelection();
    rearrange(order);
}

void ReportList::setRows(const std::vector<int>& positions, const std::vector<Row>& rows) {
    if (positions.size() != rows.size()) throw ListIndexError(int(rows.size()));
    // All positions are tested before the first row changes, so a bad one leaves the list as it
    // was.
    for (int pos : positions) itemOrThrow(pos);
    for (size_t i = 0; i < positions.size(); ++i) fillItem(topLevelItem(positions[i]), rows[i]);
    // Sorting has to wait until here: earlier it would shift the positions still to be filled.
    if (sorted_ && !positions.empty()) resort();
}

void ReportList::removeSelected() {
    const std::vector<int> selected = selectedRows();
    if (selected.empty()) return;
    clearSelection();
    std::vector<int> kept;
    kept.reserve(size_t(rowCount()) - selected.size());
    // selectedRows() is in rising order, so one pass with a single index separates the rows to
    // keep.
    size_t next = 0;
    for (int pos = 0; pos < rowCount(); ++pos) {
        if (next < selected.size() && selected[next] == pos)
            ++next;
        else
            kept.push_back(pos);
    }
    rearrange(kept);
}

// Moves the selected rows together, in their present order, to before dropRow; a dropRow outside
// the list means the end. With B and D of A to E selected, a drop on C gives the anchor 2 and the
// order 0, 1, 3, 2, 4: A, B, D, C, E.
void ReportList::moveSelected(int dropRow) {
    const int count = rowCount();
    const std::vector<int> selected = selectedRows();
    if (selected.empty()) return;

    std::vector<bool> isSelected(size_t(count), false);
    for (int pos : selected) isSelected[size_t(pos)] = true;

    // The moved rows go before this position of the list as it stands now.
    int anchor = count;
    if (dropRow >= 0 && dropRow < count) {
        // A selected row cannot mark the place, since it moves itself, so the anchor slides on to
        // the next unselected row. In the example a drop on D lands before E.
        anchor = dropRow;
        while (anchor < count && isSelected[size_t(anchor)]) ++anchor;
    }

    // Clearing the selection first makes the owner see one change, from the
    // old selection to none, and never a half-moved list.
    clearSelection();

    std::vector<int> order;
    order.reserve(size_t(count));
    for (int pos = 0; pos < anchor; ++pos)
        if (!isSelected[size_t(pos)]) order.push_back(pos);
    // Rows from both sides of the anchor come together here; each loop around this line skips
    // them, so every position appears once.
    order.insert(order.end(), selected.begin(), selected.end());
    for (int pos = anchor; pos < count; ++pos)
        if (!isSelected[size_t(pos)]) order.push_back(pos);
    rearrange(order);
}

ReportList::Row ReportList::row(int pos) const {
    // caption() throws first if there is no such row. The result has the form that insertRow() and
    // setRows() take, mark included.
    Row r{caption(pos), {}, itemOrThrow(pos)->data(0, kMarkedRole).toBool()};
    for (int i = 0; i < subItemCount(pos); ++i) r.subItems << subItem(pos, i);
    return r;
}

QString ReportList::caption(int pos) const {
    return itemOrThrow(pos)->text(0);
}

// In a sorted list the row may move, so `pos` may name another row afterwards.
void ReportList::setCaption(int pos, const QString& caption) {
    itemOrThrow(pos)->setText(0, caption);
    if (sorted_) resort();
}

int ReportList::subItemCount(int pos) const {
    return itemOrThrow(pos)->data(0, kSubItemCountRole).toInt();
}

QString ReportList::subItem(int pos, int index) const {
    // For an index that is not negative, subItemCount() throws on a bad `pos`, so topLevelItem()
    // below finds its item. Sub-item 0 is column 1.
    if (index < 0 || index >= subItemCount(pos)) throw ListIndexError(index);
    return topLevelItem(pos)->text(index + 1);
}

// Needs no new sort, because rows are ordered by caption alone.
void ReportList::setSubItem(int pos, int index, const QString& text) {
    if (index < 0 || index >= subItemCount(pos)) throw ListIndexError(index);
    topLevelItem(pos)->setText(index + 1, text);
}

// Unlike the methods that go through itemOrThrow(), this one and setRowSelected() put up with a
// position out of range: it counts as not selected, and selecting it does nothing.
bool ReportList::isRowSelected(int pos) const {
    const QTreeWidgetItem* item = topLevelItem(pos);
    return item && item->isSelected();
}

void ReportList::setRowSelected(int pos, bool selected) {
    if (QTreeWidgetItem* item = topLevelItem(pos)) item->setSelected(selected);
}

int ReportList::selectedCount() const {
    return int(selectedRows().size());
}

// Scans from the top, so the result is always rising; removeSelected() and moveSelected() depend
// on that order.
std::vector<int> ReportList::selectedRows() const {
    std::vector<int> rows;
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (topLevelItem(i)->isSelected()) rows.push_back(i);
    return rows;
}

// `pos` is in viewport coordinates; -1 means that no row is there.
int ReportList::rowAt(QPoint pos) const {
    QTreeWidgetItem* item = itemAt(pos);
    return item ? indexOfTopLevelItem(item) : -1;
}

bool ReportList::captionLess(const QString& a, const QString& b) const {
    // Built at the first comparison and kept for the rest of the sort, until resort() drops it.
    if (!collator_) {
        collator_ = std::make_unique<QCollator>(QLocale());
        collator_->setCaseSensitivity(Qt::CaseSensitive);
        collator_->setNumericMode(false);  // textual: "Character 10" before "Character 2"
    }
    const int c = collator_->compare(a, b);
    // The collator may call two different captions equal. Comparing their characters then settles
    // it, so only identical captions tie and the order does not depend on where the rows stood
    // before.
    return c != 0 ? c < 0 : a < b;
}

void ReportList::resort() {
    // The locale may have changed since the last sort.
    collator_.reset();
    // The model sorts stably in place and keeps selection and current row.
    sortItems(0, Qt::AscendingOrder);
}

// An empty handler turns renaming off: the delegate stays, but the rows lose their editable flag.
// The delegate is installed once and reaches the handler through rename_, so a later handler needs
// no new delegate.
void ReportList::setRenameHandler(RenameHandler handler) {
    rename_ = std::move(handler);
    if (rename_ && !dynamic_cast<CaptionDelegate*>(itemDelegateForColumn(0)))
        setItemDelegateForColumn(
            0, new CaptionDelegate(
                   this, [this](const QPersistentModelIndex& index, const QString& caption) {
                       captionEdited(index, caption);
                   }));
    // The flags depend on rename_, so it must be set by now. New rows get theirs in makeItem();
    // those already here are brought up to date.
    const Qt::ItemFlags flags = rowFlags();
    for (int i = 0; i < topLevelItemCount(); ++i) topLevelItem(i)->setFlags(flags);
}

// False if renaming is off, if there is no such row or if no editor opens; keyPressEvent() then
// passes the key on.
bool ReportList::editCaption(int pos) {
    QTreeWidgetItem* item = topLevelItem(pos);
    if (!rename_ || !item) return false;
    const QModelIndex index = indexFromItem(item, 0);
    // NoUpdate makes the row current and leaves the selection as it is.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    scrollTo(index);
    // AllEditTriggers forces the editor open although the view's own triggers are off. The row
    // must still be editable, which rowFlags() grants only with a handler.
    return edit(index, QAbstractItemView::AllEditTriggers, nullptr);
}

void ReportList::captionEdited(const QPersistentModelIndex& index, const QString& caption) {
    // The handler runs once the editor has closed: a message box it shows
    // would otherwise take the focus from the open editor and commit it again.
    QMetaObject::invokeMethod(
        this,
        [this, index, caption] {
            // By the time this runs the row may be gone or the handler taken away. The persistent
            // index follows its row through a sort and turns invalid when the row is taken out, so
            // the position is asked for only now.
            if (!index.isValid() || !rename_) return;
            const int pos = index.row();
            guarded([&] { rename_(pos, caption); });
        },
        Qt::QueuedConnection);
}

// F2 edits the current row if it is selected, else the first item that selectedItems() gives, else
// the current row after all. If no editor opens, the key goes to the base class.
void ReportList::keyPressEvent(QKeyEvent* event) {
    if (rename_ && event->key() == Qt::Key_F2 && event->modifiers() == Qt::NoModifier) {
        QTreeWidgetItem* item = currentItem();
        if (!item || !item->isSelected()) {
            const QList<QTreeWidgetItem*> selected = selectedItems();
            item = selected.isEmpty() ? item : selected.front();
        }
        if (item && editCaption(indexOfTopLevelItem(item))) {
            event->accept();
            return;
        }
    }
    QTreeWidget::keyPressEvent(event);
}

void ReportList::setRowDragEnabled(bool enabled) {
    rowDrag_ = enabled;
}

void ReportList::setDropHandlers(DragOverHandler over, DropHandler drop) {
    dragOver_ = std::move(over);
    drop_ = std::move(drop);
    // Drops arrive at the viewport, so the handlers get viewport coordinates.
    viewport()->setAcceptDrops(dragOver_ || drop_);
}

// A plain left press on a selected row of a draggable list must not change the selection yet, or a
// drag of several rows would shrink to one. The row only becomes current, the collapse waits for
// the release, and the base class is passed over. A press on an unselected row goes to the base
// class, which selects it, so a drag can then carry it.
void ReportList::mousePressEvent(QMouseEvent* event) {
    pressPos_ = event->position().toPoint();
    const int row = rowAt(pressPos_);
    // With Shift or Ctrl a press extends or toggles the selection, so it is left to the base class
    // and starts no drag.
    const bool modifiers = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    pressOnRow_ = rowDrag_ && event->button() == Qt::LeftButton && row >= 0 && !modifiers;
    collapseOnRelease_ = -1;
    if (pressOnRow_ && isRowSelected(row)) {
        collapseOnRelease_ = row;
        selectionModel()->setCurrentIndex(indexFromItem(topLevelItem(row)),
                                          QItemSelectionModel::NoUpdate);
        event->accept();
        return;
    }
    QTreeWidget::mousePressEvent(event);
}

void ReportList::mouseMoveEvent(QMouseEvent* event) {
    if (pressOnRow_ && (event->buttons() & Qt::LeftButton)) {
        // A press on a row of a draggable list never rubber-band selects; it
        // becomes a drag once the mouse has gone past the drag distance.
        const bool modifiers = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
        const int moved = (event->position().toPoint() - pressPos_).manhattanLength();
        if (!modifiers && moved > QApplication::startDragDistance()) {
            // Reset before the drag starts: it takes over the mouse until the drop, and a stale
            // collapseOnRelease_ would change the selection at some later release.
            pressOnRow_ = false;
            collapseOnRelease_ = -1;
            execRowDrag(new RowDragData(this, selectedRows()));
        }
        event->accept();
        return;
    }
    QTreeWidget::mouseMoveEvent(event);
}

void ReportList::mouseReleaseEvent(QMouseEvent* event) {
    const int collapse = collapseOnRelease_;
    pressOnRow_ = false;
    collapseOnRelease_ = -1;
    // The press on a selected row turned out to be a click and not a drag, so the selection now
    // shrinks to that row. Rows may have gone since the press, hence the test against rowCount().
    if (collapse >= 0) {
        if (collapse < rowCount())
            selectionModel()->select(
                indexFromItem(topLevelItem(collapse)),
                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        event->accept();
        return;
    }
    QTreeWidget::mouseReleaseEvent(event);
}

void ReportList::execRowDrag(RowDragData* data) {
    auto* drag = new QDrag(this);  // the drag manager deletes it when the drag ends
    // From here on the QDrag owns the data and deletes it with itself.
    drag->setMimeData(data);
    drag->exec(Qt::MoveAction);
}

// A row drag names its list itself. For other data the event's own source is used, which is null
// when the drag comes from another program.
QObject* ReportList::dragSource(const QDropEvent* event) {
    if (const auto* rows = qobject_cast<const RowDragData*>(event->mimeData()))
        return rows->source();
    return event->source();
}

bool ReportList::acceptsDrag(const QDropEvent* event) {
    // Stays false unless the handler says otherwise, so a list without one refuses every drag.
    bool accept = false;
    if (dragOver_)
        guarded([&] { accept = dragOver_(dragSource(event), event->position().toPoint()); });
    return accept;
}

// Entering is the first move over the list: the owner is asked the same way.
void ReportList::dragEnterEvent(QDragEnterEvent* event) {
    dragMoveEvent(event);
}

void ReportList::dragMoveEvent(QDragMoveEvent* event) {
    if (acceptsDrag(event)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void ReportList::dropEvent(QDropEvent* event) {
    if (!drop_) {
        event->ignore();
        return;
    }
    // The drag is answered as a move before the handler runs. execRowDrag() does not look at the
    // result, so rows change only by what the handler does.
    event->setDropAction(Qt::MoveAction);
    event->accept();
    QObject* source = dragSource(event);
    const QPoint pos = event->position().toPoint();
    guarded([&] { drop_(source, pos); });
}

}  // namespace platform
