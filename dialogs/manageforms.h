#pragma once

#include <QStringList>
#include <QVariantList>
#include <map>
#include <vector>

#include "dialogs/dialogbase.h"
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

// A manage dialog whose content area is a table, one record a row.
class TTableForm : public TManageForm {
    Q_OBJECT
public:
    TTableForm(const QString& name, const QString& caption, const QStringList& headers,
               QWidget* parent);

    QTableWidget* Table = nullptr;

protected:
    // A column whose cells pick one of `choices`; the cell keeps the word
    // and its index beside it (choiceOf()).
    void setChoiceColumn(int column, const QStringList& choices);
    QTableWidgetItem* choiceItem(int column, int index) const;
    int choiceOf(int row, int column) const;

private:
    std::vector<QStringList> choices_;
};

// A table of chapters or scenes with editable Name, Short description and
// Status (one of `statuses`, the readable words in the order of the status
// enumeration). The caller fills it, runs the dialog and, on OK, reads the
// records back with the edits in them.
class TOutlineTableForm : public TTableForm {
    Q_OBJECT
public:
    TOutlineTableForm(const QString& name, const QString& caption, QStringList statuses,
                      QWidget* parent);

    enum Column { NameColumn, ShortDescColumn, StatusColumn };

protected:
    struct Fields {
        QString name;
        QString shortDesc;
        int status = 0;
    };
    void setRows(const std::vector<Fields>& rows);
    Fields rowFields(int row) const;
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
    // A text column, a whole-number column with its limits, or the gender.
    struct Column {
        QString header;
        enum Kind { Text, Memo, Number, Gender } kind = Text;
        int minimum = 0;
        int maximum = 0;
    };
    TBibleTableForm(const QString& name, const QString& caption, std::vector<Column> columns,
                    QWidget* parent);

protected:
    struct Record {
        int id = 0;
        bool locked = false;
        QVariantList cells;  // QString, or int for numbers and the gender
    };
    void setRecords(const std::vector<Record>& records);
    // The cells of each record the table holds, by identifier.
    std::map<int, QVariantList> cellsById() const;

private:
    std::vector<Column> columns_;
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
        : TPlacesForm(QStringLiteral("LocationsForm"), QStringLiteral("Manage Locations"), parent) {
    }
};
class TItemsForm : public TPlacesForm {
    Q_OBJECT
public:
    explicit TItemsForm(QWidget* parent = nullptr)
        : TPlacesForm(QStringLiteral("ItemsForm"), QStringLiteral("Manage Items"), parent) {}
};
