#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <algorithm>
#include <functional>
#include <map>
#include <vector>

// The columns of a manage table, declared once per kind of record: each
// column's header, the editor its cells open, its limits and the record
// field it edits. The table's headers, editors, cells and the reading back
// all come from that one declaration.
namespace manage {

enum class Editor { Text, Memo, Number, Choice };

// What the table itself needs of a column.
struct ColumnLook {
    QString header;
    Editor editor = Editor::Text;
    int minimum = 0;  // Number
    int maximum = 0;
    QStringList choices;  // Choice: the words, by the field's value

    // A cell's value as the field takes it: a number within the limits.
    QVariant clamped(const QVariant& cell) const {
        if (editor != Editor::Number) return cell;
        return std::clamp(cell.toInt(), minimum, maximum);
    }
};

// A column and its record field: a QString for Text and Memo, an int for
// Number and Choice.
template <class T>
struct Column {
    ColumnLook look;
    std::function<QVariant(const T&)> get;
    std::function<void(T&, const QVariant&)> set;
};

template <class T>
Column<T> text(const QString& header, QString T::*field, Editor editor = Editor::Text) {
    return {{header, editor, 0, 0, {}},
            [field](const T& r) { return QVariant(r.*field); },
            [field](T& r, const QVariant& v) { r.*field = v.toString(); }};
}

template <class T>
Column<T> memo(const QString& header, QString T::*field) {
    return text(header, field, Editor::Memo);
}

template <class T>
Column<T> number(const QString& header, int T::*field, int minimum, int maximum) {
    return {{header, Editor::Number, minimum, maximum, {}},
            [field](const T& r) { return QVariant(r.*field); },
            [field](T& r, const QVariant& v) { r.*field = v.toInt(); }};
}

// One of `choices`, the field an enumeration in the same order.
template <class T, class E>
Column<T> choice(const QString& header, E T::*field, const QStringList& choices) {
    return {{header, Editor::Choice, 0, 0, choices},
            [field](const T& r) { return QVariant(int(r.*field)); },
            [field](T& r, const QVariant& v) { r.*field = E(v.toInt()); }};
}

template <class T>
std::vector<ColumnLook> looksOf(const std::vector<Column<T>>& columns) {
    std::vector<ColumnLook> looks;
    for (const Column<T>& c : columns) looks.push_back(c.look);
    return looks;
}

template <class T>
bool isLocked(const T& record) {
    if constexpr (requires { record.Locked; })
        return record.Locked;
    else
        return false;
}

// One row of cells per record, in the order of the columns.
template <class T>
std::vector<QVariantList> cellsOf(const std::vector<Column<T>>& columns,
                                  const std::vector<T>& records) {
    std::vector<QVariantList> rows;
    rows.reserve(records.size());
    for (const T& record : records) {
        QVariantList cells;
        for (const Column<T>& c : columns) cells << c.get(record);
        rows.push_back(cells);
    }
    return rows;
}

template <class T>
std::vector<bool> lockedOf(const std::vector<T>& records) {
    std::vector<bool> locked;
    for (const T& record : records) locked.push_back(isLocked(record));
    return locked;
}

// The table's cells (by the record's position in `records`) written into
// the records. Locked records stay as they are. A number the author did not
// touch stays as the record holds it, even where that is outside the
// field's limits.
template <class T>
void applyCells(const std::vector<Column<T>>& columns,
                const std::map<int, QVariantList>& cellsByRecord, std::vector<T>& records) {
    for (const auto& [at, cells] : cellsByRecord) {
        if (at < 0 || at >= int(records.size())) continue;
        T& record = records[size_t(at)];
        if (isLocked(record)) continue;
        for (int c = 0; c < int(columns.size()) && c < cells.size(); ++c) {
            const Column<T>& column = columns[size_t(c)];
            const QVariant value = column.look.clamped(cells[c]);
            if (value != column.look.clamped(column.get(record))) column.set(record, value);
        }
    }
}

}  // namespace manage
