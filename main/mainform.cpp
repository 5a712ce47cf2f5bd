#include "main/mainform.h"

#include <QAction>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>
#include <utility>

#include "config/configform.h"
#include "config/settingsstore.h"
#include "editor/commands.h"
#include "editor/undoprecedence.h"
#include "main/focusmode.h"
#include "model/story.h"
#include "platform/guard.h"
#include "platform/panel.h"
#include "platform/reportlist.h"
#include "platform/spinedit.h"
#include "platform/wraptoolbar.h"
#include "session/backupkeeper.h"
#include "session/projectsession.h"
#include "story/scenestrip.h"

namespace {

// The scene editor as the session sees it.
class EditorView : public DocumentView {
public:
    explicit EditorView(QTextEdit* editor) : editor_(editor) {}
    QTextDocument* document() const override { return editor_ ? editor_->document() : nullptr; }
    void setDocument(QTextDocument* document) override {
        if (!editor_) return;
        editor_->setDocument(document ? document : new QTextDocument(editor_));
    }
    QTextCursor textCursor() const override {
        return editor_ ? editor_->textCursor() : QTextCursor();
    }
    void setTextCursor(const QTextCursor& cursor) override {
        if (editor_) editor_->setTextCursor(cursor);
    }
    void setReadOnly(bool readOnly) override {
        if (editor_) editor_->setReadOnly(readOnly);
    }

private:
    QPointer<QTextEdit> editor_;
};

}  // namespace

TMainForm::TMainForm(QWidget* parent)
    : QMainWindow(parent),
      configuration_(new config::SettingsStore(this)),
      story_(std::make_unique<model::Story>()) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Quillary"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    buildLayout();
    session_ = new ProjectSession(std::make_unique<EditorView>(RichEdit1),
                                  TConfigForm::settingsFolder() + QStringLiteral("Untitled"), this);
    session_->attach(story_.get());
    connectSession();
    connectBackups();
    editor::setupSceneEditor(RichEdit1);  // again, for the notes document it now shows
    buildCommands();
    connectPlaces();
    connectProgress();
    connectSearch();
    connectEvents();
    connectStory();
    connectSceneHeading();
    connectSceneCommands();
    setupSceneDetails();
    setupAppearances();
    setupTextMarks();
    setupFocusMode();
    editor::installUndoRedoPrecedence(this);
    // The client area is 1110 x 647 below the menu bar.
    resize(1110, 647 + menuBar()->sizeHint().height());
}

TMainForm::~TMainForm() {
    // Focus mode watches the whole application's events: it goes before the
    // widgets it reads.
    delete std::exchange(focusMode_, nullptr);
    // The strip follows its fields' focus, which moves while the window's
    // widgets go: it goes first, while the story it edits is still there.
    delete sceneStrip_;
    delete backups_;
    platform::guarded([this] { session_->shutdown(); });
    // Before the story goes: the session follows it to the end.
    delete session_;
}

// Taking member pointers lets one function serve both lists: over answers yes or no for a
// position, and drop acts on it. Both are bound to this window, so the handlers must not run after
// it is gone.
void TMainForm::connectRowDrops(platform::ReportList* list,
                                bool (TMainForm::*over)(QObject*, QPoint),
                                void (TMainForm::*drop)(QObject*, QPoint)) {
    // The list runs both handlers inside the guard.
    list->setRowDragEnabled(true);
    list->setDropHandlers(
        [this, over](QObject* source, QPoint pos) { return (this->*over)(source, pos); },
        [this, drop](QObject* source, QPoint pos) { (this->*drop)(source, pos); });
}

void TMainForm::connectEvents() {
    using platform::guard;
    // The signal carries no row, so the handler has to look up the selection itself. It also fires
    // when the selection is cleared.
    connect(ListView2, &QTreeWidget::itemSelectionChanged, this,
            guard([this] { ListView2SelectItem(); }));
    connectRowDrops(ListView2, &TMainForm::ListView2DragOver, &TMainForm::ListView2DragDrop);
    connectRowDrops(ListView1, &TMainForm::ListView1DragOver, &TMainForm::ListView1DragDrop);
    connect(ListView1, &QTreeWidget::itemSelectionChanged, this,
            guard([this] { ListView1SelectItem(); }));
    connect(SpinEdit2, &platform::SpinEdit::changed, this, guard([this] { SpinEdit2Change(); }));
    connect(SpinEdit3, &platform::SpinEdit::changed, this, guard([this] { SpinEdit3Change(); }));
    connect(ToolBar1, &platform::WrapToolBar::resized, this, guard([this] { ToolBar1Resize(); }));
    connect(ToolBar2, &platform::WrapToolBar::resized, this, guard([this] { ToolBar2Resize(); }));
    // The toolbars fill their containers' width inside the containers' borders;
    // their height is theirs to set (ToolBar1Resize, ToolBar2Resize).
    connect(Panel8, &platform::Panel::resized, this, [this] {
        // At the starting width this gives 1110 - 6 = 1104, as in buildLayout(). max() keeps the
        // width from going negative in a panel narrower than its borders.
        ToolBar1->setGeometry(3, 3, std::max(0, Panel8->width() - 6), ToolBar1->height());
    });
    connect(Panel6, &platform::Panel::resized, this, [this] {
        ToolBar2->setGeometry(4, 4, std::max(0, Panel6->width() - 8), ToolBar2->height());
    });
    connect(Panel10, &platform::Panel::resized, this, guard([this] { Panel10Resize(); }));
    connect(Panel7, &platform::Panel::resized, this, guard([this] { Panel7Resize(); }));
    // The character list is resized before the panel below it, so the panel
    // is laid out again once it has its own new width.
    connect(Panel3, &platform::Panel::resized, this, guard([this] { ListView3Resize(); }));
    ListView3->installEventFilter(this);
    // Mouse events of an item view go to its viewport, so the double click is watched there, while
    // the resize of ListView3 is watched on the list itself.
    ListView5->viewport()->installEventFilter(this);
    ListView2->setRenameHandler([this](int row, const QString& name) { RenameChapter(row, name); });
    ListView1->setRenameHandler([this](int row, const QString& name) { RenameScene(row, name); });
    // Ctrl+Z and Ctrl+Y in the outline lists undo and redo the outline.
    for (platform::ReportList* list : {ListView2, ListView1}) {
        editor::keepOwnUndoRedo(list);
        list->installEventFilter(this);
    }
    bindDetailsPanels();
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (outlineUndoKey(watched, event)) return true;
    if (watched == ListView3 && event->type() == QEvent::Resize)
        platform::guarded([this] { ListView3Resize(); });
    else if (watched == ListView5->viewport() && event->type() == QEvent::MouseButtonDblClick)
        platform::guarded([this] { ListView5DblClick(); });
    // A new theme can put the names' colours on a page they no longer read on.
    else if (watched == RichEdit1 && event->type() == QEvent::PaletteChange && marks_)
        platform::guarded([this] { UpdateMarkColours(); });
    return QMainWindow::eventFilter(watched, event);
}

// createWindows() calls this right after the constructor and before ConfigForm exists, so it
// cannot use the settings dialog.
void TMainForm::FormCreate() {
    editor::applyStartParagraph(RichEdit1);
    PageControl1->setCurrentIndex(0);
}

void TMainForm::Exit1Click() {
    // close() sends a close event first, so the window can still refuse to close.
    close();
}

// This and button() search nested children too and return null for an unknown name, so callers
// must test the result, as UpdateChapterScene() does.
QAction* TMainForm::action(const QString& name) const {
    return findChild<QAction*>(name);
}
QToolButton* TMainForm::button(const QString& name) const {
    return findChild<QToolButton*>(name);
}

void TMainForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // ActivationChange comes when the window loses activation as well as when it gains it;
    // isActiveWindow() lets only the gain through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        platform::guarded([this] { FormActivate(); });
}
