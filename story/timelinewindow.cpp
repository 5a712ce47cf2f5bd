// Tools, Timeline...: the timeline window, made when first asked for and
// kept; it shows the main window's story and follows the scene shown.

#include "main/mainform.h"
#include "session/projectsession.h"
#include "story/timelineform.h"

void TMainForm::Timeline1Click() {
    if (!TimelineForm) {
        TimelineForm =
            new TTimelineForm(this, appearances_, [this](int sceneId) { ShowScene(sceneId); });
        TimelineForm->attach(story_.get());
        connect(session_, &ProjectSession::documentShown, TimelineForm,
                [this] { TimelineForm->follow(session_->shownId()); });
        TimelineForm->follow(session_->shownId());
    }
    TimelineForm->show();
    TimelineForm->raise();
    TimelineForm->activateWindow();
}
