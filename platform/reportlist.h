#pragma once

#include <QIcon>
#include <QMimeData>
#include <QPointer>
#include <QStringList>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QCollator;
class QMenu;

namespace platform {

class ReportList;

// What a row drag carries: the list it started from and the rows selected
// when it started. Within the program the drop sees this very object, so the
// target learns its source even where the platform does not report one.
class RowDragData : public QMimeData {
    Q_OBJECT
public:
    static const char* const kFormat;
    RowDragData(ReportList* source, std::vector<int> rows);
    ReportList* source() const { return source_; }
    const std::vector<int>& rows() const { return rows_; }

private:
    QPointer<ReportList> source_;
    std::vector<int> rows_;
};

// A report-style list: rows of a caption and 0..n sub-item cells under column
// headers. A row keeps exactly the sub-items it was given; reading one past
// them throws ListIndexError. Sorted lists re-sort on every caption set.
// No cell is edited in place unless the owner gives a rename handler.
class ReportList : public QTreeWidget {
    Q_OBJECT
public:
    struct Column {
        QString header;
        int width;
    };
    struct Row {
        QString caption;
        QStringList subItems;
        bool marked = false;  // shows the mark icon in place of the row icon
    };
    // source: the control the drag started from (nullptr when it is not a
    // widget of ours); pos: the point in this list's viewport coordinates.
    using DragOverHandler = std::function<bool(QObject* source, QPoint pos)>;
    using DropHandler = std::function<void(QObject* source, QPoint pos)>;
    // pos: the row whose caption was edited; caption: the text as typed.
    using RenameHandler = std::function<void(int pos, const QString& caption)>;

    explicit ReportList(QWidget* parent = nullptr);
    ~ReportList() override;

    void setColumns(const std::vector<Column>& columns);
    void setSorted(bool sorted);
    bool isSorted() const { return sorted_; }
    void setRowIcon(const QIcon& icon);
    // What a marked row shows in front of its caption, with `description`
    // for assistive technology ("Locked").
    void setMarkIcon(const QIcon& icon, const QString& description);

    int rowCount() const;
    // Appends a row (sorted lists move it to its place); returns its position.
    int addRow(const QString& caption, const QStringList& subItems = {});
    // Inserts a row before position pos (pos == rowCount() appends).
    int insertRow(int pos, const Row& row);
    // Appends many rows with one insertion, so the view and its selection
    // model hear of them once rather than once per row.
    void addRows(const std::vector<Row>& rows);
    void removeRow(int pos);  // throws ListIndexError for a missing row
    void clearRows();
    // Removes the selected rows and keeps the order of the rest. The selection
    // is cleared first, so the owner sees one change to none selected and
    // never a single row left selected halfway through.
    void removeSelected();
    // Moves the selected rows to stand together, in their order, directly
    // before dropRow, or at the end of the list when dropRow is -1 (a drop
    // below the last row or on no row). Afterwards no row is selected.
    //
    // When dropRow is itself selected, the rows go to where it stood: before
    // the first unselected row that followed it, or to the end when none
    // follows. Rows keep every cell; a move of one row onto itself changes
    // only the selection.
    void moveSelected(int dropRow);
    Row row(int pos) const;

    // Batched changes for an owner that shows a model: each takes the rows
    // out and puts them back once, however many rows it touches, so that
    // changing thousands of rows stays linear. Positions are ascending.
    //
    // New rows that stand at `positions` of the list afterwards (a sorted
    // list then puts them in their place).
    void insertRows(const std::vector<int>& positions, const std::vector<Row>& rows);
    // The rows that stay keep their selection; the owner sees the removed
    // ones unselected before they go.
    void removeRows(const std::vector<int>& positions);
    // The same rows in a new order: the row now at i stood at order[i].
    // Afterwards no row is selected, as after a drop.
    void reorderRows(const std::vector<int>& order);
    // New cells for existing rows; selection and order stay (a sorted list
    // re-sorts once).
    void setRows(const std::vector<int>& positions, const std::vector<Row>& rows);

    QString caption(int pos) const;
    void setCaption(int pos, const QString& caption);
    int subItemCount(int pos) const;
    QString subItem(int pos, int index) const;  // throws ListIndexError
    // Replaces an existing cell; a row never grows cells this way.
    void setSubItem(int pos, int index, const QString& text);  // throws ListIndexError

    bool isRowSelected(int pos) const;
    void setRowSelected(int pos, bool selected);
    int selectedCount() const;
    std::vector<int> selectedRows() const;
    // Position of the row under a viewport point, or -1.
    int rowAt(QPoint pos) const;

    // Rows of this list can be dragged with the mouse.
    void setRowDragEnabled(bool enabled);
    void setDropHandlers(DragOverHandler over, DropHandler drop);

    // With a handler, F2 edits the current row's caption in place: Enter (or
    // leaving the editor) hands the text to the handler, after the editor has
    // closed, and Esc cancels. The list never writes the text itself; the
    // owner renames and sets the caption. Without a handler nothing is edited.
    void setRenameHandler(RenameHandler handler);
    // Opens the caption editor on a row; false without a handler or row.
    bool editCaption(int pos);

    // The caption order of sorted lists: the locale's collation, case-sensitive,
    // with the plain character codes as tie-break so that every pair of distinct
    // captions has one fixed order.
    bool captionLess(const QString& a, const QString& b) const;

    // The whole text of the cell at `pos` (viewport coordinates) when the
    // cell is too narrow to show it, else empty: what its tooltip says.
    QString cutText(QPoint pos) const;
    // Widens or narrows columns to what their header and cells need.
    void fitColumnToContents(int column);
    void fitColumnsToContents();
    // The header's popup for a right-click over `column` (-1: none);
    // the caller owns it.
    QMenu* makeHeaderMenu(int column);

protected:
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // Carries out a drag of the selected rows and returns when it ends; the
    // platform's drag loop by default. Takes ownership of data.
    virtual void execRowDrag(RowDragData* data);

private:
    QTreeWidgetItem* makeItem(const Row& row) const;
    Qt::ItemFlags rowFlags() const;
    void fillItem(QTreeWidgetItem* item, const Row& row) const;
    QTreeWidgetItem* itemOrThrow(int pos) const;
    // Puts the rows back in the order `order` gives (indices into the list as
    // it stands), deleting the rest. One take and one insert of the whole
    // list, so that moving or removing thousands of rows stays linear.
    void rearrange(const std::vector<int>& order);
    // Takes every row out and puts `items` in, in that order: rows of this
    // list and new ones; the rows left out are deleted.
    void replaceItems(QList<QTreeWidgetItem*> items);
    // Adds these rows to the selection with one selection change.
    void selectItems(const QList<QTreeWidgetItem*>& items);
    void captionEdited(const QPersistentModelIndex& index, const QString& caption);
    void resort();
    bool acceptsDrag(const QDropEvent* event);
    static QObject* dragSource(const QDropEvent* event);

    bool sorted_ = false;
    bool rowDrag_ = false;
    QIcon rowIcon_;
    QIcon markIcon_;
    QString markDescription_;
    QPoint pressPos_;
    bool pressOnRow_ = false;
    // Row pressed while already selected: the press keeps the selection so a
    // drag carries all selected rows; a release without a drag selects it alone.
    int collapseOnRelease_ = -1;
    DragOverHandler dragOver_;
    DropHandler drop_;
    RenameHandler rename_;
    mutable std::unique_ptr<QCollator> collator_;  // built on first compare of a sort
};

}  // namespace platform
