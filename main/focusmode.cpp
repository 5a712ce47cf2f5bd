// Focus mode: the window's chrome hidden and put back, the page's look, the
// edges that bring the chrome back, and the status line under the page.

#include "main/focusmode.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSplitter>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "config/settingsstore.h"
#include "editor/commands.h"
#include "editor/focusview.h"
#include "editor/textmarks.h"
#include "main/mainform.h"
#include "model/story.h"
#include "platform/guard.h"
#include "platform/panel.h"
#include "platform/statusbar.h"
#include "platform/wraptoolbar.h"
#include "project/files.h"
#include "session/projectsession.h"
#include "session/writingprogress.h"

namespace {

// How near the screen's edge the pointer must come, and how far past a
// shown part it may go before that part goes again.
constexpr int Edge = 2;
// Much wider than Edge, so that a part does not flicker when the pointer rests near its border. A
// left pane at 0 with width 185 goes once x is past 185 + 24 = 209.
constexpr int Slack = 24;
// A pane brought back that had no width of its own.
constexpr int PaneWidth = 185;

}  // namespace

FocusMode::FocusMode(TMainForm* window)
    : QObject(window), w_(window), view_(new editor::FocusView(window->RichEdit1, this)) {}

// Runs on entering and again when the settings store reports a change. Outside focus mode it must
// do nothing, or a change there would give the normal page the focus look.
void FocusMode::applySettings() {
    if (!active_) return;
    const settings::Settings& s = w_->configuration().current();
    // Text at the normal size is drawn at the chosen one; headings keep
    // their proportion to it.
    w_->marks().setDisplayFont(s.focusFont, double(s.focusSize) / editor::NormalPoints);
    QFont font(s.focusFont);
    font.setPointSizeF(s.focusSize);
    // The setting counts characters and the view wants pixels: 65 characters averaging 7.3 pixels
    // make 474.5, rounded up to 475.
    view_->setColumnWidth(int(std::ceil(s.focusWidth * QFontMetricsF(font).averageCharWidth())));
    view_->setTypewriter(s.focusTypewriter);
    view_->setHighlight(s.focusHighlight);
}

// The window's layout is recorded before it is changed, since a splitter reports 0 for a hidden
// pane. A second call would record the stripped window as the normal one, hence the early return.
void FocusMode::enter() {
    if (active_) return;
    saved_.state = w_->windowState();
    saved_.geometry = w_->saveGeometry();
    saved_.mainSizes = w_->MainSplitter->sizes();
    saved_.leftSizes = w_->LeftSplitter->sizes();
    QWidget* focused = QApplication::focusWidget();
    saved_.focus = focused && w_->isAncestorOf(focused) ? focused : nullptr;
    saved_.shown.clear();
    for (QWidget* part :
         std::initializer_list<QWidget*>{w_->Panel8, w_->StatusBar1, w_->Panel2, w_->Panel1,
                                         w_->Panel6, w_->RichEdit3, w_->Panel12}) {
        // isHidden reports an explicit hide, where isVisible would also be false merely because a
        // parent is not showing.
        saved_.shown.append({part, !part->isHidden()});
        part->hide();
    }
    // The menu bar stays "shown" at no height, so the menus' keys keep working.
    QMenuBar* menu = w_->menuBar();
    saved_.menuMinimum = menu->minimumHeight();
    saved_.menuMaximum = menu->maximumHeight();
    menu->setFixedHeight(0);
    top_ = false;
    saved_.frameShape = w_->RichEdit1->frameShape();
    w_->RichEdit1->setFrameShape(QFrame::NoFrame);
    w_->FocusBar->show();
    // Has to precede applySettings, which returns at once while this is false.
    active_ = true;
    applySettings();
    w_->UpdateFocusStatus();
    w_->setWindowState(saved_.state | Qt::WindowFullScreen);
    w_->RichEdit1->setFocus(Qt::OtherFocusReason);
    qApp->installEventFilter(this);
}

void FocusMode::leave() {
    if (!active_) return;
    // Goes first, so that a mouse move during the restoring cannot show or hide parts again.
    qApp->removeEventFilter(this);
    active_ = false;
    w_->marks().setDisplayFont({}, 0);
    view_->setColumnWidth(0);
    view_->setTypewriter(false);
    view_->setHighlight(false);
    w_->FocusBar->hide();
    w_->RichEdit1->setFrameShape(QFrame::Shape(saved_.frameShape));
    QMenuBar* menu = w_->menuBar();
    menu->setMinimumHeight(saved_.menuMinimum);
    menu->setMaximumHeight(saved_.menuMaximum);
    for (const auto& [part, shown] : std::as_const(saved_.shown))
        if (part) part->setVisible(shown);
    w_->setWindowState(saved_.state);
    // A maximized or full-screen window gets its size from its state; the saved geometry is only
    // for a normal one.
    if (!(saved_.state & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        w_->restoreGeometry(saved_.geometry);
    restoreSizes();
    // A window manager may resize the window after this: the panes get
    // their sizes again once it has.
    QTimer::singleShot(0, this, [this] {
        // Focus mode may have been entered again before the timer fires, and the panes must then
        // stay as they are.
        if (!active_) restoreSizes();
    });
    // Chosen after the parts are back, because a widget inside a hidden pane would not count as
    // visible. The editor takes the focus if the old widget is gone or still out of sight.
    QWidget* focus = saved_.focus && saved_.focus->isVisible()
                         ? saved_.focus.data()
                         : static_cast<QWidget*>(w_->RichEdit1);
    focus->setFocus(Qt::OtherFocusReason);
}

void FocusMode::restoreSizes() {
    w_->MainSplitter->setSizes(saved_.mainSizes);
    w_->LeftSplitter->setSizes(saved_.leftSizes);
}

bool FocusMode::eventFilter(QObject* watched, QEvent* event) {
    // The filter sits on the application, so the move may belong to any widget; the global
    // position is the one they share. The event itself is passed on.
    if (event->type() == QEvent::MouseMove) {
        pointerAt(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Null when the key goes to an object that is not a widget, which the condition below
        // allows for.
        auto* widget = qobject_cast<QWidget*>(watched);
        // Esc leaves from the page; elsewhere (a list's rename, a popup, a
        // dialog, the find bar) it keeps its own meaning.
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && widget &&
            (widget == w_->RichEdit1 || w_->RichEdit1->isAncestorOf(widget)) &&
            !QApplication::activePopupWidget()) {
            platform::guarded([this] { w_->FocusMode1Click(); });
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void FocusMode::pointerAt(QPoint global) {
    // While a dialog or another program is active, pointer moves leave the chrome alone.
    if (!w_->isActiveWindow()) return;
    const QPoint p = w_->mapFromGlobal(global);
    if (p.y() <= Edge) {
        showTop(true);
    } else if (top_ && !QApplication::activePopupWidget() &&
               p.y() > w_->Panel8->mapTo(w_, QPoint(0, w_->Panel8->height())).y() + Slack) {
        showTop(false);
    }
    // A hidden pane keeps no useful position, so 0 stands in for it.
    const int left = w_->Panel2->isHidden() ? 0 : w_->Panel2->mapTo(w_, QPoint(0, 0)).x();
    if (p.x() <= Edge)
        showSide(w_->Panel2, 0, true);
    else if (!w_->Panel2->isHidden() && p.x() > left + w_->Panel2->width() + Slack)
        showSide(w_->Panel2, 0, false);
    // The last column is width - 1: in a window 1920 wide the right pane comes at x = 1917 or
    // beyond.
    if (p.x() >= w_->width() - 1 - Edge)
        showSide(w_->Panel1, 2, true);
    else if (!w_->Panel1->isHidden() && p.x() < w_->Panel1->mapTo(w_, QPoint(0, 0)).x() - Slack)
        showSide(w_->Panel1, 2, false);
}

void FocusMode::showTop(bool on) {
    if (top_ == on) return;
    top_ = on;
    QMenuBar* menu = w_->menuBar();
    if (on) {
        menu->setMinimumHeight(saved_.menuMinimum);
        menu->setMaximumHeight(saved_.menuMaximum);
    } else {
        menu->setFixedHeight(0);
    }
    w_->Panel8->setVisible(on);
}

void FocusMode::showSide(QWidget* pane, int index, bool on) {
    // Equal values mean there is work to do: hidden and wanted, or shown and unwanted. Otherwise
    // the pane is already as asked, which is common, as this runs on pointer moves.
    if (pane->isHidden() != on) return;
    if (!on) {
        // Asked before hiding, because hiding a pane moves the focus away from it.
        const bool hadFocus = pane->isAncestorOf(QApplication::focusWidget());
        pane->hide();
        if (hadFocus) w_->RichEdit1->setFocus(Qt::OtherFocusReason);
        return;
    }
    pane->show();
    // Its width as it was before focus mode, taken from the text's room.
    QList<int> sizes = w_->MainSplitter->sizes();
    const int want = saved_.mainSizes.value(index) > 0 ? saved_.mainSizes.value(index) : PaneWidth;
    // The text, at index 1, gives up what the pane gains, so the sum stays the same: {0, 1500, 0}
    // with 300 wanted at index 0 becomes {300, 1200, 0}.
    sizes[1] -= want - sizes[index];
    sizes[index] = want;
    w_->MainSplitter->setSizes(sizes);
}

// --- The window's part

void TMainForm::setupFocusMode() {
    // The status line under the page, shown in focus mode only.
    FocusBar = new QWidget(Panel11);
    FocusBar->setObjectName(QStringLiteral("FocusBar"));
    auto* row = new QHBoxLayout(FocusBar);
    row->setContentsMargins(12, 2, 12, 4);
    FocusScene = new QLabel(FocusBar);
    FocusScene->setObjectName(QStringLiteral("FocusScene"));
    FocusProgress = new QLabel(FocusBar);
    FocusProgress->setObjectName(QStringLiteral("FocusProgress"));
    for (QLabel* label : {FocusScene, FocusProgress}) {
        label->setForegroundRole(QPalette::PlaceholderText);
        // Chapter and scene names are the user's text; one that looks like markup must appear as
        // typed.
        label->setTextFormat(Qt::PlainText);
    }
    row->addWidget(FocusScene);
    row->addStretch();
    row->addWidget(FocusProgress);
    // Inserted at Panel12's index, the bar lands just before it. If Panel12 is not in the layout,
    // indexOf gives -1 and the bar goes to the end.
    if (auto* box = qobject_cast<QVBoxLayout*>(Panel11->layout()))
        box->insertWidget(box->indexOf(Panel12), FocusBar);
    FocusBar->hide();
    FocusProgress->setText(session_->progress()->sessionSummary());

    focusMode_ = new FocusMode(this);
    connect(configuration_, &config::SettingsStore::changed, focusMode_,
            platform::guard([this] { focusMode_->applySettings(); }));
    // The counts change after the text does: read them once the change is done.
    auto* pending = new QTimer(this);
    // Starting a pending single-shot timer restarts it, so a burst of signals ends in one update.
    pending->setSingleShot(true);
    pending->setInterval(0);
    connect(pending, &QTimer::timeout, this,
            [this] { platform::guarded([this] { UpdateFocusStatus(); }); });
    const auto queue = [this, pending] {
        if (isInFocusMode()) pending->start();
    };
    connect(session_, &ProjectSession::textEdited, pending, queue);
    connect(session_, &ProjectSession::documentShown, pending, queue);
    connect(session_, &ProjectSession::outlineEdited, pending, queue);
}

void TMainForm::FocusMode1Click() {
    if (!focusMode_) return;
    if (focusMode_->isActive())
        focusMode_->leave();
    else
        focusMode_->enter();
}

bool TMainForm::isInFocusMode() const {
    return focusMode_ && focusMode_->isActive();
}

editor::FocusView* TMainForm::focusView() const {
    return focusMode_ ? focusMode_->view() : nullptr;
}

void TMainForm::setFocusProgressText(const QString& text) {
    FocusProgress->setText(text);
}

void TMainForm::UpdateFocusStatus() {
    const QLocale locale;
    const int id = session_->shownId();
    QString where = QStringLiteral("Project notes");
    int words = 0;
    // The notes, and any id without a scene, keep the defaults: "Project notes" and 0 words.
    if (const TScene* scene = id == project::NotesId ? nullptr : story_->findScene(id)) {
        const TChapter* chapter = story_->findChapter(scene->ChapterId);
        where = chapter ? QStringLiteral("%1 - %2").arg(chapter->Name, scene->Name) : scene->Name;
        words = scene->Words;
    }
    const auto& chapters = story_->chapters();
    // Read from the last chapter's Total rather than added up here; a book without chapters gives
    // 0.
    const int book = chapters.empty() ? 0 : chapters.back().chapter.Total;
    FocusScene->setText(QStringLiteral("%1  \u00b7  %2 words  \u00b7  book %3 words")
                            .arg(where, locale.toString(words), locale.toString(book)));
}
