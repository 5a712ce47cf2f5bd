/*
 * Shows the story's scenes as a sortable, filterable tree under their chapters, lets cells be
 * edited in place and writes the shown rows to a file. Refresh takes the rows from the exporter
 * into rows_ and builds the item model from them; a proxy between that model and the tree sorts
 * and filters, finding a scene's row by a number kept on its first cell. An edit goes from the
 * delegate to EditCell and on to the story, not into the item model. The story's notices then
 * queue a rebuild, which waits while a cell editor is open. rows_ and the item model must
 * therefore be replaced together.
 */
#include "story/outlineform.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/appearances.h"
#include "export/exporter.h"
#include "model/rows.h"
#include "model/story.h"
#include "platform/durablefile.h"
#include "platform/guard.h"

namespace {

// On the first cell of a row: the record's identifier, whether it is a
// scene's, and for a scene where it stands in rows_.
constexpr int IdRole = Qt::UserRole + 1;
constexpr int SceneRole = Qt::UserRole + 2;
// An index into rows_, good until the next Refresh, which renumbers the scenes.
constexpr int RowRole = Qt::UserRole + 3;
// On every cell: what the column sorts by.
constexpr int SortRole = Qt::UserRole + 4;

// In the order of OutlineForm::Column, since a title's place is its column number. The assertion
// below checks the count but not the order.
const char* const kColumnTitles[] = {
    QT_TRANSLATE_NOOP("OutlineForm", "Scene"),  QT_TRANSLATE_NOOP("OutlineForm", "Short Desc"),
    QT_TRANSLATE_NOOP("OutlineForm", "Status"), QT_TRANSLATE_NOOP("OutlineForm", "Viewpoint"),
    QT_TRANSLATE_NOOP("OutlineForm", "Date"),   QT_TRANSLATE_NOOP("OutlineForm", "When"),
    QT_TRANSLATE_NOOP("OutlineForm", "Words"),  QT_TRANSLATE_NOOP("OutlineForm", "Goal"),
    QT_TRANSLATE_NOOP("OutlineForm", "Cast"),   QT_TRANSLATE_NOOP("OutlineForm", "Description")};
static_assert(std::size(kColumnTitles) == OutlineForm::Count);

// Chapters offer just the two fields that EditCell can set without looking up a scene; the other
// editable columns need one. Words, Goal and Cast fall to the default and stay read-only.
bool editable(int column, bool scene) {
    switch (column) {
        case OutlineForm::Name:
        case OutlineForm::ShortDesc:
            return true;
        case OutlineForm::Status:
        case OutlineForm::Viewpoint:
        case OutlineForm::Date:
        case OutlineForm::When:
        case OutlineForm::Description:
            return scene;
        default:
            return false;
    }
}

// "2024-05-01" or "2024-05-01 14:30"; empty clears both.
bool parseDate(const QString& text, QDate& date, QTime& time) {
    // Simplifying first trims the ends and turns inner runs of blanks into one space, so
    // "2024-05-01   14:30" still splits into two parts.
    const QString t = text.simplified();
    // Both start null, so a date without a time gives a null time. After a false return they may
    // hold half a result (a good date with a bad time), so the caller must use them only on true.
    date = {};
    time = {};
    if (t.isEmpty()) return true;
    const QStringList parts = t.split(u' ');
    if (parts.size() > 2) return false;
    date = QDate::fromString(parts[0], Qt::ISODate);
    if (!date.isValid()) return false;
    if (parts.size() == 2) {
        // "H" takes the hour with or without a leading zero: "9:05" and "14:30" both pass.
        time = QTime::fromString(parts[1], QStringLiteral("H:mm"));
        if (!time.isValid()) return false;
    }
    return true;
}

}  // namespace

// The filters of the window; chapters stay in book order whatever the sort,
// and show while one of their scenes does.
class OutlineFilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // -1 means no restriction, the value the "(any)" entry of a filter box carries.
    int record[3] = {-1, -1, -1};  // character, location, item
    int status = -1;
    // The form's rows_, not owned. The pointer stays good over a rebuild because the vector is
    // assigned to, not replaced by another one.
    const std::vector<exporter::OutlineRow>* rows = nullptr;

    // The fields above are plain data, so whoever sets them must call this for the tree to follow.
    // Refresh can do without it, as it gives the proxy its source model anew.
    void changed() { invalidateFilter(); }
    bool active() const {
        return status != -1 ||
               std::any_of(std::begin(record), std::end(record), [](int id) { return id != -1; });
    }

protected:
    // A scene passes when it has the chosen status and its castIds hold all the chosen records.
    // With character 12 and location 40 chosen, a scene whose cast has 12 but not 40 is hidden.
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override {
        const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
        if (!index.data(SceneRole).toBool()) {
            // With no filter set a chapter shows even if it has no scene rows; with one set it
            // needs a scene that passes.
            if (!active()) return true;
            // A chapter shows with its scenes that pass.
            for (int r = 0; r < sourceModel()->rowCount(index); ++r)
                if (filterAcceptsRow(r, index)) return true;
            return false;
        }
        // Scenes are judged by their entry in rows_, as the cells hold texts and not the
        // identifiers of the cast.
        const size_t at = size_t(index.data(RowRole).toInt());
        if (at >= rows->size()) return false;
        const exporter::OutlineRow& row = (*rows)[at];
        if (status != -1 && int(row.status) != status) return false;
        for (int id : record)
            if (id != -1 &&
                std::find(row.castIds.begin(), row.castIds.end(), id) == row.castIds.end())
                return false;
        return true;
    }

    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override {
        if (!left.parent().isValid()) {
            // Chapters: book order, ascending either way.
            const bool before = left.row() < right.row();
            // For a descending sort the proxy asks with the two sides swapped, so the answer is
            // turned round to cancel that. To place chapter row 0 before row 1 it asks whether 1
            // is less than 0: before is false, the answer is true, and row 0 stays first.
            return sortOrder() == Qt::AscendingOrder ? before : !before;
        }
        const QVariant a = left.data(SortRole), b = right.data(SortRole);
        // Int sort values compare as numbers, so 90 comes before 100, which text order would turn
        // round.
        if (a.typeId() == QMetaType::Int) return a.toInt() < b.toInt();
        const int c = a.toString().localeAwareCompare(b.toString());
        if (c != 0) return c < 0;
        // Scenes with equal cells fall back to book order, which a descending sort reverses along
        // with the rest.
        return left.row() < right.row();
    }
};

namespace {

// Edits a cell with what fits its column and hands the value to the form;
// the table then follows the story's notice.
class OutlineDelegate : public QStyledItemDelegate {
public:
    OutlineDelegate(OutlineForm* form, model::Story& story)
        : QStyledItemDelegate(form), form_(form), story_(story) {}

    // Wraps makeEditor so that the form hears of the editor whichever kind it is; without the
    // count a rebuild could close it while the author types.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = makeEditor(parent, option, index);
        form_->editorOpened(editor);
        return editor;
    }

    QWidget* makeEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const {
        switch (index.column()) {
            case OutlineForm::Status: {
                auto* box = new QComboBox(parent);
                const QStringList texts = model::sceneStatusCaptions();
                // The item's data is the caption's place in the list, which EditCell casts back to
                // a TSceneStatus.
                for (int s = 0; s < texts.size(); ++s) box->addItem(texts[s], s);
                return box;
            }
            case OutlineForm::Viewpoint: {
                auto* box = new QComboBox(parent);
                std::vector<const TCharacter*> characters;
                for (const TCharacter& c : story_.characters()) characters.push_back(&c);
                std::stable_sort(characters.begin(), characters.end(), [](auto* a, auto* b) {
                    return a->ShortName.localeAwareCompare(b->ShortName) < 0;
                });
                // The blank entry lets a scene have no viewpoint: EditCell stores its -1 in the
                // scene's details.
                box->addItem(QString(), -1);
                for (const TCharacter* c : characters) box->addItem(c->ShortName, c->Id);
                return box;
            }
            case OutlineForm::Description:
                return new QPlainTextEdit(parent);
            default:
                return QStyledItemDelegate::createEditor(parent, option, index);
        }
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            box->setCurrentIndex(std::max(0, box->findData(index.data(Qt::EditRole))));
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(editor)) {
            text->setPlainText(index.data(Qt::EditRole).toString());
        } else {
            QStyledItemDelegate::setEditorData(editor, index);
        }
    }

    // The item model passed in is left untouched. The value goes to the story, and the cell
    // changes with the rebuild that the story's notice brings.
    void setModelData(QWidget* editor, QAbstractItemModel*,
                      const QModelIndex& index) const override {
        // A combo box gives the number behind its entry, an identifier or a status, while the text
        // editors give their text. EditCell relies on this when it converts by column.
        QVariant value;
        if (auto* box = qobject_cast<QComboBox*>(editor))
            value = box->currentData();
        else if (auto* text = qobject_cast<QPlainTextEdit*>(editor))
            value = text->toPlainText();
        else if (auto* line = qobject_cast<QLineEdit*>(editor))
            value = line->text();
        // The edited cell may be in any column, but the identifier is on the first cell of the
        // row, for a chapter as for a scene.
        const int id = form_->sceneIdAt(index) != -1
                           ? form_->sceneIdAt(index)
                           : index.siblingAtColumn(0).data(IdRole).toInt();
        try {
            form_->EditCell(id, OutlineForm::Column(index.column()), value);
        } catch (const std::exception& e) {
            // Shown once the editor has closed: a box now would take its focus.
            const QString text = QString::fromUtf8(e.what());
            // The text is copied into the lambda because the exception is gone by the time the
            // timer fires. With form_ as its context, the call is dropped if the form is destroyed
            // first.
            QTimer::singleShot(0, form_, [text] { platform::showException(text); });
        }
    }

private:
    OutlineForm* form_;
    model::Story& story_;
};

}  // namespace

OutlineForm::OutlineForm(model::Story& story, const editor::AppearanceFinder& finder,
                         ShowScene show, Title title, QWidget* parent)
    : QDialog(parent),
      story_(story),
      finder_(finder),
      show_(std::move(show)),
      title_(std::move(title)),
      model_(new QStandardItemModel(this)),
      filter_(new OutlineFilter(this)) {
    setObjectName(QStringLiteral("OutlineForm"));
    setWindowTitle(tr("Outline"));
    resize(960, 560);

    auto* filters = new QHBoxLayout;
    // The box is taken by reference to the member pointer, so the call fills in the member itself.
    // The caption is only marked for translation by the caller and is translated here.
    const auto addFilter = [&](QComboBox*& box, const char* name, const char* caption) {
        auto* label = new QLabel(tr(caption), this);
        box = new QComboBox(this);
        box->setObjectName(QLatin1String(name));
        // A fixed minimum length keeps the row of filters from growing with the longest name in
        // the story.
        box->setMinimumContentsLength(12);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // The buddy is what makes the letter after & in the caption move the focus to the box.
        label->setBuddy(box);
        filters->addWidget(label);
        filters->addWidget(box);
    };
    addFilter(CharacterFilter, "CharacterFilter", QT_TR_NOOP("&Character:"));
    addFilter(LocationFilter, "LocationFilter", QT_TR_NOOP("&Location:"));
    addFilter(ItemFilter, "ItemFilter", QT_TR_NOOP("&Item:"));
    addFilter(StatusFilter, "StatusFilter", QT_TR_NOOP("S&tatus:"));
    filters->addStretch();
    ExportButton = new QPushButton(tr("&Export..."), this);
    ExportButton->setObjectName(QStringLiteral("ExportButton"));
    filters->addWidget(ExportButton);

    OutlineView = new QTreeView(this);
    OutlineView->setObjectName(QStringLiteral("OutlineView"));
    OutlineView->setAccessibleName(tr("Outline"));
    // Set before the source model, since the proxy reads scenes through this pointer when it
    // filters.
    filter_->rows = &rows_;
    filter_->setSourceModel(model_);
    filter_->setSortRole(SortRole);
    OutlineView->setModel(filter_);
    // A view does not own its delegate; the form does, as the delegate's parent.
    OutlineView->setItemDelegate(new OutlineDelegate(this, story_));
    OutlineView->setSortingEnabled(true);
    OutlineView->sortByColumn(-1, Qt::AscendingOrder);  // book order until a header is clicked
    OutlineView->setAlternatingRowColors(true);
    OutlineView->setEditTriggers(QAbstractItemView::DoubleClicked |
                                 QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::SelectedClicked);
    OutlineView->setUniformRowHeights(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(OutlineView);

    QStringList headers;
    for (const char* t : kColumnTitles) headers << tr(t);
    model_->setHorizontalHeaderLabels(headers);
    const int widths[] = {150, 160, 80, 90, 125, 90, 60, 60, 170, 200};
    // A column added to the enum needs a width here and a title above, or the build stops.
    static_assert(std::size(widths) == Count);
    for (int c = 0; c < Count; ++c) OutlineView->setColumnWidth(c, widths[c]);

    for (QComboBox* box : {CharacterFilter, LocationFilter, ItemFilter, StatusFilter})
        connect(box, &QComboBox::currentIndexChanged, this, platform::guard([this](int) {
                    filter_->record[0] = CharacterFilter->currentData().toInt();
                    filter_->record[1] = LocationFilter->currentData().toInt();
                    filter_->record[2] = ItemFilter->currentData().toInt();
                    filter_->status = StatusFilter->currentData().toInt();
                    filter_->changed();
                    // A chapter that was filtered out comes back collapsed, so the tree is opened
                    // again after a filter change.
                    OutlineView->expandAll();
                }));
    connect(ExportButton, &QPushButton::clicked, this,
            platform::guard([this](bool) { ExportButtonClick(); }));
    // The selection model exists only once the view has its model, so this must follow setModel.
    // Refresh changes the source under the proxy and not the view's model, so the connection
    // outlives rebuilds.
    connect(OutlineView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            platform::guard([this](const QModelIndex& current, const QModelIndex&) {
                currentChanged(current);
            }));

    using model::ListRef;
    using model::Story;
    // The notices differ in their arguments, but none is used: whatever changed, the table is
    // rebuilt whole.
    const auto queue = [this] { queueRefresh(); };
    connect(&story_, &Story::rowsInserted, this,
            [queue](const ListRef&, const QList<int>&) { queue(); });
    connect(&story_, &Story::rowsMoved, this,
            [queue](const ListRef&, const QList<int>&) { queue(); });
    connect(&story_, &Story::rowsChanged, this,
            [queue](const ListRef&, const QList<int>&) { queue(); });
    connect(&story_, &Story::rowsRemoved, this,
            [queue](const ListRef&, const QList<int>&, const QList<int>&) { queue(); });
    connect(&story_, &Story::storyReset, this, queue);
    // The Cast column and the record filters depend on the names found in the text, which can
    // change without a notice from the story.
    connect(&finder_, &editor::AppearanceFinder::castsChanged, this, queue);
    // Called directly, as the window is not visible yet and a queued refresh would wait for it to
    // be shown.
    Refresh();
}

OutlineForm::~OutlineForm() = default;

void OutlineForm::showEvent(QShowEvent* event) {
    // Changes that came while the window was hidden left only the flag set; one rebuild here
    // catches up with all of them.
    if (queued_) Refresh();
    QDialog::showEvent(event);
}

void OutlineForm::queueRefresh() {
    // The flag is set even when hidden, for showEvent to find. If it was set already, a rebuild is
    // pending, so an operation that sends five notices costs one rebuild.
    if (std::exchange(queued_, true) || !isVisible()) return;
    // Put off to the event loop, so that a notice sent from within an edit does not replace the
    // model while the view is still committing that cell.
    QTimer::singleShot(0, this, platform::guard([this] { refreshWhenIdle(); }));
}

// Counts the editor until it is destroyed, not merely until its value is handed over. If a refresh
// was held back meanwhile, the timer gives it another chance once the destruction is over.
void OutlineForm::editorOpened(QWidget* editor) {
    ++openEditors_;
    connect(editor, &QObject::destroyed, this, [this] {
        --openEditors_;
        QTimer::singleShot(0, this, platform::guard([this] { refreshWhenIdle(); }));
    });
}

void OutlineForm::refreshWhenIdle() {
    // A rebuild would close a cell's editor and lose what is typed in it;
    // the refresh waits until the editor closes.
    if (queued_ && openEditors_ == 0) Refresh();
}

void OutlineForm::fillFilters() {
    const auto fill = [](QComboBox* box, const QList<std::pair<QString, int>>& entries) {
        // A box not yet filled has no current data, so its first fill starts from "(any)".
        const int was = box->currentData().isValid() ? box->currentData().toInt() : -1;
        // Clearing and refilling would otherwise set off the filter handler in mid-rebuild, with
        // some boxes empty.
        const QSignalBlocker block(box);
        box->clear();
        box->addItem(tr("(any)"), -1);
        for (const auto& [text, id] : entries) box->addItem(text, id);
        // findData gives -1 for an entry that is gone, and max turns that into 0, the "(any)"
        // entry.
        box->setCurrentIndex(std::max(0, box->findData(was)));
    };
    const auto records = [](const auto& list) {
        QList<std::pair<QString, int>> entries;
        for (const auto& r : list) entries.append({r.ShortName, r.Id});
        std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
            return a.first.localeAwareCompare(b.first) < 0;
        });
        return entries;
    };
    fill(CharacterFilter, records(story_.characters()));
    fill(LocationFilter, records(story_.locations()));
    fill(ItemFilter, records(story_.items()));
    QList<std::pair<QString, int>> statuses;
    const QStringList texts = model::sceneStatusCaptions();
    for (int s = 0; s < texts.size(); ++s) statuses.append({texts[s], s});
    fill(StatusFilter, statuses);
    // A record deleted since leaves its filter.
    filter_->record[0] = CharacterFilter->currentData().toInt();
    // Copied by hand because the blocked signals kept the filter handler from doing so.
    filter_->record[1] = LocationFilter->currentData().toInt();
    filter_->record[2] = ItemFilter->currentData().toInt();
    filter_->status = StatusFilter->currentData().toInt();
}

void OutlineForm::Refresh() {
    // Cleared first, so a notice that arrives during the rebuild can queue another one.
    queued_ = false;
    // Keeps currentChanged quiet while the rebuild drops the current row and sets it again;
    // otherwise a refresh would itself ask for a scene to be shown.
    const QScopedValueRollback<bool> busy(refreshing_, true);
    // Remembered as an identifier, since indexes do not survive the change of source model.
    const int current = sceneIdAt(OutlineView->currentIndex());
    const int scroll = OutlineView->verticalScrollBar()->value();
    // Column widths and the sort column go with the source model; keep them.
    const QByteArray header = OutlineView->header()->saveState();

    // Rebuilt whole; the proxy is told once, not per row, and never reads
    // the rows while they are replaced.
    filter_->setSourceModel(nullptr);
    rows_ = exporter::outlineRows(story_.data(), editor::castIds(finder_.casts()));
    fillFilters();
    // Removing the rows keeps the column titles, which clearing the model would take along.
    model_->removeRows(0, model_->rowCount());
    QStandardItem* chapter = nullptr;
    int chapterId = -1;
    const auto cell = [](const QString& text, const QVariant& sort, bool canEdit) {
        auto* item = new QStandardItem(text);
        item->setData(sort, SortRole);
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (canEdit) flags |= Qt::ItemIsEditable;
        item->setFlags(flags);
        return item;
    };
    for (size_t i = 0; i < rows_.size(); ++i) {
        const exporter::OutlineRow& r = rows_[i];
        // Rows of one chapter must follow each other in rows_: a change of chapter starts a new
        // heading, so chapters 5, 5, 7 give two headings and 5, 7, 5 would give three. The first
        // row must start one too, as the scene below is appended to it.
        if (r.chapterId != chapterId) {
            chapterId = r.chapterId;
            const TChapter* c = story_.findChapter(chapterId);
            QList<QStandardItem*> cells;
            // The sort value stays empty, because chapters are compared by row and not by their
            // cells.
            for (int col = 0; col < Count; ++col) cells << cell({}, {}, editable(col, false));
            cells[Name]->setText(r.chapter);
            cells[Name]->setData(chapterId, IdRole);
            cells[Name]->setData(false, SceneRole);
            // Without the chapter's record the heading still shows its title from the row, with
            // the description and words left blank.
            if (c) {
                cells[ShortDesc]->setText(c->ShortDesc);
                cells[Words]->setText(QString::number(c->Words));
            }
            QFont bold = cells[Name]->font();
            bold.setBold(true);
            cells[Name]->setFont(bold);
            model_->appendRow(cells);
            chapter = cells[Name];
        }
        const QString date = r.dateText();
        QList<QStandardItem*> cells{
            cell(r.name, r.name, true), cell(r.shortDesc, r.shortDesc, true),
            cell(model::sceneStatusCaption(r.status), int(r.status), true),
            cell(r.viewpoint, r.viewpoint, true),
            // Undated scenes sort after dated ones.
            cell(date, date.isEmpty() ? QStringLiteral("\xFF") : date, true),
            cell(r.when, r.when, true), cell(QString::number(r.words), r.words, false),
            cell(r.goal > 0 ? QString::number(r.goal) : QString(), r.goal, false),
            cell(r.cast.join(QStringLiteral(", ")), r.cast.join(u','), false),
            cell(QString(r.description).replace(u'\n', u' '), r.description, true)};
        cells[Status]->setData(int(r.status), Qt::EditRole);
        cells[Status]->setData(model::sceneStatusCaption(r.status), Qt::DisplayRole);
        cells[Viewpoint]->setData(r.viewpointId, Qt::EditRole);
        cells[Viewpoint]->setData(r.viewpoint, Qt::DisplayRole);
        cells[Description]->setData(r.description, Qt::EditRole);
        cells[Description]->setData(QString(r.description).replace(u'\n', u' '), Qt::DisplayRole);
        cells[Description]->setToolTip(r.description);
        cells[Cast]->setToolTip(r.cast.join(QStringLiteral(", ")));
        cells[Name]->setData(r.sceneId, IdRole);
        cells[Name]->setData(true, SceneRole);
        cells[Name]->setData(int(i), RowRole);
        chapter->appendRow(cells);
    }
    // The proxy builds its rows afresh from here on, with the new rows_ and the filter values that
    // fillFilters has just read.
    filter_->setSourceModel(model_);
    OutlineView->header()->restoreState(header);
    // The change of model forgets which chapters were open.
    OutlineView->expandAll();
    if (current != -1) {
        // Searched through the proxy, so a scene that the filters now hide is not found and no row
        // is made current. The search goes below the chapters, where the scenes are.
        const QModelIndexList found = filter_->match(filter_->index(0, 0), IdRole, current, 1,
                                                     Qt::MatchExactly | Qt::MatchRecursive);
        if (!found.isEmpty()) OutlineView->setCurrentIndex(found.front());
    }
    // Comes last, because making a row current can scroll the view to it.
    OutlineView->verticalScrollBar()->setValue(scroll);
}

// Turns a cell's value into the matching call on the story. Name and ShortDesc take the identifier
// of a chapter or a scene; the columns after them need a scene and throw if there is none.
void OutlineForm::EditCell(int id, Column column, const QVariant& value) {
    if (column == Name) {
        story_.rename(id, value.toString());
        return;
    }
    if (column == ShortDesc) {
        story_.setShortDesc(id, value.toString());
        return;
    }
    const TScene* scene = story_.findScene(id);
    if (!scene) throw model::StoryError(tr("No scene has the identifier %1.").arg(id));
    if (column == Status) {
        story_.setSceneStatus(id, TSceneStatus(value.toInt()));
        return;
    }
    // A copy with one field changed and handed back whole, so the other details keep their values.
    // A bad date throws before the story is touched.
    TSceneDetails details = scene->Details;
    switch (column) {
        case Viewpoint:
            details.Viewpoint = value.toInt();
            break;
        case Date:
            if (!parseDate(value.toString(), details.Date, details.Time))
                throw model::StoryError(
                    tr("\"%1\" is no date: write it as 2024-05-01 or 2024-05-01 14:30.")
                        .arg(value.toString()));
            break;
        case When:
            details.When = value.toString();
            break;
        case Description:
            details.Description = value.toString();
            break;
        default:
            // Columns with no field in the details end here, leaving the story as it was.
            return;
    }
    story_.setSceneDetails(id, details, false);
}

// Takes an index in any column of the row; -1 stands for an invalid index and for a chapter.
int OutlineForm::sceneIdAt(const QModelIndex& index) const {
    if (!index.isValid()) return -1;
    const QModelIndex first = index.siblingAtColumn(0);
    return first.data(SceneRole).toBool() ? first.data(IdRole).toInt() : -1;
}

void OutlineForm::currentChanged(const QModelIndex& current) {
    if (refreshing_) return;
    const int id = sceneIdAt(current);
    if (id != -1 && show_) show_(id);
}

// Walks the proxy and not rows_, so the result has the filters and the sort order of the tree. If
// a chapter's scenes have row numbers 4, 5 and 6, with 5 hidden and the sort descending by words,
// it may give 6, then 4.
std::vector<exporter::OutlineRow> OutlineForm::ShownRows() const {
    std::vector<exporter::OutlineRow> shown;
    for (int c = 0; c < filter_->rowCount(); ++c) {
        const QModelIndex chapter = filter_->index(c, 0);
        for (int s = 0; s < filter_->rowCount(chapter); ++s)
            shown.push_back(rows_[size_t(filter_->index(s, 0, chapter).data(RowRole).toInt())]);
    }
    return shown;
}

void OutlineForm::ExportTo(const QString& path) const {
    // The file's name alone decides the format, and an unknown one is refused before anything is
    // written.
    const std::optional<exporter::OutlineFormat> format = exporter::outlineFormatOfFile(path);
    if (!format)
        throw exporter::ExportError(
            tr("%1: the outline is written as .csv, .html or .odt.").arg(path));
    const QByteArray bytes =
        exporter::outlineBytes(ShownRows(), *format, title_ ? title_() : QString());
    // An empty text means that the file was written; otherwise it says what went wrong and becomes
    // the exception's message.
    const QString problem = platform::writeFileDurably(path, bytes);
    if (!problem.isEmpty()) throw exporter::ExportError(problem);
}

void OutlineForm::ExportButtonClick() {
    QString chosen;
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Export Outline"), QString(),
        tr("CSV (*.csv);;HTML (*.html);;OpenDocument Text (*.odt)"), &chosen);
    if (path.isEmpty()) return;
    // A name that already tells its format is kept. Otherwise the chosen file type supplies the
    // ending: "draft" with the HTML type becomes "draft.html", and CSV is the fallback. The test
    // looks for the ending in the type's pattern, which has to stay as it is in a translation.
    QString target = path;
    if (!exporter::outlineFormatOfFile(target))
        target += chosen.contains(QLatin1String("odt"))    ? QStringLiteral(".odt")
                  : chosen.contains(QLatin1String("html")) ? QStringLiteral(".html")
                                                           : QStringLiteral(".csv");
    ExportTo(target);
}
