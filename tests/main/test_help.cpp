// Help, Contents: the user guide shipped with the program, its pages and
// pictures all there, links kept inside it, and its shortcut page naming
// every key of the window.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include "dialogs/helpform.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "tests/support/testsupport.h"

namespace {

QString readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString guidePath(const QString& page) {
    return QDir(THelpForm::installedGuide()).filePath(page);
}

}  // namespace

class TestHelp : public testsupport::ShownWindowsTest {
    Q_OBJECT

private Q_SLOTS:
    void opensFromHelp_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("F1") << true;
        QTest::newRow("Help, Contents...") << false;
    }
    // F1 and the menu item open the guide at its contents, the list naming
    // each page of the index; asking again brings the same window back.
    void opensFromHelp() {
        QFETCH(bool, byKey);
        QVERIFY(testsupport::showActive(MainForm));
        if (byKey)
            QTest::keyClick(MainForm->RichEdit1, Qt::Key_F1);
        else
            MainForm->action(QStringLiteral("Contents1"))->trigger();
        THelpForm* help = MainForm->HelpForm;
        QVERIFY(help);
        QTRY_VERIFY(help->isVisible());
        QCOMPARE(help->currentPage(), QStringLiteral("index.md"));
        QVERIFY(help->Browser->toPlainText().contains(QStringLiteral("Quillary user guide")));
        QVERIFY2(help->Contents->count() >= 10,
                 qPrintable(QString::number(help->Contents->count())));
        help->close();
        MainForm->HelpContents1Click();
        QCOMPARE(MainForm->HelpForm, help);
        QVERIFY(help->isVisible());
    }

    // Every page of the contents shows, and every picture and page that a
    // page links to is installed with it.
    void everyPageAndPictureIsThere() {
        THelpForm help;
        QVERIFY(help.Contents->count() > 1);
        static const QRegularExpression target(QStringLiteral(R"(\]\(([^)#\s]+)(#[^)]*)?\))"));
        for (int i = 0; i < help.Contents->count(); ++i) {
            const QString page = help.Contents->item(i)->data(Qt::UserRole).toString();
            help.showPage(page);
            QCOMPARE(help.currentPage(), page);
            const QString text = readAll(guidePath(page));
            QVERIFY2(!text.isEmpty(), qPrintable(page));
            for (const QRegularExpressionMatch& m : target.globalMatch(text)) {
                const QString link = m.captured(1);
                if (link.contains(QLatin1String("://"))) continue;
                QVERIFY2(QFileInfo::exists(guidePath(link)), qPrintable(page + " -> " + link));
                if (link.endsWith(QLatin1String(".png")))
                    QVERIFY2(!QImage(guidePath(link)).isNull(), qPrintable(link));
            }
        }
    }

    // A link to another page opens it in the window and Back returns; a link
    // leading out of the guide's folder shows nothing of what it names.
    void linksStayInTheGuide() {
        THelpForm help;
        help.showPage(QStringLiteral("index.md"));
        Q_EMIT help.Browser->anchorClicked(QUrl(QStringLiteral("writing.md#spelling")));
        QCOMPARE(help.currentPage(), QStringLiteral("writing.md"));
        QCOMPARE(help.Contents->currentItem()->text(), QStringLiteral("Writing"));
        QVERIFY(help.BackButton->isEnabled());
        help.BackButton->click();
        QCOMPARE(help.currentPage(), QStringLiteral("index.md"));

        QTemporaryDir dir;
        QFile secret(dir.filePath(QStringLiteral("secret.md")));
        QVERIFY(secret.open(QIODevice::WriteOnly));
        secret.write("private words");
        secret.close();
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("guide")));
        QFile::copy(guidePath(QStringLiteral("index.md")),
                    dir.filePath(QStringLiteral("guide/index.md")));
        help.setGuideFolder(dir.filePath(QStringLiteral("guide")));
        help.showPage(QStringLiteral("index.md"));
        Q_EMIT help.Browser->anchorClicked(QUrl(QStringLiteral("../secret.md")));
        QVERIFY(!help.Browser->toPlainText().contains(QStringLiteral("private words")));
        QVERIFY(help.Browser->toPlainText().contains(QStringLiteral("not installed")));
    }

    // Without the guide the window says where it looked.
    void missingGuideSaysWhere() {
        QTemporaryDir dir;
        THelpForm help;
        help.setGuideFolder(dir.path());
        help.showPage(QStringLiteral("index.md"));
        QCOMPARE(help.Contents->count(), 1);
        const QString shown = help.Browser->toPlainText();
        QVERIFY2(shown.contains(QStringLiteral("The user guide is not installed")),
                 qPrintable(shown));
        QVERIFY(shown.contains(dir.filePath(QStringLiteral("index.md"))));
    }

    // The shortcut page cannot fall behind the window: each command with a
    // key has one of its keys named there.
    void shortcutPageNamesEveryKey() {
        const QString page = readAll(guidePath(QStringLiteral("shortcuts.md")));
        QVERIFY(!page.isEmpty());
        for (QAction* action : MainForm->findChildren<QAction*>()) {
            const QList<QKeySequence> keys = action->shortcuts();
            if (keys.isEmpty()) continue;
            bool named = false;
            for (const QKeySequence& key : keys) {
                const QString text = key.toString(QKeySequence::PortableText);
                const QRegularExpression word(QStringLiteral("(^|[\\s|,])") +
                                              QRegularExpression::escape(text) +
                                              QStringLiteral("([\\s|,]|$)"));
                named = named || word.match(page).hasMatch();
            }
            QVERIFY2(named, qPrintable(action->objectName() + u' ' +
                                       keys.first().toString(QKeySequence::PortableText)));
        }
    }
};

QTEST_MAIN(TestHelp)
#include "test_help.moc"
