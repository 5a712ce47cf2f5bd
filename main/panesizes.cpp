// Adaptive layout: toolbar heights by fixed width thresholds, details panels
// that stretch with the story bible column, and the pane sizes carried to and
// from the settings.

#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>

#include "config/settingsstore.h"
#include "main/mainform.h"
#include "platform/panel.h"
#include "platform/reportlist.h"
#include "platform/statusbar.h"
#include "platform/wraptoolbar.h"

namespace {

// Sets one pane's extent along the splitter that holds it. The pane that
// stretches takes up the difference, so setting the stretching pane itself
// has no lasting effect: its neighbours decide its size.
void setPaneExtent(QWidget* pane, int extent) {
    auto* splitter = qobject_cast<QSplitter*>(pane->parentWidget());
    if (!splitter) return;
    const int index = splitter->indexOf(pane);
    QList<int> sizes = splitter->sizes();
    // Stretch is read along the splitter's own direction: a pane in a horizontal splitter counts
    // by its horizontal stretch, otherwise by its vertical one.
    const auto stretches = [splitter](int i) {
        const QSizePolicy policy = splitter->widget(i)->sizePolicy();
        return (splitter->orientation() == Qt::Horizontal ? policy.horizontalStretch()
                                                          : policy.verticalStretch()) > 0;
    };
    if (index < 0 || stretches(index)) return;
    // With several stretching panes the last one gives or takes the space; with none, the sizes
    // stay as they are.
    int taker = -1;
    for (int i = 0; i < sizes.size(); ++i)
        if (stretches(i)) taker = i;
    if (taker < 0) return;
    // The two panes trade within their joint extent, so the other panes keep theirs. With 100 and
    // 300, asking for 150 leaves the taker 250; asking for 450 is clamped to 400 and leaves it 0.
    const int available = sizes[index] + sizes[taker];
    sizes[index] = std::clamp(extent, 0, available);
    sizes[taker] = available - sizes[index];
    splitter->setSizes(sizes);
}

// Fits a details panel to its width by fixed offsets from the right edge; heights and vertical
// positions stay. At width 200 the fields become 182 wide and the buttons stand at 121, 144 and
// 167.
void stretchDetails(int width, std::initializer_list<QWidget*> fields, QToolButton* lock,
                    QToolButton* save, QToolButton* discard) {
    for (QWidget* field : fields) field->resize(width - 18, field->height());
    lock->move(width - 79, lock->y());
    save->move(width - 56, save->y());
    discard->move(width - 33, discard->y());
}

// Qt lays out a hidden tab page only when it is shown; the pane sizes of the
// story bible's other tabs must be right whichever tab is on top.
void layOutHiddenPages(QTabWidget* tabs) {
    for (int i = 0; i < tabs->count(); ++i) {
        QWidget* page = tabs->widget(i);
        if (page->isVisible() || !page->layout()) continue;
        // A hidden page may still have an old size, so it borrows that of the page on top.
        page->resize(tabs->currentWidget()->size());
        page->layout()->invalidate();
        // Activating lays the page out now instead of at a later event, so the splitters below
        // have their real extent when their sizes are set again.
        page->layout()->activate();
        for (auto* splitter : page->findChildren<QSplitter*>(QString(), Qt::FindDirectChildrenOnly))
            splitter->setSizes(splitter->sizes());
    }
}

}  // namespace

void setPaneHeight(QWidget* pane, int height) {
    setPaneExtent(pane, height);
}
void setPaneWidth(QWidget* pane, int width) {
    setPaneExtent(pane, width);
}

void TMainForm::FormActivate() {
    // Settings are loaded on the first activation; a later one must not do it again, or panes the
    // user has dragged would jump back to the stored sizes.
    if (!FirstShow) return;
    configuration_->load();
    FirstShow = false;
    RefreshPaneSizes();
}

void TMainForm::ToolBar1Resize() {
    // Width 423 gives 29, width 422 gives 58. Panel8 is fixed to the same height, so the two must
    // change together.
    const int height = ToolBar1->width() >= 423 ? 29 : 58;
    ToolBar1->resize(ToolBar1->width(), height);
    Panel8->setFixedHeight(height);
}

void TMainForm::ToolBar2Resize() {
    const int width = ToolBar2->width();
    // A width of 635 or more gives 29, 355 to 634 gives 58, and less gives 87.
    const int height = width >= 635 ? 29 : width >= 355 ? 58 : 87;
    ToolBar2->resize(ToolBar2->width(), height);
    Panel6->setFixedHeight(height);
}

void TMainForm::ListView3Resize() {
    // The width measured is Panel3's, not that of ListView3.
    stretchDetails(Panel3->width(), {Edit1, Edit2, Edit5, Edit10, Memo2}, SpeedButton38,
                   SpeedButton39, SpeedButton40);
}

void TMainForm::Panel10Resize() {
    stretchDetails(Panel10->width(), {Edit6, Edit7, Edit8, Edit11, Memo3}, SpeedButton41,
                   SpeedButton42, SpeedButton43);
}

void TMainForm::Panel7Resize() {
    stretchDetails(Panel7->width(), {Edit3, Edit4, Edit9, Edit12, Memo4}, SpeedButton44,
                   SpeedButton45, SpeedButton46);
}

void TMainForm::RefreshPaneSizes() {
    // Must come first: setPaneExtent works from the splitters' present sizes, which can be wrong
    // on a page not yet laid out.
    layOutHiddenPages(PageControl1);
    const settings::Settings& s = configuration_->current();
    if (s.chapterSize) {
        setPaneHeight(Panel4, s.chapterHeight);
        setPaneHeight(Panel5, s.sceneHeight);
        setPaneWidth(Panel2, s.chapterWidth);
    }
    // Separate from chapterSize: when this flag is false, these panes keep the sizes they have.
    if (s.characterSize) {
        setPaneHeight(ListView3, s.characterHeight);
        setPaneHeight(ListView4, s.locationHeight);
        setPaneHeight(ListView5, s.itemHeight);
        setPaneWidth(Panel1, s.characterWidth);
    }
}

void TMainForm::SavePaneSizes() {
    // The values below are read from the live widgets, so hidden pages need their layout here too.
    layOutHiddenPages(PageControl1);
    configuration_->update([this](settings::Settings& s) {
        s.chapterHeight = Panel4->height();
        s.chapterWidth = Panel2->width();
        s.sceneHeight = Panel5->height();
        s.sceneWidth = Panel5->width();
        s.characterHeight = ListView3->height();
        s.characterWidth = Panel1->width();
        s.locationHeight = ListView4->height();
        s.locationWidth = Panel1->width();
        s.itemHeight = ListView5->height();
        s.itemWidth = Panel1->width();
    });
}

void TMainForm::ReloadConfiguration1Click() {
    StatusBar1->setPanelText(0,
                             QCoreApplication::translate("MainForm", "Loading configuration..."));
    // RefreshPaneSizes reads the current settings, so the load has to come before it.
    configuration_->load();
    RefreshPaneSizes();
    StatusBar1->setPanelText(0, QString());
}

void TMainForm::SaveConfiguration1Click() {
    StatusBar1->setPanelText(0, QCoreApplication::translate("MainForm", "Saving configuration..."));
    // The sizes must be in the settings before save(), or the previous ones would be saved.
    SavePaneSizes();
    configuration_->save();
    StatusBar1->setPanelText(0, QString());
}
