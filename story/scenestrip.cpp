/*
 * Ties the five detail fields to the scene the session shows, in both directions. An edit takes a
 * copy of the scene's current details, changes one value and sends the whole set to the story,
 * whose notices lead back to refresh(), which writes the fields. While the code itself writes them
 * filling_ is true, so their signals are not taken for edits; a sceneId_ of -1 stops edits when no
 * scene is shown. The fields stay disabled until attach() supplies a story.
 */
#include "story/scenestrip.h"

#include <QAbstractItemView>
#include <QCollator>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>

#include "model/story.h"
#include "platform/calendarpicker.h"
#include "platform/guard.h"
#include "platform/textedit.h"
#include "project/files.h"
#include "session/projectsession.h"

// Empty text sets ok and returns an invalid QTime, which stands for no time. "9:05" gives five
// past nine, while "25:00" fits the pattern but is refused by QTime, so ok turns false.
QTime parseSceneTime(const QString& text, bool* ok) {
    const QString t = text.trimmed();
    *ok = true;
    if (t.isEmpty()) return {};
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2}):(\\d{2})$"));
    const QRegularExpressionMatch m = form.match(t);
    const QTime time = m.hasMatch() ? QTime(m.captured(1).toInt(), m.captured(2).toInt()) : QTime();
    *ok = time.isValid();
    return time;
}

SceneStrip::SceneStrip(Controls controls, ProjectSession* session, QObject* parent)
    : QObject(parent), c_(controls), session_(session) {
    // Typing filters the characters by any part of their names.
    QCompleter* completer = c_.viewpoint->completer();
    // The viewpoint box must be editable already, since a combo box has neither a completer nor a
    // line edit otherwise.
    completer->setFilterMode(Qt::MatchContains);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    connect(c_.viewpoint, &QComboBox::activated, this, platform::guard([this](int index) {
                if (filling_ || sceneId_ == -1) return;
                TSceneDetails d = current();
                // The item data is the character's identifier, or -1 on the blank first row.
                d.Viewpoint = c_.viewpoint->itemData(index).toInt();
                commit(d);
            }));
    connect(completer, qOverload<const QString&>(&QCompleter::activated), this,
            platform::guard([this](const QString&) { commitViewpointText(); }));
    // Leaving the field or pressing Enter commits typed text too, so a name need not be picked
    // from the list.
    connect(c_.viewpoint->lineEdit(), &QLineEdit::editingFinished, this,
            platform::guard([this] { commitViewpointText(); }));
    connect(c_.when, &QLineEdit::textEdited, this, platform::guard([this](const QString& text) {
                if (filling_ || sceneId_ == -1) return;
                TSceneDetails d = current();
                d.When = text;
                commit(d);
            }));
    connect(c_.date, &platform::CalendarPicker::datePicked, this,
            platform::guard([this](const QDate& date) {
                if (filling_ || sceneId_ == -1) return;
                TSceneDetails d = current();
                d.Date = date;
                commit(d);
            }));
    // A time is taken once it is one; until then the field shows what is typed.
    connect(c_.time, &QLineEdit::textEdited, this, platform::guard([this](const QString& text) {
                if (filling_ || sceneId_ == -1) return;
                bool ok = false;
                const QTime time = parseSceneTime(text, &ok);
                // While "14:30" is typed, "14:3" is not a time yet and nothing is stored until the
                // last digit. An emptied field does pass, and removes the time.
                if (!ok) return;
                TSceneDetails d = current();
                d.Time = time;
                commit(d);
            }));
    connect(
        c_.time, &QLineEdit::editingFinished, this, platform::guard([this] {
            // On leaving, the field returns to the stored time in full form: "9:05" becomes
            // "09:05", and an unfinished "14:3" gives way to the last time accepted.
            const QTime time = current().Time;
            c_.time->setText(time.isValid() ? time.toString(QStringLiteral("HH:mm")) : QString());
        }));
    connect(c_.description, &QPlainTextEdit::textChanged, this, platform::guard([this] {
                // Unlike textEdited, textChanged also fires when refresh() sets the text, so here
                // filling_ is what keeps showing a scene from becoming an edit.
                if (filling_ || sceneId_ == -1) return;
                TSceneDetails d = current();
                d.Description = c_.description->toPlainText();
                commit(d);
            }));
    connect(session_, &ProjectSession::documentShown, this,
            platform::guard([this](QTextDocument*) { refresh(); }));
    refresh();
}

void SceneStrip::attach(model::Story* story) {
    // The stored handles cut only the links made here, without touching the former story, which
    // may be gone by now.
    for (const QMetaObject::Connection& c : storyConnections_) disconnect(c);
    storyConnections_.clear();
    story_ = story;
    if (story_) {
        using model::ListKind;
        using model::ListRef;
        using model::Story;
        // The viewpoint box is refilled before refresh(), which looks the scene's character up in
        // it. Changes to other kinds of list do not concern the strip.
        const auto changed = [this](const ListRef& list) {
            if (list.kind == ListKind::Characters) fillViewpoints();
            if (list.kind == ListKind::Scenes || list.kind == ListKind::Characters) refresh();
        };
        storyConnections_ << connect(story_, &Story::rowsInserted, this,
                                     platform::guard([changed](const ListRef& l,
                                                               const QList<int>&) { changed(l); }))
                          << connect(story_, &Story::rowsRemoved, this,
                                     platform::guard([changed](const ListRef& l, const QList<int>&,
                                                               const QList<int>&) { changed(l); }))
                          << connect(story_, &Story::rowsChanged, this,
                                     platform::guard([changed](const ListRef& l,
                                                               const QList<int>&) { changed(l); }))
                          << connect(story_, &Story::storyReset, this, platform::guard([this] {
                                         fillViewpoints();
                                         refresh();
                                     }));
    }
    fillViewpoints();
    refresh();
}

// Rebuilding the box loses its selection, so each caller runs refresh() afterwards to put the
// scene's viewpoint back.
void SceneStrip::fillViewpoints() {
    // The earlier value is restored at the end rather than false, so a call made during another
    // fill does not end that fill's protection.
    const bool was = std::exchange(filling_, true);
    c_.viewpoint->clear();
    c_.viewpoint->addItem(QString(), -1);
    if (story_) {
        std::vector<const TCharacter*> sorted;
        for (const TCharacter& ch : story_->characters()) sorted.push_back(&ch);
        QCollator collator;
        // Names that compare equal keep the story's order. The pointers lead into the story's own
        // list and are used only within this call.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [&](const TCharacter* a, const TCharacter* b) {
                             return collator.compare(a->ShortName, b->ShortName) < 0;
                         });
        for (const TCharacter* ch : sorted) c_.viewpoint->addItem(ch->ShortName, ch->Id);
    }
    filling_ = was;
}

void SceneStrip::showViewpoint(int characterId) {
    // An identifier not in the box, like -1 for none, ends on row 0, the blank one.
    const int index = std::max(0, c_.viewpoint->findData(characterId));
    if (c_.viewpoint->currentIndex() != index) c_.viewpoint->setCurrentIndex(index);
    // The index can be right while the text is not, as after a name typed but not accepted, so the
    // text is compared separately.
    if (c_.viewpoint->currentText() != c_.viewpoint->itemText(index))
        c_.viewpoint->setEditText(c_.viewpoint->itemText(index));
}

void SceneStrip::commitViewpointText() {
    if (filling_ || sceneId_ == -1) return;
    // The name typed, in any case, or nothing for none; anything else goes
    // back to the viewpoint the scene has.
    const QString typed = c_.viewpoint->currentText().trimmed();
    int id = -1;
    if (!typed.isEmpty()) {
        // The whole name must match but case does not count: "anna" finds "Anna", "ann" does not.
        // The closing refresh() then shows the list's spelling.
        const int index = c_.viewpoint->findText(typed, Qt::MatchFixedString);
        if (index < 0) {
            refresh();
            return;
        }
        id = c_.viewpoint->itemData(index).toInt();
    }
    TSceneDetails d = current();
    d.Viewpoint = id;
    commit(d);
    refresh();
}

// Returns a copy for the caller to alter, so the details it does not touch go back unchanged; with
// no scene the copy holds defaults.
TSceneDetails SceneStrip::current() const {
    const TScene* scene = story_ ? story_->findScene(sceneId_) : nullptr;
    return scene ? scene->Details : TSceneDetails{};
}

void SceneStrip::commit(const TSceneDetails& details) {
    // The scene may have left the story since the strip last looked, so it is looked up again
    // before the change.
    if (!story_ || !story_->findScene(sceneId_)) return;
    story_->setSceneDetails(sceneId_, details);
}

void SceneStrip::refresh() {
    const int shown = session_->shownId();
    // Kept to notice a change of scene, on which the time field is rewritten even while it has the
    // focus.
    const int before = sceneId_;
    const TScene* scene = story_ && shown != project::NotesId ? story_->findScene(shown) : nullptr;
    sceneId_ = scene ? scene->Id : -1;
    const TSceneDetails d = scene ? scene->Details : TSceneDetails{};
    const bool was = std::exchange(filling_, true);
    for (QWidget* w :
         std::initializer_list<QWidget*>{c_.viewpoint, c_.when, c_.date, c_.time, c_.description})
        w->setEnabled(scene != nullptr);
    showViewpoint(d.Viewpoint);
    // Texts are set only when they differ, so the cursor of the field being
    // typed in stays where it is.
    if (c_.when->text() != d.When) {
        c_.when->setText(d.When);
        if (!c_.when->hasFocus()) c_.when->setCursorPosition(0);  // its start shows
    }
    if (c_.date->date() != d.Date) c_.date->setDate(d.Date);
    // A time half typed stays while its field has the focus.
    if (before != sceneId_ || !c_.time->hasFocus())
        c_.time->setText(d.Time.isValid() ? d.Time.toString(QStringLiteral("HH:mm")) : QString());
    if (c_.description->toPlainText() != d.Description) c_.description->setPlainText(d.Description);
    filling_ = was;
}
