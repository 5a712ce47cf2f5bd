#include <QtTest>

#include "main/forms.h"
#include "main/mainform.h"
#include "tests/support/testsupport.h"

class TestMainForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testsupport::initApp(); }

    void startsWithTitle() {
        testsupport::FreshWindows windows;
        QCOMPARE(MainForm->windowTitle(), QStringLiteral("Quillary"));
    }
};

QTEST_MAIN(TestMainForm)
#include "test_mainform.moc"
