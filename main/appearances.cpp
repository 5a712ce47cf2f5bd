// Who appears where, and the scene details strip, in the window: the
// appearance finder follows the bible's names and the scenes' texts; the
// details panels list what it found; the strip follows the shown scene.

#include "editor/appearances.h"

#include <QTextDocument>
#include <QTimer>
#include <QTreeWidget>

#include "bible/appearsin.h"
#include "bible/detailspanel.h"
#include "main/mainform.h"
#include "model/story.h"
#include "platform/guard.h"
#include "platform/panel.h"
#include "platform/reportlist.h"
#include "project/project.h"
#include "session/projectsession.h"
#include "story/scenestrip.h"

namespace {

// Typing pauses this long before the scene is searched again.
constexpr int TypingPauseMs = 300;
// How long a search at start-up waits for the window to show.
constexpr int ShowFirstMs = 300;

}  // namespace

void TMainForm::setupSceneDetails() {
    sceneStrip_ =
        new SceneStrip({ComboBox1, SceneWhen, CalendarPicker1, SceneTime, Memo1}, session_, this);
    sceneStrip_->attach(story_.get());
}

void TMainForm::setupAppearances() {
    appearances_ = new editor::AppearanceFinder(this);
    const auto show = [this](int sceneId, int start, int length) {
        ShowText(sceneId, start, length);
    };
    characterAppears_ =
        new bible::AppearsIn(Panel3, Memo2, "AppearsIn3", QStringLiteral("character"), show, this);
    locationAppears_ =
        new bible::AppearsIn(Panel10, Memo3, "AppearsIn10", QStringLiteral("location"), show, this);
    itemAppears_ =
        new bible::AppearsIn(Panel7, Memo4, "AppearsIn7", QStringLiteral("item"), show, this);
    connect(appearances_, &editor::AppearanceFinder::castsChanged, this,
            platform::guard([this] { UpdateAppearsIn(); }));
    for (platform::ReportList* list : {ListView3, ListView4, ListView5})
        connect(list, &QTreeWidget::itemSelectionChanged, this,
                platform::guard([this] { UpdateAppearsIn(); }));

    typingPause_ = new QTimer(this);
    typingPause_->setSingleShot(true);
    typingPause_->setInterval(TypingPauseMs);
    connect(session_, &ProjectSession::textEdited, this, [this](int id) {
        if (id == project::NotesId) return;
        typedScenes_.insert(id);
        typingPause_->start();
    });
    connect(typingPause_, &QTimer::timeout, this,
            [this] { platform::guarded([this] { FindTypedAppearances(); }); });
    // Another program's version of a text, now in its document.
    connect(&session_->project(), &project::Project::conflict, this,
            [this] { platform::guarded([this] { FindAppearances(); }); });
    connectStoryAppearances();
}

void TMainForm::connectStoryAppearances() {
    using model::ListKind;
    using model::ListRef;
    using model::Story;
    Story* s = story_.get();
    // Names of scenes and chapters, viewpoints and the book's order show in
    // the lists; gathered once after the notices of one change.
    const auto queue = [this] {
        if (std::exchange(appearsQueued_, true)) return;
        QTimer::singleShot(0, this, platform::guard([this] {
                               appearsQueued_ = false;
                               UpdateAppearsIn();
                           }));
    };
    connect(s, &Story::rowsInserted, this, [queue](const ListRef&, const QList<int>&) { queue(); });
    connect(s, &Story::rowsMoved, this, [queue](const ListRef&, const QList<int>&) { queue(); });
    connect(s, &Story::rowsChanged, this, [queue](const ListRef&, const QList<int>&) { queue(); });
    connect(s, &Story::rowsRemoved, this,
            [this, queue](const ListRef& list, const QList<int>&, const QList<int>& ids) {
                if (list.kind == ListKind::Scenes)
                    for (int id : ids) appearances_->forget(id);
                queue();
            });
    // A story opened or replaced: every scene is searched again.
    connect(s, &Story::storyReset, this, [this] { FindAppearances(); });
}

void TMainForm::FindAppearances() {
    // Opening a project before the window shows: the search, reading every
    // scene file, waits until the window is up instead of competing with it.
    if (!isVisible() && !appearancesWaited_) {
        if (!std::exchange(appearancesWaiting_, true))
            QTimer::singleShot(ShowFirstMs, this, platform::guard([this] {
                                   // Unless the window showed and searched meanwhile.
                                   if (!std::exchange(appearancesWaited_, true)) FindAppearances();
                               }));
        return;
    }
    appearancesWaited_ = true;
    std::vector<editor::CastSource> sources;
    project::Project& p = session_->project();
    for (const model::ChapterEntry& chapter : story_->chapters()) {
        for (const TScene& scene : chapter.scenes) {
            editor::CastSource source;
            source.sceneId = scene.Id;
            // An open document may be read on this thread only; a scene
            // never opened is read from its file on the finder's.
            if (QTextDocument* doc = session_->loadedDocument(scene.Id)) {
                source.text = doc->toPlainText();
            } else if (p.isOpen()) {
                source.readFile = p.textReader(scene.Id);
                source.fromFile = true;
            } else {
                continue;
            }
            sources.push_back(std::move(source));
        }
    }
    typedScenes_.clear();
    appearances_->findAll(std::move(sources));
}

void TMainForm::FindTypedAppearances() {
    for (int id : std::exchange(typedScenes_, {})) {
        if (QTextDocument* doc = session_->loadedDocument(id); doc && story_->findScene(id))
            appearances_->findNow(id, doc->toPlainText());
    }
}

void TMainForm::UpdateAppearsIn() {
    if (!appearances_ || !characterPanel_) return;
    characterAppears_->show(*story_, *appearances_, characterPanel_->shownId(), true);
    locationAppears_->show(*story_, *appearances_, locationPanel_->shownId(), false);
    itemAppears_->show(*story_, *appearances_, itemPanel_->shownId(), false);
}
