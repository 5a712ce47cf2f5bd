// The import preview: the chapters and scenes found, again when the split
// rule changes, and what will not come along; nothing made until Import.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include "dialogs/importform.h"

// Builds the import form directly on input files and reads its public widgets, without calling
// exec(). Each form has to fill its preview tree, summary and plan in the constructor, because the
// tests look at them at once. They then change a choice or call accept() and read the same form
// again, with result() telling whether it was accepted.
class TestImportForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }
    void previewFollowsTheSplitRule();
    void unreadableFileSaysWhy();
    void addsToTheOpenProjectWhenAsked();
};

void TestImportForm::previewFollowsTheSplitRule() {
    QTemporaryDir temp;
    const QString folder = temp.filePath(QStringLiteral("book"));
    TImportForm form(nullptr, {QStringLiteral(FIXTURES "/book.pandoc.docx")}, folder);
    // This pointer is used again after the rule changes, so the form has to refill this widget
    // rather than replace it.
    QTreeWidget* tree = form.PreviewTree;
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("Prologue"));
    QCOMPARE(tree->topLevelItem(0)->childCount(), 3);
    QCOMPARE(tree->topLevelItem(0)->child(1)->text(0), QStringLiteral("The Harbour"));
    QCOMPARE(tree->topLevelItem(0)->child(1)->text(1), QStringLiteral("20"));
    QVERIFY(tree->topLevelItem(0)->child(1)->text(2).startsWith(QStringLiteral("She walked")));
    QVERIFY(form.SummaryLabel->text().contains(QStringLiteral("1 footnote kept in brackets")));

    // Looked up by the enum value stored with the entry, so the order of the box does not matter.
    // No event loop runs before the checks, so the preview must be rebuilt by the time
    // setCurrentIndex() returns: two chapters become one, holding a single scene.
    form.SplitBox->setCurrentIndex(form.SplitBox->findData(int(importer::SplitRule::None)));
    QCOMPARE(tree->topLevelItemCount(), 1);
    QCOMPARE(tree->topLevelItem(0)->childCount(), 1);
    QCOMPARE(form.plan()->scenes(), 1);
    QCOMPARE(form.folder(), folder);
    // filePath() only builds a path, so the folder would exist here only if the form had made it.
    QVERIFY(!QFileInfo::exists(folder));
}

void TestImportForm::unreadableFileSaysWhy() {
    QTemporaryDir temp;
    const QString bad = temp.filePath(QStringLiteral("bad.docx"));
    QFile f(bad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The first four bytes are the signature of a zip entry, as a real docx has; what follows is
    // junk.
    f.write("PK\x03\x04 not a zip");
    f.close();
    TImportForm form(nullptr, {bad}, temp.filePath(QStringLiteral("p")));
    QCOMPARE(form.PreviewTree->topLevelItemCount(), 0);
    QVERIFY(form.SummaryLabel->text().contains(QStringLiteral("cannot be read")));
    QVERIFY(!form.plan());
    form.accept();
    // Rejected is also the result a dialog starts with, so this shows that accept() did not go
    // through without a plan.
    QCOMPARE(form.result(), int(QDialog::Rejected));
}

// With a project open the form offers to add to it; a new project stays
// the default, and adding needs no folder.
void TestImportForm::addsToTheOpenProjectWhenAsked() {
    const QString project = QStringLiteral(FIXTURES "/peers/lighthouse-nw");
    TImportForm alone(nullptr, {project}, QString());
    QVERIFY(!alone.AddToProjectButton);
    QVERIFY(alone.SummaryLabel->text().contains(
        QStringLiteral("Into the bible: 1 character(s), 1 location(s), 1 item(s).")));
    alone.accept();
    QCOMPARE(alone.result(), int(QDialog::Rejected));

    TImportForm form(nullptr, {project}, QString(), QStringLiteral("Mine"));
    QVERIFY(form.AddToProjectButton->text().contains(QStringLiteral("\"Mine\"")));
    QVERIFY(form.NewProjectButton->isChecked());
    QVERIFY(!form.addToOpen());
    form.AddToProjectButton->click();
    QVERIFY(form.addToOpen());
    QVERIFY(!form.FolderEdit->isEnabled());
    QCOMPARE(form.PreviewTree->topLevelItem(2)->text(0), QStringLiteral("Chapter One: The Keeper"));
    // The folder is as empty as in the refused case above; choosing to add is what lets this one
    // through.
    form.accept();
    QCOMPARE(form.result(), int(QDialog::Accepted));
}

QTEST_MAIN(TestImportForm)
#include "test_importform.moc"
