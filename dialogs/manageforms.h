#pragma once

#include <QStringList>
#include <vector>

#include "dialogs/dialogbase.h"
#include "model/records.h"

class QPushButton;
class QTableWidget;

namespace platform {
class Panel;
}

// What the five manage dialogs share: a resizable window placed by the
// windowing system, a content area above a bar with "&Ok" and "&Cancel".
// OK accepts and Cancel rejects; the close box rejects too. The story's
// dialogs fill the content area with a table; the bible's are placeholders
// that show "Panel1" on both panels.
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

// A table of chapters or scenes with editable Name, Short description and
// Status (one of `statuses`, the readable words in the order of the status
// enumeration). The caller fills it, runs the dialog and, on OK, reads the
// records back with the edits in them.
class TOutlineTableForm : public TManageForm {
    Q_OBJECT
public:
    TOutlineTableForm(const QString& name, const QString& caption, QStringList statuses,
                      QWidget* parent);

    QTableWidget* Table = nullptr;
    enum Column { NameColumn, ShortDescColumn, StatusColumn };

protected:
    struct Fields {
        QString name;
        QString shortDesc;
        int status = 0;
    };
    void setRows(const std::vector<Fields>& rows);
    Fields rowFields(int row) const;

private:
    QStringList statuses_;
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

class TCharactersForm : public TManageForm {
    Q_OBJECT
public:
    explicit TCharactersForm(QWidget* parent = nullptr)
        : TManageForm(QStringLiteral("CharactersForm"), QStringLiteral("CharactersForm"), parent) {}
};
class TLocationsForm : public TManageForm {
    Q_OBJECT
public:
    explicit TLocationsForm(QWidget* parent = nullptr)
        : TManageForm(QStringLiteral("LocationsForm"), QStringLiteral("LocationsForm"), parent) {}
};
class TItemsForm : public TManageForm {
    Q_OBJECT
public:
    explicit TItemsForm(QWidget* parent = nullptr)
        : TManageForm(QStringLiteral("ItemsForm"), QStringLiteral("ItemsForm"), parent) {}
};
