// The Outline window over a story of its own: filters, sorting that keeps
// the chapters in book order, cells edited through the story with undo, and
// the export of what it shows.

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include "editor/appearances.h"
#include "export/exporter.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "model/rows.h"
#include "model/story.h"
#include "platform/translations.h"
#include "session/projectsession.h"
#include "story/outlineform.h"
#include "tests/support/testsupport.h"

namespace {

using Getter = std::function<QString(const TScene&, const model::Story&)>;

}  // namespace

// Works an OutlineForm mostly through its own widgets and checks the result in three places: the
// rows of its view, the records of the story and the exported rows. Before each test init() builds
// a new story, appearance finder and form, and the helpers then find rows and records by scene
// name, so the names must stay distinct. Many changes reach the table or the story only through
// the event loop, which is why those checks retry and look their index up again. Two tests leave
// this setup: one uses the main window's story, the other replaces the form after a translation is
// installed.
class TestOutlineForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testsupport::initApp(); }
    void init();
    void cleanup();
    void filtering_data();
    void filtering();
    void sortingKeepsChaptersInBookOrder_data();
    void sortingKeepsChaptersInBookOrder();
    void editingIsOneUndoStepEach_data();
    void editingIsOneUndoStepEach();
    void refusedEditsChangeNothing_data();
    void refusedEditsChangeNothing();
    void followsTheStoryAndShowsTheSelectedScene();
    void exportsWhatItShows();
    void theWindowsOutlineSharesItsUndo();
    void speaksTheLanguageButExportsTheBooks_data();
    void speaksTheLanguageButExportsTheBooks();

private:
    int id(const QString& sceneName) const;
    QStringList shown() const;
    QModelIndex indexOf(const QString& sceneName, int column) const;
    QWidget* openEditor(const QString& sceneName, int column);
    void choose(QComboBox* box, const QString& text);

    // Members are destroyed in reverse order of declaration, so the form goes before the finder
    // and the story it was built on, even when cleanup() has not run.
    std::unique_ptr<model::Story> story_;
    std::unique_ptr<editor::AppearanceFinder> finder_;
    std::unique_ptr<OutlineForm> form_;
    // The scene ids the form has handed to its callback, in order of the calls; a selection that
    // shows nothing adds nothing.
    QList<int> shownScenes_;
    int mara_ = -1, tobias_ = -1, elena_ = -1;
};

// Chapter 1: Arrival (11 words, Done, Mara's, 1889-10-02), Keeper (5, Draft,
// Elena's, who is not named in it, 1871-06-01), Storm (9, Draft, undated);
// Chapter 2: Night (8, Done, 1889-10-04).
void TestOutlineForm::init() {
    story_ = std::make_unique<model::Story>(7u);
    finder_ = std::make_unique<editor::AppearanceFinder>();
    model::Story& s = *story_;
    // Changes a copy of the record and hands it back through the story. The id must be one the
    // story has just issued, as the lookup is dereferenced unchecked.
    const auto named = [&s](int id, const char* name) {
        TCharacter c = *s.findCharacter(id);
        c.ShortName = QLatin1String(name);
        s.updateCharacters({c});
    };
    mara_ = s.addCharacter();
    named(mara_, "Mara");
    tobias_ = s.addCharacter();
    named(tobias_, "Tobias");
    elena_ = s.addCharacter();
    named(elena_, "Elena");
    for (const char* name : {"Harbour", "Lighthouse"}) {
        TLocation l = *s.findLocation(s.addLocation());
        l.ShortName = QLatin1String(name);
        s.updateLocations({l});
    }
    TItem lantern = *s.findItem(s.addItem());
    lantern.ShortName = QStringLiteral("Lantern");
    s.updateItems({lantern});

    const QList<int> chapters = s.addChapters(2);
    const QList<int> first = s.addScenes(chapters[0], 3);
    const int night = s.addScenes(chapters[1], 1)[0];
    // The word counts are set by hand and do not follow from the texts: Arrival's text has 7 words
    // but its count is 11. A viewpoint of -1 stands for no character, and an empty date leaves the
    // scene undated.
    struct Scene {
        int id;
        const char* name;
        int words;
        TSceneStatus status;
        int viewpoint;
        QDate date;
        const char* text;
    } scenes[] = {
        {first[0],
         "Arrival",
         11,
         TSceneStatus::Done,
         mara_,
         {1889, 10, 2},
         "Mara at the Harbour with the Lantern."},
        {first[1],
         "Keeper",
         5,
         TSceneStatus::Draft,
         elena_,
         {1871, 6, 1},
         "Tobias climbs the Lighthouse."},
        {first[2], "Storm", 9, TSceneStatus::Draft, -1, {}, "Elena and Mara at the Harbour."},
        {night, "Night", 8, TSceneStatus::Done, -1, {1889, 10, 4}, "Tobias lights the Lantern."},
    };
    // The names are read from the story only now, when every character, location and item has its
    // own, and are set before the texts are searched for them below.
    finder_->setNames(editor::bibleNames(s.data()));
    for (const Scene& scene : scenes) {
        s.rename(scene.id, QLatin1String(scene.name));
        s.setSceneWords(scene.id, scene.words);
        s.setSceneStatus(scene.id, scene.status);
        // The three empty braces leave the remaining details at their defaults, so an edit of such
        // a field starts from an empty value.
        s.setSceneDetails(scene.id, {scene.viewpoint, scene.date, {}, {}, {}});
        finder_->findNow(scene.id, QString::fromLatin1(scene.text));
    }
    // Building the story fills its history too. Without this the edit tests could not begin with
    // nothing to undo, nor count their own steps back to that point.
    s.clearHistory();
    shownScenes_.clear();
    form_ = std::make_unique<OutlineForm>(
        s, *finder_, [this](int sceneId) { shownScenes_ << sceneId; },
        [] { return QStringLiteral("Harbour Lights"); });
    form_->show();
    // A failure here makes Qt Test skip the test function. The edit tests need the window on
    // screen, since they open editors in it, send keys and move the focus.
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void TestOutlineForm::cleanup() {
    // Done here and not at the end of the language test, because a failed check returns from that
    // test early and the translation would stay for the tests after it.
    platform::removeTranslations();
    form_.reset();
    finder_.reset();
    story_.reset();
}

// Takes the first match in book order, and gives -1 when no scene has the name. A renamed scene is
// found only under its new name.
int TestOutlineForm::id(const QString& sceneName) const {
    for (const model::ChapterEntry& e : story_->chapters())
        for (const TScene& s : e.scenes)
            if (s.Name == sceneName) return s.Id;
    return -1;
}

// The rows shown, top to bottom: chapters as they are, scenes indented.
QStringList TestOutlineForm::shown() const {
    QStringList rows;
    // The view's own model is read, so the rows come with the filters and the sort applied.
    // Chapters and scenes end up in one flat list, where the two leading spaces are what tells
    // them apart; filtering() relies on that to pick out the scenes.
    QAbstractItemModel* m = form_->OutlineView->model();
    for (int c = 0; c < m->rowCount(); ++c) {
        const QModelIndex chapter = m->index(c, 0);
        rows << chapter.data().toString();
        for (int s = 0; s < m->rowCount(chapter); ++s)
            rows << QStringLiteral("  ") + m->index(s, 0, chapter).data().toString();
    }
    return rows;
}

// Searches only what the table holds now: a scene the filters hide gives an invalid index, just as
// an unknown name does. The index is good only until the table is rebuilt, so callers ask again
// after a change instead of keeping it.
QModelIndex TestOutlineForm::indexOf(const QString& sceneName, int column) const {
    QAbstractItemModel* m = form_->OutlineView->model();
    for (int c = 0; c < m->rowCount(); ++c) {
        const QModelIndex chapter = m->index(c, 0);
        for (int s = 0; s < m->rowCount(chapter); ++s)
            if (m->index(s, 0, chapter).data().toString() == sceneName)
                return m->index(s, column, chapter);
    }
    return {};
}

// Opens the cell as a user's edit would and returns the widget the view placed there, or null when
// the scene has no row. Callers tell from the widget's type how to fill it in. Making the cell
// current also counts as selecting its scene.
QWidget* TestOutlineForm::openEditor(const QString& sceneName, int column) {
    const QModelIndex index = indexOf(sceneName, column);
    if (!index.isValid()) return nullptr;
    form_->OutlineView->setCurrentIndex(index);
    form_->OutlineView->edit(index);
    return form_->OutlineView->indexWidget(index);
}

// The text must match an entry exactly, case included. A failed check returns only from this
// helper, leaving the box as it was; a caller that must stop has to ask currentTestFailed().
void TestOutlineForm::choose(QComboBox* box, const QString& text) {
    const int i = box->findText(text);
    QVERIFY2(i >= 0, qPrintable(text));
    box->setCurrentIndex(i);
}

void TestOutlineForm::filtering_data() {
    QTest::addColumn<QStringList>("filters");  // "box=entry"
    QTest::addColumn<QStringList>("expected");
    const QString c1 = QStringLiteral("Chapter 1"), c2 = QStringLiteral("Chapter 2");
    QTest::newRow("no filter: every scene under its chapter")
        << QStringList{} << QStringList{c1, "  Arrival", "  Keeper", "  Storm", c2, "  Night"};
    QTest::newRow("a character named in the text")
        << QStringList{"Character=Tobias"} << QStringList{c1, "  Keeper", c2, "  Night"};
    // Storm names Elena in its text, while Keeper has her only as its viewpoint and must be listed
    // all the same.
    QTest::newRow("a viewpoint counts as appearing")
        << QStringList{"Character=Elena"} << QStringList{c1, "  Keeper", "  Storm"};
    QTest::newRow("a location: the chapter without it goes")
        << QStringList{"Location=Lighthouse"} << QStringList{c1, "  Keeper"};
    QTest::newRow("an item") << QStringList{"Item=Lantern"}
                             << QStringList{c1, "  Arrival", c2, "  Night"};
    QTest::newRow("a status") << QStringList{"Status=Draft"}
                              << QStringList{c1, "  Keeper", "  Storm"};
    // Mara and the Harbour both occur in Arrival and in Storm; the status then drops Arrival,
    // which is Done.
    QTest::newRow("all at once") << QStringList{"Character=Mara", "Location=Harbour",
                                                "Status=Draft"}
                                 << QStringList{c1, "  Storm"};
    // The Lantern is in Arrival and Night, and both are Done. With no scene left the chapters go
    // as well, so the table is empty.
    QTest::newRow("nothing matches")
        << QStringList{"Item=Lantern", "Status=Draft"} << QStringList{};
    // The entries are chosen in turn on the same box, so the second replaces the first.
    QTest::newRow("back to any") << QStringList{"Status=Draft", "Status=(any)"}
                                 << QStringList{c1,        "  Arrival", "  Keeper",
                                                "  Storm", c2,          "  Night"};
}

void TestOutlineForm::filtering() {
    QFETCH(QStringList, filters);
    QFETCH(QStringList, expected);
    for (const QString& f : filters) {
        // The part before the equals sign names the box and the rest is the entry to choose:
        // "Character=Tobias" looks for a child called "CharacterFilter" and picks "Tobias". The
        // object names of the filter boxes are therefore part of what this test needs.
        auto* box = form_->findChild<QComboBox*>(f.section(u'=', 0, 0) + QStringLiteral("Filter"));
        QVERIFY(box);
        choose(box, f.section(u'=', 1));
    }
    QCOMPARE(shown(), expected);
    // What the export takes is what is shown.
    QStringList exported;
    for (const exporter::OutlineRow& r : form_->ShownRows())
        exported << QStringLiteral("  ") + r.name;
    // The exported rows are scenes without rows for the chapters, so only the indented entries are
    // compared: "Chapter 1", "  Keeper", "Chapter 2", "  Night" becomes "  Keeper", "  Night".
    QStringList scenes = expected.filter(QRegularExpression(QStringLiteral("^  ")));
    QCOMPARE(exported, scenes);
}

void TestOutlineForm::sortingKeepsChaptersInBookOrder_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QStringList>("expected");
    const QString c1 = QStringLiteral("Chapter 1"), c2 = QStringLiteral("Chapter 2");
    // The counts are 5, 9 and 11; compared as text, 11 would come before both others.
    QTest::newRow("words as numbers, not as text")
        << int(OutlineForm::Words) << false
        << QStringList{c1, "  Keeper", "  Storm", "  Arrival", c2, "  Night"};
    QTest::newRow("words descending: chapters stay")
        << int(OutlineForm::Words) << true
        << QStringList{c1, "  Arrival", "  Storm", "  Keeper", c2, "  Night"};
    QTest::newRow("date: undated last")
        << int(OutlineForm::Date) << false
        << QStringList{c1, "  Keeper", "  Arrival", "  Storm", c2, "  Night"};
    // Storm has no viewpoint, Keeper has Elena's and Arrival has Mara's.
    QTest::newRow("viewpoint by name, none first")
        << int(OutlineForm::Viewpoint) << false
        << QStringList{c1, "  Storm", "  Keeper", "  Arrival", c2, "  Night"};
    // Descending puts Done before Draft, which the alphabet would not: "Draft" sorts after "Done"
    // and would lead. Keeper and Storm are both Draft and keep their book order even in a
    // descending sort.
    QTest::newRow("status in its order")
        << int(OutlineForm::Status) << true
        << QStringList{c1, "  Arrival", "  Keeper", "  Storm", c2, "  Night"};
}

void TestOutlineForm::sortingKeepsChaptersInBookOrder() {
    QFETCH(int, column);
    QFETCH(bool, descending);
    QFETCH(QStringList, expected);
    form_->OutlineView->sortByColumn(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    QCOMPARE(shown(), expected);
    // A change in the story rebuilds the table; the sort stays.
    story_->setShortDesc(id(QStringLiteral("Night")), QStringLiteral("Dark"));
    // Waiting for the new text makes sure the rebuilt table is the one compared next. The short
    // description is not a column sorted by here, so the expected order is unchanged.
    QTRY_COMPARE(indexOf(QStringLiteral("Night"), OutlineForm::ShortDesc).data().toString(),
                 QStringLiteral("Dark"));
    QCOMPARE(shown(), expected);
}

void TestOutlineForm::editingIsOneUndoStepEach_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("first");  // a first edit of the cell, to undo to
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("cell");  // what the table shows after
    QTest::addColumn<Getter>("field");
    const auto name = [](const TScene& s, const model::Story&) { return s.Name; };
    QTest::newRow("name") << int(OutlineForm::Name) << "Landing"
                          << "Landfall"
                          << "Landfall" << Getter(name);
    QTest::newRow("short description, with a comma")
        << int(OutlineForm::ShortDesc) << "Home"
        << "Home, at last"
        << "Home, at last"
        << Getter([](const TScene& s, const model::Story&) { return s.ShortDesc; });
    QTest::newRow("status from its list")
        << int(OutlineForm::Status) << "Edit 1"
        << "Edit 2"
        << "Edit 2" << Getter([](const TScene& s, const model::Story&) {
               return model::sceneStatusText(s.Status);
           });
    QTest::newRow("viewpoint from the characters")
        << int(OutlineForm::Viewpoint) << "Elena"
        << "Tobias"
        << "Tobias" << Getter([](const TScene& s, const model::Story& story) {
               const TCharacter* c = story.findCharacter(s.Details.Viewpoint);
               return c ? c->ShortName : QStringLiteral("none");
           });
    // The empty input picks the blank entry of the character list. The getter turns a viewpoint
    // that matches no character into an empty string.
    QTest::newRow("viewpoint cleared")
        << int(OutlineForm::Viewpoint) << "Elena"
        << ""
        << "" << Getter([](const TScene& s, const model::Story& story) {
               const TCharacter* c = story.findCharacter(s.Details.Viewpoint);
               return c ? c->ShortName : QString();
           });
    // The hour may be typed with one digit, but the cell shows it with two: 6:45 becomes 06:45.
    QTest::newRow("date and time")
        << int(OutlineForm::Date) << "1889-10-05"
        << "1889-10-05 6:45"
        << "1889-10-05 06:45" << Getter([](const TScene& s, const model::Story&) {
               return s.Details.Date.toString(Qt::ISODate) + u' ' +
                      s.Details.Time.toString(QStringLiteral("HH:mm"));
           });
    QTest::newRow("date cleared") << int(OutlineForm::Date) << "1889-10-06"
                                  << ""
                                  << "" << Getter([](const TScene& s, const model::Story&) {
                                         return s.Details.Date.toString(Qt::ISODate);
                                     });
    QTest::newRow("when") << int(OutlineForm::When) << "Day 4"
                          << "Third Age 3019"
                          << "Third Age 3019" << Getter([](const TScene& s, const model::Story&) {
                                 return s.Details.When;
                             });
    // The story keeps the line break while the cell, having a single line, shows a space in its
    // place. That is why the expected cell differs from the input.
    QTest::newRow("description keeps its lines")
        << int(OutlineForm::Description) << "She lands."
        << "She lands.\nIt rains."
        << "She lands. It rains."
        << Getter([](const TScene& s, const model::Story&) { return s.Details.Description; });
}

// Each edit is one step of the story's history, which the main window's
// outline undo shares; two edits of one text are two steps.
void TestOutlineForm::editingIsOneUndoStepEach() {
    QFETCH(int, column);
    QFETCH(QString, first);
    QFETCH(QString, input);
    QFETCH(QString, cell);
    QFETCH(Getter, field);
    const int arrival = id(QStringLiteral("Arrival"));
    // Looks the scene up afresh at each call, so no pointer into the story is held across an edit
    // or an undo.
    const auto now = [&] { return field(*story_->findScene(arrival), *story_); };
    const QString before = now();
    QVERIFY(!story_->canUndo());
    const auto edit = [&](const QString& value) {
        // The row is found by the name the scene has now: in the name case the second edit has to
        // look for "Landing", no longer for "Arrival".
        QWidget* editor = openEditor(story_->findScene(arrival)->Name, column);
        QVERIFY(editor);
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            choose(box, value);
            QTest::keyClick(box, Qt::Key_Return);
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(editor)) {
            text->setPlainText(value);
            // Return is a line break here; leaving the field keeps the text.
            form_->ExportButton->setFocus();
        } else {
            auto* line = qobject_cast<QLineEdit*>(editor);
            QVERIFY(line);
            line->selectAll();
            // The old text is deleted by a key of its own because an empty value sends no keys at
            // all, and the field would then keep what it had.
            QTest::keyClick(line, Qt::Key_Delete);
            QTest::keyClicks(line, value);
            QTest::keyClick(line, Qt::Key_Return);
        }
    };
    edit(first);
    // The checks inside the lambda return only from the lambda, so the test itself has to stop
    // here; otherwise it would wait in vain for a change.
    if (QTest::currentTestFailed()) return;
    QTRY_VERIFY(now() != before);  // the editor commits from the event loop
    const QString middle = now();
    // The table follows the story with a delay. The second editor can be opened only once the row
    // is there again, after a rename under its new name.
    QTRY_VERIFY(indexOf(story_->findScene(arrival)->Name, column).isValid());
    edit(input);
    if (QTest::currentTestFailed()) return;
    QTRY_VERIFY(now() != middle);
    QTRY_COMPARE(indexOf(story_->findScene(arrival)->Name, column).data().toString(), cell);
    const QString after = now();
    // Each undo must take back one edit: Landfall to Landing, then Landing to Arrival. That
    // nothing is left to undo afterwards shows that neither edit added a further step.
    story_->undo();
    QCOMPARE(now(), middle);
    story_->undo();
    QCOMPARE(now(), before);
    QVERIFY(!story_->canUndo());
    story_->redo();
    story_->redo();
    QCOMPARE(now(), after);
}

void TestOutlineForm::refusedEditsChangeNothing_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("message");
    // The input is two spaces, so a name of blanks alone counts as empty.
    QTest::newRow("an empty name") << int(OutlineForm::Name) << "  "
                                   << "A name cannot be empty.";
    QTest::newRow("no date") << int(OutlineForm::Date) << "2nd of May"
                             << "\"2nd of May\" is no date";
    QTest::newRow("no day of the calendar") << int(OutlineForm::Date) << "1889-02-30"
                                            << "no date";
    // The date by itself is valid; the hour of 25 is enough to have the entire input refused.
    QTest::newRow("no time") << int(OutlineForm::Date) << "1889-02-03 25:00"
                             << "no date";
}

void TestOutlineForm::refusedEditsChangeNothing() {
    QFETCH(int, column);
    QFETCH(QString, input);
    QFETCH(QString, message);
    // A copy of all the story's data, so that the comparison below would notice a change in any
    // record and not just in the edited cell.
    const model::StoryData before = story_->data();
    // Has to be in place before Return is pressed, since the refusal comes as a message box that
    // waits for an answer.
    testsupport::BoxAnswer ok(QMessageBox::Ok);
    auto* line = qobject_cast<QLineEdit*>(openEditor(QStringLiteral("Arrival"), column));
    QVERIFY(line);
    line->selectAll();
    QTest::keyClicks(line, input);
    QTest::keyClick(line, Qt::Key_Return);
    QTRY_COMPARE(ok.count(), 1);
    QVERIFY2(ok.first().text.contains(message), qPrintable(ok.first().text));
    QVERIFY(story_->data() == before);
    QVERIFY(!story_->canUndo());
    QCOMPARE(indexOf(QStringLiteral("Arrival"), column).isValid(), true);
}

void TestOutlineForm::followsTheStoryAndShowsTheSelectedScene() {
    // A scene added, renamed and moved shows where the story has it.
    const int added = story_->addScenes(story_->chapters()[1].chapter.Id, 1, 0)[0];
    story_->rename(added, QStringLiteral("Dawn"));
    // The last argument of addScenes was position 0, so Dawn stands before Night, the scene
    // already in the chapter.
    QTRY_COMPARE(shown(), (QStringList{"Chapter 1", "  Arrival", "  Keeper", "  Storm", "Chapter 2",
                                       "  Dawn", "  Night"}));
    // A cast found later reaches the table.
    finder_->findNow(added, QStringLiteral("Elena at the Lighthouse, Tobias too."));
    // The cast is listed in the order init() added the names, characters before locations, and not
    // in the order of the text, where Elena comes first.
    QTRY_COMPARE(indexOf(QStringLiteral("Dawn"), OutlineForm::Cast).data().toString(),
                 QStringLiteral("Tobias, Elena, Lighthouse"));
    // A deleted character leaves the filter that chose it.
    choose(form_->CharacterFilter, QStringLiteral("Elena"));
    QCOMPARE(shown(), (QStringList{"Chapter 1", "  Keeper", "  Storm", "Chapter 2", "  Dawn"}));
    story_->deleteCharacters({elena_});
    QTRY_COMPARE(form_->CharacterFilter->currentText(), QStringLiteral("(any)"));
    // With the filter back at any, all rows return: two chapters and five scenes, Dawn included.
    QCOMPARE(shown().size(), 7);

    form_->OutlineView->setCurrentIndex(indexOf(QStringLiteral("Night"), OutlineForm::Words));
    // The list holds Night alone, so nothing done earlier in this test, neither the filter nor the
    // deletion, reported a scene as selected.
    QCOMPARE(shownScenes_, QList<int>{id(QStringLiteral("Night"))});
    // A chapter's row shows no scene.
    form_->OutlineView->setCurrentIndex(form_->OutlineView->model()->index(0, 0));
    QCOMPARE(shownScenes_, QList<int>{id(QStringLiteral("Night"))});
}

void TestOutlineForm::exportsWhatItShows() {
    QTemporaryDir dir;
    choose(form_->ItemFilter, QStringLiteral("Lantern"));
    const QString csv = dir.filePath(QStringLiteral("outline.csv"));
    form_->ExportTo(csv);
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines =
        QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // One line of headings and the two scenes with the Lantern. The empty part after the last line
    // end is skipped by the split.
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines[1].startsWith(QStringLiteral("Chapter 1,Arrival,")), qPrintable(lines[1]));
    // The cast contains commas, so the cell has to be quoted to remain one field.
    QVERIFY2(lines[1].contains(QStringLiteral("\"Mara, Harbour, Lantern\"")), qPrintable(lines[1]));
    QVERIFY2(lines[2].startsWith(QStringLiteral("Chapter 2,Night,")), qPrintable(lines[2]));
    // The kind of export follows from the file name, and an ending the exporter does not take is
    // refused with an exception.
    bool refused = false;
    try {
        form_->ExportTo(dir.filePath(QStringLiteral("outline.doc")));
    } catch (const exporter::ExportError&) {
        refused = true;
    }
    QVERIFY(refused);
}

// Opened from the Tools menu: the window's own outline undo takes back what
// was edited here, with its keys; a scene selected here is the one shown.
void TestOutlineForm::theWindowsOutlineSharesItsUndo() {
    testsupport::FreshWindows windows;
    QVERIFY(testsupport::showActive(MainForm));
    model::Story& story = MainForm->story();
    const int chapter = story.addChapters(1)[0];
    const QList<int> scenes = story.addScenes(chapter, 2);
    MainForm->action(QStringLiteral("Outline1"))->trigger();
    OutlineForm* form = MainForm->outlineForm();
    QVERIFY(form);
    // The keys sent below are handled as shortcuts, which need their window to be active.
    QTRY_VERIFY(form->isActiveWindow());
    const QString was = story.findScene(scenes[1])->Name;
    // Edits the cell without opening an editor, so the story has the new name at once and the next
    // check need not retry.
    form->EditCell(scenes[1], OutlineForm::Name, QStringLiteral("Renamed"));
    QCOMPARE(story.findScene(scenes[1])->Name, QStringLiteral("Renamed"));
    QTest::keyClick(form, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(story.findScene(scenes[1])->Name, was);
    QTest::keyClick(form, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(story.findScene(scenes[1])->Name, QStringLiteral("Renamed"));
    // The redo has put the rename back on the history, so the main window's undo takes back that
    // same step.
    MainForm->OutlineUndo();
    QAbstractItemModel* table = form->OutlineView->model();
    // Builds the index anew at each call, as one kept from before the undo may not survive the
    // rebuilding of the table. It is the second scene of the first chapter.
    const auto second = [table] { return table->index(1, 0, table->index(0, 0)); };
    QTRY_COMPARE(second().data().toString(), was);

    form->OutlineView->setCurrentIndex(second());
    QCOMPARE(MainForm->session().shownId(), scenes[1]);
    // Opened again, it is the same window.
    MainForm->action(QStringLiteral("Outline1"))->trigger();
    QCOMPARE(MainForm->outlineForm(), form);
}

// In a translation the window's headers, statuses and status filter are the
// language's; the exported outline keeps the words of the book.
void TestOutlineForm::speaksTheLanguageButExportsTheBooks_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("viewpoint");
    QTest::addColumn<QString>("done");
    QTest::newRow("German") << "de"
                            << "Perspektive"
                            << "Fertig";
    QTest::newRow("French") << "fr"
                            << "Point de vue"
                            << "Terminée";
}

void TestOutlineForm::speaksTheLanguageButExportsTheBooks() {
    QFETCH(QString, language);
    QFETCH(QString, viewpoint);
    QFETCH(QString, done);
    platform::installTranslations(QLocale(language));
    // The form from init() was built before the translation was installed, so a new one takes its
    // place. It gets no callbacks, and nothing here selects a scene.
    form_ = std::make_unique<OutlineForm>(*story_, *finder_, nullptr, nullptr);
    QAbstractItemModel* m = form_->OutlineView->model();
    QCOMPARE(m->headerData(OutlineForm::Viewpoint, Qt::Horizontal).toString(), viewpoint);
    QCOMPARE(indexOf(QStringLiteral("Arrival"), OutlineForm::Status).data().toString(), done);
    // The filter offers the translated status but must still match the stored one: Arrival and
    // Night are the scenes that are Done.
    choose(form_->StatusFilter, done);
    QCOMPARE(shown(), (QStringList{"Chapter 1", "  Arrival", "Chapter 2", "  Night"}));

    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("outline.csv"));
    form_->ExportTo(csv);
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // The commas on both sides make sure that Done is a cell of its own. The translated word must
    // not occur anywhere in the file.
    QVERIFY2(text.contains(QStringLiteral(",Done,")), qPrintable(text));
    QVERIFY2(!text.contains(done), qPrintable(text));
}

QTEST_MAIN(TestOutlineForm)
#include "test_outlineform.moc"
