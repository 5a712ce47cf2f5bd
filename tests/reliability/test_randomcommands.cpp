// Drives the main window through a long seeded sequence of random commands and
// checks after every one of them the rules the story records keep. The seed
// comes from QUILLARY_RANDOM_SEED (a fixed default otherwise, so CI repeats the
// same run); QUILLARY_RANDOM_STEPS changes the length. A failure prints the
// seed and the step so the run can be replayed.

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <functional>
#include <random>
#include <set>

#include "config/configform.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "platform/errors.h"
#include "platform/reportlist.h"
#include "platform/spinedit.h"
#include "story/records.h"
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

// Copies of every record as it was right after its add.
struct Snapshot {
    std::vector<TChapter> chapters;
    std::vector<TScene> scenes;
    std::vector<TCharacter> characters;
    std::vector<TLocation> locations;
    std::vector<TItem> items;
};

// Checks one kind's array against its count and the copies; takes copies of
// the records added since the last check. Returns an error text or empty.
template <class R>
QString checkKind(const char* name, const std::vector<R>& records, int count,
                  std::vector<R>& copies) {
    if (count < 0 || size_t(count) != records.size())
        return QStringLiteral("%1: count %2 but %3 records")
            .arg(name)
            .arg(count)
            .arg(records.size());
    if (size_t(count) < copies.size())
        return QStringLiteral("%1: count fell from %2 to %3")
            .arg(name)
            .arg(copies.size())
            .arg(count);
    for (size_t i = 0; i < copies.size(); ++i)
        if (records[i] != copies[i])
            return QStringLiteral("%1: record %2 (Id %3) changed after its add")
                .arg(name)
                .arg(i)
                .arg(copies[i].Id);
    copies.insert(copies.end(), records.begin() + qsizetype(copies.size()), records.end());
    return {};
}

template <class R>
const R* findById(const std::vector<R>& records, int id) {
    for (const R& r : records)
        if (r.Id == id) return &r;
    return nullptr;
}

QString rowText(const platform::ReportList* list, int pos) {
    QStringList cells{list->caption(pos)};
    for (int i = 0; i < list->subItemCount(pos); ++i) cells << list->subItem(pos, i);
    return cells.join(u'|');
}

QString checkRows() {
    const StoryState& s = story();
    const QString num = QStringLiteral("%1");
    // Chapter rows: a record's five cells, or the two placeholders.
    for (int p = 0; p < MainForm->ListView2->rowCount(); ++p) {
        const auto* l = MainForm->ListView2;
        const int n = l->subItemCount(p);
        bool ok = false;
        if (n == 2) {
            ok = l->subItem(p, 0) == u"Subitem1" && l->subItem(p, 1) == u"Subitem2";
        } else if (n == 5) {
            bool isNum = false;
            const int id = l->subItem(p, 4).toInt(&isNum);
            const TChapter* c = isNum ? findById(s.Chapters, id) : nullptr;
            ok = c && l->subItem(p, 0) == num.arg(c->Scenes) &&
                 l->subItem(p, 1) == num.arg(c->Words) && l->subItem(p, 2) == num.arg(c->Total) &&
                 l->subItem(p, 3) == c->ShortDesc;
        }
        if (!ok)
            return QStringLiteral("chapter row %1 has a bad shape: %2").arg(p).arg(rowText(l, p));
    }
    // Scene rows: a record's seven cells, or the two placeholders.
    for (int p = 0; p < MainForm->ListView1->rowCount(); ++p) {
        const auto* l = MainForm->ListView1;
        const int n = l->subItemCount(p);
        bool ok = false;
        if (n == 2) {
            ok = l->subItem(p, 0) == u"Subitem1" && l->subItem(p, 1) == u"Subitem2";
        } else if (n == 7) {
            bool isNum = false;
            const int id = l->subItem(p, 4).toInt(&isNum);
            const TScene* c = isNum ? findById(s.Scenes, id) : nullptr;
            ok = c && l->subItem(p, 0) == c->ShortDesc && l->subItem(p, 1) == num.arg(c->Words) &&
                 l->subItem(p, 2) == num.arg(c->Total) && l->subItem(p, 3) == u"Outline" &&
                 l->subItem(p, 5) == c->FileName && l->subItem(p, 6) == num.arg(c->ChapterId);
        }
        if (!ok)
            return QStringLiteral("scene row %1 has a bad shape: %2").arg(p).arg(rowText(l, p));
    }
    // Bible rows: long name, short description and the identifier of a record of the kind.
    const auto bible = [&](const platform::ReportList* l, const char* name, auto& records,
                           auto longName) -> QString {
        for (int p = 0; p < l->rowCount(); ++p) {
            bool ok = false;
            if (l->subItemCount(p) == 3) {
                bool isNum = false;
                const int id = l->subItem(p, 2).toInt(&isNum);
                const auto* r = isNum ? findById(records, id) : nullptr;
                ok = r && l->caption(p) == r->ShortName && l->subItem(p, 0) == longName(*r) &&
                     l->subItem(p, 1) == r->ShortDesc;
            }
            if (!ok)
                return QStringLiteral("%1 row %2 has a bad shape: %3")
                    .arg(name)
                    .arg(p)
                    .arg(rowText(l, p));
        }
        return {};
    };
    const auto full = [](const TCharacter& c) { return c.FullName; };
    const auto longName = [](const TLocation& c) { return c.LongName; };
    for (const QString& e : {bible(MainForm->ListView3, "character", s.Characters, full),
                             bible(MainForm->ListView4, "location", s.Locations, longName),
                             bible(MainForm->ListView5, "item", s.Items, longName)})
        if (!e.isEmpty()) return e;
    return {};
}

QString checkInvariants(Snapshot& snap) {
    const StoryState& s = story();
    const int sum =
        s.ChapterCount + s.SceneCount + s.CharacterCount + s.LocationCount + s.ItemCount;
    if (s.IdCount != sum)
        return QStringLiteral("IdCount %1 but the five counts sum to %2").arg(s.IdCount).arg(sum);
    if (size_t(s.IdCount) != s.Ids.size())
        return QStringLiteral("IdCount %1 but %2 identifiers").arg(s.IdCount).arg(s.Ids.size());
    std::set<int> seen;
    for (int id : s.Ids) {
        if (id < 0 || id >= IdMax) return QStringLiteral("identifier %1 out of range").arg(id);
        if (!seen.insert(id).second) return QStringLiteral("identifier %1 issued twice").arg(id);
    }
    for (const QString& e :
         {checkKind("chapter", s.Chapters, s.ChapterCount, snap.chapters),
          checkKind("scene", s.Scenes, s.SceneCount, snap.scenes),
          checkKind("character", s.Characters, s.CharacterCount, snap.characters),
          checkKind("location", s.Locations, s.LocationCount, snap.locations),
          checkKind("item", s.Items, s.ItemCount, snap.items)})
        if (!e.isEmpty()) return e;
    // Every record holds an identifier of the pool, and no two records share one.
    std::set<int> owned;
    const auto own = [&](int id) { return seen.count(id) == 1 && owned.insert(id).second; };
    for (const auto& r : s.Chapters)
        if (!own(r.Id)) return QStringLiteral("chapter Id %1 not unique or not issued").arg(r.Id);
    for (const auto& r : s.Scenes)
        if (!own(r.Id)) return QStringLiteral("scene Id %1 not unique or not issued").arg(r.Id);
    for (const auto& r : s.Characters)
        if (!own(r.Id)) return QStringLiteral("character Id %1 not unique or not issued").arg(r.Id);
    for (const auto& r : s.Locations)
        if (!own(r.Id)) return QStringLiteral("location Id %1 not unique or not issued").arg(r.Id);
    for (const auto& r : s.Items)
        if (!own(r.Id)) return QStringLiteral("item Id %1 not unique or not issued").arg(r.Id);
    return checkRows();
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
        {"DeleteChapter", [&] { selectRandom(MainForm->ListView2); trigger("DeleteChapters2"); }},
        {"DeleteScene", [&] { selectRandom(MainForm->ListView1); trigger("DeleteScenes3"); }},
        {"DeleteCharacter", [&] { selectRandom(MainForm->ListView3); trigger("DeleteCharacter2"); }},
        {"DeleteLocation", [&] { selectRandom(MainForm->ListView4); trigger("DeleteLocations1"); }},
        {"DeleteItem", [&] { selectRandom(MainForm->ListView5); trigger("DeleteItems1"); }},
        {"RenumberChapters", [&] { trigger("RenumberChapters2"); }},
        {"RenumberScenes", [&] { trigger("RenumberScenes2"); }},
        {"SelectChapters", [&] { selectRandom(MainForm->ListView2); MainForm->ListView2SelectItem(); }},
        {"DragChapters", [&] {
             auto* l = MainForm->ListView2;
             selectRandom(l);
             QObject* source = pick(0, 4) ? static_cast<QObject*>(l) : MainForm->ListView1;
             const QPoint at = dropPoint(l);
             if (MainForm->ListView2DragOver(source, at)) MainForm->ListView2DragDrop(source, at);
         }},
        {"DragScenes", [&] {
             auto* l = MainForm->ListView1;
             selectRandom(l);
             QObject* source = pick(0, 4) ? static_cast<QObject*>(l) : MainForm->ListView2;
             const QPoint at = dropPoint(l);
             if (MainForm->ListView1DragOver(source, at)) MainForm->ListView1DragDrop(source, at);
         }},
        {"EditorType", [&] {
             MainForm->RichEdit1->setFocus();
             QTest::keyClicks(MainForm->RichEdit1, randomText(pick(1, 12)));
             if (pick(0, 2) == 0) QTest::keyClick(MainForm->RichEdit1, Qt::Key_Return);
         }},
        {"EditorCommand", [&] {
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
                 &TMainForm::Italic,    &TMainForm::Underline, &TMainForm::StrikeOut,
                 &TMainForm::AlignLeft, &TMainForm::Centre,    &TMainForm::AlignRight,
                 &TMainForm::NormalText, &TMainForm::Copy};
             if (pick(0, 1))
                 MainForm->button(QString::fromLatin1(ops[pick(0, 7)]))->click();
             else
                 (MainForm->*direct[pick(0, 7)])();
         }},
        {"Undo", [&] { pick(0, 1) ? trigger("Undo1") : MainForm->SceneUndo(); }},
        {"Redo", [&] { pick(0, 1) ? trigger("Redo1") : MainForm->SceneRedo(); }},
        {"Conversions", [&] {
             platform::SpinEdit* spin = pick(0, 1) ? MainForm->SpinEdit2 : MainForm->SpinEdit3;
             spin->clear();
             QTest::keyClicks(spin, randomText(pick(0, 9)));
         }},
        {"LoadConfig", [&] { trigger("ReloadConfiguration1"); }},
        {"SaveConfig", [&] { trigger("SaveConfiguration1"); }},
        {"ResetConfig", [&] { ConfigForm->ResetConfig(); }},
    };
    // clang-format on

    Snapshot snap;
    QString failure = checkInvariants(snap);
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
            }
        }
        ++counts[which];
        failure = checkInvariants(snap);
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
    const StoryState& s = story();
    qInfo(
        "seed %u, %d commands (%d stopped by a reported error): %s; records: %d chapters, %d "
        "scenes, %d characters, "
        "%d locations, %d items",
        seed, steps, errors, qPrintable(summary.join(QStringLiteral(", "))), s.ChapterCount,
        s.SceneCount, s.CharacterCount, s.LocationCount, s.ItemCount);
}

QTEST_MAIN(TestRandomCommands)
#include "test_randomcommands.moc"
