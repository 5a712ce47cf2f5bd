/*
 * Sets up TMultipleAddForm to ask how many scenes to add, in a window wide enough for the longer
 * question.
 */
#pragma once

#include "dialogs/multipleaddform.h"

class TAddScenesForm : public TMultipleAddForm {
    Q_OBJECT
public:
    explicit TAddScenesForm(QWidget* parent = nullptr)
        : TMultipleAddForm(parent, QStringLiteral("AddScenesForm"), tr("Add Multiple Scenes"),
                           QSize(342, 115),
                           tr("How many scenes would you l ike to add to the current chapter?")) {}
};
