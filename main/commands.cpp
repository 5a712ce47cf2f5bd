// The command layer: main menu, popup menus and both toolbars as tables.
// Every row reaches its operation through the guard, so a command chosen
// from any place gives the same confirmations and messages.

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolButton>
#include <functional>

#include "config/configform.h"
#include "dialogs/aboutform.h"
#include "dialogs/manageforms.h"
#include "dialogs/projectform.h"
#include "editor/undoprecedence.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "platform/guard.h"
#include "platform/imagelist.h"
#include "platform/reportlist.h"
#include "platform/wraptoolbar.h"

namespace {

using Op = std::function<void()>;

// A menu item: "-" as caption makes a separator; no op means the item does
// nothing. A shortcut may list alternatives, separated by "; ".
struct MenuRow {
    // The action's objectName, and the handle other steps use: a toolbar row with menuItem "Save1"
    // finds its key through it, and the outline undo and redo items are switched off by it. Treat
    // it as an identifier, not a description, since the popup row DeleteScenes1 runs
    // RenumberScenes.
    const char* name;
    const char* caption;
    const char* shortcut = nullptr;
    // Left empty, the item is still created with its caption and keys, but fillMenu makes no
    // connection for it.
    Op op = {};
    bool submenu = false;  // filled by its owner; named as its item
};

// One drop-down of the menu bar. Its place in the table is its place on the bar, and the table may
// go away after filling, because the ops have been copied into the connections.
struct MenuDef {
    const char* name;
    // The & marks the Alt letter. The nine menus use P, E, C, S, R, L, I, T and H, all different,
    // so a further menu needs a letter that is still free.
    const char* caption;
    std::vector<MenuRow> rows;
};

// A toolbar button; image < 0 marks a separator. Its key is its own
// (`shortcut`, a window-wide action named "<name>Key") or that of the menu
// item it stands for (`menuItem`); its tooltip names the caption and the key.
struct ButtonRow {
    const char* name;
    // Index into the Main image set. The sign alone decides between button and separator, so a
    // separator row needs no more than its name and -1, while 0 counts as a button.
    int image;
    const char* caption = "";
    Op op = {};
    // Tested before menuItem in fillToolBar, so a row that filled both would take its own keys and
    // never look at the menu item. Rows with only a menuItem pass none here to reach the next
    // field.
    const char* shortcut = nullptr;
    // Must match the name of a menu row that exists by the time the toolbar is filled. It only
    // feeds the tooltip: the button registers no second shortcut, since two actions with one key
    // in the same window make the key ambiguous and Qt then triggers neither.
    const char* menuItem = nullptr;
    bool toggle = false;
};

// The tables' captions in the user's language.
QString captionOf(const char* caption) {
    // The context has to be the same "MainForm" that the QT_TRANSLATE_NOOP rows name; otherwise no
    // translation is found and translate returns the English text unchanged.
    return QCoreApplication::translate("MainForm", caption);
}

// Turns a row's text into sequences: "Ctrl+Return; Ctrl+Enter" gives two, "Ctrl+S" gives one, and
// null gives an empty list, which setShortcuts takes as no key. The text is read in Qt's portable
// form, so the tables keep the English key names whatever the user's language.
QList<QKeySequence> keysOf(const char* shortcut) {
    return shortcut ? QKeySequence::listFromString(QLatin1String(shortcut)) : QList<QKeySequence>();
}

// "Bold (Ctrl+B)"; the caption alone for a command without a key.
QString tipOf(const QString& caption, const QKeySequence& key) {
    if (key.isEmpty()) return caption;
    // NativeText writes the key as the platform's menus do, unlike the portable text in the
    // tables. Passing both values to one arg call replaces them in a single pass, so a "%2" inside
    // a translated caption would stay as it is.
    return QStringLiteral("%1 (%2)").arg(caption, key.toString(QKeySequence::NativeText));
}

// Pass a variable that outlives the menus and toolbars: the op keeps a reference to it, and one
// bound to a temporary pointer would dangle once this call returned. The pointer is read when the
// command runs, so it may still be null while the tables are built, but not when the command is
// chosen. The dialog's result is dropped.
template <class Form>
Op showModal(Form* const& form) {
    // The reference follows the module-level instance, set once at start-up.
    return [&form] { form->exec(); };
}

// Serves the menu bar and the popups alike. A row is tried as a separator, then as a submenu, and
// only then as a command, so a "-" caption wins over whatever else the row holds. Items are
// appended, so filling the same menu twice would double it.
void fillMenu(QMenu* menu, const std::vector<MenuRow>& rows) {
    for (const MenuRow& row : rows) {
        QAction* action = nullptr;
        if (QLatin1String(row.caption) == QLatin1String("-")) {
            action = menu->addSeparator();
        } else if (row.submenu) {
            QMenu* sub = menu->addMenu(captionOf(row.caption));
            sub->setObjectName(QLatin1String(row.name));
            action = sub->menuAction();
        } else {
            action = menu->addAction(captionOf(row.caption));
            action->setShortcuts(keysOf(row.shortcut));
            // The lambda keeps its own copy of the op, because rows belongs to a table that dies
            // at the end of buildCommands. With menu as the context object, the connection ends
            // when the menu is destroyed. Without this test, choosing an item with an empty
            // std::function would throw bad_function_call.
            if (row.op)
                QObject::connect(action, &QAction::triggered, menu,
                                 [op = row.op] { platform::guarded(op); });
        }
        action->setObjectName(QLatin1String(row.name));
    }
}

// Returns the buttons' own keys.
QList<QKeySequence> fillToolBar(QWidget* window, platform::WrapToolBar* bar,
                                const std::vector<ButtonRow>& rows) {
    // Collects what rows with their own shortcut register. A key borrowed from a menu item is left
    // out, since the menu's action owns it: the row with "Ctrl+B" adds one sequence, the row with
    // "Save1" none.
    QList<QKeySequence> keys;
    for (const ButtonRow& row : rows) {
        if (row.image < 0) {
            bar->addSeparator(QLatin1String(row.name));
            continue;
        }
        const QString caption = captionOf(row.caption);
        QToolButton* button = bar->addButton(
            QLatin1String(row.name), platform::imageListIcon(platform::ImageSet::Main, row.image),
            caption, row.toggle);
        if (row.op)
            QObject::connect(button, &QToolButton::clicked, bar,
                             [op = row.op] { platform::guarded(op); });
        // Holds the one key the tooltip will show. It stays empty when the row names no key or its
        // menu item is not found, and tipOf then leaves the brackets out.
        QKeySequence key;
        if (row.shortcut) {
            // The key works wherever the focus is in the window, as the
            // menu's keys do.
            auto* action = new QAction(caption, window);
            action->setObjectName(QLatin1String(row.name) + QStringLiteral("Key"));
            action->setShortcuts(keysOf(row.shortcut));
            // A QAction's shortcut works only once the action has been added to a widget; having
            // the window as its parent is not enough.
            window->addAction(action);
            if (row.op)
                QObject::connect(action, &QAction::triggered, window,
                                 [op = row.op] { platform::guarded(op); });
            key = action->shortcut();
            keys << action->shortcuts();
        } else if (row.menuItem) {
            // findChild searches every level below the window, which is how it reaches an action
            // owned by a menu of the menu bar, so the menus must have been filled already.
            // ToolButton34 names Copy1, whose first key is Ctrl+X, and its English tooltip becomes
            // "Cut (Ctrl+X)". A name that matches nothing gives null.
            if (auto* item = window->findChild<QAction*>(QLatin1String(row.menuItem)))
                key = item->shortcut();
        }
        button->setToolTip(tipOf(caption, key));
    }
    return keys;
}

// A command reached by its key alone (the toolbar has no button for it):
// a window-wide action named `name`. Returns the keys.
QList<QKeySequence> addKeyCommands(QWidget* window, const std::vector<MenuRow>& rows) {
    QList<QKeySequence> keys;
    for (const MenuRow& row : rows) {
        auto* action = new QAction(captionOf(row.caption), window);
        action->setObjectName(QLatin1String(row.name));
        action->setShortcuts(keysOf(row.shortcut));
        window->addAction(action);
        // There is no test for an empty op here, unlike in fillMenu and fillToolBar, so a row
        // passed to this function must have one, as the three in buildCommands do.
        QObject::connect(action, &QAction::triggered, window,
                         [op = row.op] { platform::guarded(op); });
        keys << action->shortcuts();
    }
    return keys;
}

// Opens a popup menu at the pointer, or at the control's top-left corner
// when the context-menu key asked for it.
void attachPopup(QWidget* control, QMenu* menu) {
    // With this policy the widget emits customContextMenuRequested instead of handling the request
    // itself; under the default policy the signal would not come and the popup would not open.
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is the context object, so its destruction ends the connection, as does that of
    // control, the sender. Neither captured pointer is used after its object is gone.
    QObject::connect(control, &QWidget::customContextMenuRequested, menu,
                     [control, menu](QPoint pos) {
                         // The signal carries a position but not its cause, so the pointer is
                         // asked instead: when it lies outside the control, the request is taken
                         // to come from the keyboard. For a control 200 by 100, a pointer at (250,
                         // 40) in its coordinates opens the menu at the corner, while one at (50,
                         // 40) leaves it to open at pos.
                         const bool fromKeyboard =
                             !control->rect().contains(control->mapFromGlobal(QCursor::pos()));
                         // pos is in the control's coordinates and popup wants the screen's, so
                         // both choices are mapped. popup returns at once, where exec would wait
                         // for the menu to close.
                         menu->popup(fromKeyboard ? control->mapToGlobal(QPoint(0, 0))
                                                  : control->mapToGlobal(pos));
                     });
}

}  // namespace

// Builds the commands in an order that matters. The menu bar comes first, because the toolbars
// look up its actions for their tooltips; the popups come before the outline items are switched
// off by name. The toolbars, the list views, PageControl1 and RichEdit1 must exist already. Run it
// once per window, as a second run would add the menus, buttons and keys again. The keys of
// ToolBar2 and of the three key-only commands end up in one list, which goes to the editor at the
// end.
void TMainForm::buildCommands() {
    // Binds a member function to this window. The returned closure copies this and the method
    // pointer, not the local lambda, so it can be called after buildCommands has returned, for as
    // long as the window lives. It accepts only methods with no arguments and no result.
    auto op = [this](void (TMainForm::*method)()) -> Op {
        return [this, method] { (this->*method)(); };
    };
    // Fills the shortcut column of rows without a key. Rows are filled by position, so the column
    // cannot be skipped when an op follows it.
    const char* none = nullptr;

    // clang-format off
    const std::vector<MenuDef> mainMenu = {
        {"Projects1",
         QT_TRANSLATE_NOOP("MainForm", "&Projects"),
         {{"New1", QT_TRANSLATE_NOOP("MainForm", "&New..."), none, op(&TMainForm::New1Click)},
          {"Open1", QT_TRANSLATE_NOOP("MainForm", "&Open..."), none, op(&TMainForm::Open1Click)},
          {"Import1", QT_TRANSLATE_NOOP("MainForm", "&Import..."), none, op(&TMainForm::Import1Click)},
          {"RecentProjects1", QT_TRANSLATE_NOOP("MainForm", "Recen&t Projects"), none, {}, true},
          {"N1", "-"},
          {"Save1", QT_TRANSLATE_NOOP("MainForm", "&Save"), "Ctrl+S", op(&TMainForm::Save1Click)},
          {"SaveAs1", QT_TRANSLATE_NOOP("MainForm", "Save &As..."), none, op(&TMainForm::SaveAs1Click)},
          {"N2", "-"},
          {"Options1", QT_TRANSLATE_NOOP("MainForm", "O&ptions..."), none, op(&TMainForm::Options1Click)},
          {"Export1", QT_TRANSLATE_NOOP("MainForm", "&Export..."), none, op(&TMainForm::Export1Click)},
          {"RestoreBackup1", QT_TRANSLATE_NOOP("MainForm", "&Restore from Backup..."), none, op(&TMainForm::RestoreBackupClick)},
          {"N3", "-"},
          {"Exit1", QT_TRANSLATE_NOOP("MainForm", "E&xit"), none, op(&TMainForm::Exit1Click)}}},
        {"Edit15",
         QT_TRANSLATE_NOOP("MainForm", "&Edit"),
         {{"Undo1", QT_TRANSLATE_NOOP("MainForm", "&Undo"), "Ctrl+Z", op(&TMainForm::SceneUndo)},
          {"Redo1", QT_TRANSLATE_NOOP("MainForm", "&Redo"), "Ctrl+Y", op(&TMainForm::SceneRedo)},
          {"N22", "-"},
          {"Copy1", QT_TRANSLATE_NOOP("MainForm", "&Cut"), "Ctrl+X"},
          {"Copy2", QT_TRANSLATE_NOOP("MainForm", "C&opy"), "Ctrl+C"},
          {"Paste1", QT_TRANSLATE_NOOP("MainForm", "&Paste"), "Ctrl+V"},
          {"N14", "-"},
          {"Delete1", QT_TRANSLATE_NOOP("MainForm", "&Delete"), none, op(&TMainForm::Delete1Click)},
          {"N15", "-"},
          {"Search1", QT_TRANSLATE_NOOP("MainForm", "&Search..."), "Ctrl+F", op(&TMainForm::Search1Click)},
          {"SearchReplace1", QT_TRANSLATE_NOOP("MainForm", "Searc&h and Replace..."), "Ctrl+H",
           op(&TMainForm::SearchReplace1Click)}}},
        {"Chapters1",
         QT_TRANSLATE_NOOP("MainForm", "&Chapters"),
         {{"AddChapter2", QT_TRANSLATE_NOOP("MainForm", "&Add Chapter"), none, op(&TMainForm::AddChapter)},
          {"AddMultipleChapters2", QT_TRANSLATE_NOOP("MainForm", "Add &Multiple Chapters..."), none, op(&TMainForm::AddChapters)},
          {"N7", "-"},
          {"ViewEditChapters1", QT_TRANSLATE_NOOP("MainForm", "&Mana&ge Chapters..."), none, op(&TMainForm::ManageChapters)},
          {"RenumberChapters2", QT_TRANSLATE_NOOP("MainForm", "&Renumber Chapters"), none, op(&TMainForm::RenumberChapters)},
          {"N8", "-"},
          {"DeleteChapters2", QT_TRANSLATE_NOOP("MainForm", "&Delete Chapter(s)"), none, op(&TMainForm::DeleteChapter)}}},
        {"Scenes1",
         QT_TRANSLATE_NOOP("MainForm", "&Scenes"),
         {{"AddScene2", QT_TRANSLATE_NOOP("MainForm", "&Add Scene"), none, op(&TMainForm::AddScene)},
          {"NewSceneAfter1", QT_TRANSLATE_NOOP("MainForm", "&New Scene After This One"), "Ctrl+Return; Ctrl+Enter",
           op(&TMainForm::NewSceneAfter)},
          {"AddMultipleScenes1", QT_TRANSLATE_NOOP("MainForm", "Add &Multiple Scenes..."), none, op(&TMainForm::AddScenes)},
          {"N9", "-"},
          {"ManageScenes1", QT_TRANSLATE_NOOP("MainForm", "Mana&ge Scenes..."), none, op(&TMainForm::ManageScenes)},
          {"RenumberScenes2", QT_TRANSLATE_NOOP("MainForm", "&Renumber Scenes"), none, op(&TMainForm::RenumberScenes)},
          {"N10", "-"},
          {"DeleteScenes3", QT_TRANSLATE_NOOP("MainForm", "&Delete Scene(s)"), none, op(&TMainForm::DeleteScene)}}},
        // Alt+H is Help's: the Characters menu is reached with Alt+R.
        {"Characters1",
         QT_TRANSLATE_NOOP("MainForm", "Cha&racters"),
         {{"AddCharacter2", QT_TRANSLATE_NOOP("MainForm", "&Add Character"), none, op(&TMainForm::AddCharacter)},
          {"N11", "-"},
          {"ManageCharacters1", QT_TRANSLATE_NOOP("MainForm", "Mana&ge Characters..."), none, op(&TMainForm::ManageCharacters)},
          {"N19", "-"},
          {"DeleteCharacter2", QT_TRANSLATE_NOOP("MainForm", "&Delete Character(s)"), none, op(&TMainForm::DeleteCharacter)}}},
        {"Locations1",
         QT_TRANSLATE_NOOP("MainForm", "&Locations"),
         {{"AddLocation2", QT_TRANSLATE_NOOP("MainForm", "&Add Location"), none, op(&TMainForm::AddLocation)},
          {"N12", "-"},
          {"ManageLocations1", QT_TRANSLATE_NOOP("MainForm", "Mana&ge Locations..."), none, op(&TMainForm::ManageLocations)},
          {"N20", "-"},
          {"DeleteLocations1", QT_TRANSLATE_NOOP("MainForm", "&Delete Location(s)"), none, op(&TMainForm::DeleteLocation)}}},
        {"Items1",
         QT_TRANSLATE_NOOP("MainForm", "&Items"),
         {{"AddItem2", QT_TRANSLATE_NOOP("MainForm", "&Add Item"), none, op(&TMainForm::AddItem)},
          {"N13", "-"},
          {"ManageItems1", QT_TRANSLATE_NOOP("MainForm", "Mana&ge Items..."), none, op(&TMainForm::ManageItems)},
          {"N21", "-"},
          {"DeleteItems1", QT_TRANSLATE_NOOP("MainForm", "&Delete Item(s)"), none, op(&TMainForm::DeleteItem)}}},
        {"ools1",
         QT_TRANSLATE_NOOP("MainForm", "&Tools"),
         {{"Configuration1", QT_TRANSLATE_NOOP("MainForm", "&Configuration..."), none, showModal(ConfigForm)},
          {"N4", "-"},
          {"ReloadConfiguration1", QT_TRANSLATE_NOOP("MainForm", "&Reload Configuration"), none,
           op(&TMainForm::ReloadConfiguration1Click)},
          {"SaveConfiguration1", QT_TRANSLATE_NOOP("MainForm", "&Save Configuration"), none,
           op(&TMainForm::SaveConfiguration1Click)},
          {"NOutline", "-"},
          {"Outline1", QT_TRANSLATE_NOOP("MainForm", "&Outline..."), none, op(&TMainForm::Outline1Click)},
          {"Timeline1", QT_TRANSLATE_NOOP("MainForm", "&Timeline..."), none, op(&TMainForm::Timeline1Click)},
          {"Statistics1", QT_TRANSLATE_NOOP("MainForm", "Stat&istics..."), none, op(&TMainForm::Statistics1Click)},
          {"N26", "-"},
          {"FocusMode1", QT_TRANSLATE_NOOP("MainForm", "&Focus Mode"), "F11", op(&TMainForm::FocusMode1Click)}}},
        {"Help1",
         QT_TRANSLATE_NOOP("MainForm", "&Help"),
         {{"Contents1", QT_TRANSLATE_NOOP("MainForm", "&Contents..."), "F1", op(&TMainForm::HelpContents1Click)},
          {"N25", "-"},
          {"About1", QT_TRANSLATE_NOOP("MainForm", "&About..."), none, showModal(AboutForm)},
          {"CheckForNewVersion1", QT_TRANSLATE_NOOP("MainForm", "C&heck For New Version..."), none,
           op(&TMainForm::CheckForNewVersion1Click)}}},
    };
    // clang-format on
    for (const MenuDef& def : mainMenu) {
        // Captions are translated at this moment and not again here, so the translator has to be
        // installed before buildCommands runs.
        QMenu* menu = menuBar()->addMenu(captionOf(def.caption));
        menu->setObjectName(QLatin1String(def.name));
        // The menu and the action that opens it are two objects. Both get the name, so a lookup
        // works for either type.
        menu->menuAction()->setObjectName(QLatin1String(def.name));
        fillMenu(menu, def.rows);
    }

    struct PopupDef {
        // A reference to the form's own pointer, so that assigning def.menu in the loop sets
        // PopupMenu4 and the others. A plain pointer here would leave those members untouched.
        QMenu*& menu;
        const char* name;
        QWidget* attachedTo;
        std::vector<MenuRow> rows;
    };
    // clang-format off
    PopupDef popups[] = {
        {PopupMenu4,
         "PopupMenu4",
         ListView2,
         {{"AddChapter1", QT_TRANSLATE_NOOP("MainForm", "Add Chapter"), none, op(&TMainForm::AddChapter)},
          {"AddMultipleChapters1", QT_TRANSLATE_NOOP("MainForm", "Add Multiple Chapters..."), none, op(&TMainForm::AddChapters)},
          {"DeleteChapter1", "-"},
          {"RenumberChapters1", QT_TRANSLATE_NOOP("MainForm", "Renumber Chapters"), none, op(&TMainForm::RenumberChapters)},
          {"N6", "-"},
          {"DeleteChapters1", QT_TRANSLATE_NOOP("MainForm", "Delete Chapter(s)"), none, op(&TMainForm::DeleteChapter)},
          {"N23", "-"},
          {"OutlineUndo1", QT_TRANSLATE_NOOP("MainForm", "Undo"), none, op(&TMainForm::OutlineUndo)},
          {"OutlineRedo1", QT_TRANSLATE_NOOP("MainForm", "Redo"), none, op(&TMainForm::OutlineRedo)}}},
        {PopupMenu5,
         "PopupMenu5",
         ListView1,
         {{"AddScene1", QT_TRANSLATE_NOOP("MainForm", "Add Scene"), none, op(&TMainForm::AddScene)},
          {"AddScenes1", QT_TRANSLATE_NOOP("MainForm", "Add Multiple Scenes..."), none, op(&TMainForm::AddScenes)},
          {"RenumberScenes1", "-"},
          {"DeleteScenes1", QT_TRANSLATE_NOOP("MainForm", "Renumber Scenes"), none, op(&TMainForm::RenumberScenes)},
          {"N5", "-"},
          {"DeleteScenes2", QT_TRANSLATE_NOOP("MainForm", "Delete Scene(s)"), none, op(&TMainForm::DeleteScene)},
          {"N24", "-"},
          {"OutlineUndo2", QT_TRANSLATE_NOOP("MainForm", "Undo"), none, op(&TMainForm::OutlineUndo)},
          {"OutlineRedo2", QT_TRANSLATE_NOOP("MainForm", "Redo"), none, op(&TMainForm::OutlineRedo)}}},
        {PopupMenu1,
         "PopupMenu1",
         ListView3,
         {{"AddCharacter1", QT_TRANSLATE_NOOP("MainForm", "Add Character"), none, op(&TMainForm::AddCharacter)},
          {"N16", "-"},
          {"DeleteCharacter1", QT_TRANSLATE_NOOP("MainForm", "Delete Character(s)"), none, op(&TMainForm::DeleteCharacter)}}},
        {PopupMenu2,
         "PopupMenu2",
         ListView4,
         {{"AddLocation1", QT_TRANSLATE_NOOP("MainForm", "Add Location"), none, op(&TMainForm::AddLocation)},
          {"N17", "-"},
          {"DeleteLocation1", QT_TRANSLATE_NOOP("MainForm", "Delete Location(s)"), none, op(&TMainForm::DeleteLocation)}}},
        // The item menu belongs to the whole story bible: every part of it
        // without a menu of its own (the item list included) opens this one.
        {PopupMenu3,
         "PopupMenu3",
         PageControl1,
         {{"AddItem1", QT_TRANSLATE_NOOP("MainForm", "Add Item"), none, op(&TMainForm::AddItem)},
          {"N18", "-"},
          {"DeleteItem1", QT_TRANSLATE_NOOP("MainForm", "Delete Item(s)"), none, op(&TMainForm::DeleteItem)}}},
    };
    // clang-format on
    for (PopupDef& def : popups) {
        // The window is the parent and frees the popup; the member is just a way to reach it. The
        // menu has to be created before attachPopup, which captures the pointer's value and not
        // the member.
        def.menu = new QMenu(this);
        def.menu->setObjectName(QLatin1String(def.name));
        fillMenu(def.menu, def.rows);
        attachPopup(def.attachedTo, def.menu);
    }
    // The outline history starts empty; the story says when that changes.
    for (const char* name : {"OutlineUndo1", "OutlineUndo2", "OutlineRedo1", "OutlineRedo2"})
        action(QLatin1String(name))->setEnabled(false);

    // The returned keys are dropped because no row of this bar has a shortcut of its own; one
    // added here would work in the window but would not reach the list handed to the editor below.
    // Save is the only button that names a menu item, so its tooltip reads "Save project (Ctrl+S)"
    // while the others show no key.
    fillToolBar(
        this, ToolBar1,
        {
            {"ToolButton1", -1},
            {"ToolButton2", 1, QT_TRANSLATE_NOOP("MainForm", "New project"),
             op(&TMainForm::New1Click)},
            {"ToolButton3", 3, QT_TRANSLATE_NOOP("MainForm", "Save project"),
             op(&TMainForm::Save1Click), none, "Save1"},
            {"ToolButton4", 5, QT_TRANSLATE_NOOP("MainForm", "Save project as"),
             op(&TMainForm::SaveAs1Click)},
            {"ToolButton5", 7, QT_TRANSLATE_NOOP("MainForm", "Close project"),
             op(&TMainForm::CloseProjectClick)},
            {"ToolButton6", 49, QT_TRANSLATE_NOOP("MainForm", "Print"), op(&TMainForm::PrintClick)},
            {"ToolButton7", -1},
            {"ToolButton8", 9, QT_TRANSLATE_NOOP("MainForm", "Configuration"),
             showModal(ConfigForm)},
            {"ToolButton9", -1},
            {"ToolButton10", 12, QT_TRANSLATE_NOOP("MainForm", "Add Chapter"),
             op(&TMainForm::AddChapter)},
            {"ToolButton11", 51, QT_TRANSLATE_NOOP("MainForm", "Manage Chapters"),
             op(&TMainForm::ManageChapters)},
            {"ToolButton56", 13, QT_TRANSLATE_NOOP("MainForm", "Delete Chapters"),
             op(&TMainForm::DeleteChapter)},
            {"ToolButton12", -1},
            {"ToolButton13", 15, QT_TRANSLATE_NOOP("MainForm", "Add Scene"),
             op(&TMainForm::AddScene)},
            {"ToolButton57", 52, QT_TRANSLATE_NOOP("MainForm", "Manage Scenes"),
             op(&TMainForm::ManageScenes)},
            {"ToolButton14", 16, QT_TRANSLATE_NOOP("MainForm", "Delete Scenes"),
             op(&TMainForm::DeleteScene)},
            {"ToolButton15", -1},
            {"ToolButton16", 17, QT_TRANSLATE_NOOP("MainForm", "Add Character"),
             op(&TMainForm::AddCharacter)},
            {"ToolButton58", 53, QT_TRANSLATE_NOOP("MainForm", "Manage Characters"),
             op(&TMainForm::ManageCharacters)},
            {"ToolButton17", 18, QT_TRANSLATE_NOOP("MainForm", "Delete Characters"),
             op(&TMainForm::DeleteCharacter)},
            {"ToolButton18", -1},
            {"ToolButton19", 19, QT_TRANSLATE_NOOP("MainForm", "Add Location"),
             op(&TMainForm::AddLocation)},
            {"ToolButton59", 55, QT_TRANSLATE_NOOP("MainForm", "Manage Locations"),
             op(&TMainForm::ManageLocations)},
            {"ToolButton20", 20, QT_TRANSLATE_NOOP("MainForm", "Delete Locations"),
             op(&TMainForm::DeleteLocation)},
            {"ToolButton21", -1},
            {"ToolButton22", 21, QT_TRANSLATE_NOOP("MainForm", "Add Item"),
             op(&TMainForm::AddItem)},
            {"ToolButton60", 54, QT_TRANSLATE_NOOP("MainForm", "Manage Items"),
             op(&TMainForm::ManageItems)},
            {"ToolButton23", 22, QT_TRANSLATE_NOOP("MainForm", "Delete Items"),
             op(&TMainForm::DeleteItem)},
        });

    // The project buttons act, so they are drawn in colour rather than greyed.
    button(QStringLiteral("ToolButton6"))->setIcon(platform::namedIcon(QStringLiteral("print")));

    // clang-format off
    QList<QKeySequence> editorKeys = fillToolBar(this, ToolBar2, {
        {"ToolButton24", -1},
        {"ToolButton25", 23, QT_TRANSLATE_NOOP("MainForm", "Previous scene"), op(&TMainForm::PreviousScene), "Ctrl+PgUp"},
        {"ToolButton26", 24, QT_TRANSLATE_NOOP("MainForm", "Next scene"), op(&TMainForm::NextScene), "Ctrl+PgDown"},
        {"ToolButton27", -1},
        {"ToolButton28", 45, QT_TRANSLATE_NOOP("MainForm", "Lock scene"), op(&TMainForm::LockScene), none, none, true},
        {"ToolButton29", 46, QT_TRANSLATE_NOOP("MainForm", "Keep this version"), op(&TMainForm::KeepSceneVersion)},
        {"ToolButton30", 47, QT_TRANSLATE_NOOP("MainForm", "Go back to the kept version"), op(&TMainForm::RevertScene)},
        {"ToolButton31", -1},
        {"ToolButton32", 25, QT_TRANSLATE_NOOP("MainForm", "Undo"), op(&TMainForm::SceneUndo), none, "Undo1"},
        {"ToolButton33", 26, QT_TRANSLATE_NOOP("MainForm", "Redo"), op(&TMainForm::SceneRedo), none, "Redo1"},
        {"ToolButton34", 27, QT_TRANSLATE_NOOP("MainForm", "Cut"), op(&TMainForm::Cut), none, "Copy1"},
        {"ToolButton35", 28, QT_TRANSLATE_NOOP("MainForm", "Copy"), op(&TMainForm::Copy), none, "Copy2"},
        {"ToolButton36", 29, QT_TRANSLATE_NOOP("MainForm", "Paste"), op(&TMainForm::Paste), none, "Paste1"},
        {"ToolButton37", 30, QT_TRANSLATE_NOOP("MainForm", "Cut (delete to clipboard)"), op(&TMainForm::Cut), none, "Copy1"},
        {"ToolButton38", -1},
        {"ToolButton39", 31, QT_TRANSLATE_NOOP("MainForm", "Bold"), op(&TMainForm::Bold), "Ctrl+B"},
        {"ToolButton40", 32, QT_TRANSLATE_NOOP("MainForm", "Italic"), op(&TMainForm::Italic), "Ctrl+I"},
        {"ToolButton41", 33, QT_TRANSLATE_NOOP("MainForm", "Underline"), op(&TMainForm::Underline), "Ctrl+U"},
        {"ToolButton42", 34, QT_TRANSLATE_NOOP("MainForm", "Strike out"), op(&TMainForm::StrikeOut), "Ctrl+Shift+X"},
        {"ToolButton43", -1},
        {"ToolButton44", 37, QT_TRANSLATE_NOOP("MainForm", "Align left"), op(&TMainForm::AlignLeft), "Ctrl+L"},
        {"ToolButton45", 38, QT_TRANSLATE_NOOP("MainForm", "Centre"), op(&TMainForm::Centre), "Ctrl+E"},
        {"ToolButton46", 39, QT_TRANSLATE_NOOP("MainForm", "Align right"), op(&TMainForm::AlignRight), "Ctrl+R"},
        {"ToolButton47", -1},
        {"ToolButton48", 40, QT_TRANSLATE_NOOP("MainForm", "Header 1"), op(&TMainForm::Header1), "Ctrl+1"},
        {"ToolButton49", 41, QT_TRANSLATE_NOOP("MainForm", "Header 2"), op(&TMainForm::Header2), "Ctrl+2"},
        {"ToolButton50", 42, QT_TRANSLATE_NOOP("MainForm", "Header 3"), op(&TMainForm::Header3), "Ctrl+3"},
        {"ToolButton51", 43, QT_TRANSLATE_NOOP("MainForm", "Normal text"), op(&TMainForm::NormalText), "Ctrl+0"},
        {"ToolButton52", 44, QT_TRANSLATE_NOOP("MainForm", "Bullets"), op(&TMainForm::Bullets), "Ctrl+Shift+8"},
        {"ToolButton53", -1},
        {"ToolButton54", 11, QT_TRANSLATE_NOOP("MainForm", "Chapter header"), op(&TMainForm::UpdateChapterScene), none, none, true},
        {"ToolButton55", 14, QT_TRANSLATE_NOOP("MainForm", "Scene header"), op(&TMainForm::UpdateChapterScene), none, none, true},
    });
    // Shift+= types "+" on most layouts, so that key is taken as well.
    editorKeys += addKeyCommands(this, {
        {"SuperscriptKey", QT_TRANSLATE_NOOP("MainForm", "Superscript"), "Ctrl+Shift+=; Ctrl+Shift++", op(&TMainForm::Superscript)},
        {"SubscriptKey", QT_TRANSLATE_NOOP("MainForm", "Subscript"), "Ctrl+=", op(&TMainForm::Subscript)},
        {"NumberedListKey", QT_TRANSLATE_NOOP("MainForm", "Numbered list"), "Ctrl+Shift+7", op(&TMainForm::NumberedList)},
    });
    // clang-format on
    // The editor's commands keep their keys while the editor has the focus.
    editor::giveKeysToWindow(RichEdit1, editorKeys);
}
