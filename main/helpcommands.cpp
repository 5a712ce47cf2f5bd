// Help, Contents: the user guide in a window of its own.

#include "dialogs/helpform.h"
#include "main/mainform.h"

void TMainForm::HelpContents1Click() {
    if (!HelpForm) {
        HelpForm = new THelpForm(this);
        HelpForm->showPage(QStringLiteral("index.md"));
    }
    HelpForm->show();
    HelpForm->raise();
    HelpForm->activateWindow();
}
