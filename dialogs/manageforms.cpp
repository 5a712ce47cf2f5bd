/*
 * Shows records as rows of an editable table and hands back copies of them with the edits in. One
 * list of columns per record kind drives the whole round trip: the constructor takes headers,
 * limits and words from it and gives columns their delegates, showRecords() turns records into
 * cells, and editedRecords() applies the cells to the records the dialog kept. Each row remembers
 * the position of its record, so sorting does not disturb the way back. Records have to be set
 * before they can be read back, and reading works whichever button ended the dialog, so the caller
 * has to look at the result first.
 */
#include "dialogs/manageforms.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "model/rows.h"
#include "platform/guard.h"
#include "platform/panel.h"
#include "platform/textedit.h"
#include "project/index.h"

namespace {

// On a choice cell: the index of its word in the column's list. cellsByRecord() reads this and not
// the word, so whatever changes the word has to change this too.
constexpr int kChoiceRole = Qt::UserRole;
// On a row's first cell: the position of its record among those shown.
constexpr int kRecordRole = Qt::UserRole + 1;

// Picks one of a column's words; the cell keeps the word and its index.
class ChoiceDelegate : public QStyledItemDelegate {
public:
    ChoiceDelegate(QStringList choices, QString name, QObject* parent)
        : QStyledItemDelegate(parent), choices_(std::move(choices)), name_(std::move(name)) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* box = new QComboBox(parent);
        box->addItems(choices_);
        box->setAccessibleName(name_);
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        // A cell without the role would read as 0 and come up as the first word, which is why
        // cellItem() sets the role on each choice cell.
        static_cast<QComboBox*>(editor)->setCurrentIndex(index.data(kChoiceRole).toInt());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        const int choice = static_cast<QComboBox*>(editor)->currentIndex();
        // Nothing is selected when the stored index lies outside the list. The cell then keeps
        // what it had: 7 among five words stays 7 unless a word is picked.
        if (choice < 0) return;
        // The index goes in first, while the shown word and with it the row's sorted place are
        // unchanged. In a table sorted by this column the new word can move the row, and `index`
        // would then point at another record's cell.
        model->setData(index, choice, kChoiceRole);
        model->setData(index, choices_.value(choice), Qt::DisplayRole);
    }

private:
    QStringList choices_;
    QString name_;
};

// A whole number within the field's limits.
class NumberDelegate : public QStyledItemDelegate {
public:
    NumberDelegate(int minimum, int maximum, QObject* parent)
        : QStyledItemDelegate(parent), minimum_(minimum), maximum_(maximum) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* spin = new QSpinBox(parent);
        // The base class loads and stores the value through the spin box, which clamps it: with
        // limits of 1 and 12, a stored 15 comes up as 12.
        spin->setRange(minimum_, maximum_);
        return spin;
    }

private:
    int minimum_;
    int maximum_;
};

// Several lines: Enter starts a new line, leaving the cell ends the edit.
class MemoDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* memo = new platform::PlainTextEdit(parent);
        // Tab is to leave the editor, not to put a tab character into the text.
        memo->setTabChangesFocus(true);
        return memo;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        static_cast<QPlainTextEdit*>(editor)->setPlainText(index.data(Qt::EditRole).toString());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        model->setData(index, static_cast<QPlainTextEdit*>(editor)->toPlainText(), Qt::EditRole);
    }
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex&) const override {
        QRect r = option.rect;
        // At least 80 pixels tall, so that several lines can be seen. Only the editor grows, not
        // the row: over a row 30 pixels high it covers the 50 pixels below as well. The width
        // stays that of the column.
        r.setHeight(std::max(r.height(), 80));
        editor->setGeometry(r);
    }
};

}  // namespace

TManageForm::TManageForm(const QString& name, const QString& caption, QWidget* parent)
    : DialogBase(parent, name, caption) {
    resize(447, 201);

    content_ = new platform::Panel(this, platform::Panel::Bevel::Raised);
    content_->setCaption(QStringLiteral("Panel1"));
    bar_ = new platform::Panel(this, platform::Panel::Bevel::Raised);
    bar_->setCaption(QStringLiteral("Panel1"));
    // The margins and button height set below add up to this: 8 + 25 + 8 = 41. Change them
    // together.
    bar_->setFixedHeight(41);

    Button1 = makeButton(bar_, QStringLiteral("Button1"), tr("&Ok"), QStringLiteral("ok"), 0, 0);
    Button2 =
        makeButton(bar_, QStringLiteral("Button2"), tr("&Cancel"), QStringLiteral("cancel"), 0, 0);
    // A fixed size keeps the layout from stretching or squeezing the buttons; the width comes from
    // buttonWidth(), so only the height is the same for both by number.
    Button1->setFixedSize(buttonWidth(Button1), 25);
    Button2->setFixedSize(buttonWidth(Button2), 25);
    // The buttons stay at the right of the bar as the window is resized.
    auto* buttons = new QHBoxLayout(bar_);
    buttons->setContentsMargins(8, 8, 8, 8);
    buttons->setSpacing(6);
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The stretch of 1 gives the content area all the height the window gains; the bar keeps its
    // own.
    column->addWidget(content_, 1);
    column->addWidget(bar_);

    connect(Button1, &QPushButton::clicked, this,
            platform::guard([this](bool) { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this,
            platform::guard([this](bool) { Button2Click(); }));
}

// No record is written here. The edits stay in the table's cells until the caller asks for the
// records.
void TManageForm::Button1Click() {
    accept();
}

void TManageForm::Button2Click() {
    reject();
}

void TManageForm::setVisible(bool visible) {
    // Only on the way from hidden to shown; a call while the window is up goes straight to the
    // base class.
    if (visible && !isVisible()) {
        // QDialog centres itself over its parent unless it has been moved;
        // these windows are placed by the windowing system instead. The
        // native window is made before the flag is set, so it gets no
        // position of ours.
        if (!testAttribute(Qt::WA_WState_Created)) create();
        // Tells QDialog that the window has its place already. It has to be set before the base
        // call, because showing is when QDialog would centre it.
        setAttribute(Qt::WA_Moved, true);
    }
    DialogBase::setVisible(visible);
}

namespace {

QStringList headersOf(const std::vector<manage::ColumnLook>& columns) {
    QStringList headers;
    for (const auto& c : columns) headers << c.header;
    return headers;
}

}  // namespace

// `columns` has been moved from by the time the body runs, so everything below reads columns_. Its
// order fixes the table's column numbers for good: delegates, cells and reading back all go by the
// same index.
TTableForm::TTableForm(const QString& name, const QString& caption,
                       std::vector<manage::ColumnLook> columns, QWidget* parent)
    : TManageForm(name, caption, parent), columns_(std::move(columns)) {
    // Blanks the "Panel1" that the base constructor gave both panels.
    content_->setCaption(QString());
    bar_->setCaption(QString());
    Table = new QTableWidget(0, int(columns_.size()), content_);
    Table->setObjectName(QStringLiteral("Table"));
    Table->setAccessibleName(caption);
    Table->setHorizontalHeaderLabels(headersOf(columns_));
    Table->verticalHeader()->setVisible(false);
    Table->setSelectionBehavior(QAbstractItemView::SelectItems);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    // The arrow keys move between cells; Tab goes on to the buttons, which
    // it could not reach while it went from cell to cell round the table.
    Table->setTabKeyNavigation(false);
    for (int c = 0; c < int(columns_.size()); ++c) {
        const manage::ColumnLook& col = columns_[size_t(c)];
        switch (col.editor) {
            case manage::Editor::Number:
                // The table does not take ownership of a delegate set on it; having Table as
                // parent is what gets the delegate deleted.
                Table->setItemDelegateForColumn(
                    c, new NumberDelegate(col.minimum, col.maximum, Table));
                break;
            case manage::Editor::Memo:
                Table->setItemDelegateForColumn(c, new MemoDelegate(Table));
                break;
            case manage::Editor::Choice:
                Table->setItemDelegateForColumn(c,
                                                new ChoiceDelegate(col.choices, col.header, Table));
                break;
            // Keeps the table's default delegate, which edits a string in a one-line field.
            case manage::Editor::Text:
                break;
        }
    }
    auto* layout = new QVBoxLayout(content_);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(Table);
}

// Makes the item for one cell from a record's value. cellsByRecord() undoes this, so both must
// agree on which role holds the value for each kind of column.
QTableWidgetItem* TTableForm::cellItem(int column, const QVariant& value) const {
    const manage::ColumnLook& col = columns_[size_t(column)];
    if (col.editor == manage::Editor::Choice) {
        // The word shown, its index beside it.
        auto* item = new QTableWidgetItem(col.choices.value(value.toInt()));
        // The index is kept even when it has no word. QStringList::value() gives an empty string
        // for 7 among five words, so the cell looks blank but is still read back as 7.
        item->setData(kChoiceRole, value.toInt());
        return item;
    }
    auto* item = new QTableWidgetItem;
    // Stored as it comes, not as text, so that a number still sorts as one: 9 before 10, where
    // text would put 10 first.
    item->setData(Qt::EditRole, value);
    return item;
}

// Replaces all rows. Row r is filled from record r, and that position is noted in the row before
// sorting can move it.
void TTableForm::setRows(const std::vector<QVariantList>& rows, const std::vector<bool>& locked) {
    // Filling a sorted table would move rows under the loop.
    const bool sorted = Table->isSortingEnabled();
    Table->setSortingEnabled(false);
    // Deletes the old items but leaves the headers, which clear() would take away too.
    Table->clearContents();
    Table->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        // `locked` may be shorter than `rows`; rows past its end can be edited. With three rows
        // and one entry of true, only the first is locked.
        const bool readOnly = r < int(locked.size()) && locked[size_t(r)];
        for (int c = 0; c < int(columns_.size()); ++c) {
            // value() gives an invalid QVariant where a row has too few cells, so an item is made
            // all the same. cellsByRecord() uses each item without testing for null and depends on
            // that.
            QTableWidgetItem* item = cellItem(c, rows[size_t(r)].value(c));
            // Takes away editing only; a locked cell can still be selected.
            if (readOnly) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            // Sorting moves the items of a row together, so the first cell is enough to find the
            // record again: if record 2 is sorted to the top row, that row's first cell still says
            // 2.
            if (c == 0) item->setData(kRecordRole, r);
            Table->setItem(r, c, item);
        }
    }
    if (sorted) {
        // Shown as the story holds them until the author picks a column.
        Table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        // Switching sorting on sorts at once by the header's indicator. With the indicator at -1
        // no column is named and the rows stay as filled, so the indicator has to be reset first.
        Table->setSortingEnabled(true);
    }
    // Comes after the cells are in and sorting is back, so that an override can measure the
    // finished table.
    rowsShown();
    if (!rows.empty()) Table->setCurrentCell(0, 0);
}

// Goes through the rows as they are shown but files each under its record's position. If the table
// shows records 2, 0, 1, the map still has the right cells under 0, 1 and 2. Locked rows are in it
// too.
std::map<int, QVariantList> TTableForm::cellsByRecord() const {
    std::map<int, QVariantList> out;
    for (int r = 0; r < Table->rowCount(); ++r) {
        QVariantList cells;
        for (int c = 0; c < int(columns_.size()); ++c) {
            const QTableWidgetItem* item = Table->item(r, c);
            if (columns_[size_t(c)].editor == manage::Editor::Choice)
                cells << item->data(kChoiceRole).toInt();
            else
                cells << item->data(Qt::EditRole);
        }
        out[Table->item(r, 0)->data(kRecordRole).toInt()] = cells;
    }
    return out;
}

TOutlineTableForm::TOutlineTableForm(const QString& name, const QString& caption,
                                     std::vector<manage::ColumnLook> columns, QWidget* parent)
    : TTableForm(name, caption, std::move(columns), parent) {
    // ShortDescColumn is 1 and relies on the short description being second in outlineColumns().
    // Sorting is not switched on for these tables, so their rows stay in the order given.
    Table->horizontalHeader()->setSectionResizeMode(ShortDescColumn, QHeaderView::Stretch);
}

namespace {

using manage::Column;

// In the order of TOutlineTableForm::Column.
template <class T, class Status>
std::vector<Column<T>> outlineColumns(Status T::*status, const QStringList& statuses) {
    // Only the status member is passed in, since its type may differ between record kinds; the
    // name and short description go by the same member names in each T. The order of `statuses`
    // matters, because a cell holds the index of its word.
    return {
        manage::text(QCoreApplication::translate("ManageColumns", "Name"), &T::Name),
        manage::text(QCoreApplication::translate("ManageColumns", "Short description"),
                     &T::ShortDesc),
        manage::choice(QCoreApplication::translate("ManageColumns", "Status"), status, statuses)};
}

// Made on each use, so that the headers and words are those of the language
// installed at the time.
std::vector<Column<TChapter>> chapterColumns() {
    return outlineColumns(&TChapter::Status, model::chapterStatusCaptions());
}

// The goal is appended after the three shared columns and so gets index 3, the value of
// GoalColumn.
std::vector<Column<TScene>> sceneColumns() {
    auto c = outlineColumns(&TScene::Status, model::sceneStatusCaptions());
    // Words the scene should reach; 0 for none.
    c.push_back(manage::number(QCoreApplication::translate("ManageColumns", "Goal"), &TScene::Goal,
                               0, project::MaxWordGoal));
    return c;
}

std::vector<Column<TCharacter>> characterColumns() {
    using C = TCharacter;
    using manage::memo;
    using manage::number;
    using manage::text;
    // An entry's place here is its column in the table and its place in each row of cells.
    // Building, filling and reading back all call this function, so an entry can be moved or added
    // here alone.
    return {
        text(QCoreApplication::translate("ManageColumns", "Short Name"), &C::ShortName),
        text(QCoreApplication::translate("ManageColumns", "Full Name"), &C::FullName),
        text(QCoreApplication::translate("ManageColumns", "Aliases"), &C::Aliases),
        number(QCoreApplication::translate("ManageColumns", "Age"), &C::Age, 0, 1000000),
        number(QCoreApplication::translate("ManageColumns", "Height (cm)"), &C::Height, 0, 1000000),
        number(QCoreApplication::translate("ManageColumns", "Weight (kg)"), &C::Weight, 0, 1000000),
        number(QCoreApplication::translate("ManageColumns", "Birth month"), &C::BirthMonth, 1, 12),
        number(QCoreApplication::translate("ManageColumns", "Birth day"), &C::BirthDay, 1, 31),
        number(QCoreApplication::translate("ManageColumns", "Birth year"), &C::BirthYear, 1500,
               9999),
        manage::choice(QCoreApplication::translate("ManageColumns", "Gender"), &C::Gender,
                       model::genderCaptions()),
        text(QCoreApplication::translate("ManageColumns", "Short Description"), &C::ShortDesc),
        memo(QCoreApplication::translate("ManageColumns", "Description"), &C::Description)};
}

std::vector<Column<TLocation>> placeColumns() {
    using L = TLocation;
    // Serves locations and items alike, as both are held as TLocation.
    return {
        manage::text(QCoreApplication::translate("ManageColumns", "Short Name"), &L::ShortName),
        manage::text(QCoreApplication::translate("ManageColumns", "Long Name"), &L::LongName),
        manage::text(QCoreApplication::translate("ManageColumns", "Aliases"), &L::Aliases),
        manage::text(QCoreApplication::translate("ManageColumns", "Short Description"),
                     &L::ShortDesc),
        manage::memo(QCoreApplication::translate("ManageColumns", "Description"), &L::Description)};
}

}  // namespace

TChaptersForm::TChaptersForm(QWidget* parent)
    : TOutlineTableForm(QStringLiteral("ChaptersForm"), tr("Manage Chapters"),
                        manage::looksOf(chapterColumns()), parent) {}

void TChaptersForm::setChapters(std::vector<TChapter> chapters) {
    // Kept whole, because the table shows only three fields of a chapter; the others come back
    // from here. It also has to be filled before showRecords(), as the rows refer to positions in
    // it.
    chapters_ = std::move(chapters);
    showRecords(chapterColumns(), chapters_);
}

std::vector<TChapter> TChaptersForm::chapters() const {
    // editedRecords() takes its records by value, so the edits go into a copy. chapters_ stays as
    // given, and a second call starts from the same records.
    return editedRecords(chapterColumns(), chapters_);
}

TScenesForm::TScenesForm(QWidget* parent)
    : TOutlineTableForm(QStringLiteral("ScenesForm"), tr("Manage Scenes"),
                        manage::looksOf(sceneColumns()), parent) {}

void TScenesForm::setScenes(std::vector<TScene> scenes) {
    scenes_ = std::move(scenes);
    showRecords(sceneColumns(), scenes_);
}

std::vector<TScene> TScenesForm::scenes() const {
    // Needs the same columns as setScenes(): a row of cells is a bare list of values in column
    // order.
    return editedRecords(sceneColumns(), scenes_);
}

// --- The bible's tables

TBibleTableForm::TBibleTableForm(const QString& name, const QString& caption,
                                 std::vector<manage::ColumnLook> columns, QWidget* parent)
    : TTableForm(name, caption, std::move(columns), parent) {
    // No column is marked as sorted to begin with, so switching sorting on does not reorder
    // anything. setRows() finds sorting on at each fill and restores it afterwards.
    Table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    Table->setSortingEnabled(true);
}

void TBibleTableForm::rowsShown() {
    // Fits each column to its contents, then caps it in the loop: a column that needs 640 pixels
    // gets 200, one that needs 120 keeps 120.
    Table->resizeColumnsToContents();
    // A long description must not push every other column out of sight.
    for (int c = 0; c < Table->columnCount(); ++c)
        Table->setColumnWidth(c, std::min(Table->columnWidth(c), 200));
}

TCharactersForm::TCharactersForm(QWidget* parent)
    : TBibleTableForm(QStringLiteral("CharactersForm"), tr("Manage Characters"),
                      manage::looksOf(characterColumns()), parent) {}

void TCharactersForm::setCharacters(std::vector<TCharacter> characters) {
    // A new list replaces the old one together with any edits still in the table, since the rows
    // are filled afresh.
    characters_ = std::move(characters);
    showRecords(characterColumns(), characters_);
}

std::vector<TCharacter> TCharactersForm::characters() const {
    return editedRecords(characterColumns(), characters_);
}

TPlacesForm::TPlacesForm(const QString& name, const QString& caption, QWidget* parent)
    : TBibleTableForm(name, caption, manage::looksOf(placeColumns()), parent) {}

void TPlacesForm::setPlaces(std::vector<TLocation> places) {
    places_ = std::move(places);
    showRecords(placeColumns(), places_);
}

std::vector<TLocation> TPlacesForm::places() const {
    // Can be called after sorting by any column; the cells are matched to places_ by the position
    // noted in each row, not by the row's number.
    return editedRecords(placeColumns(), places_);
}
