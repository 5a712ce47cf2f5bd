/*
 * Opens the program's dialogs as a user would and checks their layout, what closes them and what
 * they keep afterwards. Because exec() blocks, a test first sets up a DialogAnswer whose callback
 * works the dialog while it is open, then calls exec() and checks what the callback recorded.
 * Creating FreshWindows also creates the About box, which looks for its picture in the working
 * directory and its version in the program file, so both must be arranged beforehand. The working
 * directory, the program path and the translations are shared by the whole process and are reset
 * around each test.
 */
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include "dialogs/aboutform.h"
#include "dialogs/addchaptersform.h"
#include "dialogs/addscenesform.h"
#include "dialogs/manageforms.h"
#include "dialogs/projectform.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "platform/panel.h"
#include "platform/spinedit.h"
#include "platform/translations.h"
#include "platform/versionresource.h"
#include "tests/dialogs/elfbuilder.h"
#include "tests/support/testsupport.h"

namespace {

// Reads the global form pointers when called, so a test creates its FreshWindows first.
// ProjectForm and AboutForm are not looked up here and give null, as does any unknown name.
QDialog* dialogNamed(const QString& name) {
    if (name == QLatin1String("AddChaptersForm")) return AddChaptersForm;
    if (name == QLatin1String("AddScenesForm")) return AddScenesForm;
    if (name == QLatin1String("ChaptersForm")) return ChaptersForm;
    if (name == QLatin1String("ScenesForm")) return ScenesForm;
    if (name == QLatin1String("CharactersForm")) return CharactersForm;
    if (name == QLatin1String("LocationsForm")) return LocationsForm;
    if (name == QLatin1String("ItemsForm")) return ItemsForm;
    return nullptr;
}

// Matches on both object name and type, and gives null when no descendant has both.
template <class T>
T* child(QWidget* parent, const char* name) {
    return parent->findChild<T*>(QLatin1String(name));
}

// A widget cannot be resized when its smallest and largest sizes are equal, so both are compared
// with the expected size.
bool isFixedSize(QWidget* w, QSize size) {
    return w->minimumSize() == size && w->maximumSize() == size;
}

// The main window small enough for the screen, so that centring over it is
// not cut short by the screen's edges.
void showMainWindow() {
    // With this geometry the centre lies at (379, 289), the point a centred dialog is measured
    // against.
    MainForm->setGeometry(60, 50, 640, 480);
    MainForm->show();
}

// Distance of a shown dialog's centre from the main window's centre.
int offCentre(QWidget* dialog) {
    // Adds the horizontal and vertical distances: a dialog one pixel right and one pixel down is 2
    // off, which is the largest value the centring tests accept.
    return (dialog->geometry().center() - MainForm->geometry().center()).manhattanLength();
}

}  // namespace

// The two folders live as long as the test object. initTestCase() fills one of them once, init()
// makes it the working directory before every test row, and cleanup() undoes the process-wide
// settings after it.
class TestDialogs : public QObject {
    Q_OBJECT

    QTemporaryDir withIcon_;
    // Stays empty, so that a start from here finds no Project1.ico in the working directory.
    QTemporaryDir withoutIcon_;

private Q_SLOTS:
    void initTestCase() {
        testsupport::initApp();
        QVERIFY(withIcon_.isValid() && withoutIcon_.isValid());
        // The width of 32 identifies this picture later: aboutBoxCreation() tells it from the
        // installed one, 24 wide, by size alone.
        QImage picture(32, 32, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(withIcon_.filePath(QStringLiteral("Project1.ico")), "ICO"));
    }
    // aboutBoxCreation() may leave the process in the folder without a picture. Without this
    // reset, the next test's FreshWindows could bring up the error box with nothing there to
    // answer it.
    void init() { QVERIFY(QDir::setCurrent(withIcon_.path())); }
    // Runs after each row, also after a failed one. Otherwise the program path would still point
    // into a deleted temporary folder, and German or French captions would reach tests that
    // compare English ones.
    void cleanup() {
        platform::setProgramFilePathOverride(QString());
        platform::removeTranslations();
    }

    // Creation of the About box at start-up: the outcomes of FormCreate. The
    // program file is a stand-in in bin/ of a folder whose share/quillary/
    // may hold the picture, as an install does; the working folder's picture
    // is 32 pixels wide and the data folder's 24.
    void aboutBoxCreation_data() {
        // clang-format off
        QTest::addColumn<bool>("iconInWorkingDir");
        QTest::addColumn<bool>("iconInDataDir");
        QTest::addColumn<bool>("versionReadable");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("pictureWidth");  // 0: no picture
        QTest::addColumn<QString>("errorText");  // empty: no error box
        const QString version = QStringLiteral("Quillary v1.2.3.4");
        // The text the label has from the form's layout, before a file version replaces it. The
        // two literals are joined at compile time.
        const QString layout = QStringLiteral("Quillary v" QUILLARY_VERSION);
        QTest::newRow("picture in the working directory")
            << true << false << true << version << 32 << QString();
        QTest::newRow("started elsewhere, installed picture: shown, no error")
            << false << true << true << version << 24 << QString();
        QTest::newRow("both: the working directory's first")
            << true << true << true << version << 32 << QString();
        // The path expected in the message is the one in the working directory, not the one in the
        // data folder.
        QTest::newRow("neither: error names the file, label already set")
            << false << false << true << version << 0
            << withoutIcon_.filePath(QStringLiteral("Project1.ico"));
        // Both pictures are present, yet the expected width is 0: a failed version read ends the
        // creation step before any picture is loaded. The error number comes from ENODATA, so the
        // row follows the platform's value.
        QTest::newRow("version unreadable: layout label kept, picture not loaded")
            << true << true << false << layout << 0 << QStringLiteral("Code: %1").arg(ENODATA);
        // clang-format on
    }
    void aboutBoxCreation() {
        QFETCH(bool, iconInWorkingDir);
        QFETCH(bool, iconInDataDir);
        QFETCH(bool, versionReadable);
        QFETCH(QString, label);
        QFETCH(int, pictureWidth);
        QFETCH(QString, errorText);

        // Declared before FreshWindows, so the folder is deleted after the windows are gone.
        QTemporaryDir programDir;
        QVERIFY(QDir(programDir.path()).mkpath(QStringLiteral("bin")));
        const QString path = programDir.filePath(QStringLiteral("bin/quillary"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Without the file version, a note holding only the product text.
        f.write(elfbuilder::build({versionReadable
                                       ? elfbuilder::Note{"Quillary", platform::kFileVersionNote,
                                                          elfbuilder::versionDesc(1, 2, 3, 4)}
                                       : elfbuilder::Note{"Quillary", platform::kProductVersionNote,
                                                          QByteArray("9.9.9.9", 8)}}));
        // Closing writes out the buffered bytes. The file has to be complete before the About box
        // reads it.
        f.close();
        // Has to come before FreshWindows, because the version is read while the About box is
        // being created.
        platform::setProgramFilePathOverride(path);
        if (iconInDataDir) {
            QVERIFY(QDir(programDir.path()).mkpath(QStringLiteral("share/quillary")));
            QImage installed(24, 24, QImage::Format_ARGB32);
            installed.fill(Qt::green);
            QVERIFY(installed.save(
                programDir.filePath(QStringLiteral("share/quillary/Project1.ico")), "ICO"));
        }
        QVERIFY(QDir::setCurrent(iconInWorkingDir ? withIcon_.path() : withoutIcon_.path()));

        // Must exist before the windows do: the error box appears during their creation and would
        // wait for an answer that nobody gives.
        testsupport::BoxAnswer answer(QMessageBox::Ok);
        testsupport::FreshWindows windows;
        if (errorText.isEmpty()) {
            QCOMPARE(answer.count(), 0);
        } else {
            // Exactly one box: the missing picture or the unreadable version is reported once.
            QCOMPARE(answer.count(), 1);
            QCOMPARE(answer.first().caption, QStringLiteral("Quillary"));
            QCOMPARE(answer.first().icon, QMessageBox::Critical);
            QVERIFY2(answer.first().text.contains(errorText), qPrintable(answer.first().text));
        }
        // Start-up carried on: every window after the About box exists.
        QVERIFY(AboutForm && ItemsForm);
        QCOMPARE(AboutForm->Label1->text(), label);
        // A label without a picture returns a null pixmap, whose width is 0, so the same
        // comparison covers the rows that expect none.
        QCOMPARE(AboutForm->Image1->pixmap().width(), pictureWidth);
    }

    void aboutBoxShowsUnchangedAndOnlyOkCloses() {
        testsupport::FreshWindows windows;
        showMainWindow();
        TAboutForm* about = AboutForm;
        QCOMPARE(about->windowTitle(), QStringLiteral("About"));
        QVERIFY(isFixedSize(about, QSize(520, 155)));
        const QString label = about->Label1->text();
        for (const char* name : {"Image1", "Label1", "SpeedButton1", "SpeedButton3", "SpeedButton4",
                                 "LinkLabel1", "LinkLabel2", "LinkLabel4", "Button1"})
            QVERIFY2(about->findChild<QWidget*>(QLatin1String(name)), name);
        QCOMPARE(about->LinkLabel2->text(), QStringLiteral("Facebook"));
        QCOMPARE(about->LinkLabel4->text(), QStringLiteral("LinkedIn"));
        QCOMPARE(about->Button1->text(), QStringLiteral("&Ok"));

        // The same form object is shown twice, to prove that closing it leaves it usable, centred
        // again and with its label unchanged.
        for (int showing = 0; showing < 2; ++showing) {
            bool stayedOpen = false;
            // The value -1 would pass the limit of 2 further down, which is why answer.seen() is
            // checked first: it shows that the callback ran and set a real distance.
            int off = -1;
            bool textClear = true;
            // Runs inside exec(). A QVERIFY in here would return from the lambda alone and leave
            // the dialog open, so results go into variables that are checked once exec() has
            // returned.
            testsupport::DialogAnswer answer([&](QWidget* dialog) {
                off = offCentre(dialog);
                // The version and the notice end before the column of picture buttons.
                for (const QLabel* label : {about->Label1, about->Label2, about->Label3})
                    textClear = textClear &&
                                label->x() + label->fontMetrics().horizontalAdvance(label->text()) <
                                    about->SpeedButton1->x();
                // Links, picture buttons, Enter and Esc all leave it open.
                for (QWidget* w : std::initializer_list<QWidget*>{
                         about->LinkLabel1, about->LinkLabel2, about->LinkLabel4,
                         about->SpeedButton1, about->SpeedButton3, about->SpeedButton4})
                    QTest::mouseClick(w, Qt::LeftButton);
                // A QDialog normally closes on Esc and presses its default button on Enter, so
                // staying open is behaviour the form has to provide itself.
                QTest::keyClick(dialog, Qt::Key_Return);
                QTest::keyClick(dialog, Qt::Key_Escape);
                // Being visible is not enough: if one of the clicks had opened another modal
                // window, the active one would no longer be this dialog.
                stayedOpen = dialog->isVisible() && QApplication::activeModalWidget() == dialog;
                // Ends exec(). Without this click the test would wait here for ever.
                QTest::mouseClick(about->Button1, Qt::LeftButton);
            });
            about->exec();
            QVERIFY(answer.seen());
            QVERIFY(stayedOpen);
            QVERIFY(textClear);
            QVERIFY2(off <= 2, qPrintable(QString::number(off)));
            QVERIFY(!about->isVisible());
            QCOMPARE(about->Label1->text(), label);
        }
    }

    // The caller's contract: set 1, show, read the count afterwards.
    void multipleAdd_data() {
        // An empty "typed" leaves the spin box alone and "up" stands for the arrow key; other
        // texts are typed as they are. The count is what the spin box holds after the dialog has
        // closed.
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("count");
        for (const char* dialog : {"AddChaptersForm", "AddScenesForm"}) {
            // Puts the dialog's name in front of the row's name and returns the row, so that the
            // values can be streamed into it.
            const auto row = [&](const char* name) -> QTestData& {
                return QTest::addRow("%s: %s", dialog, name);
            };
            row("untouched, OK") << QString::fromLatin1(dialog) << QString() << "ok" << 1;
            // Cancel reports its outcome through the count itself: 0 means add nothing. The close
            // box, two rows on, leaves the typed 5 in place.
            row("5, Cancel sets 0") << QString::fromLatin1(dialog) << "5"
                                    << "cancel" << 0;
            row("5, OK") << QString::fromLatin1(dialog) << "5"
                         << "ok" << 5;
            row("5, close box keeps the count") << QString::fromLatin1(dialog) << "5"
                                                << "close" << 5;
            row("0, OK") << QString::fromLatin1(dialog) << "0"
                         << "ok" << 0;
            // The upper limit is 100, so 250 is cut to 100 by the time OK has closed the dialog.
            row("250 clamped when OK is clicked") << QString::fromLatin1(dialog) << "250"
                                                  << "ok" << 100;
            row("not a number reads as 0") << QString::fromLatin1(dialog) << "abc"
                                           << "ok" << 0;
            row("Enter and Esc press nothing") << QString::fromLatin1(dialog) << "7"
                                               << "enter-esc-close" << 7;
            row("up arrow steps by 1") << QString::fromLatin1(dialog) << "up"
                                       << "ok" << 2;
        }
    }
    void multipleAdd() {
        QFETCH(QString, dialog);
        QFETCH(QString, typed);
        QFETCH(QString, action);
        QFETCH(int, count);
        testsupport::FreshWindows windows;
        showMainWindow();
        QDialog* form = dialogNamed(dialog);
        auto* spin = child<platform::SpinEdit>(form, "SpinEdit1");
        auto* ok = child<QPushButton>(form, "Button1");
        auto* cancel = child<QPushButton>(form, "Button2");
        QVERIFY(spin && ok && cancel);

        // The caller's part of the contract. The "untouched" row gets this 1 back, and "up" steps
        // from it to 2.
        spin->setValue(1);
        // Starts as true because just one of the actions tests these keys; for the others the
        // check below has nothing to say.
        bool enterEscIgnored = true;
        testsupport::DialogAnswer answer([&](QWidget* d) {
            QApplication::setActiveWindow(d);
            spin->setFocus();
            if (typed == QLatin1String("up")) {
                QTest::keyClick(spin, Qt::Key_Up);
            } else if (!typed.isEmpty()) {
                // Typing then replaces the 1. Without the selection, 5 would be added beside it
                // and read as 15 or 51.
                spin->selectAll();
                QTest::keyClicks(spin, typed);
            }
            if (action == QLatin1String("enter-esc-close")) {
                // Return and Esc go to the spin box, where a user's focus would be, and the
                // keypad's Enter goes to the dialog itself.
                QTest::keyClick(spin, Qt::Key_Return);
                QTest::keyClick(spin, Qt::Key_Escape);
                QTest::keyClick(d, Qt::Key_Enter);
                enterEscIgnored = d->isVisible();
                d->close();  // what the window's close box does
            } else if (action == QLatin1String("close")) {
                d->close();
            } else {
                QTest::mouseClick(action == QLatin1String("ok") ? ok : cancel, Qt::LeftButton);
            }
        });
        form->exec();
        QVERIFY(answer.seen());
        QVERIFY(enterEscIgnored);
        QVERIFY(!form->isVisible());
        // The form is hidden, not destroyed, when it closes, so its spin box can still be read.
        QCOMPARE(spin->value(), count);
    }

    void multipleAddLayout_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("question");
        QTest::newRow("chapters") << "AddChaptersForm"
                                  << "Add Multiple Chapters" << QSize(239, 112)
                                  << "How many chapters would you like to add?";
        QTest::newRow("scenes") << "AddScenesForm"
                                << "Add Multiple Scenes" << QSize(342, 115)
                                << "How many scenes would you l ike to add to the current chapter?";
    }
    void multipleAddLayout() {
        QFETCH(QString, dialog);
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        QFETCH(QString, question);
        testsupport::FreshWindows windows;
        QDialog* form = dialogNamed(dialog);
        QCOMPARE(form->windowTitle(), caption);
        QVERIFY(isFixedSize(form, size));
        QCOMPARE(child<QLabel>(form, "Label1")->text(), question);
        auto* spin = child<platform::SpinEdit>(form, "SpinEdit1");
        // These limits are what turns 250 into 100 in multipleAdd().
        QCOMPARE(spin->minimum(), 0);
        QCOMPARE(spin->maximum(), 100);
        QCOMPARE(spin->value(), 1);
        QCOMPARE(child<QPushButton>(form, "Button1")->text(), QStringLiteral("&Ok"));
        QCOMPARE(child<QPushButton>(form, "Button2")->text(), QStringLiteral("&Cancel"));
        // Buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
        // one. Turning that off is part of what makes Enter do nothing in multipleAdd().
        QVERIFY(!child<QPushButton>(form, "Button1")->autoDefault());
        QVERIFY(!child<QPushButton>(form, "Button2")->autoDefault());
    }

    // The OK and Cancel buttons at the right of the bar: 75 pixels wide in
    // English, as designed; wider where a translation's caption needs it,
    // still side by side within the window.
    void buttonsFitTheirCaptions_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("dialog");
        for (const char* language : {"en", "de", "fr"})
            for (const char* dialog : {"ProjectForm", "AddChaptersForm", "AddScenesForm"})
                QTest::addRow("%s, %s", language, dialog) << language << dialog;
    }
    void buttonsFitTheirCaptions() {
        QFETCH(QString, language);
        QFETCH(QString, dialog);
        // Comes before FreshWindows, so that the forms are built with the captions of this
        // language. cleanup() removes the translation again.
        platform::installTranslations(QLocale(language));
        testsupport::FreshWindows windows;
        QDialog* form = dialog == QLatin1String("ProjectForm") ? ProjectForm : dialogNamed(dialog);
        const bool projectForm = form == ProjectForm;
        // The names are swapped between the forms: in ProjectForm Button2 is OK and Button1 is
        // Cancel, in the other two it is the reverse.
        QPushButton* ok = child<QPushButton>(form, projectForm ? "Button2" : "Button1");
        QPushButton* cancel = child<QPushButton>(form, projectForm ? "Button1" : "Button2");
        const int width = form->width();
        if (language == QLatin1String("en")) {
            // Counted from the right edge: 8 pixels of margin, 75 for Cancel, a gap of 4 and 75
            // for OK make 162. In the chapters dialog, 239 wide, OK starts at 77 and Cancel at
            // 156.
            QCOMPARE(ok->geometry(), QRect(width - 162, 8, 75, 25));
            QCOMPARE(cancel->geometry(), QRect(width - 83, 8, 75, 25));
        }
        for (QPushButton* b : {ok, cancel}) {
            // The "&" marks the access key and is not drawn, so it must not count towards the
            // width.
            const QString shown = QString(b->text()).remove(u'&');
            QVERIFY2(
                b->fontMetrics().horizontalAdvance(shown) + b->iconSize().width() + 4 <= b->width(),
                qPrintable(b->text()));
        }
        // right() is the last pixel column inside the button, so a strict comparison means the two
        // share no column.
        QVERIFY(ok->geometry().right() < cancel->geometry().left());
        QVERIFY(ok->x() >= 0);
        // Holds in every language, so a wider caption has to grow to the left. For a width of 239
        // the last column is 230, which leaves 8 free.
        QCOMPARE(cancel->geometry().right(), width - 8 - 1);
    }

    // An empty name stands for the window's close box. All three ways of closing expect the same
    // result, so Cancel does not bring the old text back.
    void projectOptionsKeepTypedText_data() {
        QTest::addColumn<QString>("closeWith");
        QTest::newRow("OK") << "Button2";
        QTest::newRow("Cancel") << "Button1";
        QTest::newRow("close box") << QString();
    }
    void projectOptionsKeepTypedText() {
        QFETCH(QString, closeWith);
        testsupport::FreshWindows windows;
        showMainWindow();
        TProjectForm* form = ProjectForm;
        QCOMPARE(form->windowTitle(), QStringLiteral("Project Options"));
        QVERIFY(isFixedSize(form, QSize(559, 448)));
        QCOMPARE(form->Button2->text(), QStringLiteral("&Ok"));
        QCOMPARE(form->Button1->text(), QStringLiteral("&Cancel"));
        QVERIFY(form->SpeedButton1);

        // In the order of the fields array below, Edit2, Edit3, Edit1, which is not the order of
        // their names.
        const QStringList typed{QStringLiteral("The Long Winter"), QStringLiteral("A. Writer"),
                                QStringLiteral("/home/a/book")};
        // What the fields held when each showing began: seen[0] before anything was typed, seen[1]
        // after the dialog had been closed and opened again.
        QStringList seen[2];
        for (int showing = 0; showing < 2; ++showing) {
            int off = -1;
            bool escIgnored = false;
            testsupport::DialogAnswer answer([&](QWidget* d) {
                off = offCentre(d);
                QLineEdit* fields[] = {form->Edit2, form->Edit3, form->Edit1};
                for (int i = 0; i < 3; ++i) {
                    seen[showing] << fields[i]->text();
                    // Text is typed in the first showing only; the second just reads what was
                    // kept.
                    if (showing == 0) {
                        fields[i]->selectAll();
                        QTest::keyClicks(fields[i], typed[i]);
                    }
                }
                QTest::keyClick(form->Edit1, Qt::Key_Escape);  // no cancel button: stays open
                escIgnored = d->isVisible();
                if (closeWith.isEmpty())
                    d->close();
                else
                    QTest::mouseClick(child<QPushButton>(d, qPrintable(closeWith)), Qt::LeftButton);
            });
            form->exec();
            QVERIFY(answer.seen());
            QVERIFY(escIgnored);
            QVERIFY2(off <= 2, qPrintable(QString::number(off)));
            QVERIFY(!form->isVisible());
        }
        // Before any typing, each of the three fields holds the text "Edit1", whatever its own
        // name is.
        QCOMPARE(seen[0], QStringList(3, QStringLiteral("Edit1")));
        QCOMPARE(seen[1], typed);
    }

    void manageDialogs_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("button");
        for (const char* name :
             {"ChaptersForm", "ScenesForm", "CharactersForm", "LocationsForm", "ItemsForm"}) {
            // Dropping the last four letters turns "ChaptersForm" into "Chapters", which gives the
            // title "Manage Chapters".
            const QString title =
                QStringLiteral("Manage ") + QString::fromLatin1(name).chopped(4);  // "Form"
            QTest::addRow("%s, OK", name) << name << title << "Button1";
            QTest::addRow("%s, Cancel", name) << name << title << "Button2";
        }
    }
    void manageDialogs() {
        QFETCH(QString, dialog);
        QFETCH(QString, title);
        QFETCH(QString, button);
        testsupport::FreshWindows windows;
        showMainWindow();
        QDialog* form = dialogNamed(dialog);
        QCOMPARE(form->windowTitle(), title);
        QCOMPARE(form->size(), QSize(447, 201));
        // Room on both sides of 447 shows that the width can change, unlike in the dialogs checked
        // with isFixedSize().
        QVERIFY(form->maximumSize().width() > 447 &&
                form->minimumSize().width() < 447);  // resizable
        QCOMPARE(child<QPushButton>(form, "Button1")->text(), QStringLiteral("&Ok"));
        QCOMPARE(child<QPushButton>(form, "Button2")->text(), QStringLiteral("&Cancel"));
        // Each holds a table and no placeholder caption.
        for (auto* panel : form->findChildren<platform::Panel*>())
            QCOMPARE(panel->caption(), QString());
        // dialogNamed() returns a plain QDialog, so the cast at run time proves that the form has
        // the shared table class.
        QVERIFY(qobject_cast<TTableForm*>(form));
        QVERIFY(form->findChild<QTableWidget*>());

        // The second round shows that the dialog can be opened again after its button closed it.
        for (int showing = 0; showing < 2; ++showing) {
            int off = -1;
            testsupport::DialogAnswer answer([&](QWidget* d) {
                off = offCentre(d);
                QTest::mouseClick(child<QPushButton>(d, qPrintable(button)), Qt::LeftButton);
            });
            form->exec();
            QVERIFY(answer.seen());
            QVERIFY(!form->isVisible());
            // Placed by the windowing system, not centred over the main window.
            QVERIFY2(off > 2, qPrintable(QString::number(off)));
        }
    }

    // Each command shows its own dialog, modally, and a button of the dialog
    // closes it again.
    void commandsOpenTheirDialog_data() {
        QTest::addColumn<QString>(
            "command");  // menu item, or toolbar button when it starts "ToolButton"
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("closeWith");
        QTest::newRow("About... menu item") << "About1"
                                            << "AboutForm"
                                            << "Button1";
        QTest::newRow("Options... menu item") << "Options1"
                                              << "ProjectForm"
                                              << "Button2";
        // Each entry gives two rows: the menu item is closed with Button1 and the toolbar button
        // with Button2. Five entries make ten rows, and with the two above there are twelve.
        const struct {
            const char* item;
            const char* button;
            const char* dialog;
        } manage[] = {{"ViewEditChapters1", "ToolButton11", "ChaptersForm"},
                      {"ManageScenes1", "ToolButton57", "ScenesForm"},
                      {"ManageCharacters1", "ToolButton58", "CharactersForm"},
                      {"ManageLocations1", "ToolButton59", "LocationsForm"},
                      {"ManageItems1", "ToolButton60", "ItemsForm"}};
        for (const auto& m : manage) {
            QTest::addRow("%s menu item", m.item) << m.item << m.dialog << "Button1";
            QTest::addRow("%s toolbar button", m.button) << m.button << m.dialog << "Button2";
        }
    }
    void commandsOpenTheirDialog() {
        QFETCH(QString, command);
        QFETCH(QString, dialog);
        QFETCH(QString, closeWith);
        testsupport::FreshWindows windows;
        showMainWindow();
        QString shown;
        // Set up before the command is given, because the command does not return until its dialog
        // has been closed.
        testsupport::DialogAnswer answer([&](QWidget* d) {
            shown = d->objectName();
            QTest::mouseClick(child<QPushButton>(d, qPrintable(closeWith)), Qt::LeftButton);
        });
        // The prefix decides how the command is given: a toolbar button gets a real mouse click,
        // while a menu item's action is triggered directly without opening the menu.
        if (command.startsWith(QLatin1String("ToolButton"))) {
            QToolButton* button = MainForm->button(command);
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            QAction* action = MainForm->action(command);
            QVERIFY(action);
            action->trigger();
        }
        // Checked before the name: if no dialog appeared, "shown" would just be empty.
        QVERIFY(answer.seen());
        QCOMPARE(shown, dialog);
        // Shows that the button ended the modal state and that no second dialog was left open
        // behind the first.
        QVERIFY(!QApplication::activeModalWidget());
    }
};

#include "test_dialogs.moc"

// Declared by hand, as no header included here is named for it. Its result is used in main() as a
// number of failures.
int runVersionResourceTests(int argc, char** argv);

// One program runs both sets of tests, the version resource ones first. The application object
// comes before TestDialogs because widgets need it, and being created first it is also destroyed
// last. The two failure counts are added, so a failure in the first set still shows in the exit
// code after the second has passed.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TestDialogs dialogs;
    const int failed = runVersionResourceTests(argc, argv);
    return failed + QTest::qExec(&dialogs, argc, argv);
}
