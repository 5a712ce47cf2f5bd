#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QSet>
#include <cstdint>
#include <memory>

// Whole types, so the text boxes below pass wherever a QTextEdit or
// QPlainTextEdit is expected.
#include "platform/textedit.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QSplitter;
class QTabWidget;
class QTextEdit;
class QTimer;
class QToolButton;
class BackupKeeper;
class ProjectSession;
class TSearchReplaceForm;
class THelpForm;
class TTimelineForm;
class TStatisticsForm;

struct TCharacter;
struct TLocation;

namespace importer {
struct Plan;
}

namespace config {
class SettingsStore;
}

namespace bible {
class AppearsIn;
template <class T>
class RecordPanel;
}  // namespace bible

class SceneStrip;
class OutlineForm;
class FocusMode;

namespace editor {
class AppearanceFinder;
class FindBar;
class FocusView;
class MarkRules;
class SceneHeading;
}  // namespace editor

namespace model {
class Story;
struct ListRef;
}  // namespace model

namespace platform {
class CalendarPicker;
class NoticeBar;
class Panel;
class ReportList;
class SpinEdit;
class StatusBar;
class WrapToolBar;
}  // namespace platform

// The main window. Its operations are defined in the folder of their
// subsystem: story/ (chapters, scenes, the outline history), bible/
// (characters, locations, items), main/ (layout, commands, the lists as views
// of the story, adaptive layout, pane sizes, and the scene editor commands,
// which forward to the editor library).
//
// The story is a model::Story the window owns. Every list operation asks it
// for the change; the five lists follow its notices and nothing else.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // --- Start-up and shutdown (main/mainform.cpp)
    void FormCreate();
    void FormActivate();
    void Exit1Click();

    // The settings in force (config/settingsstore.h): the configuration
    // dialog edits them, the window reads them and follows their changes.
    config::SettingsStore& configuration() const { return *configuration_; }

    // --- Projects (main/projectcommands.cpp; the session in session/projectsession.*)
    ProjectSession& session() const { return *session_; }
    // Begins keeping the story on disk: the project named on the command
    // line, else the one in ProjectDir, else the Untitled story.
    void StartProjects(const QString& commandLine = {});
    void New1Click();
    void Open1Click();
    // Opens a project folder or its project.quillary; says why not in a box.
    bool OpenProject(const QString& path);
    void Save1Click();
    void SaveAs1Click();
    void Options1Click();
    void CloseProjectClick();
    void PrintClick();
    // Export and the backups (main/backupcommands.cpp; session/backupkeeper.*)
    void Export1Click();
    void Import1Click();
    // Adds what an import found after the last chapter, one step of the
    // outline history (its bible records stay when it is undone); returns
    // what came, for the author.
    QStringList AddImported(const importer::Plan& plan);
    void RestoreBackupClick();
    BackupKeeper& backups() const { return *backups_; }
    void UpdateTitle();
    // Projects, Recent Projects: the list in the settings, newest first; a
    // project no longer there is shown greyed with its path.
    void UpdateRecentMenu();
    void OpenRecentProject(int index);
    void ClearRecentProjects();
    // Says in the status bar, for a few seconds, what a command just did.
    void Tell(const QString& text);
    // The scene list's selection: one scene shows its text, else the notes.
    void ListView1SelectItem();

    // --- The story and its lists (main/storyviews.cpp)
    model::Story& story() const { return *story_; }
    // Starts afresh with an empty story whose identifiers follow `seed`, so
    // that a run can be repeated; the lists empty with it.
    void resetStory(std::uint32_t seed);
    // The chapter whose scenes the scene list shows, -1 for none.
    int shownChapterId() const { return shownChapterId_; }

    // --- Chapter list (story/chapterlist.cpp)
    void AddChapter();
    void AddChapters();
    void RenumberChapters();
    void DeleteChapter();
    void ManageChapters();
    // The caption of chapter row `row` was edited in place (F2).
    void RenameChapter(int row, const QString& name);
    void ListView2SelectItem();
    bool ListView2DragOver(QObject* source, QPoint pos);
    void ListView2DragDrop(QObject* source, QPoint pos);

    // --- Scene list (story/scenelist.cpp)
    void AddScene();
    void AddScenes();
    void RenumberScenes();
    void DeleteScene();
    void ManageScenes();
    // A new scene right after the one shown (at the end of the selected
    // chapter when none is), shown at once.
    void NewSceneAfter();
    // The scene before or after the one shown, in book order across
    // chapters, selected in the lists; with none shown, the first (last) of
    // the book from (up to) the chapter the scene list shows.
    void PreviousScene();
    void NextScene();
    void RenameScene(int row, const QString& name);
    bool ListView1DragOver(QObject* source, QPoint pos);
    void ListView1DragDrop(QObject* source, QPoint pos);

    // --- Outline history (story/outlinehistory.cpp): the chapter and scene
    // changes, apart from the scene editor's own Undo and Redo.
    void OutlineUndo();
    void OutlineRedo();

    // --- Scene editor (main/formatting.cpp, forwarding to editor/)
    void SceneUndo();
    void SceneRedo();
    void Cut();
    void Copy();
    void Paste();
    void Bold();
    void Italic();
    void Underline();
    void StrikeOut();
    void AlignLeft();
    void Centre();
    void AlignRight();
    void Header1();
    void Header2();
    void Header3();
    void NormalText();
    void Bullets();
    void NumberedList();
    // Toggle: text already raised or lowered goes back to the baseline.
    void Superscript();
    void Subscript();
    // Edit, Delete: the selection of the focused text control goes.
    void Delete1Click();

    // --- The shown scene's lock and kept versions (main/scenecommands.cpp)
    // Locks the shown scene, or unlocks it: a locked scene is read-only.
    void LockScene();
    // The shown scene's text as it stands becomes a kept version in the backups.
    void KeepSceneVersion();
    // Back to the shown scene's last kept version or, without one, its last
    // saved text, after a Yes; what it held is backed up first.
    void RevertScene();
    // The editor, the padlock and the version buttons follow the shown scene.
    void UpdateSceneLock();
    void CheckForNewVersion1Click();
    // Shows the user guide's window (dialogs/helpform.*), made when first asked for.
    void HelpContents1Click();

    // --- Search (main/searchcommands.cpp; the find bar in editor/findbar.*,
    // the dialog in dialogs/searchreplaceform.*)
    void Search1Click();
    void SearchReplace1Click();
    void FindNext();
    void FindPrevious();
    // Shows a scene (project::NotesId: the notes) with `length` characters
    // from `start` selected.
    void ShowText(int sceneId, int start, int length);
    // Shows a scene, selected in the lists, leaving the focus where it is.
    void ShowScene(int sceneId);

    // --- Timeline window (story/timelinewindow.cpp; the window in
    // story/timelineform.*, its computations in model/timeline.*)
    void Timeline1Click();

    // --- Names in colour and spelling marks in the editor (main/textmarks.cpp)
    editor::MarkRules& marks() const { return *marks_; }
    // The bible's names, as they stand, go to the editor's marks.
    void UpdateNameMarks();
    // The colour option and colours of the configuration.
    void UpdateMarkColours();
    // The project's dictionary and words.
    void UpdateSpelling();
    // The scene editor's context menu at `pos` (viewport coordinates): the
    // spelling choices for a misspelt word above the editor's own items.
    // The caller owns it.
    QMenu* RichEdit1Menu(QPoint pos);
    void RichEdit1ContextPopup(QPoint pos);

    // --- Who appears where (main/appearances.cpp; the finder in
    // editor/appearances.*, the lists in bible/appearsin.*)
    editor::AppearanceFinder& appearances() const { return *appearances_; }
    // Searches every scene for the bible's names, off the UI thread.
    void FindAppearances();
    // Searches the scenes typed in since the last time.
    void FindTypedAppearances();
    // The "Appears in" lists of the three details panels.
    void UpdateAppearsIn();
    // The scene details strip under the editor (story/scenestrip.*).
    SceneStrip& sceneStrip() const { return *sceneStrip_; }

    // --- The Outline window (story/outlinewindow.cpp; the window in story/outlineform.*)
    void Outline1Click();
    // nullptr until first opened.
    OutlineForm* outlineForm() const { return outlineForm_; }

    // --- Header preview and the heading above the scene (main/headerpreview.cpp)
    void UpdateChapterScene();
    // The View page's chapter and scene lines above the shown scene's text.
    void UpdateSceneHeading();
    editor::SceneHeading* sceneHeading() const { return sceneHeading_; }

    // --- Focus mode (main/focusmode.*): the window full screen with only the
    // page of text, in the same editor and document; F11 or Esc leaves, and
    // the window is put back as it was.
    void FocusMode1Click();  // enters, or leaves
    bool isInFocusMode() const;
    editor::FocusView* focusView() const;
    // The status line's right-hand part, for the session's words and the
    // goal (kept elsewhere); it shows what was set last.
    void setFocusProgressText(const QString& text);
    // The status line's left-hand part: the shown scene, its words, the book's.
    void UpdateFocusStatus();

    // --- Story bible (bible/characters.cpp, bible/locations.cpp, bible/manage.cpp)
    void AddCharacter();
    void DeleteCharacter();
    void ManageCharacters();
    void SpinEdit2Change();
    void SpinEdit3Change();
    void AddLocation();
    void DeleteLocation();
    void ManageLocations();
    void AddItem();
    void DeleteItem();
    void ManageItems();
    void ListView5DblClick();

    // --- Adaptive layout and pane sizes (main/panesizes.cpp)
    void ToolBar1Resize();
    void ToolBar2Resize();
    void ListView3Resize();
    void Panel10Resize();
    void Panel7Resize();
    void RefreshPaneSizes();
    void SavePaneSizes();
    void ReloadConfiguration1Click();
    void SaveConfiguration1Click();
    // Tools, Statistics: words per day, streaks, the pace the deadline
    // needs and each chapter's words (main/progress.cpp).
    void Statistics1Click();
    TStatisticsForm* statisticsForm() const { return statistics_; }
    // The book's, the session's and the day's words, always in view.
    QLabel* ProgressLabel = nullptr;

    // --- Controls, named as in the layout; each is also its objectName.
    platform::Panel* Panel8 = nullptr;
    platform::WrapToolBar* ToolBar1 = nullptr;
    platform::StatusBar* StatusBar1 = nullptr;
    platform::Panel* Panel2 = nullptr;
    platform::Panel* Panel4 = nullptr;
    platform::ReportList* ListView2 = nullptr;
    QSplitter* LeftSplitter = nullptr;  // holds Panel4 and Panel5; its handle is Splitter3
    QWidget* Splitter3 = nullptr;
    platform::Panel* Panel5 = nullptr;
    platform::ReportList* ListView1 = nullptr;
    QSplitter* MainSplitter =
        nullptr;  // holds Panel2, Panel9, Panel1; handles Splitter1, Splitter2
    QWidget* Splitter1 = nullptr;
    platform::Panel* Panel1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* Splitter2 = nullptr;
    platform::Panel* Panel9 = nullptr;
    platform::Panel* Panel6 = nullptr;
    platform::WrapToolBar* ToolBar2 = nullptr;
    platform::Panel* Panel11 = nullptr;
    QTextEdit* RichEdit3 = nullptr;
    platform::Panel* Panel12 = nullptr;
    platform::TextEdit* RichEdit1 = nullptr;
    editor::FindBar* FindBar = nullptr;               // above RichEdit1, made when first opened
    QLabel* NotesLine = nullptr;                      // above RichEdit1 while it holds the notes
    platform::NoticeBar* NoticeBar = nullptr;         // above the editor: what was not saved
    TSearchReplaceForm* SearchReplaceForm = nullptr;  // made when first asked for
    THelpForm* HelpForm = nullptr;                    // made when first asked for
    TTimelineForm* TimelineForm = nullptr;            // made when first asked for
    platform::CalendarPicker* CalendarPicker1 = nullptr;
    QWidget* FocusBar = nullptr;  // under RichEdit1 in focus mode: FocusScene, FocusProgress
    QLabel* FocusScene = nullptr;
    QLabel* FocusProgress = nullptr;

    // Scene details strip (Panel12), with CalendarPicker1; bound to the
    // shown scene in story/scenestrip.*
    QLabel* Label1 = nullptr;
    QComboBox* ComboBox1 = nullptr;  // viewpoint
    QLineEdit* SceneWhen = nullptr;  // free "when" text
    QLabel* LabelDate = nullptr;
    QLineEdit* SceneTime = nullptr;  // optional time of the date
    QLabel* Label2 = nullptr;
    platform::PlainTextEdit* Memo1 = nullptr;  // description

    // Story bible: one list, splitter and details panel per tab
    QSplitter* CharacterSplitter = nullptr;  // handle Splitter4
    QSplitter* LocationSplitter = nullptr;   // handle Splitter5
    QSplitter* ItemSplitter = nullptr;       // handle Splitter7
    platform::ReportList* ListView3 = nullptr;
    QWidget* Splitter4 = nullptr;
    platform::Panel* Panel3 = nullptr;
    platform::ReportList* ListView4 = nullptr;
    QWidget* Splitter5 = nullptr;
    platform::Panel* Panel10 = nullptr;
    platform::ReportList* ListView5 = nullptr;
    QWidget* Splitter7 = nullptr;
    platform::Panel* Panel7 = nullptr;

    // Character details (Panel3)
    QLabel *Label3 = nullptr, *Label4 = nullptr, *Label9 = nullptr, *Label18 = nullptr,
           *Label19 = nullptr, *Label22 = nullptr, *Label23 = nullptr, *Label24 = nullptr,
           *Label25 = nullptr, *Label26 = nullptr, *Label27 = nullptr, *Label28 = nullptr,
           *Label29 = nullptr, *Label30 = nullptr, *Label31 = nullptr, *Label32 = nullptr,
           *Label7 = nullptr, *Label8 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit5 = nullptr, *Edit10 = nullptr,
              *Edit13 = nullptr, *Edit14 = nullptr;
    platform::SpinEdit *SpinEdit1 = nullptr, *SpinEdit2 = nullptr, *SpinEdit3 = nullptr,
                       *SpinEdit4 = nullptr, *SpinEdit5 = nullptr, *SpinEdit6 = nullptr;
    QComboBox* ComboBoxEx1 = nullptr;
    platform::PlainTextEdit* Memo2 = nullptr;
    QToolButton *SpeedButton38 = nullptr, *SpeedButton39 = nullptr, *SpeedButton40 = nullptr;

    // Location details (Panel10)
    QLabel *Label10 = nullptr, *Label11 = nullptr, *Label13 = nullptr, *Label16 = nullptr,
           *Label12 = nullptr;
    QLineEdit *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit11 = nullptr;
    platform::PlainTextEdit* Memo3 = nullptr;
    QToolButton *SpeedButton41 = nullptr, *SpeedButton42 = nullptr, *SpeedButton43 = nullptr;

    // Item details (Panel7)
    QLabel *Label5 = nullptr, *Label6 = nullptr, *Label15 = nullptr, *Label17 = nullptr,
           *Label14 = nullptr;
    QLineEdit *Edit3 = nullptr, *Edit4 = nullptr, *Edit9 = nullptr, *Edit12 = nullptr;
    platform::PlainTextEdit* Memo4 = nullptr;
    QToolButton *SpeedButton44 = nullptr, *SpeedButton45 = nullptr, *SpeedButton46 = nullptr;

    // Popup menus
    QMenu *PopupMenu1 = nullptr, *PopupMenu2 = nullptr, *PopupMenu3 = nullptr,
          *PopupMenu4 = nullptr, *PopupMenu5 = nullptr;

    // A command (menu item, popup item or toolbar button) by its name, for
    // callers and tests: action(u"AddChapter2") or button(u"ToolButton10").
    QAction* action(const QString& name) const;
    QToolButton* button(const QString& name) const;

    // True until the first activation has loaded the settings.
    bool FirstShow = true;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void buildEditorColumn();
    void buildBible();
    void buildCharacterDetails();
    void buildLocationItemDetails();
    void buildCommands();
    void connectEvents();
    void connectRowDrops(platform::ReportList* list, bool (TMainForm::*over)(QObject*, QPoint),
                         void (TMainForm::*drop)(QObject*, QPoint));

    // bible/details.cpp: each details panel shows and edits the record of
    // the one row selected in its list.
    void bindDetailsPanels();
    void attachDetailsPanels();  // to the story, whenever it is replaced

    // main/storyviews.cpp
    void connectStory();
    void rebuildLists();
    // Fills the scene list with a chapter's scenes; -1 empties it.
    void showScenesOf(int chapterId);
    // The list showing `list`, or nullptr (the scenes of a chapter not shown).
    platform::ReportList* viewOf(const model::ListRef& list) const;
    void storyRowsInserted(const model::ListRef& list, const QList<int>& positions);
    void storyRowsRemoved(const model::ListRef& list, const QList<int>& positions,
                          const QList<int>& ids);
    void storyRowsMoved(const model::ListRef& list, const QList<int>& order);
    void storyRowsChanged(const model::ListRef& list, const QList<int>& positions);
    bool outlineUndoKey(QObject* watched, QEvent* event);

    void setupSceneDetails();
    void setupAppearances();
    void connectStoryAppearances();  // to the story, whenever it is replaced
    void setupTextMarks();
    void connectStoryNames();  // to the story, whenever it is replaced
    void spellingOff(const QString& language);
    void fillLanguageBox();
    void applyLanguageBox();
    // Project Options' word goal and deadline (main/progress.cpp).
    void fillGoalFields();
    void applyGoalFields();
    void connectProgress();
    void updateProgress();
    void showStatistics();
    void applyTitlePageFields();

    void connectSession();
    // The notice bar: what could not be saved, else the last notice
    // (an outside change met the author's) until closed.
    void showNotices();
    void connectBackups();
    void connectSceneHeading();
    void connectSearch();
    void connectSceneCommands();
    void setupFocusMode();
    editor::FindBar* findBar();
    // Remembers a project folder as ProjectDir.
    void rememberProjectDir();
    // The project shown goes first in the recent projects.
    void rememberRecent();
    // The chapter, scene and caret shown, kept with the project's recent
    // entry; and put back when it opens.
    void rememberPlace();
    void restorePlace();
    void updateNotesLine();
    // The notes line and the recent projects menu, following the session
    // and the settings (main/recentprojects.cpp).
    void connectPlaces();

    config::SettingsStore* configuration_ = nullptr;
    TStatisticsForm* statistics_ = nullptr;  // made on first use, kept
    std::unique_ptr<model::Story> story_;
    int shownChapterId_ = -1;
    ProjectSession* session_ = nullptr;
    BackupKeeper* backups_ = nullptr;
    editor::SceneHeading* sceneHeading_ = nullptr;
    // The padlock, check mark and red cross, which follow the shown scene.
    QToolButton* lockButton_ = nullptr;
    QToolButton* keepButton_ = nullptr;
    QToolButton* backButton_ = nullptr;
    bool headingFollowsSettings_ = false;
    QString lastExportFolder_;
    QString notice_;
    editor::MarkRules* marks_ = nullptr;
    bool namesQueued_ = false;
    bible::RecordPanel<TCharacter>* characterPanel_ = nullptr;
    bible::RecordPanel<TLocation>* locationPanel_ = nullptr;
    bible::RecordPanel<TLocation>* itemPanel_ = nullptr;
    SceneStrip* sceneStrip_ = nullptr;
    OutlineForm* outlineForm_ = nullptr;
    editor::AppearanceFinder* appearances_ = nullptr;
    bible::AppearsIn* characterAppears_ = nullptr;
    bible::AppearsIn* locationAppears_ = nullptr;
    bible::AppearsIn* itemAppears_ = nullptr;
    FocusMode* focusMode_ = nullptr;
    QTimer* typingPause_ = nullptr;
    QSet<int> typedScenes_;
    bool appearsQueued_ = false;
    // The first search waits (once) for the window to show.
    bool appearancesWaiting_ = false, appearancesWaited_ = false;
};

// Pixel size helpers used by the pane-size operations: a pane's size along
// its splitter.
void setPaneHeight(QWidget* pane, int height);
void setPaneWidth(QWidget* pane, int width);
