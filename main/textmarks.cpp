// The scene editor's marks in the window: the bible's names in the colours
// of the configuration, and spelling by the project's dictionary and words.
// The marks live in editor/; this keeps them fed and offers the spelling
// choices in the editor's context menu.

#include "editor/textmarks.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QMenu>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#include "config/settingsstore.h"
#include "dialogs/projectform.h"
#include "editor/appearances.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "model/story.h"
#include "platform/colorbox.h"
#include "platform/guard.h"
#include "platform/statusbar.h"
#include "session/projectsession.h"

namespace {

// The project's spelling language: empty takes DefaultLanguage, NoSpelling
// turns spelling off.
const QString DefaultLanguage = QStringLiteral("en_US");
// This value is stored in the settings and in the language box's data, so it shares one set of
// values with the dictionary names.
const QString NoSpelling = QStringLiteral("none");
constexpr int MaxSuggestions = 8;

// An empty setting becomes en_US here, while "none" passes through unchanged, so callers must
// still test for NoSpelling.
QString effectiveLanguage(const project::ProjectSettings& settings) {
    return settings.spellingLanguage.isEmpty() ? DefaultLanguage : settings.spellingLanguage;
}

}  // namespace

void TMainForm::setupTextMarks() {
    marks_ = new editor::MarkRules(this);
    const auto follow = [this](QTextDocument* document) {
        editor::TextMarks::attach(document, marks_)->setView(RichEdit1);
    };
    // The document already in the editor is attached by hand; the signal below covers those shown
    // later.
    follow(RichEdit1->document());
    connect(session_, &ProjectSession::documentShown, this, follow);
    connect(session_, &ProjectSession::projectChanged, this,
            platform::guard([this] { UpdateSpelling(); }));
    // With this policy Qt emits customContextMenuRequested instead of opening the standard menu,
    // which RichEdit1Menu then builds itself.
    RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(RichEdit1, &QWidget::customContextMenuRequested, this,
            platform::guard([this](QPoint pos) { RichEdit1ContextPopup(pos); }));
    connect(marks_, &editor::MarkRules::dictionaryLoaded, this,
            [this](const QString& name, bool loaded) {
                if (!loaded) spellingOff(name);
            });
    connect(configuration_, &config::SettingsStore::changed, this,
            platform::guard([this] { UpdateMarkColours(); }));
    UpdateMarkColours();
    RichEdit1->installEventFilter(this);  // a theme's page colour (eventFilter)
    connectStoryNames();
    UpdateSpelling();
}

// The connections are bound to the Story object that story_ holds now; another object would need
// connecting again.
void TMainForm::connectStoryNames() {
    using model::Story;
    Story* s = story_.get();
    // Many notices may come from one change; the names are gathered once after them.
    const auto queue = [this] {
        // The exchange sets the flag and returns its old value: of three notices in a row the
        // first starts the timer and the other two return here.
        if (std::exchange(namesQueued_, true)) return;
        QTimer::singleShot(0, this, platform::guard([this] {
                               // Cleared before the update, so a change announced while the names
                               // are gathered queues another round instead of being lost.
                               namesQueued_ = false;
                               UpdateNameMarks();
                           }));
    };
    const auto bible = [queue](const model::ListRef& list) {
        if (list.kind == model::ListKind::Characters || list.kind == model::ListKind::Locations ||
            list.kind == model::ListKind::Items)
            queue();
    };
    connect(s, &Story::rowsInserted, this,
            [bible](const model::ListRef& l, const QList<int>&) { bible(l); });
    connect(s, &Story::rowsRemoved, this,
            [bible](const model::ListRef& l, const QList<int>&, const QList<int>&) { bible(l); });
    connect(s, &Story::rowsChanged, this,
            [bible](const model::ListRef& l, const QList<int>&) { bible(l); });
    // A reset names no list, so it skips the filter on kinds and always queues.
    connect(s, &Story::storyReset, this, queue);
    UpdateNameMarks();
}

void TMainForm::UpdateNameMarks() {
    const std::vector<editor::NameSource> names = editor::bibleNames(story_->data());
    marks_->setNames(names);
    // Who appears where follows every name the bible gives.
    if (appearances_->setNames(names)) FindAppearances();
}

// The configured colours are resolved against the editor's palette, so this must run again when
// either the configuration or the palette changes.
void TMainForm::UpdateMarkColours() {
    const settings::Settings& s = configuration_->current();
    const QPalette& palette = RichEdit1->palette();
    marks_->setColours(s.colorShow, platform::ColorBox::toQColor(s.colorCharacter, palette),
                       platform::ColorBox::toQColor(s.colorLocation, palette),
                       platform::ColorBox::toQColor(s.colorItem, palette),
                       palette.color(QPalette::Base));
}

// Brings the speller in line with the project: first the personal words, then the language, then
// the dictionary. It can run at any project change, so it keeps a dictionary that still fits and a
// load that is already under way.
void TMainForm::UpdateSpelling() {
    const project::ProjectSettings settings = session_->settings();
    const QString wanted = effectiveLanguage(settings);
    editor::Speller& speller = marks_->speller();
    const QStringList known = speller.personalWords();
    if (known != settings.wordList) {
        // Words of another project must not stay known.
        if (settings.wordList.mid(0, known.size()) != known) speller.unload();
        speller.setPersonalWords(settings.wordList);
    }
    if (speller.language() != wanted) speller.unload();
    // A speller still loaded after the check above already has the wanted language. In both cases
    // a load under way is for a language no longer wanted, so it is stopped.
    if (speller.isLoaded() || wanted == NoSpelling) {
        marks_->stopLoading();
        marks_->spellingChanged();
        return;
    }
    marks_->spellingChanged();
    // Without this test, each project change during a load would start the same dictionary again.
    if (marks_->loadingDictionary() == wanted) return;  // on its way
    for (const editor::Dictionary& d : editor::installedDictionaries()) {
        if (d.name != wanted) continue;
        marks_->loadDictionary(d);  // marks again when read
        return;
    }
    // Reached only when no installed dictionary has the wanted name. An older load is stopped too,
    // so that its language does not arrive after the note.
    marks_->stopLoading();
    spellingOff(wanted);
}

void TMainForm::spellingOff(const QString& language) {
    // A note, not a box: the text is still there to write.
    const QString note = QCoreApplication::translate(
                             "SpellCheck", "Spelling is off: the dictionary %1 is not installed.")
                             .arg(language);
    StatusBar1->flash(note, 15000);
    qInfo("%s", qPrintable(note));
}

// Builds the standard menu and, over a misspelt word, puts the spelling choices on top. The caller
// owns the menu and must see to its deletion.
QMenu* TMainForm::RichEdit1Menu(QPoint pos) {
    QMenu* menu = RichEdit1->createStandardContextMenu(pos);
    menu->setObjectName(QStringLiteral("RichEdit1Menu"));
    const QTextCursor at = RichEdit1->cursorForPosition(pos);
    const QTextBlock block = at.block();
    // The cursor counts from the start of the document, misspeltAt from the start of the block: in
    // a block that begins at 120, position 127 is offset 7.
    const std::optional<editor::WordSpan> word =
        marks_->misspeltAt(block.text(), at.position() - block.position());
    if (!word) return menu;

    const int start = block.position() + word->start;
    const int length = word->length;
    const QString text = block.text().mid(word->start, length);
    // Null when the standard menu is empty; Qt then appends the spelling actions instead of
    // inserting them before one.
    QAction* first = menu->actions().value(0);
    QList<QAction*> spelling;
    // Each action is a child of the menu and goes with it. The operation is copied into the
    // connection, because it runs after this function has returned.
    const auto add = [&](const QString& name, const QString& caption, auto op) {
        auto* a = new QAction(caption, menu);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, [op] { platform::guarded(op); });
        spelling.append(a);
    };
    QStringList suggestions = marks_->speller().suggestions(text);
    suggestions = suggestions.mid(0, MaxSuggestions);
    QTextDocument* document = RichEdit1->document();
    for (int i = 0; i < suggestions.size(); ++i) {
        const QString replacement = suggestions[i];
        // Everything is captured by value, as the choice comes later. By then another document may
        // be shown, so the stored pointer is compared with the editor's before it is used.
        add(QStringLiteral("SpellSuggestion%1").arg(i), replacement,
            [this, document, start, length, text, replacement] {
                // Nor into a locked scene.
                if (RichEdit1->document() != document || RichEdit1->isReadOnly()) return;
                QTextCursor c(document);
                c.setPosition(start);
                c.setPosition(start + length, QTextCursor::KeepAnchor);
                if (c.selectedText() != text) return;  // the text changed meanwhile
                // One edit block, so a single undo brings the old word back; insertText replaces
                // what the cursor has selected.
                c.beginEditBlock();
                c.insertText(replacement);
                c.endEditBlock();
            });
    }
    if (suggestions.isEmpty()) {
        add(QStringLiteral("NoSuggestions1"),
            QCoreApplication::translate("SpellCheck", "(no suggestions)"), [] {});
        spelling.back()->setEnabled(false);
    }
    add(QStringLiteral("AddToDictionary1"),
        QCoreApplication::translate("SpellCheck", "Add to dictionary"), [this, text] {
            project::ProjectSettings settings = session_->settings();
            // Appending keeps the earlier words in place as a prefix, which is what lets
            // UpdateSpelling keep the loaded dictionary.
            if (!settings.wordList.contains(text)) settings.wordList.append(text);
            session_->setSettings(settings);
            marks_->speller().addPersonalWord(text);
            marks_->spellingChanged();
        });
    add(QStringLiteral("IgnoreWord1"), QCoreApplication::translate("SpellCheck", "Ignore"),
        [this, text] {
            // Only the speller is told; unlike the choice above, this writes nothing to the
            // project's settings.
            marks_->speller().ignore(text);
            marks_->spellingChanged();
        });
    // Both insertions go before the same action, so the separator lands between the spelling
    // choices and the standard entries.
    menu->insertActions(first, spelling);
    menu->insertSeparator(first);
    return menu;
}

void TMainForm::RichEdit1ContextPopup(QPoint pos) {
    QMenu* menu = RichEdit1Menu(pos);
    // popup() returns at once, so the menu cannot be deleted here; it deletes itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(RichEdit1->viewport()->mapToGlobal(pos));
}

// Each entry carries the stored language value as its data, and applyLanguageBox reads that rather
// than the caption, which may be translated.
void TMainForm::fillLanguageBox() {
    QComboBox* box = ProjectForm->LanguageBox;
    box->clear();
    box->addItem(QCoreApplication::translate("SpellCheck", "None"), NoSpelling);
    for (const editor::Dictionary& d : editor::installedDictionaries())
        box->addItem(d.name, d.name);
    const QString wanted = effectiveLanguage(session_->settings());
    int index = box->findData(wanted);
    if (index < 0) {
        // Kept as chosen, so that OK does not lose it.
        box->addItem(QCoreApplication::translate("SpellCheck", "%1 (not installed)").arg(wanted),
                     wanted);
        index = box->count() - 1;
    }
    box->setCurrentIndex(index);
}

void TMainForm::applyLanguageBox() {
    project::ProjectSettings settings = session_->settings();
    const QString chosen = ProjectForm->LanguageBox->currentData().toString();
    // Compared with the effective language: a project with an empty setting shows en_US, and
    // leaving it so keeps the setting empty.
    if (chosen == effectiveLanguage(settings)) return;
    settings.spellingLanguage = chosen;
    session_->setSettings(settings);
    UpdateSpelling();
}
