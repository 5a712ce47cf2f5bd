/*
 * Builds the settings dialog in code, one function for each tab, and handles its buttons. Opening
 * it fills the controls from the settings store; Ok saves them and closes, while Cancel only
 * closes, as the next opening fills the controls again. The font boxes share one list model, so
 * the pages are built in a set order. Button handlers run inside the general error handler, which
 * lets a failed save keep the dialog open.
 */
#include "config/configform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QStringListModel>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "config/settingsstore.h"
#include "platform/colorbox.h"
#include "platform/dialogs.h"
#include "platform/guard.h"
#include "platform/imagelist.h"
#include "platform/spinedit.h"
#include "platform/thememanager.h"

namespace {

// The parent owns the widget. The object name is more than a label: fitTabs() finds the bottom bar
// by it.
template <class T>
T* make(QWidget* parent, const char* name) {
    auto* w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QLabel* label(const QString& text, QWidget* parent) {
    return new QLabel(text, parent);
}

QLabel* heading(const QString& text, QWidget* parent) {
    // Only the weight changes; family and size stay those of an ordinary label.
    QLabel* l = label(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& text) {
    auto* c = make<QCheckBox>(parent, name);
    c->setText(text);
    return c;
}

platform::SpinEdit* spinEdit(QWidget* parent, const char* name) {
    auto* s = make<platform::SpinEdit>(parent, name);
    s->setFixedWidth(56);
    return s;
}

// A check box whose caption wraps onto more lines when its column is narrow.
class WrappingCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

    // Makes the layout ask heightForWidth() for the height at the column's real width.
    bool hasHeightForWidth() const override { return true; }
    // Measures the caption wrapped into what the indicator leaves free: with an indent of 20, a
    // width of 200 leaves 180. The 10000 is just room enough downwards. The floor of 1 keeps the
    // rectangle valid in a very narrow column, and the result is never lower than a plain check
    // box.
    int heightForWidth(int width) const override {
        const int textWidth = std::max(1, width - textIndent());
        const QRect r =
            fontMetrics().boundingRect(QRect(0, 0, textWidth, 10000), Qt::TextWordWrap, text());
        return std::max(QCheckBox::sizeHint().height(), r.height() + 4);
    }
    // Asks for at most 200 pixels, so a long caption wraps instead of widening the column; a short
    // one keeps its natural width.
    QSize sizeHint() const override {
        const QSize natural = QCheckBox::sizeHint();
        return {std::min(natural.width(), 200), heightForWidth(std::min(natural.width(), 200))};
    }
    // Lets the column shrink below the caption's full width, which a plain check box would
    // prevent.
    QSize minimumSizeHint() const override { return {100, QCheckBox::sizeHint().height()}; }

protected:
    // Draws the indicator and the caption separately, because the caption has to wrap and start at
    // the top.
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        opt.text.clear();
        QStyleOptionButton indicator = opt;
        indicator.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, this);
        // Keeps the indicator beside the first line; a style would normally centre it over the
        // full height of several lines.
        indicator.rect.moveTop(2);
        p.drawPrimitive(QStyle::PE_IndicatorCheckBox, indicator);
        // Uses the same indent as heightForWidth(), so the text wraps where it was measured and
        // fits the height given.
        const QRect textRect = rect().adjusted(textIndent(), 0, 0, 0);
        p.drawItemText(textRect,
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic,
                       palette(), isEnabled(), text(), QPalette::WindowText);
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = textRect;
            p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }
    // The whole widget takes clicks, including every wrapped line of the caption.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    // Where the style starts the caption, measured from the left edge. Asked for anew each time,
    // so a change of style is followed.
    int textIndent() const {
        QStyleOptionButton opt;
        initStyleOption(&opt);
        return style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, this).left();
    }
};

// Clicks reach the handler through the general error handler.
template <class F>
void onClick(QAbstractButton* b, F f) {
    // The button is also the connection's context, so the handler goes when the button does. The
    // function is copied into the connection and must not hold references to a builder's local
    // variables.
    QObject::connect(b, &QAbstractButton::clicked, b, [f] { platform::guarded(f); });
}

QVBoxLayout* pageLayout(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(8, 8, 8, 8);
    v->setSpacing(4);
    return v;
}

}  // namespace

// The form for callers that have a store: taking a reference, it cannot pass on null.
TConfigForm::TConfigForm(config::SettingsStore& store, QWidget* parent)
    : TConfigForm(&store, parent) {}

// With no store given, the main constructor makes one of its own.
TConfigForm::TConfigForm(QWidget* parent) : TConfigForm(nullptr, parent) {}

// A store passed in must outlive the dialog, which keeps only the pointer; one made here has the
// dialog as its parent.
TConfigForm::TConfigForm(config::SettingsStore* store, QWidget* parent)
    : DialogBase(parent, QStringLiteral("ConfigForm"), tr("Configuration"), Background::Window),
      store_(store ? store : new config::SettingsStore(this)) {
    setFixedSize(614, 309);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    PageControl1 = make<QTabWidget>(this, "PageControl1");
    PageControl1->setGeometry(0, 0, 614, 309 - 39);
    // The order matters in three places: buildFontsPage() creates the model buildFocusPage() uses,
    // fitTabs() needs all the tabs and the bottom bar, and applySpinLimits() comes once the number
    // fields exist.
    buildGeneralPage();
    buildBackupsPage();
    buildFontsPage();
    buildNewProjectsPage();
    buildOutputPage();
    buildThemePage();
    buildViewPage();
    buildFocusPage();
    buildBottomBar();
    fitTabs();
    applySpinLimits();
}

void TConfigForm::fitTabs() {
    // A language whose tab captions need more than the design's width widens
    // the dialog, so that no page hides behind the tab bar's scroll arrows.
    const int need = PageControl1->tabBar()->sizeHint().width() + 4;
    // The dialog only ever grows: captions needing 610 + 4 = 614 leave the design width alone,
    // while 640 gives a dialog 644 wide.
    if (need <= width()) return;
    setFixedSize(need, height());
    PageControl1->resize(need, PageControl1->height());
    // The bar is placed by hand and not by a layout, so it must be widened separately. It has to
    // exist by now, as the result is used unchecked.
    auto* bar = findChild<QWidget*>(QStringLiteral("Panel1"), Qt::FindDirectChildrenOnly);
    bar->resize(need, bar->height());
}

void TConfigForm::buildGeneralPage() {
    auto* page = make<QWidget>(PageControl1, "TabSheet1");
    QVBoxLayout* v = pageLayout(page);
    // Builds a caption with a field and picker below it, and hands both widgets back through the
    // reference parameters.
    const auto folderRow = [&](const char* edit, const char* btn, const QString& caption,
                               QLineEdit*& field, QToolButton*& picker) {
        v->addWidget(label(caption, page));
        auto* row = new QHBoxLayout;
        field = make<QLineEdit>(page, edit);
        picker = make<QToolButton>(page, btn);
        picker->setIcon(platform::namedIcon(QStringLiteral("folder")));
        picker->setText(QStringLiteral("..."));  // shown only while the picture is missing
        // The button shows only a picture, so a screen reader needs this name.
        picker->setAccessibleName(tr("Choose Folder"));
        row->addWidget(field);
        row->addWidget(picker);
        v->addLayout(row);
    };
    folderRow("Edit2", "SpeedButton1", tr("Parent diretory (where new projects will default to)"),
              Edit2, SpeedButton1);
    v->addSpacing(8);
    folderRow("Edit3", "SpeedButton2", tr("Project directory (for the current project)"), Edit3,
              SpeedButton2);
    v->addSpacing(8);
    auto* goalRow = new QHBoxLayout;
    QLabel* goalLabel = label(tr("Daily goal (words a day, 0 for none)"), page);
    SpinEdit13 = spinEdit(page, "SpinEdit13");
    goalLabel->setBuddy(SpinEdit13);
    goalRow->addWidget(goalLabel);
    goalRow->addWidget(SpinEdit13);
    goalRow->addStretch();
    v->addLayout(goalRow);
    v->addStretch();
    // Connected only now because folderRow() has just set the two pointers.
    onClick(SpeedButton1, [this] { SpeedButton1Click(); });
    onClick(SpeedButton2, [this] { SpeedButton2Click(); });
    PageControl1->addTab(page, tr("General"));
}

void TConfigForm::buildBackupsPage() {
    auto* page = make<QWidget>(PageControl1, "TabSheet2");
    QVBoxLayout* v = pageLayout(page);
    v->addWidget(heading(tr("Automated backups"), page));
    auto* grid = new QGridLayout;
    grid->setContentsMargins(8, 4, 0, 0);
    // Lays out one sentence with the number in its middle, across columns 0 to 2, so the three
    // numbers line up.
    const auto row = [&](int r, const char* name, const QString& before, const QString& after) {
        platform::SpinEdit* s = spinEdit(page, name);
        grid->addWidget(label(before, page), r, 0);
        grid->addWidget(s, r, 1);
        grid->addWidget(label(after, page), r, 2);
        return s;
    };
    SpinEdit5 = row(0, "SpinEdit5", tr("Backup project every "), tr("minute(s)"));
    SpinEdit6 = row(1, "SpinEdit6", tr("Backup current scene every "), tr("minute(s)"));
    SpinEdit12 = row(2, "SpinEdit12", tr("Keep "), tr("copies of scenes at all times"));
    // The empty fourth column takes the spare width and keeps the sentences together at the left.
    grid->setColumnStretch(3, 1);
    v->addLayout(grid);
    v->addStretch();
    PageControl1->addTab(page, tr("Backups"));
}

void TConfigForm::buildFontsPage() {
    auto* page = make<QWidget>(PageControl1, "TabSheet3");
    QVBoxLayout* v = pageLayout(page);
    v->setSpacing(2);
    // Belongs to the dialog and not to a box, since five boxes use it: the four here and
    // FocusFont. It stays empty until FontsListRefresh().
    fonts_ = new QStringListModel(this);
    // The box and size parameters are references to the members, which the call fills in.
    const auto row = [&](const QString& caption, const char* combo, const char* spin,
                         QComboBox*& box, platform::SpinEdit*& size) {
        v->addWidget(label(caption, page));
        auto* h = new QHBoxLayout;
        box = make<QComboBox>(page, combo);
        box->setEditable(true);
        // Typed names stay in the box only; the four boxes share one list.
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setModel(fonts_);
        box->setMinimumWidth(300);
        size = spinEdit(page, spin);
        h->addWidget(box);
        h->addWidget(size);
        h->addStretch();
        v->addLayout(h);
    };
    row(tr("Header 1 (H1)"), "ComboBox1", "SpinEdit1", ComboBox1, SpinEdit1);
    row(tr("Header 2 (H2)"), "ComboBox2", "SpinEdit2", ComboBox2, SpinEdit2);
    row(tr("Header 3 (H3)"), "ComboBox3", "SpinEdit3", ComboBox3, SpinEdit3);
    row(tr("Normal Text"), "ComboBox4", "SpinEdit4", ComboBox4, SpinEdit4);
    v->addStretch();
    PageControl1->addTab(page, tr("Fonts"));
}

void TConfigForm::buildNewProjectsPage() {
    auto* page = make<QWidget>(PageControl1, "TabSheet4");
    QVBoxLayout* v = pageLayout(page);
    v->addWidget(label(tr("Default project name"), page));
    Edit4 = make<QLineEdit>(page, "Edit4");
    v->addWidget(Edit4);
    v->addWidget(label(tr("Default project author"), page));
    Edit5 = make<QLineEdit>(page, "Edit5");
    v->addWidget(Edit5);
    v->addSpacing(6);
    auto* grid = new QGridLayout;
    // Takes two columns, caption at c and number at c + 1. The calls with c = 0 and c = 3 thus
    // leave column 2 free as the gap between the blocks.
    const auto count = [&](int r, int c, const char* name, const QString& caption) {
        platform::SpinEdit* s = spinEdit(page, name);
        grid->addWidget(label(caption, page), r, c);
        grid->addWidget(s, r, c + 1);
        return s;
    };
    SpinEdit7 = count(0, 0, "SpinEdit7", tr("Default number of chapters"));
    SpinEdit8 = count(1, 0, "SpinEdit8", tr("Default number of scenes per chapter"));
    SpinEdit9 = count(0, 3, "SpinEdit9", tr("Default number of characters"));
    SpinEdit10 = count(1, 3, "SpinEdit10", tr("Default number of locations"));
    SpinEdit11 = count(2, 3, "SpinEdit11", tr("Default number of items"));
    grid->setColumnMinimumWidth(2, 24);
    grid->setColumnStretch(5, 1);
    v->addLayout(grid);
    v->addStretch();
    PageControl1->addTab(page, tr("New Projects"));
}

void TConfigForm::buildOutputPage() {
    auto* page = make<QWidget>(PageControl1, "TabSheet5");
    QVBoxLayout* v = pageLayout(page);
    v->addWidget(heading(tr("Output to RTF"), page));
    // Created in the order shown, which is also the order in which the Tab key visits them;
    // chapters come before scenes despite the numbering of the names.
    CheckBox6 = checkBox(page, "CheckBox6", tr("Include chapter numbers and descriptions"));
    CheckBox7 = checkBox(page, "CheckBox7", tr("Include unused or empty chapters"));
    CheckBox5 = checkBox(page, "CheckBox5", tr("Include scene numbers and descriptions"));
    CheckBox8 = checkBox(page, "CheckBox8", tr("Include unused or empty scenes"));
    for (QCheckBox* c : {CheckBox6, CheckBox7, CheckBox5, CheckBox8}) v->addWidget(c);
    v->addStretch();
    PageControl1->addTab(page, tr("Output"));
}

void TConfigForm::buildThemePage() {
    auto* page = make<QWidget>(PageControl1, "TabSheet6");
    QVBoxLayout* v = pageLayout(page);
    v->addWidget(label(tr("Choose the them below"), page));
    ListBox1 = make<QListWidget>(page, "ListBox1");
    // Button3Click() reads just the first selected entry, so more than one would have no meaning.
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    // The stretch gives the list all the height the other rows leave.
    v->addWidget(ListBox1, 1);
    auto* h = new QHBoxLayout;
    Button3 = makeButton(page, QStringLiteral("Button3"), tr("&Apply selected theme"),
                         QStringLiteral("apply"));
    Edit1 = make<QLineEdit>(page, "Edit1");
    Edit1->setFixedWidth(200);
    h->addWidget(Button3);
    h->addStretch();
    h->addWidget(label(tr("Current theme"), page));
    h->addWidget(Edit1);
    v->addLayout(h);
    onClick(Button3, [this] { Button3Click(); });
    PageControl1->addTab(page, tr("Theme"));
}

void TConfigForm::buildViewPage() {
    auto* page = make<QWidget>(PageControl1, "TabSheet7");
    // Two columns side by side, so this page does not use pageLayout(), which stacks its contents.
    auto* h = new QHBoxLayout(page);
    h->setContentsMargins(8, 6, 8, 6);
    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    left->addWidget(heading(tr("Main window"), page));
    CheckBox1 =
        checkBox(page, "CheckBox1", tr("Save relative height/width of chapter/scene panes"));
    CheckBox4 = checkBox(page, "CheckBox4",
                         tr("Save relative height/width of character/location/item panes"));
    left->addWidget(CheckBox1);
    left->addWidget(CheckBox4);
    left->addSpacing(4);
    left->addWidget(heading(tr("Chapters"), page));
    CheckBox11 =
        checkBox(page, "CheckBox11", tr("Include chapter number at top of first scene in chapter"));
    CheckBox10 = checkBox(page, "CheckBox10",
                          tr("Include chapter description at top of first scene in chapter"));
    left->addWidget(CheckBox11);
    left->addWidget(CheckBox10);
    left->addSpacing(4);
    left->addWidget(heading(tr("Scenes"), page));
    CheckBox2 = checkBox(page, "CheckBox2", tr("Include scene number at top of scenes"));
    CheckBox3 = checkBox(page, "CheckBox3", tr("Include scene description at top of scenes"));
    left->addWidget(CheckBox2);
    left->addWidget(CheckBox3);
    left->addStretch();

    auto* right = new QVBoxLayout;
    right->setSpacing(2);
    right->addWidget(heading(tr("Colors"), page));
    // The right column is the narrower one: its long caption wraps.
    CheckBox9 = new WrappingCheckBox(tr("Show Characters, Locations, and Items in color"), page);
    // Built directly with its caption and not through make(), so the name has to be set here.
    CheckBox9->setObjectName(QStringLiteral("CheckBox9"));
    right->addWidget(CheckBox9);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 4, 0, 0);
    // Returns the new box so that each member can be set in the same line that places its row.
    const auto colorRow = [&](int r, const char* name, const QString& caption) {
        auto* box = make<platform::ColorBox>(page, name);
        grid->addWidget(label(caption, page), r, 0);
        grid->addWidget(box, r, 1);
        return box;
    };
    ColorBox1 = colorRow(0, "ColorBox1", tr("Characters"));
    ColorBox2 = colorRow(1, "ColorBox2", tr("Locations"));
    ColorBox3 = colorRow(2, "ColorBox3", tr("Items"));
    grid->setColumnStretch(1, 1);
    right->addLayout(grid);
    right->addStretch();

    h->addLayout(left);
    h->addSpacing(8);
    // Only the right column stretches; it gets what the left one's captions leave over.
    h->addLayout(right, 1);
    PageControl1->addTab(page, tr("View/Edit"));
}

void TConfigForm::buildFocusPage() {
    auto* page = make<QWidget>(PageControl1, "TabSheet8");
    QVBoxLayout* v = pageLayout(page);
    v->addWidget(heading(tr("Focus mode (Tools, Focus Mode, F11)"), page));
    auto* grid = new QGridLayout;
    grid->setContentsMargins(8, 4, 0, 0);
    FocusFont = make<QComboBox>(page, "FocusFont");
    FocusFont->setEditable(true);
    FocusFont->setInsertPolicy(QComboBox::NoInsert);
    // The list made by buildFontsPage(), which must have run before this page is built.
    FocusFont->setModel(fonts_);
    FocusFont->setMinimumWidth(300);
    FocusFont->setAccessibleName(tr("Focus mode font"));
    FocusSize = spinEdit(page, "FocusSize");
    // The size has no caption of its own before it, only "points" after, so its purpose is given
    // to screen readers here.
    FocusSize->setAccessibleName(tr("Focus mode font size"));
    FocusWidth = spinEdit(page, "FocusWidth");
    FocusWidth->setAccessibleName(tr("Focus mode line width in characters"));
    QLabel* fontLabel = label(tr("&Font"), page);
    // Without a buddy the caption's Alt shortcut would have nothing to move the focus to.
    fontLabel->setBuddy(FocusFont);
    grid->addWidget(fontLabel, 0, 0);
    grid->addWidget(FocusFont, 0, 1);
    grid->addWidget(FocusSize, 0, 2);
    grid->addWidget(label(tr("points"), page), 0, 3);
    QLabel* widthLabel = label(tr("&Line width"), page);
    widthLabel->setBuddy(FocusWidth);
    grid->addWidget(widthLabel, 1, 0);
    // Put in column 2, under the font size, so the two numbers and their units line up.
    grid->addWidget(FocusWidth, 1, 2);
    grid->addWidget(label(tr("characters"), page), 1, 3);
    grid->setColumnStretch(4, 1);
    v->addLayout(grid);
    FocusTypewriter = checkBox(page, "FocusTypewriter",
                               tr("&Typewriter scrolling: keep the line typed in at the "
                                  "middle of the screen"));
    FocusHighlight = checkBox(page, "FocusHighlight", tr("&Highlight the paragraph typed in"));
    v->addWidget(FocusTypewriter);
    v->addWidget(FocusHighlight);
    v->addStretch();
    PageControl1->addTab(page, tr("Focus Mode"));
}

void TConfigForm::buildBottomBar() {
    auto* bar = make<QWidget>(this, "Panel1");
    // Fills the strip the tabs leave free: they end at 309 - 39 = 270, where the bar begins. Both
    // places must change together.
    bar->setGeometry(0, 309 - 39, 614, 39);
    auto* h = new QHBoxLayout(bar);
    h->setContentsMargins(8, 7, 8, 7);
    Button4 = makeButton(bar, QStringLiteral("Button4"), tr("&Reset To Defaults"),
                         QStringLiteral("reset"));
    Button1 = makeButton(bar, QStringLiteral("Button1"), tr("&Ok"), QStringLiteral("ok"));
    Button2 = makeButton(bar, QStringLiteral("Button2"), tr("&Cancel"), QStringLiteral("cancel"));
    h->addWidget(Button4);
    // Pushes Ok and Cancel to the right, well away from the reset button.
    h->addStretch();
    h->addWidget(Button1);
    h->addWidget(Button2);
    onClick(Button1, [this] { Button1Click(); });
    onClick(Button2, [this] { Button2Click(); });
    onClick(Button4, [this] { Button4Click(); });
}

// The lists and defaults go in first and LoadConfig() runs last, so the defaults cannot overwrite
// what it puts in the controls.
void TConfigForm::FormCreate() {
    StylesListRefresh();
    Edit1->setText(platform::ThemeManager::instance().activeName());
    FontsListRefresh();
    showDefaults("General");  // both folders: the working directory
    PageControl1->setCurrentIndex(0);
    LoadConfig();
}

// Sorted without regard to case, so "amber" comes before "Blue". Clearing first lets it be called
// again without doubling the names, though the selection is lost.
void TConfigForm::StylesListRefresh() {
    QStringList names = platform::ThemeManager::instance().names();
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    ListBox1->clear();
    ListBox1->addItems(names);
}

void TConfigForm::FontsListRefresh() {
    // One call updates every font box through the shared model. Resetting a model can clear the
    // text of an editable box, so the defaults are shown after it.
    fonts_->setStringList(QFontDatabase::families());
    showDefaults("Fonts");
}

// A spontaneous show event comes from the window system, for example when a minimized window is
// restored. Filling the controls then would throw away edits in progress.
void TConfigForm::showEvent(QShowEvent* event) {
    // Each opening edits the settings in force afresh: whatever a Cancel left
    // in the controls goes.
    if (!event->spontaneous()) showSettings(store_->current());
    // Called in either case, so the base class sees each show event, and after the controls have
    // been filled.
    DialogBase::showEvent(event);
}

void TConfigForm::Button1Click() {
    // A failure has to arrive as an exception to skip accept(); the handler wrapped around each
    // click by onClick() receives it.
    SaveConfig();  // a failure skips the close: the dialog stays open
    accept();
}

void TConfigForm::Button2Click() {
    // The controls keep their edited values while the dialog is hidden; showEvent() replaces them
    // at the next opening.
    reject();
}

void TConfigForm::Button3Click() {
    const QList<QListWidgetItem*> selected = ListBox1->selectedItems();
    // Nothing is selected after the list is refilled, and front() needs at least one entry.
    if (selected.isEmpty()) return;
    platform::ThemeManager& themes = platform::ThemeManager::instance();
    themes.trySetStyle(selected.front()->text());
    // Reads the name back from the manager instead of using the one clicked, so the field names
    // the theme really in force even if the switch did not succeed.
    Edit1->setText(themes.activeName());
}

void TConfigForm::Button4Click() {
    // The reset covers every page, not just the one in view, so it runs only after a Yes.
    if (platform::Dialogs::warningYesNo(tr("Are you sure?  This will reset ALL options!")))
        ResetConfig();
}

void TConfigForm::SpeedButton1Click() {
    pickFolder(Edit2);
}
void TConfigForm::SpeedButton2Click() {
    pickFolder(Edit3);
}

// Made at the first use and kept, so opening the settings does not pay for it. Both folder buttons
// share it, and it goes with the dialog.
QFileDialog* TConfigForm::FileOpenDialog1() {
    if (!fileOpenDialog1_) {
        fileOpenDialog1_ = new QFileDialog(this);
        fileOpenDialog1_->setObjectName(QStringLiteral("FileOpenDialog1"));
        fileOpenDialog1_->setFileMode(QFileDialog::Directory);
        fileOpenDialog1_->setOption(QFileDialog::ShowDirsOnly, true);
        // Qt's own dialog: the same on every desktop, and it can create folders.
        fileOpenDialog1_->setOption(QFileDialog::DontUseNativeDialog, true);
    }
    return fileOpenDialog1_;
}

// Each call starts from the working directory, not from the folder in the field or the one chosen
// last. Cancelling leaves the field as it was.
void TConfigForm::pickFolder(QLineEdit* field) {
    QFileDialog* dialog = FileOpenDialog1();
    dialog->setDirectory(QDir::currentPath());
    if (dialog->exec() != QDialog::Accepted) return;
    const QStringList chosen = dialog->selectedFiles();
    // Qt returns paths with forward slashes; on Windows C:/Novels is shown as C:\Novels. Only the
    // field changes here, and nothing is stored before Ok.
    if (!chosen.isEmpty()) field->setText(QDir::toNativeSeparators(chosen.front()));
}
