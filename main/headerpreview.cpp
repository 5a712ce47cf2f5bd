/*
 * Keeps two displays of chapter and scene headings up to date. The preview RichEdit3 follows two
 * toggle buttons, while the heading on RichEdit1 is worked out anew from the story, the shown
 * scene and the settings at each update. connectSceneHeading() has to run before
 * UpdateSceneHeading() has an effect.
 */
#include <QToolButton>
#include <algorithm>

#include "config/settingsstore.h"
#include "editor/preview.h"
#include "editor/sceneheading.h"
#include "main/mainform.h"
#include "model/story.h"
#include "platform/guard.h"
#include "platform/textedit.h"
#include "project/files.h"
#include "session/projectsession.h"

void TMainForm::UpdateChapterScene() {
    // A button that is not found counts as not pressed.
    const QToolButton* chapter = button(QStringLiteral("ToolButton54"));
    const QToolButton* scene = button(QStringLiteral("ToolButton55"));
    editor::updatePreview(RichEdit3, chapter && chapter->isChecked(), scene && scene->isChecked());
}

namespace {

// The shown scene's lines, as the View page's four options ask; the
// chapter's only above its first scene.
editor::HeadingText headingOf(const model::Story& story, int sceneId,
                              const settings::Settings& options) {
    editor::HeadingText text;
    const TScene* scene = story.findScene(sceneId);
    // No scene shown, or an id the story lacks, gives an empty heading.
    if (!scene) return text;
    const auto& chapters = story.chapters();
    const auto chapter = std::find_if(chapters.begin(), chapters.end(), [&](const auto& c) {
        return c.chapter.Id == scene->ChapterId;
    });
    if (chapter == chapters.end()) return text;
    const auto& scenes = chapter->scenes;
    const auto place = std::find_if(scenes.begin(), scenes.end(),
                                    [&](const TScene& s) { return s.Id == sceneId; });
    // Numbers count from 1 within the chapter: the third scene, named Storm, becomes "3. Storm"
    // and gets no chapter lines.
    const int sceneNumber = int(place - scenes.begin()) + 1;
    if (sceneNumber == 1) {
        if (options.viewChapterShow)
            text.chapterTitle = QStringLiteral("%1. %2")
                                    .arg(int(chapter - chapters.begin()) + 1)
                                    .arg(chapter->chapter.Name);
        if (options.viewChapterDesc) text.chapterDescription = chapter->chapter.ShortDesc.trimmed();
    }
    if (options.viewSceneShow)
        text.sceneTitle = QStringLiteral("%1. %2").arg(sceneNumber).arg(scene->Name);
    if (options.viewSceneDesc) text.sceneDescription = scene->ShortDesc.trimmed();
    return text;
}

QFont headingFont(const QString& family, int size) {
    // QFont expects a positive point size, so a stored 0 or less becomes 1.
    return QFont(family, std::max(1, size));
}

}  // namespace

void TMainForm::UpdateSceneHeading() {
    if (!sceneHeading_) return;
    const settings::Settings& options = configuration_->current();
    const editor::HeadingText text = headingOf(*story_, session_->shownId(), options);
    // The chapter's line in the Header 2 font of the Fonts page, the scene's in Header 3.
    sceneHeading_->setHeading(text, headingFont(options.h2Font, options.h2Size),
                              headingFont(options.h3Font, options.h3Size));
}

void TMainForm::connectSceneHeading() {
    // The story's changes reach it through connectStory().
    if (!sceneHeading_) sceneHeading_ = new editor::SceneHeading(RichEdit1);
    // May be called again: a second connection would run the update twice for each change of the
    // settings.
    if (headingFollowsSettings_) return;
    headingFollowsSettings_ = true;
    connect(configuration_, &config::SettingsStore::changed, this,
            platform::guard([this] { UpdateSceneHeading(); }));
}
