/*
 * Builds the dialogs in which many story records are edited at once in a table: chapters and
 * scenes, characters and places. A setter keeps a full copy of the records and fills the table
 * from it; the matching getter copies the kept records and lays the table's cells over them, so
 * fields without a column survive. Outline tables leave sorting off and pair a row with a record
 * by position. Bible tables can be sorted, so they pair by the identifier stored in a row's first
 * cell. Delegates supply the cell editors, and a choice cell carries an index beside its word.
 */
#include "dialogs/manageforms.h"

#include <QComboBox>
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

namespace {

// Index of the chosen word in a choice cell. The word itself is only for display and sorting;
// reading back uses this number.
constexpr int kChoiceRole = Qt::UserRole;
// Record identifier, stored on column 0 of a bible table. It differs from kChoiceRole so that one
// item could hold both.
constexpr int kIdRole = Qt::UserRole + 1;

// Picks one of a column's words; the cell keeps the word and its index.
class ChoiceDelegate : public QStyledItemDelegate {
public:
    ChoiceDelegate(QStringList choices, QString name, QObject* parent)
        : QStyledItemDelegate(parent), choices_(std::move(choices)), name_(std::move(name)) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        // Parented to the widget the view passes in; the view disposes of the editor when the edit
        // ends.
        auto* box = new QComboBox(parent);
        box->addItems(choices_);
        box->setAccessibleName(name_);
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        // An index outside the list leaves the box with no current entry, which setModelData()
        // then sees as -1.
        static_cast<QComboBox*>(editor)->setCurrentIndex(index.data(kChoiceRole).toInt());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        const int choice = static_cast<QComboBox*>(editor)->currentIndex();
        // Nothing is selected, so the cell keeps both its old word and its old index.
        if (choice < 0) return;
        // The index goes in before the word. In a table sorted by this column, changing the word
        // can move the row at once, and `index` would then point at another record's cell.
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
    // Both limits are inclusive and go straight to the spin box.
    NumberDelegate(int minimum, int maximum, QObject* parent)
        : QStyledItemDelegate(parent), minimum_(minimum), maximum_(maximum) {}

    // Loading and storing are left to the base class, which uses the spin box's value property. A
    // stored number outside the limits is therefore shown as the nearest limit: a birth month of 0
    // opens as 1.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* spin = new QSpinBox(parent);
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
        // Without this, Tab would be typed into the text; now it moves the focus away and so ends
        // the edit.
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
        // The editor takes the cell's position and width but is at least 80 pixels high, so over a
        // 30 pixel row it hangs 50 pixels down across the rows below.
        QRect r = option.rect;
        r.setHeight(std::max(r.height(), 80));
        editor->setGeometry(r);
    }
};

}  // namespace

// Lays out the shared frame. Subclasses put their own layout on content_, so none is set on it
// here.
TManageForm::TManageForm(const QString& name, const QString& caption, QWidget* parent)
    : DialogBase(parent, name, caption) {
    resize(447, 201);

    content_ = new platform::Panel(this, platform::Panel::Bevel::Raised);
    content_->setCaption(QStringLiteral("Panel1"));
    bar_ = new platform::Panel(this, platform::Panel::Bevel::Raised);
    bar_->setCaption(QStringLiteral("Panel1"));
    // 41 leaves room for the 25 pixel buttons between the layout's margins of 8 above and below.
    bar_->setFixedHeight(41);

    // The position 0, 0 does not matter, because the bar's layout places both buttons.
    Button1 = makeButton(bar_, QStringLiteral("Button1"), QStringLiteral("&Ok"),
                         QStringLiteral("ok"), 0, 0);
    Button2 = makeButton(bar_, QStringLiteral("Button2"), QStringLiteral("&Cancel"),
                         QStringLiteral("cancel"), 0, 0);
    Button1->setFixedSize(75, 25);
    Button2->setFixedSize(75, 25);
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
    // Only the content has a stretch factor, so it takes up the extra height while the bar stays
    // as it is.
    column->addWidget(content_, 1);
    column->addWidget(bar_);

    connect(Button1, &QPushButton::clicked, this,
            platform::guard([this](bool) { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this,
            platform::guard([this](bool) { Button2Click(); }));
}

void TManageForm::Button1Click() {
    accept();
}

void TManageForm::Button2Click() {
    reject();
}

void TManageForm::setVisible(bool visible) {
    // Only the step from hidden to shown needs preparing; a repeated call on a visible window goes
    // straight to the base class.
    if (visible && !isVisible()) {
        // QDialog centres itself over its parent unless it has been moved;
        // these windows are placed by the windowing system instead. The
        // native window is made before the flag is set, so it gets no
        // position of ours.
        if (!testAttribute(Qt::WA_WState_Created)) create();
        // Has to be set before the base call below, since QDialog looks at this attribute while
        // showing.
        setAttribute(Qt::WA_Moved, true);
    }
    DialogBase::setVisible(visible);
}

TTableForm::TTableForm(const QString& name, const QString& caption, const QStringList& headers,
                       QWidget* parent)
    : TManageForm(name, caption, parent) {
    content_->setCaption(QString());
    bar_->setCaption(QString());
    Table = new QTableWidget(0, int(headers.size()), content_);
    Table->setObjectName(QStringLiteral("Table"));
    Table->setAccessibleName(caption);
    Table->setHorizontalHeaderLabels(headers);
    Table->verticalHeader()->setVisible(false);
    Table->setSelectionBehavior(QAbstractItemView::SelectItems);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    // The arrow keys move between cells; Tab goes on to the buttons, which
    // it could not reach while it went from cell to cell round the table.
    Table->setTabKeyNavigation(false);
    // One list for each column, empty where the column is not a choice. The methods below index it
    // directly, so a column number must be below the header count.
    choices_.resize(size_t(headers.size()));
    auto* layout = new QVBoxLayout(content_);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(Table);
}

// Call this before making items for the column, because choiceItem() takes its words from the list
// stored here. The header text must also be set already, as it becomes the editor's accessible
// name.
void TTableForm::setChoiceColumn(int column, const QStringList& choices) {
    choices_[size_t(column)] = choices;
    // The table does not take ownership of a column delegate, so the delegate is made a child of
    // Table to live and die with it.
    Table->setItemDelegateForColumn(
        column, new ChoiceDelegate(choices, Table->horizontalHeaderItem(column)->text(), Table));
}

// An index outside the list gives an empty word but is still stored. With three words, index 7
// shows nothing and choiceOf() returns 7 again unless another word is picked. The caller owns the
// item until it is put in the table.
QTableWidgetItem* TTableForm::choiceItem(int column, int index) const {
    auto* item = new QTableWidgetItem(choices_[size_t(column)].value(index));
    item->setData(kChoiceRole, index);
    return item;
}

// The cell must hold an item, which setRows() and setRecords() ensure by filling each column of
// each row.
int TTableForm::choiceOf(int row, int column) const {
    return Table->item(row, column)->data(kChoiceRole).toInt();
}

// The headers have to stay in the order of the Column enumeration, which the code below uses as
// column numbers.
TOutlineTableForm::TOutlineTableForm(const QString& name, const QString& caption,
                                     QStringList statuses, QWidget* parent)
    : TTableForm(
          name, caption,
          {QStringLiteral("Name"), QStringLiteral("Short description"), QStringLiteral("Status")},
          parent) {
    Table->horizontalHeader()->setSectionResizeMode(ShortDescColumn, QHeaderView::Stretch);
    setChoiceColumn(StatusColumn, statuses);
}

// Replaces what the table held; the headers stay. Row r shows rows[r], and the getters of the
// derived forms count on that order.
void TOutlineTableForm::setRows(const std::vector<Fields>& rows) {
    Table->clearContents();
    Table->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const Fields& f = rows[size_t(r)];
        Table->setItem(r, NameColumn, new QTableWidgetItem(f.name));
        Table->setItem(r, ShortDescColumn, new QTableWidgetItem(f.shortDesc));
        Table->setItem(r, StatusColumn, choiceItem(StatusColumn, f.status));
    }
    // Gives the keyboard a cell to start from; an empty table has none to select.
    if (!rows.empty()) Table->setCurrentCell(0, NameColumn);
}

// Text is returned as typed, without trimming or checks, and the status comes from the stored
// index rather than the word.
TOutlineTableForm::Fields TOutlineTableForm::rowFields(int row) const {
    return {Table->item(row, NameColumn)->text(), Table->item(row, ShortDescColumn)->text(),
            choiceOf(row, StatusColumn)};
}

TChaptersForm::TChaptersForm(QWidget* parent)
    : TOutlineTableForm(QStringLiteral("ChaptersForm"), QStringLiteral("Manage Chapters"),
                        model::chapterStatusTexts(), parent) {}

// The form keeps the whole records, since the table shows only three of their fields. The status
// number doubles as the index into the status words.
void TChaptersForm::setChapters(std::vector<TChapter> chapters) {
    chapters_ = std::move(chapters);
    std::vector<Fields> rows;
    rows.reserve(chapters_.size());
    for (const TChapter& c : chapters_) rows.push_back({c.Name, c.ShortDesc, int(c.Status)});
    setRows(rows);
}

// Works on a copy, so chapters_ stays as given and repeated calls start from the same records.
std::vector<TChapter> TChaptersForm::chapters() const {
    std::vector<TChapter> out = chapters_;
    // Row and record share an index, as these rows are not sorted. The second bound keeps
    // rowFields() from asking for a row the table lacks.
    for (int r = 0; r < int(out.size()) && r < Table->rowCount(); ++r) {
        const Fields f = rowFields(r);
        out[size_t(r)].Name = f.name;
        out[size_t(r)].ShortDesc = f.shortDesc;
        out[size_t(r)].Status = TChapterStatus(f.status);
    }
    return out;
}

TScenesForm::TScenesForm(QWidget* parent)
    : TOutlineTableForm(QStringLiteral("ScenesForm"), QStringLiteral("Manage Scenes"),
                        model::sceneStatusTexts(), parent) {}

// Works as setChapters() does: the full scenes are kept and three fields are shown in the given
// order.
void TScenesForm::setScenes(std::vector<TScene> scenes) {
    scenes_ = std::move(scenes);
    std::vector<Fields> rows;
    rows.reserve(scenes_.size());
    for (const TScene& s : scenes_) rows.push_back({s.Name, s.ShortDesc, int(s.Status)});
    setRows(rows);
}

// The counterpart of chapters(): fields without a column come from scenes_ and the rest from the
// row at the same position.
std::vector<TScene> TScenesForm::scenes() const {
    std::vector<TScene> out = scenes_;
    for (int r = 0; r < int(out.size()) && r < Table->rowCount(); ++r) {
        const Fields f = rowFields(r);
        out[size_t(r)].Name = f.name;
        out[size_t(r)].ShortDesc = f.shortDesc;
        out[size_t(r)].Status = TSceneStatus(f.status);
    }
    return out;
}

// --- The bible's tables

namespace {

QStringList headersOf(const std::vector<TBibleTableForm::Column>& columns) {
    QStringList headers;
    for (const auto& c : columns) headers << c.header;
    return headers;
}

}  // namespace

// The base class is initialised before columns_, so headersOf() still reads the full list before
// it is moved away.
TBibleTableForm::TBibleTableForm(const QString& name, const QString& caption,
                                 std::vector<Column> columns, QWidget* parent)
    : TTableForm(name, caption, headersOf(columns), parent), columns_(std::move(columns)) {
    for (int c = 0; c < int(columns_.size()); ++c) {
        const Column& col = columns_[size_t(c)];
        // Text columns match no branch and keep the table's default delegate.
        if (col.kind == Column::Number)
            Table->setItemDelegateForColumn(c, new NumberDelegate(col.minimum, col.maximum, Table));
        else if (col.kind == Column::Memo)
            Table->setItemDelegateForColumn(c, new MemoDelegate(Table));
        else if (col.kind == Column::Gender)
            setChoiceColumn(c, model::genderTexts());
    }
    // Switching sorting on sorts at once by the column the indicator marks, so the mark is removed
    // first.
    Table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    Table->setSortingEnabled(true);
}

// Fills the table from records whose cells follow the order of columns_. Gender cells carry an
// index, number cells an int.
void TBibleTableForm::setRecords(const std::vector<Record>& records) {
    // Filling a sorted table would move rows under the loop.
    Table->setSortingEnabled(false);
    Table->clearContents();
    Table->setRowCount(int(records.size()));
    for (int r = 0; r < int(records.size()); ++r) {
        const Record& record = records[size_t(r)];
        for (int c = 0; c < int(columns_.size()); ++c) {
            // A list that is too short yields an invalid value here, so the cell is still created,
            // only blank. The reference keeps the returned temporary alive for this pass.
            const QVariant& cell = record.cells.value(c);
            QTableWidgetItem* item = nullptr;
            if (columns_[size_t(c)].kind == Column::Gender) {
                item = choiceItem(c, cell.toInt());
            } else {
                item = new QTableWidgetItem;
                // Storing the value with its own type makes numbers sort as numbers, 9 before 10,
                // where text would put 10 first.
                item->setData(Qt::EditRole, cell);
            }
            // Applied to each cell of a locked record. The cells can still be selected, but no
            // editor opens.
            if (record.locked) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            // The identifier travels with this item when sorting moves the row, which lets
            // cellsById() find the record again.
            if (c == 0) item->setData(kIdRole, record.id);
            Table->setItem(r, c, item);
        }
    }
    // Shown as the story holds them until the author picks a column.
    Table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    Table->setSortingEnabled(true);
    Table->resizeColumnsToContents();
    // A long description must not push every other column out of sight.
    for (int c = 0; c < Table->columnCount(); ++c)
        Table->setColumnWidth(c, std::min(Table->columnWidth(c), 200));
    if (!records.empty()) Table->setCurrentCell(0, 0);
}

// Reads the rows in whatever order they are shown. Each list follows columns_, so callers can pick
// cells by column number. If two rows had the same identifier, the later one would replace the
// earlier.
std::map<int, QVariantList> TBibleTableForm::cellsById() const {
    std::map<int, QVariantList> out;
    for (int r = 0; r < Table->rowCount(); ++r) {
        QVariantList cells;
        for (int c = 0; c < int(columns_.size()); ++c) {
            const QTableWidgetItem* item = Table->item(r, c);
            const Column& col = columns_[size_t(c)];
            if (col.kind == Column::Gender)
                cells << choiceOf(r, c);
            else if (col.kind == Column::Number)
                cells << std::clamp(item->data(Qt::EditRole).toInt(), col.minimum, col.maximum);
            else
                cells << item->data(Qt::EditRole).toString();
        }
        out[Table->item(r, 0)->data(kIdRole).toInt()] = cells;
    }
    return out;
}

namespace {

using Col = TBibleTableForm::Column;

// The order is a contract: setCharacters() lists its cells in it and characters() reads them back
// as v[0] to v[11]. A new or moved column means changing all three.
std::vector<Col> characterColumns() {
    return {{QStringLiteral("Short Name")},
            {QStringLiteral("Full Name")},
            {QStringLiteral("Aliases")},
            {QStringLiteral("Age"), Col::Number, 0, 1000000},
            {QStringLiteral("Height (cm)"), Col::Number, 0, 1000000},
            {QStringLiteral("Weight (kg)"), Col::Number, 0, 1000000},
            {QStringLiteral("Birth month"), Col::Number, 1, 12},
            {QStringLiteral("Birth day"), Col::Number, 1, 31},
            {QStringLiteral("Birth year"), Col::Number, 1500, 9999},
            {QStringLiteral("Gender"), Col::Gender},
            {QStringLiteral("Short Description")},
            {QStringLiteral("Description"), Col::Memo}};
}

// setPlaces() and places() rely on this order for cells 0 to 4.
std::vector<Col> placeColumns() {
    return {{QStringLiteral("Short Name")},
            {QStringLiteral("Long Name")},
            {QStringLiteral("Aliases")},
            {QStringLiteral("Short Description")},
            {QStringLiteral("Description"), Col::Memo}};
}

}  // namespace

TCharactersForm::TCharactersForm(QWidget* parent)
    : TBibleTableForm(QStringLiteral("CharactersForm"), QStringLiteral("Manage Characters"),
                      characterColumns(), parent) {}

// Keeps the records for characters() and passes on identifier, lock and twelve cells, in the order
// of characterColumns().
void TCharactersForm::setCharacters(std::vector<TCharacter> characters) {
    characters_ = std::move(characters);
    std::vector<Record> records;
    records.reserve(characters_.size());
    for (const TCharacter& c : characters_)
        records.push_back(
            {c.Id,
             c.Locked,
             {c.ShortName, c.FullName, c.Aliases, c.Age, c.Height, c.Weight, c.BirthMonth,
              c.BirthDay, c.BirthYear, int(c.Gender), c.ShortDesc, c.Description}});
    setRecords(records);
}

// Returns the characters in the order given, however the table is sorted, because each one looks
// up its cells by identifier.
std::vector<TCharacter> TCharactersForm::characters() const {
    std::vector<TCharacter> out = characters_;
    const std::map<int, QVariantList> cells = cellsById();
    for (TCharacter& c : out) {
        const auto found = cells.find(c.Id);
        // Locked records are returned exactly as they came in, as are those without a row.
        if (found == cells.end() || c.Locked) continue;
        const QVariantList& v = found->second;
        c.ShortName = v[0].toString();
        c.FullName = v[1].toString();
        c.Aliases = v[2].toString();
        // A number the author did not touch stays as the record holds it,
        // even where that is outside the field's limits.
        const auto number = [&v](int at, int& field, int minimum, int maximum) {
            // The stored field is clamped as the table's value was, so equal results mean no
            // change. A birth month of 0 reads back as 1 and clamps to 1, so it stays 0; if 5 was
            // entered, 5 differs from 1 and is stored.
            if (v[at].toInt() != std::clamp(field, minimum, maximum)) field = v[at].toInt();
        };
        // These limits must match characterColumns(). If only the column's lowest year rose to
        // 1600, an untouched year of 0 would read back as 1600, differ from 1500 and be
        // overwritten.
        number(3, c.Age, 0, 1000000);
        number(4, c.Height, 0, 1000000);
        number(5, c.Weight, 0, 1000000);
        number(6, c.BirthMonth, 1, 12);
        number(7, c.BirthDay, 1, 31);
        number(8, c.BirthYear, 1500, 9999);
        c.Gender = TGender(v[9].toInt());
        c.ShortDesc = v[10].toString();
        c.Description = v[11].toString();
    }
    return out;
}

TPlacesForm::TPlacesForm(const QString& name, const QString& caption, QWidget* parent)
    : TBibleTableForm(name, caption, placeColumns(), parent) {}

// Serves locations and items alike; the five cells follow placeColumns().
void TPlacesForm::setPlaces(std::vector<TLocation> places) {
    places_ = std::move(places);
    std::vector<Record> records;
    records.reserve(places_.size());
    for (const TLocation& p : places_)
        records.push_back(
            {p.Id, p.Locked, {p.ShortName, p.LongName, p.Aliases, p.ShortDesc, p.Description}});
    setRecords(records);
}

// As in characters(), edits are matched by identifier and the given order is kept. All the fields
// are text, so they are copied without a comparison.
std::vector<TLocation> TPlacesForm::places() const {
    std::vector<TLocation> out = places_;
    const std::map<int, QVariantList> cells = cellsById();
    for (TLocation& p : out) {
        const auto found = cells.find(p.Id);
        if (found == cells.end() || p.Locked) continue;
        const QVariantList& v = found->second;
        p.ShortName = v[0].toString();
        p.LongName = v[1].toString();
        p.Aliases = v[2].toString();
        p.ShortDesc = v[3].toString();
        p.Description = v[4].toString();
    }
    return out;
}
