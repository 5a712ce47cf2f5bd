/*
 * Opens the main form's Outline window, building it on the first click and only bringing it
 * forward on later ones.
 */
#include <QKeySequence>
#include <QShortcut>

#include "main/mainform.h"
#include "model/story.h"
#include "platform/guard.h"
#include "project/project.h"
#include "session/projectsession.h"
#include "story/outlineform.h"

void TMainForm::Outline1Click() {
    if (!outlineForm_) {
        outlineForm_ = new OutlineForm(
            story(), appearances(), [this](int sceneId) { ShowText(sceneId, 0, 0); },
            [this] { return session().project().info().name; }, this);
        // The outline's history is the window's: the same keys undo it here.
        for (auto [keys, op] : {std::pair{QKeySequence::Undo, &TMainForm::OutlineUndo},
                                std::pair{QKeySequence::Redo, &TMainForm::OutlineRedo}}) {
            // Owned by the outline window, the shortcut goes when that window does and fires only
            // while it is active.
            auto* shortcut = new QShortcut(keys, outlineForm_);
            // The op = op capture copies the member pointer, which must outlive this pass of the
            // loop.
            connect(shortcut, &QShortcut::activated, this,
                    platform::guard([this, op = op] { (this->*op)(); }));
        }
    }
    outlineForm_->show();
    outlineForm_->raise();
    outlineForm_->activateWindow();
}
