#pragma once

#include <QIcon>
#include <QStringList>
#include <QTreeWidget>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

// A report-style list: rows of a caption and 0..n sub-item cells under column
// headers. A row keeps exactly the sub-items it was given; reading one past
// them throws ListIndexError. Sorted lists re-sort on every caption set.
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
    };
    // source: the control the drag started from (nullptr when it is not a
    // widget of ours); pos: the point in this list's viewport coordinates.
    using DragOverHandler = std::function<bool(QObject* source, QPoint pos)>;
    using DropHandler = std::function<void(QObject* source, QPoint pos)>;

    explicit ReportList(QWidget* parent = nullptr);

    void setColumns(const std::vector<Column>& columns);
    void setSorted(bool sorted);
    bool isSorted() const { return sorted_; }
    void setRowIcon(const QIcon& icon);

    int rowCount() const;
    // Appends a row (sorted lists move it to its place); returns its position.
    int addRow(const QString& caption, const QStringList& subItems = {});
    // Inserts a row before position pos (pos == rowCount() appends).
    int insertRow(int pos, const Row& row);
    void removeRow(int pos);
    void clearRows();
    Row row(int pos) const;

    QString caption(int pos) const;
    void setCaption(int pos, const QString& caption);
    int subItemCount(int pos) const;
    QString subItem(int pos, int index) const;  // throws ListIndexError

    bool isRowSelected(int pos) const;
    void setRowSelected(int pos, bool selected);
    int selectedCount() const;
    std::vector<int> selectedRows() const;
    // Position of the row under a viewport point, or -1.
    int rowAt(QPoint pos) const;

    // Rows of this list can be dragged with the mouse.
    void setRowDragEnabled(bool enabled);
    void setDropHandlers(DragOverHandler over, DropHandler drop);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QTreeWidgetItem* makeItem(const Row& row) const;
    void resort();

    bool sorted_ = false;
    bool rowDrag_ = false;
    QIcon rowIcon_;
    QPoint pressPos_;
    bool pressOnRow_ = false;
    DragOverHandler dragOver_;
    DropHandler drop_;
};

}  // namespace platform
