// Renders contact sheets of the icon sets and of the themes, and single
// icons to PNG (for the application's .ico). Not part of the program.
//
//   quillary_artsheet icons <out.png>
//   quillary_artsheet themes <out.png> [<folder for full-size shots>]
//   quillary_artsheet render <file.svg> <size> <out.png>
//   quillary_artsheet dialogs <folder>   (export, restore and heading shots)
//   quillary_artsheet timeline <out.png> (the timeline window over a small book)
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <cstdio>

#include "backup/backups.h"
#include "config/exportoptions.h"
#include "config/settingsstore.h"
#include "dialogs/exportform.h"
#include "dialogs/restoreform.h"
#include "editor/appearances.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "model/story.h"
#include "platform/imagelist.h"
#include "platform/reportlist.h"
#include "platform/thememanager.h"
#include "session/projectsession.h"
#include "story/timelineform.h"
#include "story/timelineview.h"

using platform::ImageSet;

namespace {

// Draws pictures for people to look at: main picks a mode from the first argument and the number
// of arguments, and the mode's function writes its images and returns the exit code, 0 when they
// were saved. The icon and SVG modes paint straight into a QImage. The theme, dialog and timeline
// modes set a theme, call createWindows, fill the real main window with sample content, grab it or
// its forms, and finish with destroyWindows. The current theme is shared by the whole process, so
// a style set at one point holds for what is painted after it.
struct SetInfo {
    ImageSet set;
    const char* name;
};
// The order here is the order of the rows on the icon sheet, and the second field is only the
// label in the left margin.
const SetInfo sets[] = {{ImageSet::Main, "main"},         {ImageSet::Characters, "characters"},
                        {ImageSet::Items, "items"},       {ImageSet::Locations, "locations"},
                        {ImageSet::Chapters, "chapters"}, {ImageSet::Scenes, "scenes"}};
// Each string is both the key handed to namedIcon and the caption under the cell.
const char* const named[] = {"ok",   "cancel",  "reset", "apply",    "folder",  "lock",
                             "save", "discard", "web",   "facebook", "linkedin"};

// One row of labelled cells per set, each cell the picture at 16 and 32 on
// a light and on a dark background.
int iconSheet(const QString& out) {
    // Keeps the QIcon, not a finished pixmap, so the picture is made at paint time: the same cells
    // are painted in two themes and at two sizes.
    struct Cell {
        QString label;
        QIcon icon;
    };
    QList<QPair<QString, QList<Cell>>> rows;
    for (const SetInfo& s : sets) {
        QList<Cell> cells;
        for (int i = 0; i < platform::imageListCount(s.set); ++i)
            cells.append({QString::number(i), platform::imageListIcon(s.set, i)});
        rows.append({QLatin1String(s.name), cells});
    }
    // The last row holds the eleven named icons and the application icon, twelve cells, so it fits
    // on one line of fourteen.
    QList<Cell> extra;
    for (const char* n : named)
        extra.append({QLatin1String(n), platform::namedIcon(QLatin1String(n))});
    extra.append({QStringLiteral("app"), platform::applicationIcon()});
    rows.append({QStringLiteral("named"), extra});

    // A cell is two strips of 40 and a caption line of 14, so 94 high; fourteen cells of 60 after
    // a margin of 80 make the sheet 920 wide.
    const int cellW = 60, stripH = 40, cellH = 2 * stripH + 14, perRow = 14, left = 80;
    int lines = 0;
    // Rounds up to whole lines: 14 icons give 27 / 14 = 1 line, 15 give 28 / 14 = 2, and an empty
    // set takes none.
    for (const auto& r : rows) lines += int((r.second.size() + perRow - 1) / perRow);
    QImage img(left + perRow * cellW, lines * cellH + 8, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QFont font;
    font.setPixelSize(10);
    // Each cell: the picture at 16 and 32 on a light strip in the light
    // system theme, then on a dark strip in a dark theme (whose ink differs).
    auto strip = [&](int offset, QColor background, bool labels) {
        // The painter lives for one pass: it ends when the lambda returns, before the theme
        // changes between the passes and before the image is saved.
        QPainter p(&img);
        p.setFont(font);
        int y = 4;
        for (const auto& [name, cells] : rows) {
            if (labels)
                p.drawText(QRect(4, y, left - 8, 20), Qt::AlignLeft | Qt::AlignVCenter, name);
            for (int i = 0; i < cells.size(); ++i) {
                // With 14 cells to a line, icon 16 lands in column 2 of the second line: x = 80 +
                // 120 and yy = y + 94.
                const int x = left + (i % perRow) * cellW;
                const int yy = y + (i / perRow) * cellH;
                p.fillRect(QRect(x, yy + offset, cellW - 4, stripH), background);
                // Both sizes are centred on the strip's middle, 20 down: the small one spans 12 to
                // 28, the large one 4 to 36. Across they span 3 to 19 and 22 to 54, inside the 56
                // pixels that are filled.
                cells[i].icon.paint(&p, QRect(x + 3, yy + offset + 12, 16, 16));
                cells[i].icon.paint(&p, QRect(x + 22, yy + offset + 4, 32, 32));
                if (labels)
                    p.drawText(QRect(x, yy + 2 * stripH, cellW - 4, 12), Qt::AlignCenter,
                               cells[i].label);
            }
            // Must round up exactly as the count of lines above does, or the last rows would fall
            // outside the image.
            y += int((cells.size() + perRow - 1) / perRow) * cellH;
        }
    };
    platform::ThemeManager::instance().setStyle(QStringLiteral("Windows"));
    strip(0, QColor(0xf0, 0xf0, 0xf0), true);
    platform::ThemeManager::instance().setStyle(QStringLiteral("Carbon"));
    strip(stripH, QColor(0x2d, 0x2d, 0x2d), false);
    return img.save(out) ? 0 : 1;
}

// The real main window with a few rows in its lists, a selection, some
// formatted text and a pressed toggle, so every theme shows its colours for
// lists, selection, editor, tabs, fields and toolbars.
void fillMainWindow() {
    // Works on the global MainForm, so createWindows has to run first.
    TMainForm* w = MainForm;
    for (int i = 1; i <= 6; ++i)
        w->ListView2->addRow(
            QStringLiteral("Chapter %1").arg(i),
            {QString::number(i % 3 + 1), QString::number(i * 812), QString::number(i * 2400),
             QStringLiteral("ShortDesc"), QString::number(100 + i)});
    w->ListView2->setRowSelected(1, true);
    for (int i = 1; i <= 3; ++i)
        w->ListView1->addRow(QStringLiteral("Scene %1").arg(i),
                             {QStringLiteral("ShortDesc"), QString::number(i * 300)});
    w->ListView1->setRowSelected(0, true);
    w->ListView1->setEnabled(true);
    for (const char* n : {"Ada", "Bram", "Corin", "Della"})
        w->ListView3->addRow(QLatin1String(n), {QStringLiteral("FullName"),
                                                QStringLiteral("ShortDesc"), QStringLiteral("7")});
    w->ListView3->setRowSelected(2, true);
    w->Edit1->setText(QStringLiteral("Corin"));
    w->Edit2->setText(QStringLiteral("Corin Vale"));
    w->Edit13->setEnabled(false);
    w->RichEdit1->setHtml(QStringLiteral(
        "<p><b>Chapter 2</b></p><p>It was a <i>dark</i> and <u>stormy</u> night; the rain fell in "
        "torrents, "
        "except at occasional intervals, when it was checked by a violent gust of wind.</p>"));
    // textCursor returns a copy, so the selection shows only once the cursor is set back. The
    // heading and its paragraph break take positions 0 to 9; position 30 is thus 20 characters
    // into the second paragraph, inside the underlined word, and the selection runs over
    // underlined and plain text.
    QTextCursor c = w->RichEdit1->textCursor();
    c.setPosition(30);
    c.setPosition(60, QTextCursor::KeepAnchor);
    w->RichEdit1->setTextCursor(c);
    // The button is looked up by name and may be absent; the sheet is then drawn without a pressed
    // toggle.
    if (QToolButton* toggle = w->button(QStringLiteral("ToolButton54"))) toggle->setChecked(true);
}

// Each theme applied to the main window; a contact sheet of scaled shots,
// and with a folder argument each full-size shot as well.
int themeSheet(const QString& out, const QString& folder) {
    // As at start-up: the theme first, then the windows.
    platform::ThemeManager::instance().setStyle(QStringLiteral("Iceberg Classico"));
    createWindows();
    fillMainWindow();
    QWidget* w = MainForm;
    w->show();
    w->activateWindow();
    // Let the first activation settle the pane sizes before the first shot.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        w->grab();
    }
    const QStringList names = platform::ThemeManager::instance().names();
    const int perRow = 5;
    const qreal scale = 0.45;
    // Taken after the settling rounds, because the whole sheet is laid out from this one size and
    // each theme's window is compared with it.
    const QSize size = w->size();
    const QSize shot = (QSizeF(size) * scale).toSize();
    const QSize cell = shot + QSize(0, 20);
    // Cells stand 6 pixels apart, five to a row, with the rows rounded up: 11 themes need 15 / 5 =
    // 3 rows.
    QImage sheet(perRow * (cell.width() + 6),
                 int((names.size() + perRow - 1) / perRow) * (cell.height() + 6),
                 QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    // The shots are shrunk to 45% while being drawn; without smoothing, thin lines and small text
    // would lose whole pixels.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font;
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    for (int i = 0; i < names.size(); ++i) {
        platform::ThemeManager::instance().setStyle(names[i]);
        // Lets events posted by the theme change run before the window is grabbed.
        QCoreApplication::processEvents();
        const QPixmap full = w->grab();
        // Only a message: the shot is still drawn into a cell of the first size, so a changed
        // window appears squeezed or stretched on the sheet.
        if (w->size() != size)
            std::fprintf(stderr, "%s: window size changed to %dx%d\n", qPrintable(names[i]),
                         w->width(), w->height());
        // The folder must exist already, as filePath only joins the names and save creates no
        // folders.
        if (!folder.isEmpty()) full.save(QDir(folder).filePath(names[i] + QStringLiteral(".png")));
        const QPoint at((i % perRow) * (cell.width() + 6), (i / perRow) * (cell.height() + 6));
        p.fillRect(QRect(at, QSize(cell.width(), 20)), QColor(0x30, 0x30, 0x30));
        p.setPen(Qt::white);
        p.drawText(QRect(at + QPoint(6, 0), QSize(cell.width(), 20)), Qt::AlignVCenter, names[i]);
        p.drawPixmap(QRect(at + QPoint(0, 20), shot), full);
    }
    // Ends painting before the sheet is saved; the painter object itself lives until the function
    // returns.
    p.end();
    destroyWindows();
    return sheet.save(out) ? 0 : 1;
}

// Alternates event handling and rendering: a grab lays the widget out and paints it, which can
// post further events for the next round. The pictures are dropped. Three rounds are a fixed
// number, not a test that the queue is empty.
void settle(QWidget* w) {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        w->grab();
    }
}

// The Export and Restore from Backup dialogs over a small project, and the
// main window with the chapter and scene lines above the text.
int dialogShots(const QString& folder) {
    QTemporaryDir dir;
    platform::ThemeManager::instance().setStyle(QStringLiteral("Iceberg Classico"));
    createWindows();
    TMainForm* w = MainForm;
    w->StartProjects();
    ProjectSession& session = w->session();
    const QString book = dir.filePath(QStringLiteral("The Long Road"));
    session.newProject(
        book, {QStringLiteral("The Long Road"), QStringLiteral("A. Writer"), 0, 0, 0, 0, 0});
    model::Story& story = w->story();
    const QList<int> chapters = story.addChapters(3);
    const QStringList names{QStringLiteral("Departure"), QStringLiteral("Arrival"),
                            QStringLiteral("The Harbour")};
    for (int i = 0; i < chapters.size(); ++i) {
        story.rename(chapters[i], names[i]);
        const QList<int> scenes = story.addScenes(chapters[i], 3);
        // The number in the text differs between neighbouring scenes: 2, 3, 4 in the first chapter
        // and 4, 5, 6 in the third.
        for (int s = 0; s < scenes.size(); ++s)
            session.document(scenes[s])->setPlainText(
                QStringLiteral("Rain on the platform, %1 times over; the train was late again.")
                    .arg(s + 2 + i));
    }
    // chapters[1] is an identifier, story.chapters()[1] a position in the book. They mean the same
    // chapter only while the book holds just these three, in this order.
    story.setShortDesc(chapters[1], QStringLiteral("The train comes in at last"));
    story.setShortDesc(story.chapters()[1].scenes.front().Id,
                       QStringLiteral("Ana waits on the platform"));
    // The backup functions below get only the project's folder, so the texts have to be saved
    // before them.
    session.save();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Runs from oldest to newest: snapshots 15, 10 and 5 hours back, and copies of one scene 45,
    // 30 and 15 minutes back.
    for (int h = 3; h >= 1; --h) {
        backup::takeSnapshot(book, now.addSecs(-3600 * h * 5));
        backup::copyScene(book, story.chapters()[1].scenes.front().Id, now.addSecs(-900 * h), 0);
    }
    w->show();
    w->activateWindow();

    // Counts failed saves and goes on, so one bad shot does not stop the others; any failure makes
    // the exit code 1.
    int failures = 0;
    {
        // Each dialog has its own block, so it is gone before the next shot and before
        // destroyWindows takes down the main window it was given.
        TExportForm form(w, exportOptions(w->configuration().current()),
                         QDir(QDir::homePath()).filePath(QStringLiteral("The Long Road.rtf")),
                         book);
        // Shown with show, since exec would wait here for someone to close the dialog.
        form.show();
        settle(&form);
        failures += !form.grab().save(QDir(folder).filePath(QStringLiteral("export.png")));
    }
    {
        const model::Story& s = story;
        TRestoreForm form(
            w, backup::listBackups(book),
            [&s](int id) {
                // A backup may name a scene the story does not have; its name is then empty.
                const TScene* scene = s.findScene(id);
                return scene ? scene->Name : QString();
            },
            [&](const backup::BackupEntry& e) {
                // The preview asks for the same scene whichever entry is chosen, the one that was
                // copied above.
                return backup::backupText(e, story.chapters()[1].scenes.front().Id);
            });
        form.show();
        settle(&form);
        failures += !form.grab().save(QDir(folder).filePath(QStringLiteral("restore.png")));
    }
    w->configuration().update([](settings::Settings& s) {
        s.viewChapterShow = s.viewChapterDesc = s.viewSceneShow = s.viewSceneDesc = true;
    });
    // These rows are the chapter and the scene that were given short descriptions, so the heading
    // lines have something to show.
    w->ListView2->setRowSelected(1, true);
    w->ListView1->setRowSelected(0, true);
    settle(w);
    failures += !w->grab().save(QDir(folder).filePath(QStringLiteral("scene-heading.png")));
    destroyWindows();
    return failures ? 1 : 0;
}

// The timeline window over a small book: three viewpoints, a scene told
// out of order, one that has no date yet and one character in two places on
// one day.
int timelineShot(const QString& out) {
    QTemporaryDir dir;
    platform::ThemeManager::instance().setStyle(QStringLiteral("Iceberg Classico"));
    createWindows();
    TMainForm* w = MainForm;
    w->StartProjects();
    ProjectSession& session = w->session();
    session.newProject(
        dir.filePath(QStringLiteral("The Long Road")),
        {QStringLiteral("The Long Road"), QStringLiteral("A. Writer"), 0, 0, 0, 0, 0});
    model::Story& story = w->story();
    const auto character = [&story](const char* name) {
        // Changes a copy of the new record and hands it back through updateCharacters. Clearing
        // the other names removes whatever addCharacter put there, leaving the short name alone.
        TCharacter c = *story.findCharacter(story.addCharacter());
        c.ShortName = QLatin1String(name);
        c.FullName = c.Aliases = QString();
        story.updateCharacters({c});
        return c.Id;
    };
    // Returns no identifier, unlike the one for characters: the plan mentions places only in the
    // scene texts.
    const auto place = [&story](const char* name) {
        TLocation l = *story.findLocation(story.addLocation());
        l.ShortName = QLatin1String(name);
        l.LongName = l.Aliases = QString();
        story.updateLocations({l});
    };
    const int ana = character("Ana"), ben = character("Ben"), cleo = character("Cleo");
    for (const char* name : {"Harbour", "Mill", "Station"}) place(name);
    // chapter is an index into the chapters list below, not an identifier; viewpoint is a
    // character's identifier, or -1 for none. An empty day or time leaves the scene without one.
    struct Plan {
        int chapter;
        const char* name;
        int viewpoint;
        QDate day;
        QTime time;
        const char* text;
    };
    const QDate d(2025, 9, 1);
    // The special cases: "Years before" stands in the third chapter but plays four days before the
    // first scene, Ben is at the Harbour and at the Mill on 4 September, and the last scene has
    // neither viewpoint nor date.
    const std::vector<Plan> plan{
        {0, "The letter", ana, d, QTime(8, 0), "Ana reads the letter at the Station."},
        {0, "Packing", ana, d, QTime(19, 0), "Ana packs; the Station again."},
        {0, "The mill wheel", ben, d.addDays(1), {}, "Ben at the Mill, the Mill at dawn."},
        {1, "Night train", ana, d.addDays(2), QTime(23, 0), "The Station at night."},
        {1, "Cleo's ledger", cleo, d.addDays(3), {}, "Cleo counts at the Harbour."},
        {1, "Ben's errand", ben, d.addDays(3), {}, "Ben runs to the Harbour."},
        {1, "Flour", ben, d.addDays(3), QTime(14, 0), "Ben mends the Mill."},
        {2, "Years before", cleo, d.addDays(-4), {}, "Cleo, young, at the Harbour."},
        {2, "Arrival", ana, d.addDays(4), QTime(7, 30), "Ana steps off at the Harbour."},
        {2, "What the sea kept", -1, {}, {}, "Nobody knows when."},
    };
    const QList<int> chapters = story.addChapters(3);
    const QStringList chapterNames{QStringLiteral("Departure"), QStringLiteral("Arrival"),
                                   QStringLiteral("The Harbour")};
    for (int i = 0; i < 3; ++i) story.rename(chapters[i], chapterNames[i]);
    for (const Plan& p : plan) {
        const int id = story.addScenes(chapters[p.chapter], 1).front();
        story.rename(id, QString::fromUtf8(p.name));
        story.setSceneDetails(id, {p.viewpoint, p.day, p.time, {}, {}});
        session.document(id)->setPlainText(QString::fromUtf8(p.text));
    }
    session.save();
    w->resize(1100, 700);
    w->show();
    settle(w);
    // The search goes on after this call returns, so events are handled until it ends; only then
    // is the timeline opened and drawn.
    w->FindAppearances();
    while (w->appearances().isSearching()) QCoreApplication::processEvents();
    w->Timeline1Click();
    // The pointer is read after the click, because the click creates the form the first time.
    TTimelineForm* form = w->TimelineForm;
    form->resize(1060, 420);
    settle(form);
    // Follows the resize and the settling, when the view has the size it will be drawn at.
    form->View->fit();
    // The form is connected to the session's documentShown, so showing "Cleo's ledger" in the main
    // window also moves the timeline to it.
    w->ShowScene(story.chapters()[1].scenes[1].Id);
    settle(form);
    // The result is kept so that the project is closed and the windows are destroyed whether or
    // not the save worked.
    const bool saved = form->grab().save(out);
    session.closeProject();
    destroyWindows();
    return saved ? 0 : 1;
}

// Draws the SVG over the whole of a square image, so a drawing that is not square is stretched. A
// file that cannot be loaded gives 1 and writes nothing.
int renderOne(const QString& svg, int size, const QString& out) {
    QSvgRenderer r(svg);
    if (!r.isValid()) return 1;
    QImage img(size, size, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, which would show wherever the drawing leaves gaps.
    img.fill(Qt::transparent);
    QPainter p(&img);
    r.render(&p);
    p.end();
    return img.save(out) ? 0 : 1;
}

}  // namespace

// The QApplication has to exist before any icon, pixmap or window. Exit codes: 0 for success, 1
// when a mode fails, 2 when no mode fits the arguments.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3 && args[1] == QLatin1String("icons")) return iconSheet(args[2]);
    // Without a folder argument value(3) is an empty string, which themeSheet takes as no
    // full-size shots.
    if ((args.size() == 3 || args.size() == 4) && args[1] == QLatin1String("themes"))
        return themeSheet(args[2], args.value(3));
    if (args.size() == 3 && args[1] == QLatin1String("dialogs")) return dialogShots(args[2]);
    if (args.size() == 3 && args[1] == QLatin1String("timeline")) return timelineShot(args[2]);
    if (args.size() == 5 && args[1] == QLatin1String("render"))
        return renderOne(args[2], args[3].toInt(), args[4]);
    std::fputs(
        "usage: quillary_artsheet icons|themes <out.png> | render <svg> <size> <out.png> | "
        "dialogs <folder> | timeline <out.png>\n",
        stderr);
    return 2;
}
