#pragma once

#include <QDialog>

class TProjectForm : public QDialog {
    Q_OBJECT
public:
    explicit TProjectForm(QWidget* parent = nullptr);
};
