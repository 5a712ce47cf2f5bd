#include "dialogs/manageforms.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "model/rows.h"
#include "platform/guard.h"
#include "platform/panel.h"

namespace {

constexpr int kStatusRole = Qt::UserRole;

// Picks a status from its words; the cell keeps the word and the status's
// number beside it.
class StatusDelegate : public QStyledItemDelegate {
public:
    StatusDelegate(QStringList statuses, QObject* parent)
        : QStyledItemDelegate(parent), statuses_(std::move(statuses)) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* box = new QComboBox(parent);
        box->addItems(statuses_);
        box->setAccessibleName(QStringLiteral("Status"));
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        static_cast<QComboBox*>(editor)->setCurrentIndex(index.data(kStatusRole).toInt());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        const int status = static_cast<QComboBox*>(editor)->currentIndex();
        if (status < 0) return;
        model->setData(index, status, kStatusRole);
        model->setData(index, statuses_.value(status), Qt::DisplayRole);
    }

private:
    QStringList statuses_;
};

}  // namespace

TManageForm::TManageForm(const QString& name, const QString& caption, QWidget* parent)
    : DialogBase(parent, name, caption) {
    resize(447, 201);

    content_ = new platform::Panel(this, platform::Panel::Bevel::Raised);
    content_->setCaption(QStringLiteral("Panel1"));
    bar_ = new platform::Panel(this, platform::Panel::Bevel::Raised);
    bar_->setCaption(QStringLiteral("Panel1"));
    bar_->setFixedHeight(41);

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
    if (visible && !isVisible()) {
        // QDialog centres itself over its parent unless it has been moved;
        // these windows are placed by the windowing system instead. The
        // native window is made before the flag is set, so it gets no
        // position of ours.
        if (!testAttribute(Qt::WA_WState_Created)) create();
        setAttribute(Qt::WA_Moved, true);
    }
    DialogBase::setVisible(visible);
}

TOutlineTableForm::TOutlineTableForm(const QString& name, const QString& caption,
                                     QStringList statuses, QWidget* parent)
    : TManageForm(name, caption, parent), statuses_(std::move(statuses)) {
    content_->setCaption(QString());
    bar_->setCaption(QString());
    Table = new QTableWidget(0, 3, content_);
    Table->setObjectName(QStringLiteral("Table"));
    Table->setAccessibleName(caption);
    Table->setHorizontalHeaderLabels(
        {QStringLiteral("Name"), QStringLiteral("Short description"), QStringLiteral("Status")});
    Table->horizontalHeader()->setSectionResizeMode(ShortDescColumn, QHeaderView::Stretch);
    Table->verticalHeader()->setVisible(false);
    Table->setSelectionBehavior(QAbstractItemView::SelectItems);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->setItemDelegateForColumn(StatusColumn, new StatusDelegate(statuses_, Table));
    auto* layout = new QVBoxLayout(content_);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(Table);
}

void TOutlineTableForm::setRows(const std::vector<Fields>& rows) {
    Table->clearContents();
    Table->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const Fields& f = rows[size_t(r)];
        Table->setItem(r, NameColumn, new QTableWidgetItem(f.name));
        Table->setItem(r, ShortDescColumn, new QTableWidgetItem(f.shortDesc));
        auto* status = new QTableWidgetItem(statuses_.value(f.status));
        status->setData(kStatusRole, f.status);
        Table->setItem(r, StatusColumn, status);
    }
    if (!rows.empty()) Table->setCurrentCell(0, NameColumn);
}

TOutlineTableForm::Fields TOutlineTableForm::rowFields(int row) const {
    return {Table->item(row, NameColumn)->text(), Table->item(row, ShortDescColumn)->text(),
            Table->item(row, StatusColumn)->data(kStatusRole).toInt()};
}

TChaptersForm::TChaptersForm(QWidget* parent)
    : TOutlineTableForm(QStringLiteral("ChaptersForm"), QStringLiteral("Manage Chapters"),
                        model::chapterStatusTexts(), parent) {}

void TChaptersForm::setChapters(std::vector<TChapter> chapters) {
    chapters_ = std::move(chapters);
    std::vector<Fields> rows;
    rows.reserve(chapters_.size());
    for (const TChapter& c : chapters_) rows.push_back({c.Name, c.ShortDesc, int(c.Status)});
    setRows(rows);
}

std::vector<TChapter> TChaptersForm::chapters() const {
    std::vector<TChapter> out = chapters_;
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

void TScenesForm::setScenes(std::vector<TScene> scenes) {
    scenes_ = std::move(scenes);
    std::vector<Fields> rows;
    rows.reserve(scenes_.size());
    for (const TScene& s : scenes_) rows.push_back({s.Name, s.ShortDesc, int(s.Status)});
    setRows(rows);
}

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
