// The timeline window over the main window's story: a scene chosen there is
// shown in the editor and selected in the lists, the scenes without a date
// are listed and follow the story, zooming keeps the selected scene in view,
// and the location lanes and continuity flags come from the names in the text.

#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <QTreeWidget>
#include <QWheelEvent>

#include "editor/appearances.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "model/story.h"
#include "platform/reportlist.h"
#include "session/projectsession.h"
#include "story/timelineform.h"
#include "story/timelineview.h"
#include "tests/support/testsupport.h"

namespace {

model::Story& story() {
    return testsupport::story();
}

int named(int id, const QString& name) {
    if (const TCharacter* c = story().findCharacter(id)) {
        TCharacter r = *c;
        r.ShortName = name;
        story().updateCharacters({r});
    } else if (const TLocation* l = story().findLocation(id)) {
        TLocation r = *l;
        r.ShortName = name;
        r.LongName = r.Aliases = QString();
        story().updateLocations({r});
    }
    return id;
}

void date(int sceneId, QDate day, QTime time = {}, int viewpoint = -1, const QString& when = {}) {
    story().setSceneDetails(sceneId, {viewpoint, day, time, when, {}});
}

TTimelineForm* openTimeline() {
    MainForm->action(QStringLiteral("Timeline1"))->trigger();
    TTimelineForm* form = MainForm->TimelineForm;
    if (form && !testsupport::showExposed(form)) return nullptr;
    return form;
}

QStringList captions(const QTreeWidget* list, int column = 0) {
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i) out << list->topLevelItem(i)->text(column);
    return out;
}

QStringList lanes(const TimelineView* view) {
    QStringList out;
    for (const auto& lane : view->timeline().lanes) out << lane.name;
    return out;
}

bool inView(const TimelineView* view, int sceneId) {
    const QRect box = view->boxOf(sceneId);
    return !box.isEmpty() && view->viewport()->rect().intersects(box) &&
           view->sceneAt(box.center()) == sceneId;
}

// Two chapters of four scenes; the scenes of the second chapter a year on.
struct Book {
    QList<int> first, second;
    Book() {
        const QList<int> chapters = story().addChapters(2);
        first = story().addScenes(chapters[0], 4);
        second = story().addScenes(chapters[1], 4);
        for (int i = 0; i < 4; ++i) {
            date(first[i], QDate(2025, 3, 1 + i));
            date(second[i], QDate(2026, 3, 1 + i), QTime(9 + i, 0));
        }
    }
};

}  // namespace

class TestTimelineWindow : public testsupport::ShownWindowsTest {
    Q_OBJECT
private Q_SLOTS:
    // Clicked in the view or in the list of undated scenes: the scene is
    // shown, its chapter and row selected; and the other way, the scene the
    // main window shows is the one selected in the timeline.
    void choosingShowsTheScene() {
        Book book;
        story().setSceneDetails(book.first[1], {});
        TTimelineForm* form = openTimeline();
        QVERIFY(form);
        TimelineView* view = form->View;
        QTRY_VERIFY(view->timeline().find(book.second[2]));

        const int target = book.second[2];
        view->selectScene(target);  // brings it into view
        QVERIFY(inView(view, target));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->boxOf(target).center());
        QTRY_COMPARE(MainForm->session().shownId(), target);
        QCOMPARE(MainForm->ListView2->selectedRows(), std::vector<int>{1});
        QCOMPARE(MainForm->ListView1->selectedRows(), std::vector<int>{2});
        QCOMPARE(view->selectedScene(), target);

        QCOMPARE(form->UndatedList->topLevelItemCount(), 1);
        QTreeWidgetItem* undated = form->UndatedList->topLevelItem(0);
        const QRect row = form->UndatedList->visualItemRect(undated);
        QTest::mouseClick(form->UndatedList->viewport(), Qt::LeftButton, {}, row.center());
        QTRY_COMPARE(MainForm->session().shownId(), book.first[1]);
        QCOMPARE(MainForm->ListView2->selectedRows(), std::vector<int>{0});
        QCOMPARE(MainForm->ListView1->selectedRows(), std::vector<int>{1});
        QCOMPARE(view->selectedScene(), -1);

        testsupport::selectScene(0, 3);
        QTRY_COMPARE(view->selectedScene(), book.first[3]);
        QVERIFY(inView(view, book.first[3]));

        // The arrow keys step through the story's order.
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Right);
        QTRY_COMPARE(MainForm->session().shownId(), book.second[0]);
    }

    // Without a date, a scene is listed aside with its "when" text, in book
    // order; given a date, it moves onto the axis, and back when it loses it.
    void scenesWithoutDateListed() {
        Book book;
        story().setSceneDetails(book.second[3], {-1, {}, {}, QStringLiteral("Day 4"), {}});
        story().setSceneDetails(book.first[2], {});
        TTimelineForm* form = openTimeline();
        QVERIFY(form);
        const auto nameOf = [](int id) { return story().findScene(id)->Name; };
        QCOMPARE(captions(form->UndatedList),
                 (QStringList{nameOf(book.first[2]), nameOf(book.second[3])}));
        QCOMPARE(captions(form->UndatedList, 1), (QStringList{story().chapters()[0].chapter.Name,
                                                              story().chapters()[1].chapter.Name}));
        QCOMPARE(captions(form->UndatedList, 2), (QStringList{"", "Day 4"}));
        QVERIFY(!form->View->timeline().find(book.first[2]));

        date(book.first[2], QDate(2025, 1, 1));
        QTRY_COMPARE(captions(form->UndatedList), QStringList{nameOf(book.second[3])});
        QVERIFY(form->View->timeline().find(book.first[2]));
        // Told third, it happens first.
        QCOMPARE(form->View->timeline().find(book.first[2])->flashbackOf, book.first[1]);

        story().deleteScenes({book.second[3]});
        QTRY_COMPARE(form->UndatedList->topLevelItemCount(), 0);
        QCOMPARE(form->UndatedLabel->text(), QStringLiteral("Without a date (0)"));
    }

    void zoomKeepsSelectionInView_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("times");
        QTest::newRow("zoom in to hours") << "in" << 30;
        QTest::newRow("zoom out to years") << "out" << 30;
        QTest::newRow("Ctrl+wheel towards") << "wheel" << 12;
        QTest::newRow("Ctrl+wheel away") << "wheel" << -12;
        QTest::newRow("fit, then in") << "fit" << 6;
    }
    void zoomKeepsSelectionInView() {
        QFETCH(QString, how);
        QFETCH(int, times);
        Book book;
        TTimelineForm* form = openTimeline();
        QVERIFY(form);
        TimelineView* view = form->View;
        QTRY_VERIFY(view->timeline().find(book.second[1]));
        const int target = book.second[1];
        view->selectScene(target);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->boxOf(target).center());
        QTRY_COMPARE(MainForm->session().shownId(), target);
        view->horizontalScrollBar()->setValue(0);  // scrolled away
        const double before = view->pixelsPerDay();
        for (int i = 0; i < std::abs(times); ++i) {
            if (how == u"in" || how == u"fit") {
                QTest::mouseClick(form->ZoomInButton, Qt::LeftButton);
            } else if (how == u"out") {
                QTest::mouseClick(form->ZoomOutButton, Qt::LeftButton);
            } else {
                const QPointF at(view->viewport()->width() - 5, 50);
                QWheelEvent wheel(at, view->viewport()->mapToGlobal(at), {},
                                  {0, times > 0 ? 120 : -120}, Qt::NoButton, Qt::ControlModifier,
                                  Qt::NoScrollPhase, false);
                QCoreApplication::sendEvent(view->viewport(), &wheel);
            }
            if (how == u"fit" && i == 0) QTest::mouseClick(form->FitButton, Qt::LeftButton);
            QVERIFY2(inView(view, target), qPrintable(QString::number(view->pixelsPerDay())));
        }
        if (how == u"in") QCOMPARE(view->pixelsPerDay(), TimelineView::MaxPixelsPerDay);
        if (how == u"out") QCOMPARE(view->pixelsPerDay(), TimelineView::MinPixelsPerDay);
        if (how == u"wheel") QCOMPARE(view->pixelsPerDay() > before, times > 0);
        QCOMPARE(view->selectedScene(), target);
    }

    // Lanes by location are the places each scene names most, found in its
    // text; Ann at the inn and at the mill on one day is flagged, in the
    // list and on both boxes.
    void locationLanesAndFlagsFromTheText() {
        QTemporaryDir dir;
        testsupport::makeTwoSceneProject(dir.filePath(QStringLiteral("Novel")));
        const int chapter = story().chapters()[0].chapter.Id;
        const QList<int> s = {story().chapters()[0].scenes[0].Id,
                              story().chapters()[0].scenes[1].Id,
                              story().addScenes(chapter, 1).front()};
        const int ann = named(story().addCharacter(), QStringLiteral("Ann"));
        const int bert = named(story().addCharacter(), QStringLiteral("Bert"));
        named(story().addLocation(), QStringLiteral("Inn"));
        named(story().addLocation(), QStringLiteral("Mill"));
        const QStringList texts{"Ann sat in the Inn, the warm Inn.", "The Mill, the Mill.",
                                "Bert at the Inn."};
        for (int i = 0; i < 3; ++i) MainForm->session().document(s[i])->setPlainText(texts[i]);
        date(s[0], QDate(2025, 5, 1), {}, ann);
        date(s[1], QDate(2025, 5, 1), QTime(20, 0), ann);
        date(s[2], QDate(2025, 5, 1), QTime(20, 0), bert);
        MainForm->FindAppearances();

        TTimelineForm* form = openTimeline();
        QVERIFY(form);
        QTRY_COMPARE(lanes(form->View), (QStringList{"Ann", "Bert"}));
        form->LaneBox->setCurrentIndex(1);
        QTRY_COMPARE(lanes(form->View), (QStringList{"Inn", "Mill"}));
        const auto& t = form->View->timeline();
        QCOMPARE(t.lanes[size_t(t.find(s[0])->lane)].name, QStringLiteral("Inn"));
        QCOMPARE(t.lanes[size_t(t.find(s[1])->lane)].name, QStringLiteral("Mill"));
        QCOMPARE(t.lanes[size_t(t.find(s[2])->lane)].name, QStringLiteral("Inn"));

        QCOMPARE(captions(form->FlagList), QStringList{"Ann"});
        QCOMPARE(t.find(s[0])->clashes, std::vector<int>{s[1]});
        QCOMPARE(t.find(s[2])->clashes, std::vector<int>{});
        // The box says why it is flagged.
        form->View->selectScene(s[0]);
        const QPoint at = form->View->boxOf(s[0]).center();
        QHelpEvent help(QEvent::ToolTip, at, form->View->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(form->View->viewport(), &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY2(
            QToolTip::text().contains(
                QStringLiteral("Possible continuity error: Ann is also in \u201c%1\u201d (Mill)")
                    .arg(story().findScene(s[1])->Name)),
            qPrintable(QToolTip::text()));
        QToolTip::hideText();

        // Typed away: the first scene names no place any more, so nothing
        // says Ann is elsewhere.
        MainForm->session().document(s[0])->setPlainText(QStringLiteral("Ann slept."));
        MainForm->FindAppearances();
        QTRY_COMPARE(form->FlagList->topLevelItemCount(), 0);
        QCOMPARE(lanes(form->View), (QStringList{"Inn", "Mill", "No location"}));
        MainForm->session().closeProject();
    }
};

QTEST_MAIN(TestTimelineWindow)
#include "test_timelinewindow.moc"
