/*
 * Keeps two displays by the scene editor up to date: the preview in RichEdit3, driven by two
 * toolbar toggles, and the heading attached to RichEdit1, driven by the shown scene and the
 * settings dialog. For the heading, headingOf() collects the text from the story, headingFont()
 * reads the fonts, and UpdateSceneHeading() hands both over. connectSceneHeading() has to run
 * first, since it makes the heading and ties the settings to it.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>
#include <algorithm>

#include "config/configform.h"
#include "editor/preview.h"
#include "editor/sceneheading.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "main/projectsession.h"
#include "model/story.h"
#include "platform/spinedit.h"
#include "platform/textedit.h"
#include "project/files.h"

void TMainForm::UpdateChapterScene() {
    const QToolButton* chapter = button(QStringLiteral("ToolButton54"));
    const QToolButton* scene = button(QStringLiteral("ToolButton55"));
    // A button that is not found counts as not pressed.
    editor::updatePreview(RichEdit3, chapter && chapter->isChecked(), scene && scene->isChecked());
}

namespace {

// The shown scene's lines, as the View page's four check boxes ask; the
// chapter's only above its first scene.
editor::HeadingText headingOf(const model::Story& story, int sceneId) {
    editor::HeadingText text;
    const TScene* scene = story.findScene(sceneId);
    // Without a matching scene or a settings dialog the heading stays empty.
    if (!scene || !ConfigForm) return text;
    const auto& chapters = story.chapters();
    const auto chapter = std::find_if(chapters.begin(), chapters.end(), [&](const auto& c) {
        return c.chapter.Id == scene->ChapterId;
    });
    if (chapter == chapters.end()) return text;
    const auto& scenes = chapter->scenes;
    const auto place = std::find_if(scenes.begin(), scenes.end(),
                                    [&](const TScene& s) { return s.Id == sceneId; });
    // Positions count from 0 and headings from 1: the third scene has place - begin = 2 and
    // becomes number 3, so the chapter's lines are left out.
    const int sceneNumber = int(place - scenes.begin()) + 1;
    if (sceneNumber == 1) {
        if (ConfigForm->CheckBox11->isChecked())
            text.chapterTitle = QStringLiteral("%1. %2")
                                    .arg(int(chapter - chapters.begin()) + 1)
                                    .arg(chapter->chapter.Name);
        if (ConfigForm->CheckBox10->isChecked())
            text.chapterDescription = chapter->chapter.ShortDesc.trimmed();
    }
    // The number is filled in before the name, so a "%1" typed in a name is not taken for a
    // placeholder.
    if (ConfigForm->CheckBox2->isChecked())
        text.sceneTitle = QStringLiteral("%1. %2").arg(sceneNumber).arg(scene->Name);
    if (ConfigForm->CheckBox3->isChecked()) text.sceneDescription = scene->ShortDesc.trimmed();
    return text;
}

QFont headingFont(const QComboBox* family, const platform::SpinEdit* size) {
    // QFont replaces a point size of 0 or less by a default, so the size is held to at least 1.
    return QFont(family->currentText(), std::max(1, size->value()));
}

}  // namespace

void TMainForm::UpdateSceneHeading() {
    if (!sceneHeading_) return;
    const editor::HeadingText text = headingOf(*story_, session_->shownId());
    if (!ConfigForm) {
        sceneHeading_->setHeading(text, {}, {});
        return;
    }
    // The chapter's line in the Header 2 font of the Fonts page, the scene's in Header 3.
    sceneHeading_->setHeading(text, headingFont(ConfigForm->ComboBox2, ConfigForm->SpinEdit2),
                              headingFont(ConfigForm->ComboBox3, ConfigForm->SpinEdit3));
}

void TMainForm::connectSceneHeading() {
    // The story's changes reach it through connectStory().
    if (!sceneHeading_) sceneHeading_ = new editor::SceneHeading(RichEdit1);
    // The settings dialog is made after the window: it is followed once it exists.
    if (!ConfigForm || headingFollowsSettings_) return;
    // Set so that a later call returns above; otherwise one change of a setting would run the
    // update twice.
    headingFollowsSettings_ = true;
    const auto update = [this] { UpdateSceneHeading(); };
    for (QCheckBox* box : {ConfigForm->CheckBox11, ConfigForm->CheckBox10, ConfigForm->CheckBox2,
                           ConfigForm->CheckBox3})
        connect(box, &QCheckBox::toggled, this, update);
    for (QComboBox* box : {ConfigForm->ComboBox2, ConfigForm->ComboBox3})
        connect(box, &QComboBox::currentTextChanged, this, update);
    for (platform::SpinEdit* edit : {ConfigForm->SpinEdit2, ConfigForm->SpinEdit3})
        connect(edit, &platform::SpinEdit::changed, this, update);
}
