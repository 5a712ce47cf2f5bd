#pragma once

#include <QStringList>
#include <QVariantList>
#include <map>
#include <vector>

#include "dialogs/dialogbase.h"
#include "dialogs/managecolumns.h"
#include "model/records.h"

class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace platform {
class Panel;
}

// What the five manage dialogs share: a resizable window placed by the
// windowing system, a content area above a bar with "&Ok" and "&Cancel".
// OK accepts and Cancel rejects; the close box rejects too. Each fills the
// content area with a table (TTableForm).
class TManageForm : public DialogBase {
    Q_OBJECT
public:
    TManageForm(const QString& name, const QString& caption, QWidget* parent);

    void Button1Click();
    void Button2Click();

    QPushButton* Button1 = nullptr;  // "&Ok"
    QPushButton* Button2 = nullptr;  // "&Cancel"

    void setVisible(bool visible) override;

protected:
    platform::Panel* content_ = nullptr;
    platform::Panel* bar_ = nullptr;
};

// A manage dialog whose content area is a table, one record a row, its
// columns as declared (dialogs/managecolumns.h).
class TTableForm : public TManageForm {
    Q_OBJECT
public:
    TTableForm(const QString& name, const QString& caption, std::vector<manage::ColumnLook> columns,
               QWidget* parent);

    QTableWidget* Table = nullptr;

protected:
    // Fills the table with `records`; the caller keeps them for reading back.
    template <class T>
    void showRecords(const std::vector<manage::Column<T>>& columns, const std::vector<T>& records) {
        setRows(manage::cellsOf(columns, records), manage::lockedOf(records));
    }
    // `records` (those shown) with the table's edits, whatever the order shown.
    template <class T>
    std::vector<T> editedRecords(const std::vector<manage::Column<T>>& columns,
                                 std::vector<T> records) const {
        manage::applyCells(columns, cellsByRecord(), records);
        return records;
    }

    // Called once the rows are in place.
    virtual void rowsShown() {}

private:
    // One row of cells per record; rows of locked records cannot be edited.
    void setRows(const std::vector<QVariantList>& rows, const std::vector<bool>& locked);
    // The cells of each row, by the position of its record.
    std::map<int, QVariantList> cellsByRecord() const;
    QTableWidgetItem* cellItem(int column, const QVariant& value) const;

    std::vector<manage::ColumnLook> columns_;
};

// A table of chapters or scenes with editable Name, Short description and
// Status. The caller fills it, runs the dialog and, on OK, reads the records
// back with the edits in them.
class TOutlineTableForm : public TTableForm {
    Q_OBJECT
public:
    TOutlineTableForm(const QString& name, const QString& caption,
                      std::vector<manage::ColumnLook> columns, QWidget* parent);

    // Where the outline tables' columns stand; scenes add their goal.
    enum Column { NameColumn, ShortDescColumn, StatusColumn, GoalColumn };
};

class TChaptersForm : public TOutlineTableForm {
    Q_OBJECT
public:
    explicit TChaptersForm(QWidget* parent = nullptr);
    void setChapters(std::vector<TChapter> chapters);
    // The chapters given, with the table's Name, ShortDesc and Status.
    std::vector<TChapter> chapters() const;

private:
    std::vector<TChapter> chapters_;
};

class TScenesForm : public TOutlineTableForm {
    Q_OBJECT
public:
    explicit TScenesForm(QWidget* parent = nullptr);
    void setScenes(std::vector<TScene> scenes);
    std::vector<TScene> scenes() const;

private:
    std::vector<TScene> scenes_;
};

// A table of all records of one bible kind, the details panel's fields as
// its columns, sortable by any of them and edited in place. Rows of locked
// records cannot be edited. The caller fills it, runs the dialog and, on OK,
// reads the records back with the edits in them, whatever the order shown.
class TBibleTableForm : public TTableForm {
    Q_OBJECT
public:
    TBibleTableForm(const QString& name, const QString& caption,
                    std::vector<manage::ColumnLook> columns, QWidget* parent);

protected:
    void rowsShown() override;
};

class TCharactersForm : public TBibleTableForm {
    Q_OBJECT
public:
    explicit TCharactersForm(QWidget* parent = nullptr);
    void setCharacters(std::vector<TCharacter> characters);
    // The characters given, with the table's edits.
    std::vector<TCharacter> characters() const;

private:
    std::vector<TCharacter> characters_;
};

// Locations and items have the same fields.
class TPlacesForm : public TBibleTableForm {
    Q_OBJECT
public:
    TPlacesForm(const QString& name, const QString& caption, QWidget* parent);
    void setPlaces(std::vector<TLocation> places);
    std::vector<TLocation> places() const;

private:
    std::vector<TLocation> places_;
};

class TLocationsForm : public TPlacesForm {
    Q_OBJECT
public:
    explicit TLocationsForm(QWidget* parent = nullptr)
        : TPlacesForm(QStringLiteral("LocationsForm"), tr("Manage Locations"), parent) {}
};
class TItemsForm : public TPlacesForm {
    Q_OBJECT
public:
    explicit TItemsForm(QWidget* parent = nullptr)
        : TPlacesForm(QStringLiteral("ItemsForm"), tr("Manage Items"), parent) {}
};
