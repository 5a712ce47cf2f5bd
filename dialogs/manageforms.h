#pragma once

#include <QDialog>

// The five manage dialogs: empty placeholders with OK and Cancel.
class TManageForm : public QDialog {
    Q_OBJECT
public:
    TManageForm(const QString& caption, QWidget* parent);
};

class TChaptersForm : public TManageForm {
    Q_OBJECT
public:
    explicit TChaptersForm(QWidget* parent = nullptr) : TManageForm(QStringLiteral("ChaptersForm"), parent) {}
};
class TScenesForm : public TManageForm {
    Q_OBJECT
public:
    explicit TScenesForm(QWidget* parent = nullptr) : TManageForm(QStringLiteral("ScenesForm"), parent) {}
};
class TCharactersForm : public TManageForm {
    Q_OBJECT
public:
    explicit TCharactersForm(QWidget* parent = nullptr) : TManageForm(QStringLiteral("CharactersForm"), parent) {}
};
class TLocationsForm : public TManageForm {
    Q_OBJECT
public:
    explicit TLocationsForm(QWidget* parent = nullptr) : TManageForm(QStringLiteral("LocationsForm"), parent) {}
};
class TItemsForm : public TManageForm {
    Q_OBJECT
public:
    explicit TItemsForm(QWidget* parent = nullptr) : TManageForm(QStringLiteral("ItemsForm"), parent) {}
};
