// Drives the main window through a long seeded sequence of random commands and
// checks after every one of them that the lists show the story: the chapter
// list and the scene list row for row with the story's own rows, the bible
// lists with the same rows, and every identifier used once. The seed comes
// from QUILLARY_RANDOM_SEED (a fixed default otherwise, so CI repeats the
// same run); QUILLARY_RANDOM_STEPS changes the length. A failure prints the
// seed and the step so the run can be replayed.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>
#include <functional>
#include <random>
#include <set>

#include "config/configform.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "model/story.h"
#include "platform/errors.h"
#include "platform/reportlist.h"
#include "platform/spinedit.h"
#include "tests/support/testsupport.h"

namespace {

constexpr std::uint32_t kDefaultSeed = 20261215;
constexpr int kDefaultSteps = 3000;

std::uint32_t runSeed() {
    bool ok = false;
    const auto v = qEnvironmentVariable("QUILLARY_RANDOM_SEED").toUInt(&ok);
    return ok ? v : kDefaultSeed;
}

int runSteps() {
    bool ok = false;
    const int v = qEnvironmentVariableIntValue("QUILLARY_RANDOM_STEPS", &ok);
    return ok && v > 0 ? v : kDefaultSteps;
}

QString rowText(const QStringList& cells) {
    return cells.join(u'|');
}

QList<QStringList> listRows(const platform::ReportList* list) {
    QList<QStringList> rows;
    for (int pos = 0; pos < list->rowCount(); ++pos) {
        const platform::ReportList::Row row = list->row(pos);
        rows << QStringList{row.caption} + row.subItems;
    }
    return rows;
}

QList<QStringList> storyRows(const model::ListRef& list) {
    QList<QStringList> rows;
    for (const model::Row& row : MainForm->story().rows(list))
        rows << QStringList{row.caption} + row.subItems;
    return rows;
}

// The first difference between what a list shows and what it should show.
QString compareRows(const char* name, QList<QStringList> shown, QList<QStringList> expected,
                    bool anyOrder) {
    if (anyOrder) {
        std::sort(shown.begin(), shown.end());
        std::sort(expected.begin(), expected.end());
    }
    if (shown.size() != expected.size())
        return QStringLiteral("%1 list: %2 rows, the story has %3")
            .arg(name)
            .arg(shown.size())
            .arg(expected.size());
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (shown[i] != expected[i])
            return QStringLiteral("%1 list row %2: shows %3, the story has %4")
                .arg(name)
                .arg(i)
                .arg(rowText(shown[i]), rowText(expected[i]));
    return {};
}

QString checkInvariants() {
    const model::Story& story = MainForm->story();
    // Every record's identifier in range and used once, whatever its kind.
    std::set<int> seen;
    int records = 0;
    QString failure;
    const auto own = [&](int id, const char* kind) {
        ++records;
        if (failure.isEmpty() && (id < 0 || id >= IdMax || !seen.insert(id).second))
            failure =
                QStringLiteral("%1 identifier %2 out of range or used twice").arg(kind).arg(id);
    };
    for (const model::ChapterEntry& entry : story.chapters()) {
        own(entry.chapter.Id, "chapter");
        if (entry.chapter.Scenes != int(entry.scenes.size()))
            return QStringLiteral("chapter %1 counts %2 scenes but holds %3")
                .arg(entry.chapter.Id)
                .arg(entry.chapter.Scenes)
                .arg(entry.scenes.size());
        for (const TScene& scene : entry.scenes) {
            own(scene.Id, "scene");
            if (scene.ChapterId != entry.chapter.Id)
                return QStringLiteral("scene %1 names chapter %2 but stands in %3")
                    .arg(scene.Id)
                    .arg(scene.ChapterId)
                    .arg(entry.chapter.Id);
        }
    }
    for (const auto& r : story.characters()) own(r.Id, "character");
    for (const auto& r : story.locations()) own(r.Id, "location");
    for (const auto& r : story.items()) own(r.Id, "item");
    if (!failure.isEmpty()) return failure;
    if (story.freeIds() != IdMax - records)
        return QStringLiteral("%1 records but %2 identifiers free")
            .arg(records)
            .arg(story.freeIds());

    const int shown = MainForm->shownChapterId();
    if (shown != -1 && !story.findChapter(shown))
        return QStringLiteral("the scene list shows chapter %1, which is gone").arg(shown);
    for (const QString& e : {compareRows("chapter", listRows(MainForm->ListView2),
                                         storyRows(model::ListRef::chapters()), false),
                             compareRows("scene", listRows(MainForm->ListView1),
                                         storyRows(model::ListRef::scenes(shown)), false),
                             compareRows("character", listRows(MainForm->ListView3),
                                         storyRows(model::ListRef::characters()), true),
                             compareRows("location", listRows(MainForm->ListView4),
                                         storyRows(model::ListRef::locations()), true),
                             compareRows("item", listRows(MainForm->ListView5),
                                         storyRows(model::ListRef::items()), false)})
        if (!e.isEmpty()) return e;
    return {};
}

}  // namespace

class TestRandomCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testsupport::initApp(); }
    void randomCommands();
};

void TestRandomCommands::randomCommands() {
    const std::uint32_t seed = runSeed();
    const int steps = runSteps();
    testsupport::FreshWindows windows(seed);
    MainForm->show();
    std::mt19937 rng(seed);
    const auto pick = [&](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng);
    };

    // A random subset of a list's rows becomes the selection.
    const auto selectRandom = [&](platform::ReportList* l) {
        const int n = l->rowCount();
        const int mode = pick(0, 4);
        if (mode == 4 && n > 0) {  // exactly one row, what a scene add needs
            const int one = pick(0, n - 1);
            for (int p = 0; p < n; ++p) l->setRowSelected(p, p == one);
            return;
        }
        for (int p = 0; p < n; ++p)
            l->setRowSelected(p, mode == 0 ? false : mode == 1 ? pick(0, n) == 0 : pick(0, 2) == 0);
    };
    // A viewport point on a random row, or below the last row.
    const auto dropPoint = [&](platform::ReportList* l) {
        const int n = l->rowCount();
        const int p = n > 0 ? pick(0, n) : n;
        if (p < n) {
            l->scrollToItem(l->topLevelItem(p));
            return l->visualItemRect(l->topLevelItem(p)).center();
        }
        return QPoint(5, l->viewport()->height() - 2);
    };
    const auto trigger = [](const char* name) {
        MainForm->action(QString::fromLatin1(name))->trigger();
    };
    const auto randomText = [&](int len) {
        static const QString chars = QStringLiteral("abcXYZ 0123456789-+$.,;'\"");
        QString t;
        for (int i = 0; i < len; ++i) t += chars[pick(0, int(chars.size()) - 1)];
        return t;
    };

    struct Command {
        const char* name;
        std::function<void()> run;
    };
    // clang-format off
    const std::vector<Command> commands = {
        {"AddChapter", [&] { pick(0, 1) ? trigger("AddChapter2") : MainForm->AddChapter(); }},
        {"AddScene", [&] { pick(0, 1) ? trigger("AddScene2") : MainForm->AddScene(); }},
        {"AddCharacter", [&] { trigger("AddCharacter2"); }},
        {"AddLocation", [&] { trigger("AddLocation2"); }},
        {"AddItem", [&] { trigger("AddItem2"); }},
        {"AddChapters", [&] { trigger("AddMultipleChapters2"); }},
        {"AddScenes", [&] { trigger("AddMultipleScenes1"); }},
        {"DeleteChapter",
         [&] {
             selectRandom(MainForm->ListView2);
             trigger("DeleteChapters2");
         }},
        {"DeleteScene",
         [&] {
             selectRandom(MainForm->ListView1);
             trigger("DeleteScenes3");
         }},
        {"DeleteCharacter",
         [&] {
             selectRandom(MainForm->ListView3);
             trigger("DeleteCharacter2");
         }},
        {"DeleteLocation",
         [&] {
             selectRandom(MainForm->ListView4);
             trigger("DeleteLocations1");
         }},
        {"DeleteItem",
         [&] {
             selectRandom(MainForm->ListView5);
             trigger("DeleteItems1");
         }},
        {"RenumberChapters", [&] { trigger("RenumberChapters2"); }},
        {"RenumberScenes", [&] { trigger("RenumberScenes2"); }},
        {"SelectChapters",
         [&] {
             selectRandom(MainForm->ListView2);
             MainForm->ListView2SelectItem();
         }},
        {"Rename",
         [&] {
             // F2, typing and Enter or Esc in the list, or the handler called
             // directly with a name that may be empty.
             const bool chapters = pick(0, 1) == 1;
             platform::ReportList* l = chapters ? MainForm->ListView2 : MainForm->ListView1;
             if (l->rowCount() == 0) return;
             const int row = pick(0, l->rowCount() - 1);
             const QString name = pick(0, 4) ? randomText(pick(1, 8)) : QString();
             if (pick(0, 1)) {
                 chapters ? MainForm->RenameChapter(row, name) : MainForm->RenameScene(row, name);
                 return;
             }
             l->setFocus();
             l->setCurrentItem(l->topLevelItem(row));
             QTest::keyClick(l, Qt::Key_F2);
             for (QLineEdit* editor : l->viewport()->findChildren<QLineEdit*>()) {
                 if (!editor->isVisible()) continue;
                 editor->selectAll();
                 QTest::keyClicks(editor, name);
                 QTest::keyClick(editor, pick(0, 3) ? Qt::Key_Return : Qt::Key_Escape);
                 break;
             }
             QCoreApplication::processEvents();  // the rename runs once the editor has closed
         }},
        {"ManageChapters",
         [&] {
             pick(0, 1) ? trigger("ViewEditChapters1")
                        : MainForm->button(QStringLiteral("ToolButton11"))->click();
         }},
        {"ManageScenes", [&] { pick(0, 1) ? trigger("ManageScenes1") : MainForm->ManageScenes(); }},
        {"OutlineUndo",
         [&] {
             switch (pick(0, 2)) {
                 case 0:
                     trigger(pick(0, 1) ? "OutlineUndo1" : "OutlineUndo2");
                     break;
                 case 1:
                     MainForm->OutlineUndo();
                     break;
                 default:
                     MainForm->ListView2->setFocus();
                     QTest::keyClick(MainForm->ListView2, Qt::Key_Z, Qt::ControlModifier);
             }
         }},
        {"OutlineRedo",
         [&] {
             switch (pick(0, 2)) {
                 case 0:
                     trigger(pick(0, 1) ? "OutlineRedo1" : "OutlineRedo2");
                     break;
                 case 1:
                     MainForm->OutlineRedo();
                     break;
                 default:
                     MainForm->ListView1->setFocus();
                     QTest::keyClick(MainForm->ListView1, Qt::Key_Y, Qt::ControlModifier);
             }
         }},
        {"DragChapters",
         [&] {
             auto* l = MainForm->ListView2;
             selectRandom(l);
             QObject* source = pick(0, 4) ? static_cast<QObject*>(l) : MainForm->ListView1;
             const QPoint at = dropPoint(l);
             if (MainForm->ListView2DragOver(source, at)) MainForm->ListView2DragDrop(source, at);
         }},
        {"DragScenes",
         [&] {
             auto* l = MainForm->ListView1;
             selectRandom(l);
             QObject* source = pick(0, 4) ? static_cast<QObject*>(l) : MainForm->ListView2;
             const QPoint at = dropPoint(l);
             if (MainForm->ListView1DragOver(source, at)) MainForm->ListView1DragDrop(source, at);
         }},
        {"EditorType",
         [&] {
             MainForm->RichEdit1->setFocus();
             QTest::keyClicks(MainForm->RichEdit1, randomText(pick(1, 12)));
             if (pick(0, 2) == 0) QTest::keyClick(MainForm->RichEdit1, Qt::Key_Return);
         }},
        {"EditorCommand",
         [&] {
             QTextEdit* e = MainForm->RichEdit1;
             QTextCursor c(e->document());
             const int end = e->document()->characterCount() - 1;
             c.setPosition(pick(0, end));
             c.setPosition(pick(0, end), QTextCursor::KeepAnchor);
             e->setTextCursor(c);
             static const char* const ops[] = {"ToolButton39", "ToolButton48", "ToolButton49",
                                               "ToolButton50", "ToolButton52", "ToolButton34",
                                               "ToolButton36", "ToolButton37"};
             static void (TMainForm::*const direct[])() = {
                 &TMainForm::Italic,     &TMainForm::Underline, &TMainForm::StrikeOut,
                 &TMainForm::AlignLeft,  &TMainForm::Centre,    &TMainForm::AlignRight,
                 &TMainForm::NormalText, &TMainForm::Copy};
             if (pick(0, 1))
                 MainForm->button(QString::fromLatin1(ops[pick(0, 7)]))->click();
             else
                 (MainForm->*direct[pick(0, 7)])();
         }},
        {"Undo", [&] { pick(0, 1) ? trigger("Undo1") : MainForm->SceneUndo(); }},
        {"Redo", [&] { pick(0, 1) ? trigger("Redo1") : MainForm->SceneRedo(); }},
        {"Conversions",
         [&] {
             platform::SpinEdit* spin = pick(0, 1) ? MainForm->SpinEdit2 : MainForm->SpinEdit3;
             spin->clear();
             QTest::keyClicks(spin, randomText(pick(0, 9)));
         }},
        {"LoadConfig", [&] { trigger("ReloadConfiguration1"); }},
        {"SaveConfig", [&] { trigger("SaveConfiguration1"); }},
        {"ResetConfig", [&] { ConfigForm->ResetConfig(); }},
    };
    // clang-format on

    QString failure = checkInvariants();
    QVERIFY2(failure.isEmpty(),
             qPrintable(QStringLiteral("seed %1 at start: %2").arg(seed).arg(failure)));
    std::vector<int> counts(commands.size(), 0);
    int errors = 0;
    for (int step = 0; step < steps; ++step) {
        const size_t which = size_t(pick(0, int(commands.size()) - 1));
        const bool yes = pick(0, 1) == 1;
        const int count = pick(0, 3) == 0 ? pick(0, 100) : pick(0, 5);
        {
            testsupport::AnswerEveryModal responder(yes, count);
            // Direct operation calls skip the guard of the commands, which
            // would report this error in a message box; the run goes on.
            try {
                commands[which].run();
            } catch (const platform::Error&) {
                ++errors;
            } catch (const model::StoryError&) {
                ++errors;
            }
        }
        ++counts[which];
        failure = checkInvariants();
        QVERIFY2(failure.isEmpty(),
                 qPrintable(QStringLiteral("seed %1 (set QUILLARY_RANDOM_SEED to replay), step %2, "
                                           "after %3: %4")
                                .arg(seed)
                                .arg(step)
                                .arg(QLatin1String(commands[which].name), failure)));
    }
    QStringList summary;
    for (size_t i = 0; i < commands.size(); ++i)
        summary << QStringLiteral("%1 %2").arg(QLatin1String(commands[i].name)).arg(counts[i]);
    const model::Story& s = MainForm->story();
    int scenes = 0;
    for (const model::ChapterEntry& entry : s.chapters()) scenes += int(entry.scenes.size());
    qInfo(
        "seed %u, %d commands (%d stopped by a reported error): %s; records: %d chapters, %d "
        "scenes, %d characters, %d locations, %d items",
        seed, steps, errors, qPrintable(summary.join(QStringLiteral(", "))),
        int(s.chapters().size()), scenes, int(s.characters().size()), int(s.locations().size()),
        int(s.items().size()));
}

QTEST_MAIN(TestRandomCommands)
#include "test_randomcommands.moc"
