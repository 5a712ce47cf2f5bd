// Who appears where: the finder's cast of a text (names with accents,
// aliases, overlapping and shared names), and in the window the "Appears in"
// lists following what is typed, renamed and deleted, scenes never opened
// included, a double-click that shows the first mention, the line naming
// the first and last scene, and room for the list in every panel.

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include "editor/appearances.h"
#include "formats/rtfwriter.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "model/story.h"
#include "platform/reportlist.h"
#include "session/projectsession.h"
#include "story/scenestrip.h"
#include "tests/support/testsupport.h"

using editor::NameKind;
using editor::NameSource;

namespace {

QString plainText(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

// "Ann=1|Ann Lee=1|Harbour=5" as names owned by records 1 and 5.
std::vector<NameSource> names(const QString& spec) {
    std::vector<NameSource> out;
    for (const QString& part : spec.split(u'|', Qt::SkipEmptyParts)) {
        const QString text = part.section(u'=', 0, 0);
        out.push_back({text, NameKind::Character, part.section(u'=', 1).toInt()});
    }
    return out;
}

// A cast as "owner:count@start+length" in order of the owners.
QString castText(const editor::Cast& cast) {
    QStringList out;
    for (const auto& [owner, m] : cast)
        out << QStringLiteral("%1:%2@%3+%4")
                   .arg(owner)
                   .arg(m.count)
                   .arg(m.firstStart)
                   .arg(m.firstLength);
    return out.join(u' ');
}

// The "Appears in" list as "scene/chapter/mentions" rows.
QStringList rowsOf(platform::ReportList* list) {
    QStringList out;
    for (int i = 0; i < list->rowCount(); ++i)
        out << list->caption(i) + u'/' + list->subItem(i, 0) + u'/' + list->subItem(i, 1);
    return out;
}

QByteArray rtf(const QString& text) {
    QTextDocument document;
    document.setPlainText(text);
    return formats::writeRtf(document);
}

}  // namespace

class TestAppearances : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testsupport::initApp(); }

    void castOfText_data() {
        QTest::addColumn<QString>("names");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cast");
        QTest::newRow("short name, counted, first place") << "Ann=1"
                                                          << "Ann ran. ann? ANN!"
                                                          << "1:3@0+3";
        QTest::newRow("whole words only") << "Ann=1"
                                          << "Anna and Banner"
                                          << "";
        QTest::newRow("accents, composed or not")
            << QString::fromUtf8("Zoë=2") << QString::fromUtf8("Zoe\u0308 and ZOË") << "2:2@0+4";
        QTest::newRow("aliases and full name count for their record") << "Ann=1|Ann Lee=1|Nan=1"
                                                                      << "Nan met Ann Lee."
                                                                      << "1:2@0+3";
        QTest::newRow("the longer of overlapping names wins") << "Port=4|Port Royal=5"
                                                              << "Port Royal, then Port."
                                                              << "4:1@17+4 5:1@0+10";
        QTest::newRow("a name shared by two records counts for both") << "Smith=1|Smith=2"
                                                                      << "Smith said."
                                                                      << "1:1@0+5 2:1@0+5";
        QTest::newRow("positions run on over paragraphs") << "Ann=1"
                                                          << "One line.\nThen Ann."
                                                          << "1:1@15+3";
        QTest::newRow("a name is not found across paragraphs") << "Ann Lee=1"
                                                               << "Ann\nLee"
                                                               << "";
        QTest::newRow("a name whose key is plain letters only once composed")
            << QString::fromUtf8("\u212Aim=3") << "kim and KIM"
            << "3:2@0+3";
        QTest::newRow("a first word longer than most")
            << QString(70, u'q') + u'=' + u'6' << QString(70, u'Q') + u' ' + QString(64, u'q')
            << "6:1@0+70";
        QTest::newRow("no names") << ""
                                  << "Ann"
                                  << "";
    }
    void castOfText() {
        QFETCH(QString, names);
        QFETCH(QString, text);
        QFETCH(QString, cast);
        editor::NameIndex index;
        index.build(::names(names));
        QCOMPARE(castText(editor::findCast(index, text)), cast);
    }

    // Files are read on the finder's thread; a scene searched again while
    // that runs keeps its newer cast.
    void finderReadsFilesOffThread() {
        editor::AppearanceFinder finder;
        QVERIFY(finder.setNames(names("Ann=1|Harbour=5")));
        QVERIFY(!finder.setNames(names("Ann=1|Harbour=5")));
        std::vector<editor::CastSource> sources;
        // A file's bytes given, or read on the finder's thread.
        const QByteArray harbour = rtf(QStringLiteral("Ann at the harbour."));
        sources.push_back({10, {}, {}, true, [harbour] { return harbour; }});
        sources.push_back({11, QStringLiteral("Ann, twice: Ann."), {}, false, {}});
        sources.push_back({12, QStringLiteral("Nobody."), {}, false, {}});
        sources.push_back({13, {}, rtf(QStringLiteral("Harbour.")), true, {}});
        QSignalSpy changed(&finder, &editor::AppearanceFinder::castsChanged);
        finder.findAll(sources);
        finder.findNow(11, u"Harbour only.");
        QTRY_VERIFY(!finder.isSearching());
        QVERIFY(finder.castOf(10));
        QCOMPARE(castText(*finder.castOf(10)), QStringLiteral("1:1@0+3 5:1@11+7"));
        QCOMPARE(castText(*finder.castOf(11)), QStringLiteral("5:1@0+7"));
        QVERIFY(!finder.castOf(12));
        QCOMPARE(castText(*finder.castOf(13)), QStringLiteral("5:1@0+7"));
        QCOMPARE(changed.size(), 2);
        // A new search drops the one under way.
        finder.findAll(sources);
        finder.findAll({});
        QTRY_VERIFY(!finder.isSearching());
        QVERIFY(finder.casts().empty());
    }

    // At the window's first size each details panel has room for its
    // fields and the whole list below them, the panel scrolling when its
    // pane is shorter; no field is squeezed.
    void appearsInFitsItsPanel_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("description");
        QTest::newRow("characters") << 0 << "Panel3"
                                    << "Memo2";
        QTest::newRow("locations") << 1 << "Panel10"
                                   << "Memo3";
        QTest::newRow("items") << 2 << "Panel7"
                               << "Memo4";
    }
    void appearsInFitsItsPanel() {
        QFETCH(int, page);
        QFETCH(QString, panel);
        QFETCH(QString, description);
        testsupport::FreshWindows windows;
        QVERIFY(testsupport::showActive(MainForm));
        MainForm->PageControl1->setCurrentIndex(page);
        auto* details = MainForm->findChild<QWidget*>(panel);
        auto* memo = MainForm->findChild<QWidget*>(description);
        const QString listName = QStringLiteral("AppearsIn") + panel.mid(5);
        auto* list = MainForm->findChild<platform::ReportList*>(listName);
        auto* scroll = MainForm->findChild<QScrollArea*>(panel + QStringLiteral("Scroll"));
        QVERIFY(details && memo && list && scroll);
        QTRY_VERIFY(list->isVisible());
        const QRect inPanel = details->rect().adjusted(0, 0, 0, 1);
        QVERIFY2(inPanel.contains(list->geometry()),
                 qPrintable(QStringLiteral("list %1,%2 %3x%4 in a panel %5 high")
                                .arg(list->x())
                                .arg(list->y())
                                .arg(list->width())
                                .arg(list->height())
                                .arg(details->height())));
        QVERIFY(list->height() >= 80);
        QVERIFY(list->y() > memo->geometry().bottom());
        scroll->ensureWidgetVisible(list, 0, 0);
        QTRY_VERIFY(!list->visibleRegion().isEmpty());
    }

    // In the window: a character's list follows the text typed, the names
    // renamed and the record deleted; scenes never opened are read from
    // their files; the viewpoint counts; a double-click shows the mention.
    void appearsInFollowsTheStory() {
        QTemporaryDir dir;
        testsupport::FreshWindows windows;
        const QString folder = dir.filePath(QStringLiteral("Novel"));
        testsupport::makeTwoSceneProject(folder);
        model::Story& story = testsupport::story();
        // A third scene whose file says "Mara" and that was never opened.
        const int third = story.addScenes(story.chapters()[0].chapter.Id, 1).front();
        MainForm->session().closeProject();
        QFile file(folder + QStringLiteral("/scenes/scene%1.rtf").arg(third));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(rtf(QStringLiteral("Mara sails. Mara.")));
        file.close();
        QVERIFY(MainForm->OpenProject(folder));
        const int first = story.chapters()[0].scenes[0].Id;
        const int second = story.chapters()[0].scenes[1].Id;
        QVERIFY(!MainForm->session().loadedDocument(third));
        const auto row = [&story](int sceneId, const char* mentions) {
            const TScene* scene = story.findScene(sceneId);
            return scene->Name + u'/' + story.findChapter(scene->ChapterId)->Name + u'/' +
                   QLatin1String(mentions);
        };

        const int mara = story.addCharacter();
        TCharacter c = *story.findCharacter(mara);
        c.ShortName = QStringLiteral("Mara");
        c.FullName = QStringLiteral("Mara Quell");
        c.Aliases = QStringLiteral("the captain");
        story.updateCharacters({c});
        for (int row = 0; row < MainForm->ListView3->rowCount(); ++row)
            if (MainForm->ListView3->caption(row) == QStringLiteral("Mara"))
                testsupport::selectOnly(MainForm->ListView3, row);
        auto* list = MainForm->findChild<platform::ReportList*>(QStringLiteral("AppearsIn3"));
        QVERIFY(list);
        QTRY_COMPARE(rowsOf(list), QStringList{row(third, "2")});

        // Typed in the first scene: an alias and the full name.
        testsupport::selectScene(0, 0);
        testsupport::type(QStringLiteral(" The captain, Mara Quell."));
        QTRY_COMPARE(rowsOf(list), (QStringList{row(first, "2"), row(third, "2")}));

        // The viewpoint of the second scene, which never names her.
        testsupport::selectScene(0, 1);
        story.setSceneDetails(second, {mara, {}, {}, {}, {}});
        QTRY_COMPARE(rowsOf(list),
                     (QStringList{row(first, "2"), row(second, "viewpoint"), row(third, "2")}));
        // Above the list: how many scenes, the first and the last, each a link.
        auto* summary = MainForm->findChild<QLabel*>(QStringLiteral("AppearsIn3Summary"));
        QVERIFY(summary);
        const auto sceneName = [&story](int id) { return story.findScene(id)->Name; };
        QCOMPARE(plainText(summary->text()), QStringLiteral("In 3 scenes, first %1, last %2")
                                                 .arg(sceneName(first), sceneName(third)));
        Q_EMIT summary->linkActivated(QStringLiteral("2"));
        QTRY_COMPARE(MainForm->session().shownId(), third);
        QCOMPARE(MainForm->RichEdit1->textCursor().selectedText(), QStringLiteral("Mara"));

        // Renamed: the old name no longer counts, the new one does.
        c = *story.findCharacter(mara);
        c.ShortName = QStringLiteral("Mira");
        c.FullName = QString();
        story.updateCharacters({c});
        QTRY_COMPARE(rowsOf(list), (QStringList{row(first, "1"), row(second, "viewpoint")}));
        QCOMPARE(plainText(summary->text()), QStringLiteral("In 2 scenes, first %1, last %2")
                                                 .arg(sceneName(first), sceneName(second)));

        // A double-click shows the scene with the first mention selected.
        // (The window is not shown, and the list lies below the fold of the
        // panel at this size: the list's own signal stands for the click.)
        Q_EMIT list->itemDoubleClicked(list->topLevelItem(0), 0);
        QTRY_COMPARE(MainForm->session().shownId(), first);
        QCOMPARE(MainForm->RichEdit1->textCursor().selectedText(), QStringLiteral("The captain"));

        // Deleted: nothing of her is left, her viewpoint included.
        {
            testsupport::BoxAnswer yes(QMessageBox::Yes);
            MainForm->DeleteCharacter();
            QCOMPARE(yes.count(), 1);
        }
        QTRY_COMPARE(rowsOf(list), QStringList());
        QCOMPARE(summary->text(), QString());  // no record shown
        QCOMPARE(story.findScene(second)->Details.Viewpoint, -1);
        QTRY_VERIFY(MainForm->appearances().castOf(first) == nullptr);
    }
};

QTEST_MAIN(TestAppearances)
#include "test_appearances.moc"
