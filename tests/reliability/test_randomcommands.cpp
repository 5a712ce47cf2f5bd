// Drives the main window through a long seeded sequence of random commands and
// checks after every one of them that the lists show the story: the chapter
// list and the scene list row for row with the story's own rows, the bible
// lists with the same rows, and every identifier used once. The seed comes
// from QUILLARY_RANDOM_SEED (a fixed default otherwise, so CI repeats the
// same run); QUILLARY_RANDOM_STEPS changes the length. A failure prints the
// seed and the step so the run can be replayed.
//
// The second run works on a project folder: it also types and formats in
// the scenes and the notes, edits the bible through its details panels and
// manage dialogs, searches and replaces, saves, exports, takes and restores
// backups, and closes and reopens the project, after which the whole story,
// every text with its formats, must be what it was before closing. Its
// autosave and backup clocks move with the run, not with the wall clock, and
// any problem the project or the backups report (with no other program
// touching the folder, a conflict is our own fault) fails it.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <set>

#include "config/configform.h"
#include "config/settingsstore.h"
#include "dialogs/exportform.h"
#include "dialogs/manageforms.h"
#include "dialogs/restoreform.h"
#include "dialogs/searchreplaceform.h"
#include "editor/findbar.h"
#include "formats/rtfwriter.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "model/story.h"
#include "platform/errors.h"
#include "platform/reportlist.h"
#include "platform/spinedit.h"
#include "project/files.h"
#include "project/project.h"
#include "project/text.h"
#include "session/backupkeeper.h"
#include "session/projectsession.h"
#include "tests/support/testsupport.h"

namespace {

// Used when QUILLARY_RANDOM_SEED is unset or is not a plain unsigned number. Both test functions
// start from it, so a change gives each of them another default run.
constexpr std::uint32_t kDefaultSeed = 20261215;
constexpr int kDefaultSteps = 3000;
// Each step of the project run does more (files, dialogs, searches).
constexpr int kDefaultProjectSteps = 400;

// A long run outlasts Qt Test's five minutes per test function; set before
// main() runs, where Qt Test reads it.
[[maybe_unused]] const bool longRunsAllowed = [] {
    // Raises the limit only when the caller chose a length and set no timeout of their own; a run
    // of default length keeps the usual limit. The value is in milliseconds, so 86400000 is 24
    // hours.
    if (qEnvironmentVariableIsSet("QUILLARY_RANDOM_STEPS") &&
        !qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "86400000");
    // The value itself is never read. The constant exists so that the lambda runs during static
    // initialisation, which comes before main().
    return true;
}();

// An empty, negative or too large text makes toUInt() clear ok, and the default seed is used; "0"
// parses and is a seed like any other.
std::uint32_t runSeed() {
    bool ok = false;
    const auto v = qEnvironmentVariable("QUILLARY_RANDOM_SEED").toUInt(&ok);
    return ok ? v : kDefaultSeed;
}

// A missing, unreadable, zero or negative count falls back to byDefault, so a run has at least one
// step as long as the defaults are positive.
int runSteps(int byDefault) {
    bool ok = false;
    const int v = qEnvironmentVariableIntValue("QUILLARY_RANDOM_STEPS", &ok);
    return ok && v > 0 ? v : byDefault;
}

// For messages only. Comparisons work on the separate cells, because two different rows can give
// the same joined text: "a|b" with "c" reads like "a" with "b|c".
QString rowText(const QStringList& cells) {
    return cells.join(u'|');
}

// Reads the rows back from the widget, caption first and then the sub-items. storyRows() builds
// the same shape from the story, so the two results can be compared cell by cell.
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
    // The lists are taken by value, so sorting leaves the caller's rows alone. Duplicates still
    // count: a, a, b against a, b, b fails at row 1. After sorting, the row number in the message
    // is the position in the sorted rows, not on the screen.
    if (anyOrder) {
        std::sort(shown.begin(), shown.end());
        std::sort(expected.begin(), expected.end());
    }
    // Has to come before the loop, which reads expected[i] for each shown row. As with the other
    // checks here, an empty string means that nothing is wrong.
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

// What a details panel shows of a record: its text fields and lock.
QStringList panelShows(std::initializer_list<QWidget*> fields, const QToolButton* lock) {
    QStringList shown;
    // The order of the fields must be that of recordShows(): short name, second name, aliases,
    // short description, description. Whatever is not a QLineEdit is cast to QPlainTextEdit
    // without a check, so pass only these two kinds, not the spin or combo boxes that panels()
    // also lists.
    for (QWidget* w : fields)
        if (auto* line = qobject_cast<QLineEdit*>(w))
            shown << line->text();
        else
            shown << static_cast<QPlainTextEdit*>(w)->toPlainText();
    // The lock goes in as a word at the end, so one comparison of string lists covers it together
    // with the texts.
    shown << (lock->isChecked() ? QStringLiteral("locked") : QStringLiteral("open"));
    return shown;
}

// The second name is a parameter because its member differs by kind: FullName for a character,
// LongName for a location or an item. The other members have the same names in all three record
// types.
template <class T>
QStringList recordShows(const T* r, const QString& secondName) {
    return {r->ShortName,   secondName,
            r->Aliases,     r->ShortDesc,
            r->Description, r->Locked ? QStringLiteral("locked") : QStringLiteral("open")};
}

// Each details panel shows the record of the one row selected in its list,
// and nothing (all fields empty) otherwise.
QString checkDetailsPanels() {
    const model::Story& story = MainForm->story();
    TMainForm* f = MainForm;
    // The identifier is read from sub-item 2 of the selected row. With no row or several selected
    // the result is -1, which matches no record: checkInvariants() has by then shown that every
    // identifier is 0 or more.
    const auto selected = [](const platform::ReportList* list) {
        return list->selectedCount() == 1 ? list->subItem(list->selectedRows().front(), 2).toInt()
                                          : -1;
    };
    const auto compare = [](const char* kind, const QStringList& shown,
                            const QStringList& expected) {
        if (shown == expected) return QString();
        return QStringLiteral("the %1 panel shows [%2], the record holds [%3]")
            .arg(QLatin1String(kind), shown.join(u'|'), expected.join(u'|'));
    };
    // The expected content when no single record is selected: five empty fields and an open lock,
    // in the order panelShows() returns them.
    const QStringList none{{}, {}, {}, {}, {}, QStringLiteral("open")};
    const TCharacter* c = story.findCharacter(selected(f->ListView3));
    const TLocation* l = story.findLocation(selected(f->ListView4));
    const TItem* i = story.findItem(selected(f->ListView5));
    for (const QString& e :
         {compare("character",
                  panelShows({f->Edit1, f->Edit2, f->Edit5, f->Edit10, f->Memo2}, f->SpeedButton38),
                  c ? recordShows(c, c->FullName) : none),
          compare("location",
                  panelShows({f->Edit6, f->Edit7, f->Edit8, f->Edit11, f->Memo3}, f->SpeedButton41),
                  l ? recordShows(l, l->LongName) : none),
          compare("item",
                  panelShows({f->Edit3, f->Edit4, f->Edit9, f->Edit12, f->Memo4}, f->SpeedButton44),
                  i ? recordShows(i, i->LongName) : none)})
        if (!e.isEmpty()) return e;
    return {};
}

// Returns the first fault found, or an empty string. The order matters: the story itself is
// checked first, then the lists against the story, and the panels last, because
// checkDetailsPanels() relies on valid identifiers and on list rows that match the records.
QString checkInvariants() {
    const model::Story& story = MainForm->story();
    // Every record's identifier in range and used once, whatever its kind.
    std::set<int> seen;
    // Counts every record of the five kinds for the comparison with freeIds() further down.
    int records = 0;
    QString failure;
    // All kinds share one set, so a scene and an item with the same identifier are caught as well.
    // insert() returns false in second when the value was already there. Only the first failure is
    // kept, while the count goes on.
    const auto own = [&](int id, const char* kind) {
        ++records;
        if (failure.isEmpty() && (id < 0 || id >= IdMax || !seen.insert(id).second))
            failure =
                QStringLiteral("%1 identifier %2 out of range or used twice").arg(kind).arg(id);
    };
    for (const model::ChapterEntry& entry : story.chapters()) {
        own(entry.chapter.Id, "chapter");
        // The number of scenes is stored in the chapter beside the scenes themselves, so each
        // change to the scenes has to update both.
        if (entry.chapter.Scenes != int(entry.scenes.size()))
            return QStringLiteral("chapter %1 counts %2 scenes but holds %3")
                .arg(entry.chapter.Id)
                .arg(entry.chapter.Scenes)
                .arg(entry.scenes.size());
        for (const TScene& scene : entry.scenes) {
            own(scene.Id, "scene");
            // The link is held twice, by the scene's place and by its ChapterId; a move that
            // changes only one of them is caught here.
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
    // Reported before the free count, since a duplicate or out of range identifier says more about
    // the cause than a total that does not add up.
    if (!failure.isEmpty()) return failure;
    // Identifiers in use and free ones must add up to IdMax: with 3 chapters, 4 scenes and 1
    // character, IdMax - 8 must be free. An identifier not given back by a delete, or not taken
    // again by an undo, shows up here.
    if (story.freeIds() != IdMax - records)
        return QStringLiteral("%1 records but %2 identifiers free")
            .arg(records)
            .arg(story.freeIds());

    // -1 stands for no chapter shown. Any other value must name a chapter that still exists, which
    // a delete, an undo or a restore could break.
    const int shown = MainForm->shownChapterId();
    if (shown != -1 && !story.findChapter(shown))
        return QStringLiteral("the scene list shows chapter %1, which is gone").arg(shown);
    // Characters and locations may stand in another order than the story's, so they are compared
    // as sorted rows; chapters, scenes and items must follow the story's order exactly.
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
    return checkDetailsPanels();
}

// One kind of step. The name appears in the trace, in failure messages and in the final counts; it
// is a bare pointer, so it must outlive the run, as string literals do. run() draws from the sum
// of the weights, so no weight may be negative.
struct Command {
    const char* name;
    std::function<void()> run;
    int weight = 1;  // how many times as often as a command of weight 1
};

// The random choices of a run and the commands both runs share.
class RandomRun {
public:
    // Every random choice of a run comes from this one generator. A seed therefore replays a run
    // only while the number and order of the draws stay the same: one more pick() in a command
    // changes everything after it.
    explicit RandomRun(std::uint32_t seed) : seed_(seed), rng_(seed) {}

    std::uint32_t seed() const { return seed_; }
    // Both ends are included, and lo must not exceed hi, which is why callers test for an empty
    // list before they draw a row. The standard leaves the distribution's algorithm open, so a
    // seed may give another run with another standard library.
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    // A random subset of a list's rows becomes the selection.
    void selectRandom(platform::ReportList* l) {
        const int n = l->rowCount();
        // Mode 0 clears the selection, 1 selects few rows, 2 and 3 about a third of them, and 4
        // exactly one. On an empty list mode 4 falls through to the loop, which then has nothing
        // to do.
        const int mode = pick(0, 4);
        if (mode == 4 && n > 0) {  // exactly one row, what a scene add needs
            const int one = pick(0, n - 1);
            // Visits every row, not just the chosen one, so that whatever was selected before is
            // cleared.
            for (int p = 0; p < n; ++p) l->setRowSelected(p, p == one);
            return;
        }
        for (int p = 0; p < n; ++p)
            l->setRowSelected(p, mode == 0 ? false : mode == 1 ? pick(0, n) == 0 : pick(0, 2) == 0);
    }
    // A viewport point on a random row, or below the last row.
    QPoint dropPoint(platform::ReportList* l) {
        const int n = l->rowCount();
        // A draw of n, one past the last row, means the place below the rows. With an empty list
        // nothing is drawn and p is 0, which equals n and leads to the same place.
        const int p = n > 0 ? pick(0, n) : n;
        if (p < n) {
            // Scrolling comes first because visualItemRect() gives viewport coordinates; for a row
            // scrolled out of view the centre would lie outside the viewport.
            l->scrollToItem(l->topLevelItem(p));
            return l->visualItemRect(l->topLevelItem(p)).center();
        }
        return QPoint(5, l->viewport()->height() - 2);
    }
    QString randomText(int len) {
        // Digits, signs, quotes and separators are mixed with letters because the same text is
        // used for names, scene texts, table cells and number boxes. A length of 0 gives an empty
        // string.
        static const QString chars = QStringLiteral("abcXYZ 0123456789-+$.,;'\"");
        QString t;
        for (int i = 0; i < len; ++i) t += chars[pick(0, int(chars.size()) - 1)];
        return t;
    }
    // A selection of random length somewhere in the editor's text.
    void selectInEditor() {
        QTextEdit* e = MainForm->RichEdit1;
        QTextCursor c(e->document());
        // characterCount() includes the final paragraph mark, so the last valid cursor position is
        // one less: "abc" counts 4 and ends at 3, and an empty text allows only 0.
        const int end = e->document()->characterCount() - 1;
        c.setPosition(pick(0, end));
        // Anchor and position are drawn separately, so the selection may run backwards or be
        // empty.
        c.setPosition(pick(0, end), QTextCursor::KeepAnchor);
        e->setTextCursor(c);
    }

    // The commands of the main window without a project folder. Many of them capture this, so the
    // returned list must not be used after the RandomRun object is gone.
    std::vector<Command> windowCommands();

    // Runs `steps` commands picked at random, each with every modal window
    // answered (`first` sees them before the usual answers), and checks the
    // invariants and `check` after each. Returns how often each command ran;
    // a failure is QVERIFY'd.
    std::vector<int> run(const std::vector<Command>& commands, int steps,
                         const std::function<bool(QWidget*)>& first = {},
                         const std::function<QString()>& check = {});
    // How many commands ended in a platform::Error or a model::StoryError. These do not fail the
    // run.
    int errors() const { return errors_; }

private:
    // Kept beside the generator because the generator cannot give its seed back, and the failure
    // messages need it.
    std::uint32_t seed_;
    std::mt19937 rng_;
    int errors_ = 0;
};

// Finds the action by name and uses the result without a check, so the name must exist. A disabled
// action ignores trigger(); the step then changes nothing but is still counted and checked.
void trigger(const char* name) {
    MainForm->action(QString::fromLatin1(name))->trigger();
}

std::vector<Command> RandomRun::windowCommands() {
    // clang-format off
    return {
        {"AddChapter", [this] { pick(0, 1) ? trigger("AddChapter2") : MainForm->AddChapter(); }},
        {"AddScene", [this] { pick(0, 1) ? trigger("AddScene2") : MainForm->AddScene(); }},
        {"AddCharacter", [] { trigger("AddCharacter2"); }},
        {"AddLocation", [] { trigger("AddLocation2"); }},
        {"AddItem", [] { trigger("AddItem2"); }},
        {"AddChapters", [] { trigger("AddMultipleChapters2"); }},
        {"AddScenes", [] { trigger("AddMultipleScenes1"); }},
        {"DeleteChapter",
         [this] {
             // The selection is drawn first because the delete command works on what is selected,
             // which may be no row, one or several.
             selectRandom(MainForm->ListView2);
             trigger("DeleteChapters2");
         }},
        {"DeleteScene",
         [this] {
             selectRandom(MainForm->ListView1);
             trigger("DeleteScenes3");
         }},
        {"DeleteCharacter",
         [this] {
             selectRandom(MainForm->ListView3);
             trigger("DeleteCharacter2");
         }},
        {"DeleteLocation",
         [this] {
             selectRandom(MainForm->ListView4);
             trigger("DeleteLocations1");
         }},
        {"DeleteItem",
         [this] {
             selectRandom(MainForm->ListView5);
             trigger("DeleteItems1");
         }},
        {"RenumberChapters", [] { trigger("RenumberChapters2"); }},
        {"RenumberScenes", [] { trigger("RenumberScenes2"); }},
        {"SelectChapters",
         [this] {
             selectRandom(MainForm->ListView2);
             MainForm->ListView2SelectItem();
         }},
        {"Rename",
         [this] {
             // F2, typing and Enter or Esc in the list, or the handler called
             // directly with a name that may be empty.
             const bool chapters = pick(0, 1) == 1;
             platform::ReportList* l = chapters ? MainForm->ListView2 : MainForm->ListView1;
             // Without this, the draw of a row below would be pick(0, -1).
             if (l->rowCount() == 0) return;
             const int row = pick(0, l->rowCount() - 1);
             // One name in five is empty. The empty name reaches the story only through the direct
             // call: in the editor, typing nothing leaves the old name standing.
             const QString name = pick(0, 4) ? randomText(pick(1, 8)) : QString();
             if (pick(0, 1)) {
                 chapters ? MainForm->RenameChapter(row, name) : MainForm->RenameScene(row, name);
                 return;
             }
             l->setFocus();
             // F2 opens the editor on the current item, which is not the same as the selected one,
             // so the row has to be made current first.
             l->setCurrentItem(l->topLevelItem(row));
             QTest::keyClick(l, Qt::Key_F2);
             for (QLineEdit* editor : l->viewport()->findChildren<QLineEdit*>()) {
                 // An editor from an earlier rename can still be a child of the viewport, hidden
                 // and waiting to be deleted; only the visible one belongs to this F2.
                 if (!editor->isVisible()) continue;
                 // Typing replaces a selection, so the new name takes the place of the old one
                 // instead of being added to it.
                 editor->selectAll();
                 QTest::keyClicks(editor, name);
                 QTest::keyClick(editor, pick(0, 3) ? Qt::Key_Return : Qt::Key_Escape);
                 break;
             }
             QCoreApplication::processEvents();  // the rename runs once the editor has closed
         }},
        {"ManageChapters",
         [this] {
             pick(0, 1) ? trigger("ViewEditChapters1")
                        : MainForm->button(QStringLiteral("ToolButton11"))->click();
         }},
        {"ManageScenes", [this] { pick(0, 1) ? trigger("ManageScenes1") : MainForm->ManageScenes(); }},
        {"OutlineUndo",
         [this] {
             // The same undo is reached in three ways, as a menu action, as a direct call and as a
             // key press in the chapter list, because each goes through different code. Redo below
             // does the same with the scene list.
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
         [this] {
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
         [this] {
             auto* l = MainForm->ListView2;
             selectRandom(l);
             // One time in five the drag claims to come from the other list, so the handlers also
             // meet a source that is not their own.
             QObject* source = pick(0, 4) ? static_cast<QObject*>(l) : MainForm->ListView1;
             const QPoint at = dropPoint(l);
             // As in a real drag, the drop follows only if the drag over the same point was
             // accepted; DragDrop may rely on what DragOver has checked.
             if (MainForm->ListView2DragOver(source, at)) MainForm->ListView2DragDrop(source, at);
         }},
        {"DragScenes",
         [this] {
             auto* l = MainForm->ListView1;
             selectRandom(l);
             QObject* source = pick(0, 4) ? static_cast<QObject*>(l) : MainForm->ListView2;
             const QPoint at = dropPoint(l);
             if (MainForm->ListView1DragOver(source, at)) MainForm->ListView1DragDrop(source, at);
         }},
        {"EditorType",
         [this] {
             MainForm->RichEdit1->setFocus();
             QTest::keyClicks(MainForm->RichEdit1, randomText(pick(1, 12)));
             if (pick(0, 2) == 0) QTest::keyClick(MainForm->RichEdit1, Qt::Key_Return);
         }},
        {"EditorCommand",
         [this] {
             selectInEditor();
             // The two tables are drawn from independently, so their entries need not correspond.
             // Both have eight entries, and the bound 7 in the draws below has to change with
             // them.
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
        {"Undo", [this] { pick(0, 1) ? trigger("Undo1") : MainForm->SceneUndo(); }},
        {"Redo", [this] { pick(0, 1) ? trigger("Redo1") : MainForm->SceneRedo(); }},
        {"Conversions",
         [this] {
             platform::SpinEdit* spin = pick(0, 1) ? MainForm->SpinEdit2 : MainForm->SpinEdit3;
             spin->clear();
             // The text may be empty, or letters and signs that form no number, so the box has to
             // cope with input it cannot convert.
             QTest::keyClicks(spin, randomText(pick(0, 9)));
         }},
        {"LoadConfig", [] { trigger("ReloadConfiguration1"); }},
        {"SaveConfig", [] { trigger("SaveConfiguration1"); }},
        {"ResetConfig",
         [] {
             config::SettingsStore& settings = MainForm->configuration();
             settings.apply(config::SettingsStore::reset(settings.current()));
         }},
    };
    // clang-format on
}

std::vector<int> RandomRun::run(const std::vector<Command>& commands, int steps,
                                const std::function<bool(QWidget*)>& first,
                                const std::function<QString()>& check) {
    // Holds one count per command at the same index; countsText() relies on that order.
    std::vector<int> counts(commands.size(), 0);
    // QUILLARY_RANDOM_TRACE=1 lists the commands as they run, for a replay.
    const bool trace = qEnvironmentVariableIsSet("QUILLARY_RANDOM_TRACE");
    // The starting state is checked too, so that a fault already there is not blamed on the first
    // command.
    QString failure = checkInvariants();
    // QVERIFY2 contains a plain return, which a function returning a vector cannot use, hence the
    // lambda. It leaves only the lambda, so currentTestFailed() has to be asked afterwards. The
    // check after each step works the same way.
    [&] {
        QVERIFY2(failure.isEmpty(),
                 qPrintable(QStringLiteral("seed %1 at start: %2").arg(seed_).arg(failure)));
    }();
    if (QTest::currentTestFailed()) return counts;
    int totalWeight = 0;
    for (const Command& c : commands) totalWeight += c.weight;
    for (int step = 0; step < steps; ++step) {
        size_t which = 0;
        // Walks the weights until the draw falls inside one. With weights 1, 4 and 6 the draw is 0
        // to 10: 7 becomes 6, then 2, and 2 is below 6, so the third command runs. As the draw is
        // below the total, the walk cannot pass the end.
        for (int w = pick(0, totalWeight - 1); w >= commands[which].weight; ++which)
            w -= commands[which].weight;
        // Both answers are drawn before the command and at every step, whether or not a window
        // opens.
        const bool yes = pick(0, 1) == 1;
        // Three times in four the number is at most 5, otherwise up to 100, so the story mostly
        // grows in small steps with a large one now and then. 0 is possible in both cases.
        const int count = pick(0, 3) == 0 ? pick(0, 100) : pick(0, 5);
        {
            // Lives only for this block, so it is gone before the checks run, also when the
            // command throws.
            testsupport::AnswerEveryModal responder(yes, count, first);
            // Direct operation calls skip the guard of the commands, which
            // would report this error in a message box; the run goes on.
            try {
                commands[which].run();
            } catch (const platform::Error&) {
                // An error ends the command but not the run, and the invariants are checked all
                // the same: a command that fails halfway must still leave story and lists in
                // agreement. Exceptions of other types are not caught here.
                ++errors_;
            } catch (const model::StoryError&) {
                ++errors_;
            }
        }
        ++counts[which];
        if (trace)
            qInfo("step %d: %s, then showing %d", step, commands[which].name,
                  MainForm->session().shownId());
        failure = checkInvariants();
        // The extra check runs only on a state whose invariants hold, so it may rely on them.
        if (failure.isEmpty() && check) failure = check();
        // A QVERIFY inside a command leaves only that command's lambda. This picks its failure up,
        // so that the seed and the step are printed for it as well.
        if (failure.isEmpty() && QTest::currentTestFailed())
            failure = QStringLiteral("a check inside the command failed (see above)");
        [&] {
            QVERIFY2(failure.isEmpty(),
                     qPrintable(QStringLiteral("seed %1 (set QUILLARY_RANDOM_SEED to replay), "
                                               "step %2, after %3: %4")
                                    .arg(seed_)
                                    .arg(step)
                                    .arg(QLatin1String(commands[which].name), failure)));
        }();
        // Ends the run at the first failure, since later steps would only show its consequences.
        // The caller gets the counts so far and has to ask currentTestFailed() itself.
        if (QTest::currentTestFailed()) break;
    }
    return counts;
}

QString countsText(const std::vector<Command>& commands, const std::vector<int>& counts) {
    QStringList summary;
    for (size_t i = 0; i < commands.size(); ++i)
        summary << QStringLiteral("%1 %2").arg(QLatin1String(commands[i].name)).arg(counts[i]);
    return summary.join(QStringLiteral(", "));
}

QString recordsText() {
    const model::Story& s = MainForm->story();
    int scenes = 0;
    for (const model::ChapterEntry& entry : s.chapters()) scenes += int(entry.scenes.size());
    return QStringLiteral("%1 chapters, %2 scenes, %3 characters, %4 locations, %5 items")
        .arg(s.chapters().size())
        .arg(scenes)
        .arg(s.characters().size())
        .arg(s.locations().size())
        .arg(s.items().size());
}

// --- The project run

ProjectSession& session() {
    return MainForm->session();
}

// A text as it would be written (the document the session holds, or for a
// scene not read yet what the project holds), read back into a plain
// document and written again, so that what a document only takes from its
// surroundings (its default font) does not count. What is left shows every
// format the file keeps. An empty text starts with the default paragraph
// whatever its file held, so it counts as empty.
QByteArray textRtf(int id) {
    QByteArray rtf;
    // A loaded document may hold changes not yet saved, so it takes precedence over the file.
    // Otherwise the text is read into a local document, so that comparing a scene does not also
    // load it into the session.
    if (QTextDocument* loaded = session().loadedDocument(id)) {
        rtf = formats::writeRtf(*loaded);
    } else {
        QTextDocument document;
        session().project().loadText(id, &document);
        rtf = formats::writeRtf(document);
    }
    QTextDocument plain;
    project::readText(rtf, &plain);
    return plain.isEmpty() ? QByteArray() : formats::writeRtf(plain);
}

// What must come back after closing and opening the project again.
struct Kept {
    model::StoryData story;
    // Scenes and notes share one map, which requires that NotesId is never a scene's identifier.
    std::map<int, QByteArray> texts;  // RTF by scene identifier, the notes by NotesId
};

// Takes a full copy, so it stays valid when the project closes and the story is emptied. It reads
// and writes every text, which makes it one of the slower steps of a run.
Kept keptNow() {
    Kept kept{MainForm->story().data(), {}};
    kept.texts[project::NotesId] = textRtf(project::NotesId);
    for (const model::ChapterEntry& c : MainForm->story().chapters())
        for (const TScene& s : c.scenes) kept.texts[s.Id] = textRtf(s.Id);
    return kept;
}

// Compares position by position, so a changed order counts as a difference too. T needs an Id and
// operator==. The sizes are compared first, because the loop indexes both vectors with one
// counter.
template <class T>
QString firstDifference(const char* kind, const std::vector<T>& before,
                        const std::vector<T>& after) {
    if (before.size() != after.size())
        return QStringLiteral("%1 %2 records, %3 before closing")
            .arg(QLatin1String(kind))
            .arg(after.size())
            .arg(before.size());
    for (size_t i = 0; i < before.size(); ++i)
        if (!(before[i] == after[i]))
            return QStringLiteral("%1 %2 (at %3) differs from before closing")
                .arg(QLatin1String(kind))
                .arg(before[i].Id)
                .arg(i);
    return {};
}

// Goes from the particular to the general, so that the message names a single record where
// possible and the comparison of the whole story speaks only when nothing more exact was found.
QString compareKept(const Kept& before, const Kept& after) {
    const model::StoryData& b = before.story;
    const model::StoryData& a = after.story;
    // The scenes of all chapters are joined into one list, which hides where one chapter ends:
    // scenes 1, 2 | 3 and 1 | 2, 3 both become 1, 2, 3. The comparison of the whole story below
    // covers the grouping.
    std::vector<TChapter> bc, ac;
    std::vector<TScene> bs, as;
    for (const model::ChapterEntry& c : b.chapters) {
        bc.push_back(c.chapter);
        bs.insert(bs.end(), c.scenes.begin(), c.scenes.end());
    }
    for (const model::ChapterEntry& c : a.chapters) {
        ac.push_back(c.chapter);
        as.insert(as.end(), c.scenes.begin(), c.scenes.end());
    }
    for (const QString& e : {firstDifference("chapter", bc, ac), firstDifference("scene", bs, as),
                             firstDifference("character", b.characters, a.characters),
                             firstDifference("location", b.locations, a.locations),
                             firstDifference("item", b.items, a.items)})
        if (!e.isEmpty()) return e;
    if (!(b.counters == a.counters)) return QStringLiteral("the name counters differ");
    if (!(b == a)) return QStringLiteral("the story differs from before closing");
    // Going through the earlier texts is enough: a text found only afterwards would belong to an
    // additional scene, and the scene comparison has already ruled that out.
    for (const auto& [id, rtf] : before.texts) {
        const auto found = after.texts.find(id);
        if (found == after.texts.end() || found->second != rtf)
            return QStringLiteral("the text of %1 differs from before closing:\n%2\nnow:\n%3")
                .arg(id == project::NotesId ? QStringLiteral("the notes")
                                            : QStringLiteral("scene %1").arg(id))
                .arg(QString::fromLatin1(rtf), found == after.texts.end()
                                                   ? QStringLiteral("<none>")
                                                   : QString::fromLatin1(found->second));
    }
    return {};
}

// A details panel's controls.
struct DetailsPanel {
    // The tab of PageControl1 that holds this panel; it has to be in front before a field can take
    // the focus.
    int page;
    platform::ReportList* list;
    // Everything that can be edited, of mixed widget types. The DetailsPanel command finds out by
    // qobject_cast how each one is to be filled in.
    std::vector<QWidget*> fields;
    QToolButton *lock, *save, *discard;
};

// Builds the table from the pointers of the current MainForm at each call. The characters' panel
// has spin boxes and a combo box besides the texts. The DetailsPanel command draws an index from 0
// to 2, so another panel needs a wider draw there.
std::vector<DetailsPanel> panels() {
    TMainForm* f = MainForm;
    return {{0,
             f->ListView3,
             {f->Edit1, f->Edit2, f->Edit5, f->SpinEdit1, f->SpinEdit2, f->SpinEdit3, f->SpinEdit4,
              f->SpinEdit5, f->SpinEdit6, f->ComboBoxEx1, f->Edit10, f->Memo2},
             f->SpeedButton38,
             f->SpeedButton39,
             f->SpeedButton40},
            {1,
             f->ListView4,
             {f->Edit6, f->Edit7, f->Edit8, f->Edit11, f->Memo3},
             f->SpeedButton41,
             f->SpeedButton42,
             f->SpeedButton43},
            {2,
             f->ListView5,
             {f->Edit3, f->Edit4, f->Edit9, f->Edit12, f->Memo4},
             f->SpeedButton44,
             f->SpeedButton45,
             f->SpeedButton46}};
}

}  // namespace

class TestRandomCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testsupport::initApp(); }
    void randomCommands();
    void projectCommands();
};

void TestRandomCommands::randomCommands() {
    // Each test function makes its own generator from the same seed, so either of them can be
    // replayed alone with the same result.
    RandomRun run(runSeed());
    const int steps = runSteps(kDefaultSteps);
    // Comes before any use of MainForm and before the commands are built, which act on that
    // window.
    testsupport::FreshWindows windows(run.seed());
    MainForm->show();
    const std::vector<Command> commands = run.windowCommands();
    const std::vector<int> counts = run.run(commands, steps);
    // run() cannot end this function when it fails, so the failure is asked for here, before the
    // summary is printed.
    if (QTest::currentTestFailed()) return;
    qInfo("seed %u, %d commands (%d stopped by a reported error): %s; records: %s", run.seed(),
          steps, run.errors(), qPrintable(countsText(commands, counts)), qPrintable(recordsText()));
}

void TestRandomCommands::projectCommands() {
    RandomRun run(runSeed());
    const int steps = runSteps(kDefaultProjectSteps);
    // Declared before the windows and so destroyed after them: the folder still exists while they
    // are being taken down.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("Book"));
    const QString exports = dir.filePath(QStringLiteral("export"));
    // Only the export folder is made here; the project's own folder is left to newProject().
    QVERIFY(QDir().mkpath(exports));
    // Done before StartProjects(), so that nothing an earlier run left in this folder gets into
    // this one. The path is joined without a separator, so settingsFolder() has to end with one.
    QDir(TConfigForm::settingsFolder() + QStringLiteral("Untitled")).removeRecursively();

    testsupport::FreshWindows windows(run.seed());
    MainForm->show();
    MainForm->StartProjects();
    session().newProject(folder, {QStringLiteral("Random"), {}, 2, 2, 1, 1, 1});
    MainForm->UpdateTitle();
    // The backups follow a clock the run moves, not the 20 s timer.
    QDateTime now = QDateTime::currentDateTimeUtc();
    // The clock captures now by reference, so each reading sees the time the Backup command last
    // moved it to.
    MainForm->backups().setClock([&now] { return now; });
    // So does the autosave, so that a seed replays the same saves.
    qint64 autosaveNow = 0;
    // The session takes ownership below; the plain pointer is kept so that the Pause command can
    // move the clock. It is valid only as long as the session keeps this time source.
    auto* autosaveClock = new testsupport::ManualTime(&autosaveNow);
    session().setTimeSource(std::unique_ptr<project::TimeSource>(autosaveClock));
    // No other program touches the folder: a conflict, or any other problem
    // the project or the backups report, is a fault of ours.
    QStringList problems;
    // The context object of the connections, which end when it is destroyed. It is declared after
    // problems and so goes first: no signal can reach the list once that is gone.
    QObject listener;
    const auto reported = [&problems](const QString& text) { problems << text; };
    QObject::connect(&session(), &ProjectSession::problem, &listener, reported);
    QObject::connect(&session(), &ProjectSession::unsavedChanged, &listener,
                     [&problems](const QString& text) {
                         // The signal also comes with an empty text, which reports no problem and
                         // is dropped.
                         if (!text.isEmpty()) problems << text;
                     });
    QObject::connect(&MainForm->backups(), &BackupKeeper::problem, &listener, reported);

    auto pick = [&run](int lo, int hi) { return run.pick(lo, hi); };
    const auto randomText = [&run](int len) { return run.randomText(len); };
    // Words that the typing makes likely, so that searches find something.
    const auto searchWord = [&] {
        // Made only of characters that randomText() uses. There are nine words, so the bound 8
        // below goes with this table.
        static const char* const words[] = {"a", "X", "1", "ab", "Z", "c 0", "9-", ".", "bc"};
        return QString::fromLatin1(words[pick(0, 8)]);
    };
    QString openPath;  // what the Open dialog is to choose
    int reopens = 0;

    // The modal windows of the project commands; the rest get the usual answers.
    const std::function<bool(QWidget*)> answer = [&](QWidget* modal) {
        if (qobject_cast<QProgressDialog*>(modal)) return true;  // it closes by itself
        if (auto* form = qobject_cast<TExportForm*>(modal)) {
            form->FormatBox->setCurrentIndex(pick(0, form->FormatBox->count() - 1));
            // With only three file names, a longer run comes back to names it has already exported
            // to.
            form->FileEdit->setText(exports + QStringLiteral("/book%1").arg(pick(0, 2)));
            for (QCheckBox* box :
                 {form->ChapterNumbersBox, form->SceneNumbersBox, form->UnusedChaptersBox,
                  form->UnusedScenesBox, form->TitlePageBox})
                box->setChecked(pick(0, 1));
            // One time in six the form is cancelled, after its fields were filled in, so a
            // cancelled form with changed choices occurs too.
            pick(0, 5) ? form->accept() : form->reject();
            return true;
        }
        if (auto* form = qobject_cast<TRestoreForm*>(modal)) {
            const int n = form->List->topLevelItemCount();
            // The test for an empty list stands first, so that the draw of a row below never gets
            // an empty range.
            if (n == 0 || pick(0, 5) == 0) {
                form->reject();
                return true;
            }
            form->List->setCurrentItem(form->List->topLevelItem(pick(0, n - 1)));
            form->accept();
            return true;
        }
        if (auto* table = qobject_cast<TBibleTableForm*>(modal)) {
            // A few cells typed over (the gender column is left alone), then
            // OK or Cancel.
            const int rows = table->Table->rowCount();
            // Without rows there is no edit, which also keeps the row draw below valid.
            for (int edits = rows ? pick(0, 3) : 0; edits > 0; --edits) {
                const int column = pick(0, table->Table->columnCount() - 1);
                QTableWidgetItem* item = table->Table->item(pick(0, rows - 1), column);
                const QString header = table->Table->horizontalHeaderItem(column)->text();
                // A cell may have no item or be read-only. Such a cell is skipped but uses up one
                // of the edits, so the loop always ends.
                if (!item || !(item->flags() & Qt::ItemIsEditable) ||
                    header == QStringLiteral("Gender"))
                    continue;
                // A cell keeps its type: a number gets another number, which may be negative, and
                // everything else gets text, which may be empty.
                if (item->data(Qt::EditRole).typeId() == QMetaType::Int)
                    item->setData(Qt::EditRole, pick(-5, 300));
                else
                    item->setData(Qt::EditRole, randomText(pick(0, 10)));
            }
            pick(0, 2) ? table->Button1->click() : table->Button2->click();
            return true;
        }
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            files->selectFile(openPath);
            // accept() is protected in QFileDialog, so it is called by name through the
            // meta-object system.
            QMetaObject::invokeMethod(files, "accept");
            return true;
        }
        return false;
    };

    // A chapter and one of its scenes, or one time in four the notes.
    const auto selectScene = [&] {
        const int chapters = MainForm->ListView2->rowCount();
        if (chapters == 0) return;
        testsupport::selectOnly(MainForm->ListView2, pick(0, chapters - 1));
        // Read after the chapter was selected, because the scene list shows the scenes of that
        // chapter.
        const int scenes = MainForm->ListView1->rowCount();
        // -1 selects no row at all, which is also the choice when the chapter has no scenes.
        testsupport::selectOnly(MainForm->ListView1,
                                scenes && pick(0, 3) ? pick(0, scenes - 1) : -1);
    };
    // The story and its texts as they were before the last close, for the
    // check after the reopen.
    std::optional<Kept> kept;
    std::vector<Command> commands = run.windowCommands();
    // clang-format off
    const std::vector<Command> projectCommands = {
        {"SelectScene", selectScene, 4},
        {"TypeInScene",
         [&] {
             // Half the time the typing goes on in the text already shown, so changes build up in
             // one document over several steps.
             if (pick(0, 1)) selectScene();
             for (int i = pick(1, 3); i > 0; --i) {
                 // With Ctrl the cursor goes to an end of the whole text, without it to an end of
                 // the current line.
                 QTest::keyClick(MainForm->RichEdit1, pick(0, 1) ? Qt::Key_End : Qt::Key_Home,
                                 pick(0, 1) ? Qt::ControlModifier : Qt::NoModifier);
                 testsupport::type(randomText(pick(1, 20)));
                 if (pick(0, 2) == 0) QTest::keyClick(MainForm->RichEdit1, Qt::Key_Return);
                 if (pick(0, 4) == 0) QTest::keyClick(MainForm->RichEdit1, Qt::Key_Backspace);
             }
         }, 6},
        {"Format",
         [&] {
             run.selectInEditor();
             static void (TMainForm::*const ops[])() = {
                 &TMainForm::Bold,    &TMainForm::Italic,     &TMainForm::Underline,
                 &TMainForm::StrikeOut, &TMainForm::Header1,  &TMainForm::Header2,
                 &TMainForm::Header3, &TMainForm::NormalText, &TMainForm::Bullets,
                 &TMainForm::Centre,  &TMainForm::AlignRight, &TMainForm::AlignLeft,
                 &TMainForm::Cut,     &TMainForm::Paste,      &TMainForm::NumberedList,
                 &TMainForm::Superscript, &TMainForm::Subscript};
             (MainForm->*ops[pick(0, int(std::size(ops)) - 1)])();
             if (pick(0, 1)) testsupport::type(randomText(pick(1, 6)));
         }, 4},
        {"DetailsPanel",
         [&] {
             const std::vector<DetailsPanel> all = panels();
             const DetailsPanel& p = all[size_t(pick(0, 2))];
             // A widget on a hidden tab cannot take the keyboard focus, so the panel's page is
             // brought to the front first.
             MainForm->PageControl1->setCurrentIndex(p.page);
             if (p.list->rowCount() == 0) return;
             // One time in three the selection stays as it is, possibly with no row or several
             // selected, when the panel must stay empty.
             if (pick(0, 2)) testsupport::selectOnly(p.list, pick(0, p.list->rowCount() - 1));
             // Half the draws click a button, the other half go on to edit one field.
             // checkDetailsPanels() runs after the step and wants panel and record equal, so a
             // text typed below has to be in the record by then, without a click on save.
             switch (pick(0, 5)) {
                 case 0: p.save->click(); return;
                 case 1: p.discard->click(); return;
                 case 2: p.lock->click(); return;
                 default: break;
             }
             QWidget* field = p.fields[size_t(pick(0, int(p.fields.size()) - 1))];
             field->setFocus();
             if (auto* box = qobject_cast<QComboBox*>(field)) {
                 // setCurrentIndex() works on a disabled box as well, which a user could not do,
                 // so that case is left out.
                 if (!box->isEnabled()) return;
                 box->setCurrentIndex(pick(0, box->count() - 1));
                 // Qt sends activated() only for a choice made by the user, not for
                 // setCurrentIndex(), so it is sent by hand.
                 Q_EMIT box->activated(box->currentIndex());
             } else if (auto* spin = qobject_cast<platform::SpinEdit*>(field)) {
                 // Everything is selected first, so that the digits replace the old number instead
                 // of being added to it.
                 QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
                 QTest::keyClicks(spin, QString::number(pick(-20, 3000)));
             } else if (auto* line = qobject_cast<QLineEdit*>(field)) {
                 if (pick(0, 1)) line->selectAll();
                 QTest::keyClicks(line, randomText(pick(0, 8)));
             } else {
                 QTest::keyClicks(field, randomText(pick(1, 8)));
             }
         }, 3},
        {"ManageBible",
         [&] {
             static const char* const names[] = {"ManageCharacters1", "ManageLocations1",
                                                 "ManageItems1"};
             // The table that opens is modal; it is filled in and closed by the TBibleTableForm
             // branch of answer while this call is still running.
             trigger(names[pick(0, 2)]);
         }},
        {"SearchReplace",
         [&] {
             trigger("SearchReplace1");
             TSearchReplaceForm* form = MainForm->SearchReplaceForm;
             // On failure this leaves only the command; run() notices it and ends the run.
             QVERIFY(form);
             form->FindText->setText(searchWord());
             form->MatchCase->setChecked(pick(0, 1));
             form->WholeWord->setChecked(pick(0, 3) == 0);
             // Switched off explicitly so that the search words are taken literally; as an
             // expression, "." would match nearly every character.
             form->RegularExpressions->setChecked(false);
             // Set up before the click, since the search may finish while the click is still being
             // handled.
             QSignalSpy finished(form, &TSearchReplaceForm::searchFinished);
             form->SearchButton->click();
             // wait() waits for a new signal, so it is called only while the search is still going
             // on; after a search that has already finished it would run into its timeout.
             if (form->isSearching()) QVERIFY(finished.wait());
             // Some matches unchecked, then Replace Selected, or not.
             QTreeWidgetItemIterator it(form->Results);
             for (; *it; ++it)
                 if ((*it)->childCount() == 0 && pick(0, 3) == 0)
                     (*it)->setCheckState(0, Qt::Unchecked);
             // One time in four the replacement is empty, and more rarely also through a random
             // length of 0, so matches get deleted as well as replaced.
             form->ReplaceText->setText(pick(0, 3) ? randomText(pick(0, 4)) : QString());
             if (pick(0, 3) && form->ReplaceSelectedButton->isEnabled())
                 form->ReplaceSelectedButton->click();
             form->close();
         }, 2},
        {"FindBar",
         [&] {
             MainForm->RichEdit1->setFocus();
             trigger("Search1");
             MainForm->FindBar->FindEdit->setText(searchWord());
             for (int i = pick(0, 3); i > 0; --i) trigger(pick(0, 1) ? "FindNext1" : "FindPrevious1");
             // Otherwise the bar stays open, and the commands that follow run with it showing.
             if (pick(0, 1)) {
                 MainForm->FindBar->FindEdit->setFocus();
                 QTest::keyClick(MainForm->FindBar->FindEdit, Qt::Key_Escape);
             }
         }},
        {"Save",
         [&] {
             switch (pick(0, 2)) {
                 case 0: trigger("Save1"); break;
                 case 1: MainForm->button(QStringLiteral("ToolButton3"))->click(); break;
                 default:
                     MainForm->RichEdit1->setFocus();
                     QTest::keyClick(MainForm->RichEdit1, Qt::Key_S, Qt::ControlModifier);
             }
         }, 2},
        {"Export", [&] { trigger("Export1"); }},
        {"Backup",
         [&] {
             // The limits change at every step, so the backups are made and thinned out under ever
             // new settings.
             MainForm->configuration().update([&](settings::Settings& s) {
                 s.backupProject = pick(1, 60);
                 s.backupScene = pick(1, 5);
                 s.keepScenes = pick(1, 3);
             });
             // The draw is in minutes and addSecs() takes seconds: 90 moves the clock by 5400
             // seconds. A draw of 0 leaves it standing.
             now = now.addSecs(pick(0, 90) * 60);
             // One time in four a snapshot is asked for outright; otherwise check() decides from
             // the clock and the settings whether one is due.
             if (pick(0, 3) == 0)
                 MainForm->backups().snapshotNow();
             else
                 MainForm->backups().check();
             // The work is finished before the step ends, so it cannot overlap with the next
             // command, and a seed gives the same sequence again.
             MainForm->backups().waitForIdle();
         }, 2},
        {"Restore", [&] { trigger("RestoreBackup1"); }, 2},
        // Time passes: the autosaves that fall due are written.
        {"Pause", [&] { autosaveClock->advance(pick(0, 3000)); }, 2},
        {"CloseReopen",
         [&] {
             // Closing saves by itself; what was typed since the last save
             // counts, with the word counts the outline sync gives it.
             QCoreApplication::sendPostedEvents();
             const Kept before = keptNow();
             if (pick(0, 1))
                 MainForm->button(QStringLiteral("ToolButton5"))->click();
             else
                 MainForm->CloseProjectClick();
             // The close must really have emptied the session and the story; otherwise the
             // comparison after opening could pass on what was still in memory.
             QVERIFY(session().isUntitled());
             QCOMPARE(MainForm->story().chapters().size(), size_t(0));
             // Set before the trigger, because the Open dialog runs inside that call and answer
             // reads the path there.
             openPath = folder + QStringLiteral("/project.quillary");
             if (pick(0, 1))
                 trigger("Open1");
             else
                 QVERIFY(MainForm->OpenProject(pick(0, 1) ? folder : openPath));
             // trigger() returns nothing, so whether the project opened through the dialog has to
             // be seen from the session.
             QVERIFY(!session().isUntitled());
             QCOMPARE(QDir::cleanPath(session().folder()), QDir::cleanPath(folder));
             ++reopens;
             // Set last, so the comparison is made only after a reopen that passed all the tests
             // above.
             kept = before;
         }, 2},
    };
    // clang-format on
    commands.insert(commands.end(), projectCommands.begin(), projectCommands.end());
    // The editor shows the text the session says; right after a reopen the
    // whole story is what it was before closing.
    const auto check = [&]() -> QString {
        // The list is never cleared: one report at any time, also during the setup, fails the run
        // at the next check.
        if (!problems.isEmpty())
            return QStringLiteral("reported: %1").arg(problems.join(QStringLiteral(" / ")));
        if (MainForm->RichEdit1->document() != session().loadedDocument(session().shownId()))
            return QStringLiteral("the editor does not show the text of %1")
                .arg(session().shownId());
        if (!kept) return {};
        // Takes the copy out and leaves kept empty, so the comparison is made once, right after
        // the reopen, and not against the edits of later steps.
        const Kept before = *std::exchange(kept, std::nullopt);
        return compareKept(before, keptNow());
    };
    const std::vector<int> counts = run.run(commands, steps, answer, check);
    // Read before the project is closed, since closing empties the story.
    const QString records = recordsText();
    int words = 0;
    for (const model::ChapterEntry& c : MainForm->story().chapters()) words += c.chapter.Words;
    // Stands before the test for failure, so that the project is closed after a failed run too.
    session().closeProject();  // before its folder goes
    if (QTest::currentTestFailed()) return;
    qInfo(
        "seed %u, %d project commands (%d stopped by a reported error), %d reopens: %s; "
        "records: %s, %d words",
        run.seed(), steps, run.errors(), reopens, qPrintable(countsText(commands, counts)),
        qPrintable(records), words);
}

// QTEST_MAIN supplies main() with an application object and runs the private slots. The .moc file
// is included below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestRandomCommands)
#include "test_randomcommands.moc"
