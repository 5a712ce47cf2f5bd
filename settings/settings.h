#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace settings {

// A project opened or saved lately, and where the author was in it when it
// was left: the chapter and scene shown (-1 for none) and the caret.
struct RecentProject {
    QString folder;
    int chapterId = -1;
    int sceneId = -1;
    int caret = 0;
    bool operator==(const RecentProject&) const = default;
};
constexpr int kRecentProjects = 8;

// The author's preferences, as one value: what a load of the settings file
// gives when it has none of the keys. config/ reads and writes it through
// its key table (which also holds the limits a number is kept within) and
// owns the value in force; everything else reads these fields.
struct Settings {
    // General. Loaded as the working directory of the moment when the file
    // has none, so they stay empty only until the first load.
    QString parentDir;   // where new projects go by default
    QString projectDir;  // the project of the last session
    // Where Open last found a project, and where New, Save As or a move last
    // put one; empty until then, when the project dialogs start in parentDir.
    QString lastOpenDir;
    QString lastSaveDir;
    // Newest first, at most kRecentProjects, each folder once.
    QList<RecentProject> recentProjects;

    // Backups, in minutes (1 to 60), and the copies kept of each scene.
    int backupProject = 60;
    int backupScene = 1;
    int keepScenes = 1;

    // Words to write each day; 0 for no daily goal.
    int dailyGoal = 0;

    // Fonts: families as typed (a font need not be installed), sizes 6 to 50.
    QString h1Font = QStringLiteral("Tahoma");
    int h1Size = 16;
    QString h2Font = QStringLiteral("Tahoma");
    int h2Size = 12;
    QString h3Font = QStringLiteral("Tahoma");
    int h3Size = 10;
    QString normalFont = QStringLiteral("Tahoma");
    int normalSize = 8;

    // New projects.
    QString projectName = QStringLiteral("ProjectName");
    QString projectAuthor = QStringLiteral("ProjectAuthor");
    int projectChapters = 3;    // 1 to 100
    int projectScenes = 3;      // per chapter, 1 to 500
    int projectCharacters = 3;  // 1 to 500
    int projectLocations = 3;   // 1 to 500
    int projectItems = 3;       // 1 to 500

    // Output: what an export includes.
    bool outputSceneShow = false;
    bool outputChapterShow = false;
    bool outputChapterUnused = false;
    bool outputSceneUnused = false;
    // The Export dialog's last choice: a preset's name ("" for none) and the
    // paper ("A4", "Letter", "A5", "6x9"; "" for the preset's own).
    QString exportPreset;
    QString exportPaper;
    // The Export dialog's other page options as last chosen ("margin=25.4&…",
    // see config/exportoptions.h); empty for the preset's own.
    QString exportPage;

    // Theme: the name the Theme page shows; it is never applied at start.
    QString defaultTheme = QStringLiteral("Iceberg Classico");

    // View: whether the pane sizes below are applied, the lines above the
    // shown scene, and the bible's names in colour (0x00BBGGRR, or a
    // desktop-scheme colour; see platform::ColorBox).
    bool chapterSize = false;
    bool characterSize = false;
    bool viewChapterShow = false;
    bool viewChapterDesc = false;
    bool viewSceneShow = false;
    bool viewSceneDesc = false;
    bool colorShow = false;
    // Mid tones that read on a light page and on a dark one alike.
    quint32 colorCharacter = 0x808000;  // clTeal
    quint32 colorLocation = 0x008080;   // clOlive
    quint32 colorItem = 0xFF00FF;       // clFuchsia

    // Focus mode: the page's font and size (the text is drawn in them there,
    // whatever its own), the width of its column in average characters of
    // that font, the caret's line kept at the middle, the caret's paragraph
    // highlighted.
    QString focusFont = QStringLiteral("Georgia");
    int focusSize = 14;   // 6 to 50
    int focusWidth = 70;  // 20 to 200
    bool focusTypewriter = true;
    bool focusHighlight = false;

    // Pane sizes in pixels, unlimited.
    int chapterHeight = 300;
    int chapterWidth = 200;
    int sceneHeight = 300;
    int sceneWidth = 200;
    int characterHeight = 150;
    int characterWidth = 300;
    int locationHeight = 300;
    int locationWidth = 300;
    int itemHeight = 300;
    int itemWidth = 300;

    bool operator==(const Settings&) const = default;
};

}  // namespace settings
