#pragma once

#include "dialogs/dialogbase.h"

class QPushButton;

// The five manage dialogs: resizable placeholders with OK and Cancel, both
// of which only close the window.
class TManageForm : public DialogBase {
    Q_OBJECT
public:
    TManageForm(const QString& name, QWidget* parent);

    void Button1Click();
    void Button2Click();

    QPushButton* Button1 = nullptr;  // "&Ok"
    QPushButton* Button2 = nullptr;  // "&Cancel"

    void setVisible(bool visible) override;
};

class TChaptersForm : public TManageForm {
    Q_OBJECT
public:
    explicit TChaptersForm(QWidget* parent = nullptr)
        : TManageForm(QStringLiteral("ChaptersForm"), parent) {}
};
class TScenesForm : public TManageForm {
    Q_OBJECT
public:
    explicit TScenesForm(QWidget* parent = nullptr)
        : TManageForm(QStringLiteral("ScenesForm"), parent) {}
};
class TCharactersForm : public TManageForm {
    Q_OBJECT
public:
    explicit TCharactersForm(QWidget* parent = nullptr)
        : TManageForm(QStringLiteral("CharactersForm"), parent) {}
};
class TLocationsForm : public TManageForm {
    Q_OBJECT
public:
    explicit TLocationsForm(QWidget* parent = nullptr)
        : TManageForm(QStringLiteral("LocationsForm"), parent) {}
};
class TItemsForm : public TManageForm {
    Q_OBJECT
public:
    explicit TItemsForm(QWidget* parent = nullptr)
        : TManageForm(QStringLiteral("ItemsForm"), parent) {}
};
