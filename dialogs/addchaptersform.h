/*
 * Fixes the name, title, size and question that TMultipleAddForm is given when chapters are to be
 * added.
 */
#pragma once

#include "dialogs/multipleaddform.h"

class TAddChaptersForm : public TMultipleAddForm {
    Q_OBJECT
public:
    explicit TAddChaptersForm(QWidget* parent = nullptr)
        : TMultipleAddForm(parent, QStringLiteral("AddChaptersForm"), tr("Add Multiple Chapters"),
                           QSize(239, 112), tr("How many chapters would you like to add?")) {}
};
