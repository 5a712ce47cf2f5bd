/*
 * Drives the configuration form and compares three views of the same settings: the text its
 * controls show, the values in its store and the bytes of the ini file. A typical test writes an
 * ini file, calls FormCreate to load it, edits or clicks, then saves and reads the file back. A
 * control that shows a setting is called a holder and is looked up by object name. The tests share
 * the environment, the current directory, the settings file and the active theme; init resets the
 * first three, while tests that depend on the theme read or set it themselves.
 */
#include <QtTest>

#include "config/configform.h"
#include "config/settingsstore.h"
#include "platform/colorbox.h"
#include "platform/errors.h"
#include "platform/inifile.h"
#include "platform/spinedit.h"
#include "platform/thememanager.h"
#include "tests/support/testsupport.h"

namespace {

// Plain joining works because settingsFolder() ends with a slash. The result follows APPDATA at
// the moment of the call, so a test that changes the variable also moves this path.
QString settingsPath() {
    return TConfigForm::settingsFolder() + TConfigForm::settingsFileName();
}

// A file that is missing or cannot be opened gives an empty array, just like an empty file. Tests
// that must tell these apart ask QFile::exists instead.
QByteArray readSettings() {
    QFile f(settingsPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY returns from this helper only, so after a failed open the calling test is marked as
// failed but still runs on. The text reaches the disk when f is closed at the end of the function,
// before the caller creates its form.
void writeSettings(const QByteArray& text) {
    QDir().mkpath(TConfigForm::settingsFolder());
    QFile f(settingsPath());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

// What a holder shows, as text: a colour box gives its colour's text form,
// marked when the box shows no selection.
QString holderText(const TConfigForm& form, const QString& name) {
    // A missing or unexpected widget gives a marker text instead of a null access, so the
    // comparison fails with the holder's name in its message.
    auto* w = form.findChild<QWidget*>(name);
    if (!w) return QStringLiteral("<no %1>").arg(name);
    // The colour box must be asked for before QComboBox, because it offers the combo box calls too
    // and its current text would not show a colour that is missing from its list. With clNone
    // loaded, the result here is "clNone (none)".
    if (auto* c = qobject_cast<platform::ColorBox*>(w))
        return platform::colorToText(c->color()) +
               (c->currentIndex() < 0 ? QStringLiteral(" (none)") : QString());
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* b = qobject_cast<QComboBox*>(w)) return b->currentText();
    if (auto* s = qobject_cast<platform::SpinEdit*>(w)) return s->text();
    if (auto* c = qobject_cast<QCheckBox*>(w)) return c->isChecked() ? "1" : "0";
    return QStringLiteral("<kind of %1>").arg(name);
}

// Every holder with the value it has after a load without a settings file.
QList<QPair<QString, QString>> defaults(const QString& cwd) {
    // clang-format off
    QList<QPair<QString, QString>> d = {
        {"Edit2", cwd},          {"Edit3", cwd},          {"SpinEdit5", "60"},
        {"SpinEdit6", "1"},      {"ComboBox1", "Tahoma"}, {"SpinEdit1", "16"},
        {"ComboBox2", "Tahoma"}, {"SpinEdit2", "12"},     {"ComboBox3", "Tahoma"},
        {"SpinEdit3", "10"},     {"ComboBox4", "Tahoma"}, {"SpinEdit4", "8"},
        {"Edit4", "ProjectName"}, {"Edit5", "ProjectAuthor"}, {"Edit1", "Iceberg Classico"},
        {"ColorBox1", "clTeal"}, {"ColorBox2", "clOlive"}, {"ColorBox3", "clFuchsia"},
        {"SpinEdit12", "1"},     {"SpinEdit13", "0"},      {"FocusFont", "Georgia"},
        {"FocusSize", "14"},     {"FocusWidth", "70"},    {"FocusTypewriter", "1"},
        {"FocusHighlight", "0"}};
    // clang-format on
    for (int i = 7; i <= 11; ++i) d.append({QStringLiteral("SpinEdit%1").arg(i), "3"});
    // SpinEdit7 to SpinEdit11 start at 3 and CheckBox1 to CheckBox11 start unchecked.
    for (int i = 1; i <= 11; ++i) d.append({QStringLiteral("CheckBox%1").arg(i), "0"});
    return d;
}

}  // namespace

// QtTest runs the private slots in order of declaration. A slot whose name ends in _data fills the
// table for the slot named before the suffix, which then runs once per row, with init called
// before each run.
class TestConfigForm : public QObject {
    Q_OBJECT
    QString startDir_;

private Q_SLOTS:
    // Runs once before the other slots, so startDir_ is taken before a test can change the current
    // directory.
    void initTestCase() {
        testsupport::initApp();
        startDir_ = QDir::currentPath();
    }

    // APPDATA has to be restored first, since settingsPath() is built from it. The directory is
    // put back because some tests leave it at a temporary folder that is deleted when they end.
    // Write permission returns before the removal because unwritableFile leaves the file
    // read-only, which can stop a removal on some platforms. With no file present, the last two
    // calls fail without effect and their results are ignored.
    void init() {
        qputenv("APPDATA", testsupport::appData().toLocal8Bit());
        QDir::setCurrent(startDir_);
        QFile::setPermissions(settingsPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile::remove(settingsPath());
    }

    void settingsLocation_data() {
        // clang-format off
        QTest::addColumn<QByteArray>("appdata");  // "-": unset
        // The expected folder includes its closing slash, which settingsPath() relies on.
        QTest::addColumn<QString>("folder");
        QTest::newRow("APPDATA followed by the folder name")
            << QByteArray("/data/x") << QStringLiteral("/data/x/Quillary/");
        // The folder name is appended as it is: "/data/x/" plus "/Quillary/" keeps both slashes.
        QTest::newRow("no separator removed") << QByteArray("/data/x/") << QStringLiteral("/data/x//Quillary/");
        QTest::newRow("empty APPDATA: per-user config folder")
            << QByteArray("") << QStringLiteral("/xdg/Quillary/");
        QTest::newRow("unset APPDATA: per-user config folder")
            << QByteArray("-") << QStringLiteral("/xdg/Quillary/");
        // clang-format on
    }
    void settingsLocation() {
        QFETCH(QByteArray, appdata);
        QFETCH(QString, folder);
        // Pointing XDG_CONFIG_HOME at a fixed folder makes the fallback rows predictable on any
        // account.
        const QByteArray oldXdg = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", "/xdg");
        if (appdata == "-")
            qunsetenv("APPDATA");
        else
            qputenv("APPDATA", appdata);
        // The folder is read first and compared only after XDG_CONFIG_HOME is restored. A failing
        // QCOMPARE returns at once and would otherwise leave "/xdg" in force for the tests that
        // follow.
        const QString actual = TConfigForm::settingsFolder();
        qputenv("XDG_CONFIG_HOME", oldXdg);
        QCOMPARE(actual, folder);
        // The program file's name with its extension replaced.
        QCOMPARE(TConfigForm::settingsFileName(), QStringLiteral("test_configform.ini"));
    }

    void noFileLoadsDefaults() {
        QTemporaryDir cwd;
        QDir::setCurrent(cwd.path());
        TConfigForm form;
        // Sets three pane sizes to -1 before the load. The later check for 300, 200 and 300 thus
        // proves that FormCreate writes defaults over existing values rather than leaving
        // untouched fields alone.
        form.store().update([](settings::Settings& s) {
            for (int* field : {&s.chapterHeight, &s.chapterWidth, &s.itemWidth}) *field = -1;
        });
        form.FormCreate();
        // The default folders come from QDir::currentPath() and not from cwd.path(), as the two
        // can differ where the temporary path goes through a symbolic link. The holder's name is
        // added to both sides so that a failure says which holder is wrong.
        for (const auto& [name, value] : defaults(QDir::currentPath()))
            QCOMPARE(holderText(form, name) + " " + name, value + " " + name);
        // Pane sizes have no holder on the form, so they are checked in the store.
        const settings::Settings& s = form.store().current();
        const QList<int> panes = {
            s.chapterHeight,  s.chapterWidth,   s.sceneHeight,   s.sceneWidth, s.characterHeight,
            s.characterWidth, s.locationHeight, s.locationWidth, s.itemHeight, s.itemWidth};
        QCOMPARE(panes, (QList<int>{300, 200, 300, 200, 150, 300, 300, 300, 300, 300}));
        // Loading creates the settings folder but not the file; the file first appears with a
        // save.
        QVERIFY(!QFile::exists(settingsPath()));
        QVERIFY(QFileInfo(TConfigForm::settingsFolder()).isDir());
    }

    // A file created by a save: seven sections, 49 keys, in table order.
    void savedFileLayout() {
        TConfigForm form;
        form.FormCreate();
        form.SaveConfig();
        const QString cwd = QDir::currentPath();
        // The single arg() call replaces both %1 markers, so ParentDir and ProjectDir both expect
        // the current directory. The text is compared whole: ten sections with one blank line
        // between them, keys without a value still written as "Key=", and no blank line at the
        // end. A new, renamed or moved key must be entered here as well.
        const QString expected =
            QStringLiteral(
                "[General]\nParentDir=%1\nProjectDir=%1\nLastOpenDir=\nLastSaveDir=\n\n"
                "[Backups]\nBackupProject=60\nBackupScene=1\nKeepScenes=1\n\n"
                "[Goals]\nDailyGoal=0\n\n"
                "[Fonts]\nH1Font=Tahoma\nH1Size=16\nH2Font=Tahoma\nH2Size=12\nH3Font=Tahoma\n"
                "H3Size=10\nNormalFont=Tahoma\nNormalSize=8\n\n"
                "[NewProject]\nProjectName=ProjectName\nProjectAuthor=ProjectAuthor\n"
                "ProjectChapters=3\nProjectScenes=3\nProjectCharacters=3\nProjectLocations=3\n"
                "ProjectItems=3\n\n"
                "[Output]\nSceneShow=0\nChapterShow=0\nChapterUnused=0\nSceneUnused="
                "0\nExportPreset=\nExportPaper=\nExportPage=\n\n"
                "[Theme]\nDefaultTheme=Iceberg Classico\n\n"
                "[View]\nChapterSize=0\nCharacterSize=0\nChapterShow=0\nChapterDesc=0\n"
                "SceneShow=0\nSceneDesc=0\nColorShow=0\nColorCharacter=clTeal\n"
                "ColorLocation=clOlive\nColorItem=clFuchsia\nChapterHeight=300\nChapterWidth=200\n"
                "SceneHeight=300\nSceneWidth=200\nCharacterHeight=150\nCharacterWidth=300\n"
                "LocationHeight=300\nLocationWidth=300\nItemHeight=300\nItemWidth=300\n\n"
                "[Focus]\nFocusFont=Georgia\nFocusSize=14\nFocusWidth=70\nTypewriter=1\n"
                "Highlight=0\n\n"
                "[Recent]\nProject1=\nPlace1=\nProject2=\nPlace2=\nProject3=\nPlace3=\n"
                "Project4=\nPlace4=\nProject5=\nPlace5=\nProject6=\nPlace6=\nProject7=\n"
                "Place7=\nProject8=\nPlace8=\n")
                .arg(cwd);
        QCOMPARE(QString::fromUtf8(readSettings()), expected);
        // Saving again changes nothing.
        form.SaveConfig();
        // The first save created the file and this one updates it, so the check also covers
        // rewriting existing keys without moving them or adding blank lines.
        QCOMPARE(QString::fromUtf8(readSettings()), expected);
    }

    void loadAndSave_data() {
        // clang-format off
        QTest::addColumn<QString>("section");
        // Section, key and stored make up the ini line to load, holder and shown are the control
        // and its text after the load, and saved is the value expected in the file after a save.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("saved");
        const auto row = [](const char* name, const char* section, const char* key,
                            const char* stored, const char* holder, const char* shown,
                            const char* saved) {
            QTest::newRow(name) << QString::fromUtf8(section) << QString::fromUtf8(key)
                                << QString::fromUtf8(stored) << QString::fromUtf8(holder)
                                << QString::fromUtf8(shown) << QString::fromUtf8(saved);
        };
        // Switches read as numbers and any value but 0 is on, yet a save writes 1, so a stored 2
        // turns into 1.
        row("ChapterSize 2 is on", "View", "ChapterSize", "2", "CheckBox1", "1", "1");
        // Text that is not a number falls back to the default, which is off for this switch.
        row("ChapterSize yes is off", "View", "ChapterSize", "yes", "CheckBox1", "0", "0");
        // Section and key are found whatever their case. The check after the save looks for
        // "charactersize=1", so the key must also keep the spelling it had in the file.
        row("CharacterSize in other case", "view", "charactersize", "1", "CheckBox4", "1", "1");
        // Both hexadecimal forms, 0x and $, are read as 10 and written back in decimal.
        row("ProjectChapters 0x0A", "NewProject", "ProjectChapters", "0x0A", "SpinEdit7", "10", "10");
        row("ProjectChapters $A", "NewProject", "ProjectChapters", "$A", "SpinEdit7", "10", "10");
        row("ProjectChapters 150 clamps", "NewProject", "ProjectChapters", "150", "SpinEdit7", "100",
            "100");
        // A number followed by letters is rejected as a whole: "12abc" gives the default 3, not
        // 12.
        row("ProjectChapters unreadable", "NewProject", "ProjectChapters", "12abc", "SpinEdit7", "3",
            "3");
        // Out-of-range numbers move to the nearest limit instead of the default: 0 becomes 1 in
        // the range 1 to 60, although the default is 60.
        row("BackupProject 0 clamps", "Backups", "BackupProject", "0", "SpinEdit5", "1", "1");
        row("H1Size 99 clamps", "Fonts", "H1Size", "99", "SpinEdit1", "50", "50");
        // This limit is 500, while the chapter count in SpinEdit7 stops at 100.
        row("ProjectScenes up to 500", "NewProject", "ProjectScenes", "500", "SpinEdit8", "500", "500");
        row("colour clRed", "View", "ColorCharacter", "clRed", "ColorBox1", "clRed", "clRed");
        // Colour names are matched in any case and saved in their standard spelling.
        row("colour clred", "View", "ColorLocation", "clred", "ColorBox2", "clRed", "clRed");
        // The lowest byte holds red, so $000000FF is the same colour as clRed and is saved under
        // that name.
        row("colour $000000FF", "View", "ColorItem", "$000000FF", "ColorBox3", "clRed", "clRed");
        row("unknown colour identifier keeps the default", "View", "ColorItem", "clFoo", "ColorBox3",
            "clFuchsia", "clFuchsia");
        // clNone is a known colour but is not in the box's list. The box then has no selection,
        // yet it holds the colour and the save must write it back unchanged.
        row("colour not offered kept", "View", "ColorItem", "clNone", "ColorBox3", "clNone (none)",
            "clNone");
        row("unnamed colour kept", "View", "ColorItem", "$00123456", "ColorBox3",
            "$00123456 (none)", "$00123456");
        row("uninstalled font", "Fonts", "H2Font", "No Such Font 123", "ComboBox2",
            "No Such Font 123", "No Such Font 123");
        // Quotes around the stored text are removed on load, leaving the blanks at both ends. The
        // save puts the quotes back, since the blanks would otherwise be lost at the next load.
        row("quoted text keeps its blanks", "NewProject", "ProjectAuthor", "\"  A. Writer  \"",
            "Edit5", "  A. Writer  ", "\"  A. Writer  \"");
        row("focus width 10 clamps", "Focus", "FocusWidth", "10", "FocusWidth", "20", "20");
        row("focus size 80 clamps", "Focus", "FocusSize", "80", "FocusSize", "50", "50");
        // Off is the telling value here because the default is on.
        row("typewriter off", "Focus", "Typewriter", "0", "FocusTypewriter", "0", "0");
        row("theme name is only text", "Theme", "DefaultTheme", "No Such Theme", "Edit1",
            "No Such Theme", "No Such Theme");
        // clang-format on
    }
    void loadAndSave() {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, holder);
        QFETCH(QString, shown);
        QFETCH(QString, saved);
        // The second section shows that an odd value in the first does not stop the rest from
        // loading.
        writeSettings(QStringLiteral("[%1]\n%2=%3\n[General]\nProjectDir=/w\n")
                          .arg(section, key, stored)
                          .toUtf8());
        TConfigForm form;
        form.FormCreate();
        QCOMPARE(holderText(form, holder), shown);
        QCOMPARE(form.Edit3->text(), QStringLiteral("/w"));  // the other keys still load
        form.SaveConfig();
        // The line breaks on both sides make the match cover a whole line, so a saved 1 is not
        // found inside 10, nor a key inside a longer one. On failure the whole file is printed.
        QVERIFY2(readSettings().contains(QStringLiteral("\n%1=%2\n").arg(key, saved).toUtf8()),
                 readSettings().constData());
    }

    // The key SceneShow exists in both Output and View. Giving it opposite values reveals a load
    // or save that looks at the key without its section: CheckBox5 must show the 1 from Output and
    // CheckBox2 the 0 from View.
    void sceneShowKeysKeptApart() {
        const QByteArray file = "[Output]\nSceneShow=1\n[View]\nSceneShow=0\n";
        writeSettings(file);
        TConfigForm form;
        form.FormCreate();
        QVERIFY(form.CheckBox5->isChecked());
        QVERIFY(!form.CheckBox2->isChecked());
        form.SaveConfig();
        const platform::IniFile saved(settingsPath());
        QCOMPARE(saved.readString(u"Output", u"SceneShow", {}), QStringLiteral("1"));
        QCOMPARE(saved.readString(u"View", u"SceneShow", {}), QStringLiteral("0"));
    }

    // Pane sizes skip the limits that the spin boxes put on other numbers, so -5 stays -5.
    // Hexadecimal input is read here too, and 0x10000 is saved as 65536.
    void paneSizesLoadUnlimited() {
        writeSettings("[View]\nChapterHeight=-5\nItemWidth=0x10000\n");
        TConfigForm form;
        form.FormCreate();
        QCOMPARE(form.store().current().chapterHeight, -5);
        QCOMPARE(form.store().current().itemWidth, 0x10000);
        // A pane size changed in the store after the load must reach the file. SaveConfig has no
        // holder to take it from and must use the store's current value.
        form.store().update([](settings::Settings& s) { s.chapterWidth = 1234; });
        form.SaveConfig();
        const platform::IniFile saved(settingsPath());
        QCOMPARE(saved.readString(u"View", u"ChapterWidth", {}), QStringLiteral("1234"));
        QCOMPARE(saved.readString(u"View", u"ItemWidth", {}), QStringLiteral("65536"));
    }

    // Everything but the New Projects values, the pane sizes and the
    // remembered folders goes back; the file is not touched until the next
    // save.
    void resetThenSave() {
        QTemporaryDir cwd;
        // Nearly all values differ from the defaults, so a field that the reset misses shows up,
        // and so does one that it should have left alone.
        writeSettings(
            "[General]\nParentDir=/p\nProjectDir=/q\nLastOpenDir=/o\nLastSaveDir=/s\n"
            "[Backups]\nBackupProject=7\nBackupScene=8\n"
            "KeepScenes=9\n[Fonts]\nH1Font=A\nH1Size=20\nH2Font=B\nH2Size=21\nH3Font=C\nH3Size=22\n"
            "NormalFont=D\nNormalSize=23\n"
            "[NewProject]\nProjectName=N\nProjectAuthor=W\nProjectChapters=9\nProjectScenes=9\n"
            "ProjectCharacters=9\nProjectLocations=9\nProjectItems=9\n"
            "[Output]\nSceneShow=1\nChapterShow=1\nChapterUnused=1\nSceneUnused=1\n"
            "[Theme]\nDefaultTheme=Carbon\n"
            "[View]\nChapterSize=1\nCharacterSize=1\nChapterShow=1\nChapterDesc=1\nSceneShow=1\n"
            "SceneDesc=1\nColorShow=1\nColorCharacter=clRed\nColorLocation=clBlue\n"
            "ColorItem=clLime\nChapterHeight=11\n");
        TConfigForm form;
        form.FormCreate();
        QCOMPARE(form.SpinEdit12->value(), 9);
        const QByteArray before = readSettings();
        // The directory changes after the load, so the comparison shows that the reset takes the
        // current directory at the time of the call, and neither the loaded /p and /q nor the
        // directory at creation.
        QDir::setCurrent(cwd.path());
        form.ResetConfig();
        QCOMPARE(readSettings(), before);
        QMap<QString, QString> expected;
        for (const auto& [name, value] : defaults(QDir::currentPath())) expected[name] = value;
        // The reset gives the two backup intervals as 1 and 60, while a load without a file gives
        // 60 and 1. The list of defaults is therefore overridden here, and 7 and 8 from the file
        // end up as 1 and 60.
        expected["SpinEdit5"] = "1";
        expected["SpinEdit6"] = "60";
        // The New Projects values survive the reset, so they keep what the file gave: N, W and
        // five times 9.
        expected["Edit4"] = "N";
        expected["Edit5"] = "W";
        for (int i = 7; i <= 11; ++i) expected[QStringLiteral("SpinEdit%1").arg(i)] = "9";
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(holderText(form, it.key()) + " " + it.key(), it.value() + " " + it.key());
        QCOMPARE(form.store().current().chapterHeight, 11);

        form.SaveConfig();
        const platform::IniFile saved(settingsPath());
        QCOMPARE(saved.readString(u"Backups", u"BackupProject", {}), QStringLiteral("1"));
        QCOMPARE(saved.readString(u"Backups", u"BackupScene", {}), QStringLiteral("60"));
        QCOMPARE(saved.readString(u"Backups", u"KeepScenes", {}), QStringLiteral("1"));
        // These two folders have no holder; they pass from the file through the store to the save,
        // untouched by the reset.
        QCOMPARE(saved.readString(u"General", u"LastOpenDir", {}), QStringLiteral("/o"));
        QCOMPARE(saved.readString(u"General", u"LastSaveDir", {}), QStringLiteral("/s"));
    }

    // Loading keeps at most the first 2047 characters of a value; the other 97953 of the 100000
    // written here are dropped.
    void longValueCut() {
        writeSettings("[NewProject]\nProjectName=" + QByteArray(100000, 'n') + "\n");
        TConfigForm form;
        form.FormCreate();
        QCOMPARE(form.Edit4->text(), QString(2047, u'n'));
    }

    // A line break typed or pasted into a field cannot plant other settings.
    void lineBreakInValue() {
        TConfigForm form;
        form.FormCreate();
        form.Edit4->setText(QStringLiteral("Book\n[General]\nParentDir=/evil"));
        form.SaveConfig();
        const platform::IniFile saved(settingsPath());
        // Ten is the number of sections in an ordinary save, so the text after the break has added
        // none. The value ends at the first line break, which leaves "Book", and ParentDir keeps
        // its own value.
        QCOMPARE(saved.sections().size(), 10);
        QCOMPARE(saved.readString(u"NewProject", u"ProjectName", {}), QStringLiteral("Book"));
        QCOMPARE(saved.readString(u"General", u"ParentDir", {}), QDir::currentPath());
    }

    void folderCannotBeCreated() {
        QTemporaryDir dir;
        // The temporary folder exists but "missing" inside it does not. Creating the settings
        // folder fails because its parent is absent, so the test depends on the form creating just
        // the last level.
        const QString appdata = dir.filePath(QStringLiteral("missing"));
        qputenv("APPDATA", appdata.toLocal8Bit());
        const QString folder = appdata + QStringLiteral("/Quillary/");
        TConfigForm form;
        {
            // The block ends this answer before the second one below is set up, so the two counts
            // stay separate.
            testsupport::BoxAnswer answer(QMessageBox::Ok);
            form.FormCreate();
            QCOMPARE(answer.count(), 1);
            QCOMPARE(answer.first().caption, QStringLiteral("Error"));
            QCOMPARE(answer.first().icon, QMessageBox::Critical);
            QCOMPARE(answer.first().text,
                     QStringLiteral("Could not create configuration path ") + folder);
        }
        // After the error box the form is still usable and holds the defaults.
        QCOMPARE(form.Edit4->text(), QStringLiteral("ProjectName"));
        QCOMPARE(form.SpinEdit5->value(), 60);
        testsupport::BoxAnswer answer(QMessageBox::Ok);
        QString message;
        // SaveConfig reports twice: it shows one message box and then throws because the file
        // cannot be written. If nothing were thrown, message would stay empty and the comparison
        // below would fail.
        try {
            form.SaveConfig();
        } catch (const platform::Error& e) {
            message = e.text();
        }
        QCOMPARE(answer.count(), 1);
        QCOMPARE(message,
                 QStringLiteral("Unable to write to ") + folder + TConfigForm::settingsFileName());
    }

    // Read-only is honoured whoever runs the program; the file stays whole.
    void unwritableFile() {
        const QByteArray previous = "; mine\n[Backups]\nBackupProject=5\n";
        writeSettings(previous);
        QVERIFY(QFile::setPermissions(settingsPath(), QFileDevice::ReadOwner));
        TConfigForm form;
        form.FormCreate();
        // A read-only file still loads; 5 comes from the file, as the default would be 60.
        QCOMPARE(form.SpinEdit5->value(), 5);
        QVERIFY(testsupport::showActive(&form));
        testsupport::BoxAnswer answer(QMessageBox::Ok);
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        // Waits for the box, since it need not have been counted yet when the click returns. Here
        // the failed save ends in a message box, whereas a direct call of SaveConfig throws to its
        // caller.
        QTRY_COMPARE(answer.count(), 1);
        QCOMPARE(answer.first().text, QStringLiteral("Unable to write to ") + settingsPath());
        QCOMPARE(answer.first().caption, QStringLiteral("Quillary"));
        QCOMPARE(answer.first().icon, QMessageBox::Critical);
        QVERIFY(form.isVisible());  // OK did not close
        // The comment line "; mine" must survive too, so the file may not be emptied or rewritten
        // before the write is known to work.
        QCOMPARE(readSettings(), previous);
    }

    void layout() {
        TConfigForm form;
        form.FormCreate();
        QCOMPARE(form.windowTitle(), QStringLiteral("Configuration"));
        QCOMPARE(form.size(), QSize(614, 309));
        // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QStringList tabs;
        for (int i = 0; i < form.PageControl1->count(); ++i) tabs << form.PageControl1->tabText(i);
        QCOMPARE(tabs, (QStringList{"General", "Backups", "Fonts", "New Projects", "Output",
                                    "Theme", "View/Edit", "Focus Mode"}));
        // The captions of each page, in reading order.
        const QList<QStringList> captions = {
            {"Parent diretory (where new projects will default to)",
             "Project directory (for the current project)", "Daily goal (words a day, 0 for none)"},
            {"Automated backups", "Backup project every ", "minute(s)",
             "Backup current scene every ", "minute(s)", "Keep ", "copies of scenes at all times"},
            {"Header 1 (H1)", "Header 2 (H2)", "Header 3 (H3)", "Normal Text"},
            {"Default project name", "Default project author", "Default number of chapters",
             "Default number of scenes per chapter", "Default number of characters",
             "Default number of locations", "Default number of items"},
            {"Output to RTF", "Include chapter numbers and descriptions",
             "Include unused or empty chapters", "Include scene numbers and descriptions",
             "Include unused or empty scenes"},
            {"Choose the them below", "Current theme"},
            {"Main window", "Save relative height/width of chapter/scene panes",
             "Save relative height/width of character/location/item panes", "Chapters",
             "Include chapter number at top of first scene in chapter",
             "Include chapter description at top of first scene in chapter", "Scenes",
             "Include scene number at top of scenes", "Include scene description at top of scenes",
             "Colors", "Show Characters, Locations, and Items in color", "Characters", "Locations",
             "Items"}};
        // Compares the first seven pages; the eighth, Focus Mode, has no list above. Child objects
        // are listed in order of creation, so labels and check boxes must be created in reading
        // order and directly on the page. Captions are compared letter for letter.
        for (int page = 0; page < 7; ++page) {
            QStringList shown;
            for (QObject* child : form.PageControl1->widget(page)->children()) {
                if (auto* l = qobject_cast<QLabel*>(child)) shown << l->text();
                if (auto* c = qobject_cast<QCheckBox*>(child)) shown << c->text();
            }
            QCOMPARE(shown, captions[page]);
        }
        // The lowest and highest value of each spin box. These are the limits behind the clamped
        // rows of loadAndSave_data, so a change here affects those rows as well.
        const QMap<QString, QPair<int, int>> limits = {
            {"SpinEdit1", {6, 50}},      {"SpinEdit2", {6, 50}},   {"SpinEdit3", {6, 50}},
            {"SpinEdit4", {6, 50}},      {"SpinEdit5", {1, 60}},   {"SpinEdit6", {1, 60}},
            {"SpinEdit12", {1, 60}},     {"SpinEdit7", {1, 100}},  {"SpinEdit8", {1, 500}},
            {"SpinEdit9", {1, 500}},     {"SpinEdit10", {1, 500}}, {"SpinEdit11", {1, 500}},
            {"SpinEdit13", {0, 100000}}, {"FocusSize", {6, 50}},   {"FocusWidth", {20, 200}}};
        for (auto it = limits.cbegin(); it != limits.cend(); ++it) {
            auto* s = form.findChild<platform::SpinEdit*>(it.key());
            QVERIFY(s);
            QCOMPARE(qMakePair(s->minimum(), s->maximum()), it.value());
        }
        for (platform::ColorBox* box : {form.ColorBox1, form.ColorBox2, form.ColorBox3}) {
            // The list runs from clBlack to clWindowText and leaves out clDefault and clNone. That
            // is why a stored clNone shows as a box without a selection.
            QCOMPARE(box->count(), 50);
            QCOMPARE(box->itemText(0), QStringLiteral("clBlack"));
            QCOMPARE(box->itemText(49), QStringLiteral("clWindowText"));
            QCOMPARE(box->findText(QStringLiteral("clDefault")), -1);
            QCOMPARE(box->findText(QStringLiteral("clNone")), -1);
        }
        const QList<QPair<QPushButton*, QString>> buttons = {
            {form.Button4, "&Reset To Defaults"},
            {form.Button1, "&Ok"},
            {form.Button2, "&Cancel"},
            {form.Button3, "&Apply selected theme"}};
        for (const auto& [button, text] : buttons) {
            QCOMPARE(button->text(), text);
            // A QDialog passes Enter to a default or auto-default button. Both properties must be
            // off for keysAndCloseBox to hold.
            QVERIFY(!button->isDefault());
            QVERIFY(!button->autoDefault());
        }
        for (QComboBox* box : {form.ComboBox1, form.ComboBox2, form.ComboBox3, form.ComboBox4}) {
            // An editable box lets a font that is not installed be shown and typed, while the list
            // itself offers the installed families.
            QVERIFY(box->isEditable());
            QCOMPARE(box->count(), QFontDatabase::families().size());
        }
        QCOMPARE(form.ListBox1->selectionMode(), QAbstractItemView::SingleSelection);
    }

    void themeList() {
        TConfigForm form;
        form.FormCreate();
        QStringList rows;
        for (int i = 0; i < form.ListBox1->count(); ++i) rows << form.ListBox1->item(i)->text();
        QCOMPARE(rows, testsupport::themeNames());
        // The list starts without a selected row, even though Edit1 already names a theme.
        QVERIFY(form.ListBox1->selectedItems().isEmpty());
    }

    void reopensOnLastPage() {
        TConfigForm form;
        form.FormCreate();
        QVERIFY(testsupport::showActive(&form));
        QCOMPARE(form.PageControl1->currentIndex(), 0);
        // Pages count from 0, so 5 is the sixth tab, Theme. The same form object is hidden and
        // shown again, and it must not return to the first page.
        form.PageControl1->setCurrentIndex(5);
        QTest::mouseClick(form.Button2, Qt::LeftButton);
        QVERIFY(!form.isVisible());
        QVERIFY(testsupport::showActive(&form));
        QCOMPARE(form.PageControl1->tabText(form.PageControl1->currentIndex()),
                 QStringLiteral("Theme"));
    }

    // The dialog edits a copy: Cancel leaves the settings in force and the
    // file as they were and tells no one; the next opening shows the settings
    // in force again, on the page and with the theme row it was left with.
    // OK applies what it shows, saves it and tells once.
    void cancelLeavesSettingsOkAppliesThem() {
        TConfigForm form;
        form.FormCreate();
        const settings::Settings before = form.store().current();
        // The spy is created after FormCreate, so a signal sent by the load is not counted.
        QSignalSpy changed(&form.store(), &config::SettingsStore::changed);
        QVERIFY(testsupport::showActive(&form));
        // Selecting the text first makes the typed keys replace it instead of adding to it.
        form.Edit4->selectAll();
        QTest::keyClicks(form.Edit4, QStringLiteral("My Novel"));
        form.CheckBox9->setChecked(true);
        form.PageControl1->setCurrentIndex(3);
        form.ListBox1->setCurrentRow(5);
        QTest::mouseClick(form.Button2, Qt::LeftButton);
        QVERIFY(!form.isVisible());
        QVERIFY(form.store().current() == before);
        QCOMPARE(changed.count(), 0);
        QVERIFY(!QFile::exists(settingsPath()));

        QVERIFY(testsupport::showActive(&form));
        // Showing the form again fills the holders from the store, which drops the cancelled
        // edits. The page and the selected theme row are not settings and stay as they were left.
        QCOMPARE(form.Edit4->text(), QStringLiteral("ProjectName"));
        QVERIFY(!form.CheckBox9->isChecked());
        QCOMPARE(form.PageControl1->currentIndex(), 3);
        QCOMPARE(form.ListBox1->selectedItems().value(0)->text(), QStringLiteral("Carbon"));

        form.Edit4->selectAll();
        QTest::keyClicks(form.Edit4, QStringLiteral("My Novel"));
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QVERIFY(!form.isVisible());
        // One OK gives one signal, however many holders the form has. The store must differ from
        // the earlier copy in the project name alone, and the file read back must give the same
        // settings.
        QCOMPARE(changed.count(), 1);
        settings::Settings expected = before;
        expected.projectName = QStringLiteral("My Novel");
        QVERIFY(form.store().current() == expected);
        QVERIFY(config::SettingsStore::read(settingsPath()) == expected);
    }

    // Enter and Esc press no button; the close box acts as Cancel.
    void keysAndCloseBox() {
        TConfigForm form;
        form.FormCreate();
        QVERIFY(testsupport::showActive(&form));
        // Would answer and count a box if a key pressed Button4, which asks before it resets. A
        // count of 0 shows that no key got that far.
        testsupport::BoxAnswer none(QMessageBox::No);
        // A text field and two buttons are tried because a focused button could react to Enter by
        // itself, while in a field the key would travel on to the dialog.
        for (QWidget* focus :
             {static_cast<QWidget*>(form.Edit2), static_cast<QWidget*>(form.Button1),
              static_cast<QWidget*>(form.Button4)}) {
            focus->setFocus();
            for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
                QTest::keyClick(focus, key);
        }
        QVERIFY(form.isVisible());
        QCOMPARE(none.count(), 0);
        QVERIFY(!QFile::exists(settingsPath()));
        form.Edit4->setText(QStringLiteral("not applied"));
        QVERIFY(form.close());
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QCOMPARE(form.store().current().projectName, QStringLiteral("ProjectName"));
        QVERIFY(!QFile::exists(settingsPath()));
    }

    void resetAsks() {
        TConfigForm form;
        form.FormCreate();
        form.SaveConfig();
        const QByteArray file = readSettings();
        QVERIFY(testsupport::showActive(&form));
        // Changes that differ from the defaults, so that the answers No and Yes have visibly
        // different results: 40 stays after No and becomes 16 after Yes.
        form.SpinEdit1->setValue(40);
        form.Edit1->setText(QStringLiteral("Carbon"));
        {
            testsupport::BoxAnswer answer(QMessageBox::No);
            QTest::mouseClick(form.Button4, Qt::LeftButton);
            QCOMPARE(answer.count(), 1);
            QCOMPARE(answer.first().text,
                     QStringLiteral("Are you sure?  This will reset ALL options!"));
            QCOMPARE(answer.first().caption, QStringLiteral("Warning"));
            QCOMPARE(answer.first().icon, QMessageBox::Warning);
            QCOMPARE(answer.first().buttons, QMessageBox::Yes | QMessageBox::No);
        }
        QCOMPARE(form.SpinEdit1->value(), 40);
        const QString active = platform::ThemeManager::instance().activeName();
        {
            testsupport::BoxAnswer answer(QMessageBox::Yes);
            QTest::mouseClick(form.Button4, Qt::LeftButton);
            QCOMPARE(answer.count(), 1);
        }
        QCOMPARE(form.SpinEdit1->value(), 16);
        QCOMPARE(form.Edit1->text(), QStringLiteral("Iceberg Classico"));
        // The reset puts the default theme's name in Edit1 but does not switch the running theme.
        // It does not write the file either; that waits for a save.
        QCOMPARE(platform::ThemeManager::instance().activeName(), active);
        QVERIFY(form.isVisible());
        QCOMPARE(readSettings(), file);
    }

    void applyTheme() {
        platform::ThemeManager& themes = platform::ThemeManager::instance();
        // The theme manager is one object for the whole process, so the test sets its own starting
        // theme and puts it back at the end.
        themes.setStyle(QStringLiteral("Iceberg Classico"));
        TConfigForm form;
        form.FormCreate();
        QVERIFY(testsupport::showActive(&form));
        // Without a selection nothing happens.
        form.Edit1->setText(QStringLiteral("typed"));
        QTest::mouseClick(form.Button3, Qt::LeftButton);
        QCOMPARE(themes.activeName(), QStringLiteral("Iceberg Classico"));
        QCOMPARE(form.Edit1->text(), QStringLiteral("typed"));

        form.ListBox1->findItems(QStringLiteral("Carbon"), Qt::MatchExactly)
            .value(0)
            ->setSelected(true);
        // With a row selected, the button switches the theme at once and copies the row's name
        // into Edit1, replacing the typed text.
        QTest::mouseClick(form.Button3, Qt::LeftButton);
        QCOMPARE(themes.activeName(), QStringLiteral("Carbon"));
        QCOMPARE(form.Edit1->text(), QStringLiteral("Carbon"));
        QVERIFY(!QFile::exists(settingsPath()));  // the switch alone is not stored
        themes.setStyle(QStringLiteral("Iceberg Classico"));
    }

    void typedTextSavedAsTypedByOk() {
        const QString active = platform::ThemeManager::instance().activeName();
        TConfigForm form;
        form.FormCreate();
        QVERIFY(testsupport::showActive(&form));
        form.Edit1->clear();
        QTest::keyClicks(form.Edit1, QStringLiteral("My Own Theme"));
        form.ComboBox1->lineEdit()->clear();
        QTest::keyClicks(form.ComboBox1, QStringLiteral("No Such Font 123"));
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Accepted));
        const platform::IniFile saved(settingsPath());
        QCOMPARE(saved.readString(u"Theme", u"DefaultTheme", {}), QStringLiteral("My Own Theme"));
        QCOMPARE(saved.readString(u"Fonts", u"H1Font", {}), QStringLiteral("No Such Font 123"));
        // OK stores the theme name as text without applying it, so even a name that belongs to no
        // theme is saved and the active theme stays.
        QCOMPARE(platform::ThemeManager::instance().activeName(), active);
    }

    void spinClampedWhenLeft() {
        TConfigForm form;
        form.FormCreate();
        QVERIFY(testsupport::showActive(&form));
        // Page 2 is Fonts. It has to be the current page, because a control on a hidden page
        // cannot take the keyboard focus.
        form.PageControl1->setCurrentIndex(2);
        form.SpinEdit1->setFocus();
        form.SpinEdit1->selectAll();
        QTest::keyClicks(form.SpinEdit1, QStringLiteral("60"));
        // While typing goes on, 60 may stand although the limit is 50; the value is corrected once
        // the focus moves to SpinEdit2.
        QCOMPARE(form.SpinEdit1->text(), QStringLiteral("60"));
        form.SpinEdit2->setFocus();
        QTRY_COMPARE(form.SpinEdit1->text(), QStringLiteral("50"));
    }

    void folderPicker_data() {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("confirmed") << true;
        QTest::newRow("cancelled") << false;
    }
    void folderPicker() {
        QFETCH(bool, confirm);
        QTemporaryDir cwd;
        QTemporaryDir chosen;
        QDir::setCurrent(cwd.path());
        TConfigForm form;
        form.FormCreate();
        QVERIFY(testsupport::showActive(&form));
        // A text that is no real folder shows two things: the picker starts in the current
        // directory whatever the field says, and cancelling leaves the field alone.
        form.Edit3->setText(QStringLiteral("before"));
        QString startedIn;
        // The handler is set up before the click because the modal dialog would otherwise wait for
        // a user. A failed check inside it returns from the handler only; seen() below confirms
        // that a dialog came up.
        testsupport::DialogAnswer answer([&](QWidget* modal) {
            auto* picker = qobject_cast<QFileDialog*>(modal);
            QVERIFY(picker);
            QCOMPARE(picker->objectName(), QStringLiteral("FileOpenDialog1"));
            QCOMPARE(picker->fileMode(), QFileDialog::Directory);
            startedIn = picker->directory().absolutePath();
            if (confirm) {
                picker->selectFile(chosen.path());
                // The call goes through QDialog because accept() is protected in QFileDialog but
                // public in its base class.
                static_cast<QDialog*>(picker)->accept();  // as the Choose button does
            } else {
                picker->reject();
            }
        });
        QTest::mouseClick(form.SpeedButton2, Qt::LeftButton);
        QVERIFY(answer.seen());
        QCOMPARE(startedIn, QDir(cwd.path()).absolutePath());
        QCOMPARE(form.Edit3->text(),
                 confirm ? QDir(chosen.path()).absolutePath() : QStringLiteral("before"));
    }
};

// Supplies main() with an application object and runs the class above. The moc file has to be
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestConfigForm)
#include "test_configform.moc"
