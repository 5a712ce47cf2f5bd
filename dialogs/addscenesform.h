/*
 * Sets up the shared multiple-add dialog for scenes by handing TMultipleAddForm a name, a caption,
 * a size and the question.
 */
#pragma once

#include "dialogs/multipleaddform.h"

class TAddScenesForm : public TMultipleAddForm {
    Q_OBJECT
public:
    explicit TAddScenesForm(QWidget* parent = nullptr)
        : TMultipleAddForm(
              parent, QStringLiteral("AddScenesForm"), QStringLiteral("Add Multiple Scenes"),
              QSize(342, 115),
              QStringLiteral("How many scenes would you l ike to add to the current chapter?")) {}
};
