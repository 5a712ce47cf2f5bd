// The main window's regions and controls, built from tables that follow the
// window's layout: docked regions with layouts, the details panels placed by
// pixel as they are drawn at 96 dots per inch.

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QShortcut>
#include <QSplitterHandle>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <variant>

#include "editor/commands.h"
#include "main/mainform.h"
#include "platform/calendarpicker.h"
#include "platform/guard.h"
#include "platform/imagelist.h"
#include "platform/panel.h"
#include "platform/reportlist.h"
#include "platform/spinedit.h"
#include "platform/splitter.h"
#include "platform/statusbar.h"
#include "platform/textedit.h"
#include "platform/wraptoolbar.h"

using platform::ImageSet;
using platform::Panel;
using platform::ReportList;

namespace {

// Returns the widget with its own type, so that creating, naming and storing it fit in one
// expression. The object name is what findChild() and style sheets go by, so changing one can
// break a lookup elsewhere.
template <class W>
W* named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Constructing the layout with a parent installs it on that widget. A widget can have one layout
// only, so call this once for each parent.
QVBoxLayout* fillLayout(QWidget* parent, int margin) {
    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(0);
    return layout;
}

// Shared by the chapter and scene lists and the three lists of the story bible. The first image of
// the given set becomes the row icon.
ReportList* makeList(QWidget* parent, const char* name, const QString& accessibleName,
                     std::vector<ReportList::Column> columns, ImageSet images, bool sorted) {
    auto* list = named(new ReportList(parent), name);
    list->setColumns(columns);
    list->setRowIcon(platform::imageListIcon(images, 0));
    list->setSorted(sorted);
    list->setAccessibleName(accessibleName);
    return list;
}

// In a QSplitter handle i lies just before pane i, so index 1 is the divider between the first two
// panes. The panes must be in the splitter before this is called: for an index out of range
// handle() returns null, and the next line would use it.
void nameHandle(QSplitter* splitter, int index, const char* name, const QString& accessibleName) {
    QSplitterHandle* handle = splitter->handle(index);
    handle->setObjectName(QLatin1String(name));
    handle->setAccessibleName(accessibleName);
}

// A label that keeps itself sized to its text when the font or style changes.
class AutoSizeLabel : public QLabel {
public:
    AutoSizeLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

protected:
    // These labels are in no layout, so nothing else would resize them when the font grows, and
    // their text would be cut off. The base class handles the event first, so that adjustSize()
    // measures with the label already updated.
    void changeEvent(QEvent* event) override {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            adjustSize();
    }
};

// A label at its place, sized to its text.
QLabel* labelAt(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* label = named(new AutoSizeLabel(text, parent), name);
    label->move(x, y);
    // Only the size changes here; the top left corner stays at x, y. makeRoomBeside() relies on
    // this size to know how far the caption reaches.
    label->adjustSize();
    return label;
}

// The fields were placed beside captions as wide as the English ones; a
// wider caption in another language moves them right, all by the same step
// so that their columns stay aligned.
void makeRoomBeside(std::initializer_list<QLabel*> captions, int fieldsX,
                    std::initializer_list<QWidget*> fields) {
    // The widest caption decides. With fields at x 51, a caption at x 8 that is 60 pixels wide has
    // its right edge at 67, so the step is 67 + 5 - 51 = 21, and fields at 51 and 103 move to 72
    // and 124. A caption ending at 40 gives -6, and nothing moves: fields are never pulled to the
    // left.
    int right = 0;
    for (const QLabel* caption : captions) right = std::max(right, caption->geometry().right());
    const int step = right + 5 - fieldsX;
    if (step <= 0) return;
    for (QWidget* field : fields) field->move(field->x() + step, field->y());
}

// Names and places a field made by the caller and returns it with its own type. The buddy link
// lets a shortcut letter in the label move the focus to the field. A null label is for a field
// without a caption of its own, which then depends on its accessible name to be told apart by a
// screen reader.
template <class W>
W* fieldAt(W* field, const char* name, QRect bounds, QLabel* label, const QString& accessibleName) {
    named(field, name);
    field->setGeometry(bounds);
    field->setAccessibleName(accessibleName);
    if (label) label->setBuddy(field);
    return field;
}

// The field starts at its minimum, so the birth year shows 1500 and the birth month 1 until a
// value is loaded. The range goes in first, so that the start value lies within it.
platform::SpinEdit* spinAt(QWidget* parent, const char* name, QRect bounds, int minimum,
                           int maximum, QLabel* label, const QString& accessibleName) {
    auto* spin = fieldAt(new platform::SpinEdit(parent), name, bounds, label, accessibleName);
    spin->setRange(minimum, maximum);
    spin->setValue(minimum);
    return spin;
}

platform::PlainTextEdit* memoAt(QWidget* parent, const char* name, QRect bounds, QLabel* label,
                                const QString& accessibleName) {
    auto* memo = fieldAt(new platform::PlainTextEdit(parent), name, bounds, label, accessibleName);
    // A scroll bar that is there from the start keeps the lines from wrapping anew when the text
    // outgrows the field.
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab goes on to the next field instead of being typed into the text.
    memo->setTabChangesFocus(true);
    return memo;
}

// An editor that takes Tab as text is left with Ctrl+Tab and Ctrl+Shift+Tab,
// so keyboard users are not trapped in it.
void leaveWithCtrlTab(QTextEdit* edit) {
    // Walks the focus chain from the editor to the next control that can take the focus by Tab.
    // The chain holds all widgets of the window, also hidden, disabled and purely decorative ones,
    // hence the tests. It is a ring, so when nothing else qualifies the walk comes back to the
    // editor and stops there.
    const auto move = [edit](bool forward) {
        QWidget* w = edit;
        do {
            // The step comes before the test; otherwise the loop would end at once on the editor
            // itself.
            w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        } while (w != edit && !((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
                                w->isVisible() && w->isEnabled() && w->window() == edit->window()));
        // The reason is passed on because controls react to it: a line edit, for example, selects
        // its text when it is reached by Tab.
        w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    };
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), edit);
    // The shortcut works only while the editor itself has the focus, so other controls keep their
    // own use of Ctrl+Tab, such as changing pages in a tab widget.
    next->setContext(Qt::WidgetShortcut);
    // The editor is both the shortcut's parent and the context of the connection, so both end with
    // it, and the captured pointer is not used after that.
    QObject::connect(next, &QShortcut::activated, edit, platform::guard([move] { move(true); }));
    // Qt reports Tab pressed together with Shift as Key_Backtab, so the sequence is written with
    // that key.
    auto* previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), edit);
    previous->setContext(Qt::WidgetShortcut);
    QObject::connect(previous, &QShortcut::activated, edit,
                     platform::guard([move] { move(false); }));
}

// A button at the top right of a details panel.
QToolButton* panelButton(QWidget* parent, const char* name, int x, const char* icon,
                         const QString& hint, bool toggle) {
    auto* button = named(new QToolButton(parent), name);
    // Buttons are 23 pixels wide: the lock at 196 ends where save begins at 219, and save ends at
    // 242, where discard follows. The caller chooses discard's place, since one panel has it at
    // 241.
    button->setGeometry(x, 6, 23, 22);
    button->setIcon(platform::namedIcon(QLatin1String(icon)));
    button->setIconSize(QSize(16, 16));
    button->setAutoRaise(true);
    button->setCheckable(toggle);
    button->setToolTip(hint);
    // The button shows an icon and no text, so the hint also serves as its name for screen
    // readers.
    button->setAccessibleName(hint);
    return button;
}

// The lock toggle, save and discard buttons of a details panel, with their
// hints in that order.
void detailsButtons(QWidget* panel, const std::array<const char*, 3>& hints,
                    const std::array<const char*, 3>& names, int discardX, QToolButton*& lock,
                    QToolButton*& save, QToolButton*& discard) {
    // The hints arrive as untranslated literals, marked for translation where they are written,
    // and are looked up here when the panel is built.
    const auto hint = [&hints](int i) { return QCoreApplication::translate("MainForm", hints[i]); };
    // The lock alone is a toggle, as it has a state to show; the other two are plain push buttons.
    // The results are stored through references to the window's own members.
    lock = panelButton(panel, names[0], 196, "lock", hint(0), true);
    save = panelButton(panel, names[1], 219, "save", hint(1), false);
    discard = panelButton(panel, names[2], discardX, "discard", hint(2), false);
}

// A row of a details panel: a label and below it the field it names (a line
// or a memo), at x 8 and 257 pixels wide, with the field's accessible name.
struct LabelledRow {
    // A reference to the window's member, so that making the row also sets that member. It binds
    // to the pointer and not to a label, which does not exist yet when the table is written.
    QLabel*& label;
    const char* labelName;
    const char* caption;
    QPoint labelPos;
    // The alternative held decides which control is made: &Edit1 gives a line edit, &Memo2 a memo.
    // A variant cannot hold references, so the members are passed by address.
    std::variant<QLineEdit**, platform::PlainTextEdit**> field;
    const char* fieldName;
    int fieldY;
    int fieldHeight;
    const char* accessibleName;
};

// Makes the rows in order, which is also their Tab order.
void labelledRows(QWidget* panel, std::initializer_list<LabelledRow> rows) {
    for (const LabelledRow& row : rows) {
        // The row is const, yet this assignment is allowed: it writes through the reference to the
        // window's member and leaves the row as it is.
        row.label =
            labelAt(panel, row.labelName, QCoreApplication::translate("MainForm", row.caption),
                    row.labelPos.x(), row.labelPos.y());
        // The field covers x 8 up to 265, the same right edge that limits the gender box in
        // buildCharacterDetails().
        const QRect bounds(8, row.fieldY, 257, row.fieldHeight);
        const QString name = QCoreApplication::translate("MainForm", row.accessibleName);
        // get_if() gives the address of the stored QLineEdit**, so two dereferences lead to the
        // window's member. get() in the other branch gives a reference, and one is enough.
        if (auto* line = std::get_if<QLineEdit**>(&row.field))
            **line = fieldAt(new QLineEdit(panel), row.fieldName, bounds, row.label, name);
        else
            *std::get<platform::PlainTextEdit**>(row.field) =
                memoAt(panel, row.fieldName, bounds, row.label, name);
    }
}

}  // namespace

// Builds the window from top to bottom: toolbar, the three columns in a splitter, status bar. The
// order matters, as the helpers fill containers made before them: buildEditorColumn() needs Panel9
// and buildBible() needs PageControl1. Widgets are owned through their Qt parents; the members are
// just references to them.
void TMainForm::buildLayout() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    // The window takes ownership of the client area, and with it of all that is built inside.
    setCentralWidget(client);
    QVBoxLayout* column = fillLayout(client, 0);

    // Main toolbar in a borderless container with a 3-pixel inner border.
    Panel8 = named(new Panel(client), "Panel8");
    Panel8->setFixedHeight(29);
    ToolBar1 = named(new platform::WrapToolBar(platform::WrapToolBar::ButtonStyle::Flat, Panel8),
                     "ToolBar1");
    ToolBar1->setAccessibleName(QCoreApplication::translate("MainForm", "Main toolbar"));
    ToolBar1->setGeometry(3, 3, 1104, 28);
    column->addWidget(Panel8);

    auto* mainSplitter = new platform::Splitter(Qt::Horizontal, 3, client);
    MainSplitter = named(mainSplitter, "MainSplitter");
    // Stretch 1 gives the splitter all height left over by the toolbar, which is fixed at 29
    // pixels.
    column->addWidget(MainSplitter, 1);

    // Left column: chapters above scenes.
    Panel2 = named(new Panel(MainSplitter), "Panel2");
    Panel2->setAccessibleName(QCoreApplication::translate("MainForm", "Chapters and scenes"));
    auto* leftSplitter = new platform::Splitter(Qt::Vertical, 3, Panel2);
    LeftSplitter = named(leftSplitter, "LeftSplitter");
    fillLayout(Panel2, 2)->addWidget(LeftSplitter);
    Panel4 = named(new Panel(LeftSplitter), "Panel4");
    ListView2 =
        makeList(Panel4, "ListView2", QCoreApplication::translate("MainForm", "Chapter list"),
                 {{QCoreApplication::translate("MainForm", "Chapter"), 70},
                  {QCoreApplication::translate("MainForm", "Scenes"), 50},
                  {QCoreApplication::translate("MainForm", "Words"), 50},
                  {QCoreApplication::translate("MainForm", "Total"), 50},
                  {QCoreApplication::translate("MainForm", "Short Desc"), 50},
                  {QCoreApplication::translate("MainForm", "ID"), 50}},
                 ImageSet::Chapters, false);
    fillLayout(Panel4, 0)->addWidget(ListView2);
    Panel5 = named(new Panel(LeftSplitter), "Panel5");
    ListView1 = makeList(Panel5, "ListView1", QCoreApplication::translate("MainForm", "Scene list"),
                         {{QCoreApplication::translate("MainForm", "Scene"), 70},
                          {QCoreApplication::translate("MainForm", "Short Desc"), 50},
                          {QCoreApplication::translate("MainForm", "Words"), 50},
                          {QCoreApplication::translate("MainForm", "Total"), 50},
                          {QCoreApplication::translate("MainForm", "Status"), 50},
                          {QCoreApplication::translate("MainForm", "ID"), 50},
                          {QCoreApplication::translate("MainForm", "File Name"), 50},
                          {QCoreApplication::translate("MainForm", "ChapterID"), 50}},
                         ImageSet::Scenes, false);
    fillLayout(Panel5, 0)->addWidget(ListView1);
    leftSplitter->addPane(Panel4, false);
    leftSplitter->addPane(Panel5, true);
    // The divider exists only once the second pane is in, so this has to follow both addPane()
    // calls.
    nameHandle(LeftSplitter, 1, "Splitter3",
               QCoreApplication::translate("MainForm", "Chapter and scene divider"));
    // The member stands for the divider between the panes; the splitter that holds them is
    // LeftSplitter.
    Splitter3 = LeftSplitter->handle(1);
    // These sizes act as proportions: when the column has another height, QSplitter shares it out
    // by 295 to 297, nearly half and half.
    LeftSplitter->setSizes({295, 297});

    // Centre column: editor toolbar, header preview, scene editor, scene details.
    Panel9 = named(new Panel(MainSplitter), "Panel9");
    // Works inside Panel9, which must therefore exist by now.
    buildEditorColumn();

    // Right column: the story bible.
    Panel1 = named(new Panel(MainSplitter), "Panel1");
    Panel1->setAccessibleName(QCoreApplication::translate("MainForm", "Story bible"));
    PageControl1 = named(new QTabWidget(Panel1), "PageControl1");
    PageControl1->setAccessibleName(QCoreApplication::translate("MainForm", "Story bible"));
    fillLayout(Panel1, 0)->addWidget(PageControl1);
    buildBible();

    // Panes go in from left to right, which makes handle 1 the divider after the chapters and
    // handle 2 the one before the story bible. A change of this order would give the names below
    // to the wrong dividers.
    mainSplitter->addPane(Panel2, false);
    mainSplitter->addPane(Panel9, true);
    mainSplitter->addPane(Panel1, false);
    nameHandle(MainSplitter, 1, "Splitter1",
               QCoreApplication::translate("MainForm", "Left column divider"));
    nameHandle(MainSplitter, 2, "Splitter2",
               QCoreApplication::translate("MainForm", "Story bible divider"));
    Splitter1 = MainSplitter->handle(1);
    Splitter2 = MainSplitter->handle(2);
    // The three columns add up to 1104 and the two dividers take 3 pixels each, 1110 in all. That
    // equals the main toolbar's 1104 pixels with 3 on either side. At another window width
    // QSplitter scales the columns.
    MainSplitter->setSizes({185, 636, 283});

    StatusBar1 = named(new platform::StatusBar({300, 50, 50, 50, 50, 50, 50}, this), "StatusBar1");
    StatusBar1->setFixedHeight(19);
    setStatusBar(StatusBar1);
}

// Stacks the editor toolbar and Panel11 in the centre column. Panel11 holds the header preview,
// the scene editor and the details strip, of which the editor alone stretches; the others keep a
// fixed height.
void TMainForm::buildEditorColumn() {
    QVBoxLayout* column = fillLayout(Panel9, 0);
    Panel6 = named(new Panel(Panel9, Panel::Bevel::Raised), "Panel6");
    Panel6->setFixedHeight(26);
    ToolBar2 = named(new platform::WrapToolBar(platform::WrapToolBar::ButtonStyle::Raised, Panel6),
                     "ToolBar2");
    ToolBar2->setAccessibleName(QCoreApplication::translate("MainForm", "Editor toolbar"));
    // With 4 pixels on either side, 628 fills the 636 pixels that the centre column starts with.
    ToolBar2->setGeometry(4, 4, 628, 23);
    column->addWidget(Panel6);

    Panel11 = named(new Panel(Panel9, Panel::Bevel::Raised), "Panel11");
    column->addWidget(Panel11, 1);
    QVBoxLayout* editorBox = fillLayout(Panel11, 1);

    RichEdit3 = named(new QTextEdit(Panel11), "RichEdit3");
    RichEdit3->setAccessibleName(
        QCoreApplication::translate("MainForm", "Chapter and scene header preview"));
    RichEdit3->setPlainText(QStringLiteral("RichEdit2"));
    // While the preview is hidden the layout gives its 48 pixels to the scene editor, which
    // shrinks again when the preview appears.
    RichEdit3->setFixedHeight(48);
    editor::setupPreview(RichEdit3);  // read-only, hidden until a header toggle is down
    editorBox->addWidget(RichEdit3);

    RichEdit1 = named(new platform::TextEdit(Panel11), "RichEdit1");
    RichEdit1->setAccessibleName(QCoreApplication::translate("MainForm", "Scene text"));
    leaveWithCtrlTab(RichEdit1);
    RichEdit1->setPlainText(QStringLiteral("RichEdit1"));
    editor::setupSceneEditor(RichEdit1);
    editorBox->addWidget(RichEdit1, 1);

    // The scene details strip: placed by pixel like the details panels, with
    // the date picker inside it, so it stays in its place at any window size.
    Panel12 = named(new Panel(Panel11, Panel::Bevel::Raised), "Panel12");
    // Room for two rows of fields: the lower row ends at 51 + 21 = 72 and the description at 25 +
    // 50 = 75, both within the 80 pixels. A taller field needs a taller strip.
    Panel12->setFixedHeight(80);
    Panel12->setAccessibleName(QCoreApplication::translate("MainForm", "Scene details"));
    editorBox->addWidget(Panel12);

    Label1 = labelAt(Panel12, "Label1", QCoreApplication::translate("MainForm", "Viewpoint"), 5, 6);
    ComboBox1 = named(new QComboBox(Panel12), "ComboBox1");
    // A viewpoint can be typed as well as chosen. This must come before the calls on lineEdit()
    // below, which returns null for a box that is not editable.
    ComboBox1->setEditable(true);
    // Pressing Enter on a typed name does not add it to the list.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setGeometry(5, 25, 145, 21);
    ComboBox1->setAccessibleName(QCoreApplication::translate("MainForm", "Viewpoint"));
    // The edit field inside is what takes focus; a screen reader reads its name.
    ComboBox1->lineEdit()->setAccessibleName(QCoreApplication::translate("MainForm", "Viewpoint"));
    ComboBox1->lineEdit()->setPlaceholderText(
        QCoreApplication::translate("MainForm", "no viewpoint"));
    Label1->setBuddy(ComboBox1);
    // This field has no label, hence the null; the placeholder text and the accessible name say
    // what belongs in it.
    SceneWhen = fieldAt(new QLineEdit(Panel12), "SceneWhen", {5, 51, 145, 21}, nullptr,
                        QCoreApplication::translate("MainForm", "When, in the story's own terms"));
    SceneWhen->setPlaceholderText(
        QCoreApplication::translate("MainForm", "when: Day 4, Third Age 3019"));

    LabelDate =
        labelAt(Panel12, "LabelDate", QCoreApplication::translate("MainForm", "Date"), 157, 6);
    CalendarPicker1 = named(new platform::CalendarPicker(Panel12), "CalendarPicker1");
    CalendarPicker1->setHint(QCoreApplication::translate("MainForm", "select a date"));
    CalendarPicker1->setAccessibleName(QCoreApplication::translate("MainForm", "Scene date"));
    CalendarPicker1->setGeometry(157, 25, 140, 22);
    LabelDate->setBuddy(CalendarPicker1);
    SceneTime = fieldAt(new QLineEdit(Panel12), "SceneTime", {157, 51, 60, 21}, nullptr,
                        QCoreApplication::translate("MainForm", "Scene time"));
    SceneTime->setPlaceholderText(QCoreApplication::translate("MainForm", "time"));

    Label2 =
        labelAt(Panel12, "Label2", QCoreApplication::translate("MainForm", "Description"), 304, 6);
    Memo1 = named(new platform::PlainTextEdit(Panel12), "Memo1");
    Memo1->setGeometry(304, 25, 250, 50);
    Memo1->setAccessibleName(QCoreApplication::translate("MainForm", "Scene description"));
    // Tab leaves the description for the next control, unlike in the scene editor, where it is
    // text.
    Memo1->setTabChangesFocus(true);
    Label2->setBuddy(Memo1);
    // Each call puts its second widget after its first, so the pairs form a chain and must stay in
    // this order: viewpoint, when, date, time, description. That is down each column, then on to
    // the right.
    QWidget::setTabOrder(ComboBox1, SceneWhen);
    QWidget::setTabOrder(SceneWhen, CalendarPicker1);
    QWidget::setTabOrder(CalendarPicker1, SceneTime);
    QWidget::setTabOrder(SceneTime, Memo1);
}

// Builds the three tabs from one table: each has a list above and a scrolling details panel below,
// with a divider between them. The loop stores the widgets in the window's members through the
// references in the table. The fields of the panels are added at the end, once the panels exist.
void TMainForm::buildBible() {
    struct Tab {
        // Used in two ways: translated as the text of the tab, and as it stands within object
        // names such as "TabSheetItems" and "ItemsSplitter". The object names are thus the same in
        // every language.
        const char* title;
        ReportList*& list;
        const char* listName;
        // Already translated when the table is filled, unlike the plain literals, which the loop
        // translates when it uses them.
        QString accessibleName;
        std::vector<ReportList::Column> columns;
        ImageSet images;
        bool sorted;
        QSplitter*& splitter;
        const char* handleName;
        // The width also enters the splitter's total height in the loop, so that the list gets its
        // 150 pixels with either width.
        int handleWidth;
        Panel*& details;
        const char* detailsName;
        const char* caption;
        const char* detailsAccessibleName;
        const char* dividerName;
    };
    // These column titles are shared by the three lists, so they are translated once here.
    const QString shortName = QCoreApplication::translate("MainForm", "Short Name");
    const QString shortDesc = QCoreApplication::translate("MainForm", "Short Desc");
    const QString id = QCoreApplication::translate("MainForm", "ID");
    // clang-format off
    Tab tabs[] = {
        {QT_TRANSLATE_NOOP("MainForm", "Characters"), ListView3, "ListView3", QCoreApplication::translate("MainForm", "Character list"),
         {{shortName, 100}, {QCoreApplication::translate("MainForm", "Full Name"), 100}, {shortDesc, 200}, {id, 50}},
         ImageSet::Characters, true, CharacterSplitter, "Splitter4", 3, Panel3, "Panel3", "",
         QT_TRANSLATE_NOOP("MainForm", "Character details"), QT_TRANSLATE_NOOP("MainForm", "Characters list divider")},
        {QT_TRANSLATE_NOOP("MainForm", "Locations"), ListView4, "ListView4", QCoreApplication::translate("MainForm", "Location list"),
         {{shortName, 100}, {QCoreApplication::translate("MainForm", "Long Name"), 100}, {shortDesc, 200}, {id, 50}},
         ImageSet::Locations, true, LocationSplitter, "Splitter5", 3, Panel10, "Panel10", "Panel6",
         QT_TRANSLATE_NOOP("MainForm", "Location details"), QT_TRANSLATE_NOOP("MainForm", "Locations list divider")},
        {QT_TRANSLATE_NOOP("MainForm", "Items"), ListView5, "ListView5", QCoreApplication::translate("MainForm", "Item list"),
         {{shortName, 100}, {QCoreApplication::translate("MainForm", "Long Name"), 100}, {shortDesc, 100}, {id, 25}},
         ImageSet::Items, false, ItemSplitter, "Splitter7", 2, Panel7, "Panel7", "Panel6",
         QT_TRANSLATE_NOOP("MainForm", "Item details"), QT_TRANSLATE_NOOP("MainForm", "Items list divider")},
    };
    // clang-format on
    for (Tab& tab : tabs) {
        auto* page = new QWidget(PageControl1);
        page->setObjectName(QStringLiteral("TabSheet%1").arg(QLatin1String(tab.title)));
        auto* splitter = new platform::Splitter(Qt::Vertical, tab.handleWidth, page);
        // The member is a plain QSplitter, while addPane() is called on the local pointer, which
        // keeps the more specific type.
        tab.splitter = splitter;
        splitter->setObjectName(QStringLiteral("%1Splitter").arg(QLatin1String(tab.title)));
        fillLayout(page, 0)->addWidget(splitter);
        tab.list = makeList(splitter, tab.listName, tab.accessibleName, tab.columns, tab.images,
                            tab.sorted);
        // The panel scrolls when the pane is shorter than its fields and its
        // "Appears in" list (bible/appearsin.cpp sets how tall that is).
        auto* scroll = new QScrollArea(splitter);
        // Named after the panel inside, for example "Panel3Scroll".
        scroll->setObjectName(QLatin1String(tab.detailsName) + QStringLiteral("Scroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        // The panel follows the width of the scroll area but is not squeezed below its minimum
        // height; from there on the scroll bar takes over.
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Created without a parent, because setWidget() below puts it into the scroll area, which
        // then owns it.
        tab.details = named(new Panel(nullptr, Panel::Bevel::Raised), tab.detailsName);
        tab.details->setCaption(QLatin1String(tab.caption));
        tab.details->setAccessibleName(
            QCoreApplication::translate("MainForm", tab.detailsAccessibleName));
        scroll->setWidget(tab.details);
        splitter->addPane(tab.list, false);
        splitter->addPane(scroll, true);
        // Both panes are in by now, so divider 1 exists and can be named.
        nameHandle(splitter, 1, tab.handleName,
                   QCoreApplication::translate("MainForm", tab.dividerName));
        // The page is laid out only when first shown; give the splitter its
        // layout size now so the list keeps 150 pixels on every tab.
        splitter->resize(275, 150 + tab.handleWidth + 418);
        // The sizes match the height set just before: 150 + 3 + 418 = 571, or 570 for the items
        // with their 2-pixel divider. QSplitter therefore has nothing to scale, and the list gets
        // exactly 150.
        splitter->setSizes({150, 418});
        // The order of the table is the order of the tabs.
        PageControl1->addTab(page, QCoreApplication::translate("MainForm", tab.title));
    }
    Splitter4 = CharacterSplitter->handle(1);
    Splitter5 = LocationSplitter->handle(1);
    Splitter7 = ItemSplitter->handle(1);
    // Both calls fill panels that the loop has just made, so they cannot move above it.
    buildCharacterDetails();
    buildLocationItemDetails();
}

// Fields are made from top to bottom, as the order of creation is the Tab order. The three buttons
// at the top are made last and so are reached after the description. Positions are fixed pixels: a
// taller row means moving all that follows.
void TMainForm::buildCharacterDetails() {
    QWidget* p = Panel3;
    // clang-format off
    labelledRows(p, {
        {Label3, "Label3", QT_TRANSLATE_NOOP("MainForm", "Short Name"),                  {8, 18}, &Edit1, "Edit1", 33,  21, QT_TRANSLATE_NOOP("MainForm", "Character short name")},
        {Label4, "Label4", QT_TRANSLATE_NOOP("MainForm", "Full Name"),                   {8, 56}, &Edit2, "Edit2", 71,  21, QT_TRANSLATE_NOOP("MainForm", "Character full name")},
        {Label9, "Label9", QT_TRANSLATE_NOOP("MainForm", "Aliases (separate using ; )"), {8, 93}, &Edit5, "Edit5", 109, 21, QT_TRANSLATE_NOOP("MainForm", "Character aliases")},
    });
    // clang-format on
    Label18 = labelAt(p, "Label18", QCoreApplication::translate("MainForm", "Age"), 8, 136);
    // 0 is the lowest value and also the one shown at first.
    SpinEdit1 = spinAt(p, "SpinEdit1", {51, 133, 58, 22}, 0, 1000000, Label18,
                       QCoreApplication::translate("MainForm", "Age in years"));
    Label19 = labelAt(p, "Label19", QCoreApplication::translate("MainForm", "years"), 115, 136);
    Label22 = labelAt(p, "Label22", QCoreApplication::translate("MainForm", "Height"), 8, 161);
    SpinEdit2 = spinAt(p, "SpinEdit2", {51, 158, 46, 22}, 0, 1000000, Label22,
                       QCoreApplication::translate("MainForm", "Height in centimetres"));
    Label23 = labelAt(p, "Label23", QCoreApplication::translate("MainForm", "cm"), 102, 161);
    Edit13 = fieldAt(new QLineEdit(QStringLiteral("Edit13"), p), "Edit13", {119, 158, 43, 21},
                     nullptr, QCoreApplication::translate("MainForm", "Height in feet and inches"));
    // Read-only: the height is entered in centimetres in the field beside it.
    Edit13->setReadOnly(true);
    Label24 = labelAt(p, "Label24", QCoreApplication::translate("MainForm", "feet"), 167, 161);
    Label25 = labelAt(p, "Label25", QCoreApplication::translate("MainForm", "Weight"), 8, 186);
    SpinEdit3 = spinAt(p, "SpinEdit3", {51, 183, 46, 22}, 0, 1000000, Label25,
                       QCoreApplication::translate("MainForm", "Weight in kilograms"));
    Label26 = labelAt(p, "Label26", QCoreApplication::translate("MainForm", "kg"), 103, 186);
    Edit14 = fieldAt(new QLineEdit(QStringLiteral("Edit13"), p), "Edit14", {120, 182, 43, 21},
                     nullptr, QCoreApplication::translate("MainForm", "Weight in pounds"));
    // Read-only as well; the weight is entered in kilograms.
    Edit14->setReadOnly(true);
    Label27 = labelAt(p, "Label27", QCoreApplication::translate("MainForm", "pounds"), 169, 185);
    Label28 = labelAt(p, "Label28", QCoreApplication::translate("MainForm", "Birth"), 8, 214);
    SpinEdit4 = spinAt(p, "SpinEdit4", {51, 208, 46, 22}, 1, 12, Label28,
                       QCoreApplication::translate("MainForm", "Birth month"));
    // The "Birth" label is the buddy of the month field, and a label has one buddy only. Day and
    // year therefore pass null and are told apart by their accessible names.
    SpinEdit5 = spinAt(p, "SpinEdit5", {103, 207, 46, 22}, 1, 31, nullptr,
                       QCoreApplication::translate("MainForm", "Birth day"));
    SpinEdit6 = spinAt(p, "SpinEdit6", {155, 207, 62, 22}, 1500, 9999, nullptr,
                       QCoreApplication::translate("MainForm", "Birth year"));
    Label29 = labelAt(p, "Label29", QCoreApplication::translate("MainForm", "month"), 59, 228);
    Label30 = labelAt(p, "Label30", QCoreApplication::translate("MainForm", "day"), 119, 228);
    Label31 = labelAt(p, "Label31", QCoreApplication::translate("MainForm", "year"), 171, 228);
    Label32 = labelAt(p, "Label32", QCoreApplication::translate("MainForm", "Gender"), 8, 248);
    ComboBoxEx1 = fieldAt(new QComboBox(p), "ComboBoxEx1", {51, 243, 145, 22}, Label32,
                          QCoreApplication::translate("MainForm", "Gender"));
    // The position in this array also selects the icon: entry i is shown with image i of the
    // characters set. Moving an entry would pair it with another icon, and the loop's count of 6
    // must match the number of entries.
    const char* genders[] = {QT_TRANSLATE_NOOP("MainForm", "Female Major"),
                             QT_TRANSLATE_NOOP("MainForm", "Female Minor"),
                             QT_TRANSLATE_NOOP("MainForm", "Male Major"),
                             QT_TRANSLATE_NOOP("MainForm", "Male Minor"),
                             QT_TRANSLATE_NOOP("MainForm", "Other Major"),
                             QT_TRANSLATE_NOOP("MainForm", "Other Minor")};
    for (int i = 0; i < 6; ++i)
        ComboBoxEx1->addItem(platform::imageListIcon(ImageSet::Characters, i),
                             QCoreApplication::translate("MainForm", genders[i]));
    ComboBoxEx1->setPlaceholderText(QCoreApplication::translate("MainForm", "Gender..."));
    // Adding the first item to an empty box selects it, so the selection is cleared after the
    // loop. With no item selected the box shows its placeholder.
    ComboBoxEx1->setCurrentIndex(-1);
    // Shifts the fields and the captions between them together, past the widest caption on the
    // left. It has to run before the gender box is widened, as that depends on the box's new x.
    // Moved from 51 to 72, the box may grow from 145 up to 265 - 72 = 193: a wish for 170 gets
    // 170, one for 220 gets 193. If less than 145 is left, the inner max keeps the width at 145.
    makeRoomBeside(
        {Label18, Label22, Label25, Label28, Label32}, 51,
        {SpinEdit1, Label19, SpinEdit2, Label23, Edit13, Label24, SpinEdit3, Label26, Edit14,
         Label27, SpinEdit4, SpinEdit5, SpinEdit6, Label29, Label30, Label31, ComboBoxEx1});
    // A longer translation of the genders widens the box up to the fields' right edge.
    ComboBoxEx1->resize(std::clamp(ComboBoxEx1->sizeHint().width(), ComboBoxEx1->width(),
                                   std::max(ComboBoxEx1->width(), 265 - ComboBoxEx1->x())),
                        ComboBoxEx1->height());
    // clang-format off
    labelledRows(p, {
        {Label7, "Label7", QT_TRANSLATE_NOOP("MainForm", "Short Description"), {8, 266}, &Edit10, "Edit10", 282, 21, QT_TRANSLATE_NOOP("MainForm", "Character short description")},
        {Label8, "Label8", QT_TRANSLATE_NOOP("MainForm", "Description"),       {8, 306}, &Memo2,  "Memo2",  322, 121, QT_TRANSLATE_NOOP("MainForm", "Character description")},
    });
    // clang-format on
    detailsButtons(p,
                   {QT_TRANSLATE_NOOP("MainForm", "Lock or unlock character"),
                    QT_TRANSLATE_NOOP("MainForm", "Save changes to character"),
                    QT_TRANSLATE_NOOP("MainForm", "Discard changes to character")},
                   {"SpeedButton38", "SpeedButton39", "SpeedButton40"}, 242, SpeedButton38,
                   SpeedButton39, SpeedButton40);
}

// Needs Panel10 and Panel7 from buildBible(). These panels have no number fields, so one table of
// rows and one set of buttons fill each of them. The description ends at 191 + 89 = 280 in both.
// As with the characters, the buttons are made after the rows and so come last in the Tab order.
void TMainForm::buildLocationItemDetails() {
    // Locations and items share one layout; the rows differ by a pixel here and there.
    // clang-format off
    labelledRows(Panel10, {
        {Label10, "Label10", QT_TRANSLATE_NOOP("MainForm", "Short Name"),                  {8, 18},  &Edit6,  "Edit6",  32,  21, QT_TRANSLATE_NOOP("MainForm", "Location short name")},
        {Label11, "Label11", QT_TRANSLATE_NOOP("MainForm", "Long Name"),                   {8, 57},  &Edit7,  "Edit7",  72,  21, QT_TRANSLATE_NOOP("MainForm", "Location long name")},
        {Label13, "Label13", QT_TRANSLATE_NOOP("MainForm", "Aliases (separate using ; )"), {8, 96},  &Edit8,  "Edit8",  112, 21, QT_TRANSLATE_NOOP("MainForm", "Location aliases")},
        {Label16, "Label16", QT_TRANSLATE_NOOP("MainForm", "Short Description"),           {8, 135}, &Edit11, "Edit11", 151, 21, QT_TRANSLATE_NOOP("MainForm", "Location short description")},
        {Label12, "Label12", QT_TRANSLATE_NOOP("MainForm", "Description"),                 {8, 175}, &Memo3,  "Memo3",  191, 89, QT_TRANSLATE_NOOP("MainForm", "Location description")},
    });
    // clang-format on
    detailsButtons(Panel10,
                   {QT_TRANSLATE_NOOP("MainForm", "Lock or unlock location"),
                    QT_TRANSLATE_NOOP("MainForm", "Save changes to location"),
                    QT_TRANSLATE_NOOP("MainForm", "Discard changes to location")},
                   {"SpeedButton41", "SpeedButton42", "SpeedButton43"}, 241, SpeedButton41,
                   SpeedButton42, SpeedButton43);

    // clang-format off
    labelledRows(Panel7, {
        {Label5,  "Label5",  QT_TRANSLATE_NOOP("MainForm", "Short Name"),                  {8, 18},   &Edit3,  "Edit3",  33,  21, QT_TRANSLATE_NOOP("MainForm", "Item short name")},
        {Label6,  "Label6",  QT_TRANSLATE_NOOP("MainForm", "Long Name"),                   {8, 56},   &Edit4,  "Edit4",  72,  21, QT_TRANSLATE_NOOP("MainForm", "Item long name")},
        {Label15, "Label15", QT_TRANSLATE_NOOP("MainForm", "Aliases (separate using ; )"), {10, 97},  &Edit9,  "Edit9",  113, 21, QT_TRANSLATE_NOOP("MainForm", "Item aliases")},
        {Label17, "Label17", QT_TRANSLATE_NOOP("MainForm", "Short Description"),           {10, 136}, &Edit12, "Edit12", 151, 21, QT_TRANSLATE_NOOP("MainForm", "Item short description")},
        {Label14, "Label14", QT_TRANSLATE_NOOP("MainForm", "Description"),                 {10, 174}, &Memo4,  "Memo4",  191, 89, QT_TRANSLATE_NOOP("MainForm", "Item description")},
    });
    // clang-format on
    detailsButtons(Panel7,
                   {QT_TRANSLATE_NOOP("MainForm", "Lock or unlock item"),
                    QT_TRANSLATE_NOOP("MainForm", "Save changes to item"),
                    QT_TRANSLATE_NOOP("MainForm", "Discard changes to item")},
                   {"SpeedButton44", "SpeedButton45", "SpeedButton46"}, 242, SpeedButton44,
                   SpeedButton45, SpeedButton46);
}
