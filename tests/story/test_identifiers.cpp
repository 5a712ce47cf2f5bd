#include <QtTest>
#include <set>

#include "platform/errors.h"
#include "story/records.h"
#include "tests/support/testsupport.h"

class TestIdentifiers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testsupport::initApp(); }

    void firstIdentifierInRange() {
        resetStory(1);
        const int id = issueId();
        QVERIFY(id >= 0 && id < IdMax);
        QCOMPARE(story().IdCount, 1);
        QCOMPARE(story().Ids, std::vector<int>{id});
    }

    // Drawing every identifier of a run forces ever more collisions; each one
    // must be redrawn so that every call still grows the pool by exactly one
    // new value, 0 and 9999 included.
    void collisionsAreRedrawnUntilThePoolIsFull() {
        resetStory(7);
        std::set<int> seen;
        for (int i = 0; i < IdMax; ++i) {
            const int id = issueId();
            QVERIFY(id >= 0 && id < IdMax);
            QVERIFY2(seen.insert(id).second, qPrintable(QString::number(id)));
            QCOMPARE(story().IdCount, i + 1);
        }
        QCOMPARE(int(story().Ids.size()), IdMax);
        QVERIFY(seen.count(0) && seen.count(IdMax - 1));
        QVERIFY_THROWS_EXCEPTION(platform::Error, issueId());
        QVERIFY_THROWS_EXCEPTION(platform::Error, requireFreeId());
        QCOMPARE(story().IdCount, IdMax);
    }
};

QTEST_MAIN(TestIdentifiers)
#include "test_identifiers.moc"
