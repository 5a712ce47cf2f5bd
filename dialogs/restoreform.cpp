/*
 * Lists the backup entries it is given beside a read-only preview, and lets the user accept one of
 * them. The rows are made once, in the order of entries_, and a row's index is the only link back
 * to its entry. Each change of selection goes through chosen(), which decides whether Restore is
 * enabled and what showPreview() shows. The dialog restores nothing itself: the caller asks
 * chosen() after it is accepted.
 */
#include "dialogs/restoreform.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "formats/rtfreader.h"

// The entries and the preview function are moved into members because they are needed for as long
// as the dialog lives. The scene name function is used only while the rows are built and is not
// kept.
TRestoreForm::TRestoreForm(QWidget* parent, std::vector<backup::BackupEntry> entries,
                           SceneName sceneName, PreviewText preview)
    : QDialog(parent), entries_(std::move(entries)), preview_(std::move(preview)) {
    setObjectName(QStringLiteral("RestoreForm"));
    setWindowTitle(tr("Restore from Backup"));
    resize(820, 480);
    auto* layout = new QVBoxLayout(this);
    auto* splitter = new QSplitter(Qt::Horizontal, this);

    List = new QTreeWidget(splitter);
    List->setObjectName(QStringLiteral("List"));
    List->setAccessibleName(tr("Backups"));
    List->setRootIsDecorated(false);
    List->setHeaderLabels({tr("Time"), tr("Backup"), tr("Words")});
    // One top-level row is added per entry, none skipped. Sorting the tree or leaving an entry out
    // would make chosen() return the wrong backup.
    for (const backup::BackupEntry& e : entries_) {
        const QString what = e.kind == backup::BackupEntry::Snapshot ? tr("Whole project")
                             : e.kept ? tr("%1, kept version").arg(sceneName(e.sceneId))
                                      : sceneName(e.sceneId);
        // A negative word count leaves the column empty, while a count of 0 is shown as "0".
        auto* item = new QTreeWidgetItem(
            List, {QLocale().toString(e.time.toLocalTime(), QLocale::ShortFormat), what,
                   e.words < 0 ? QString() : QString::number(e.words)});
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    List->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    Preview = new QTextEdit(splitter);
    Preview->setObjectName(QStringLiteral("Preview"));
    Preview->setAccessibleName(tr("Preview"));
    Preview->setReadOnly(true);
    splitter->setStretchFactor(1, 1);
    // The list as wide as its columns need, the preview the rest.
    int listWidth = 2 * List->frameWidth() + List->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < List->columnCount(); ++column) {
        List->resizeColumnToContents(column);
        listWidth += List->columnWidth(column);
    }
    splitter->setSizes({listWidth, 820 - listWidth});
    layout->addWidget(splitter, 1);

    auto* note = new QLabel(tr("What a restore replaces is backed up first."), this);
    layout->addWidget(note);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("Buttons"));
    QPushButton* restore = buttons->addButton(tr("&Restore"), QDialogButtonBox::AcceptRole);
    restore->setObjectName(QStringLiteral("RestoreButton"));
    // Off until a row is selected; the selection handler below turns it on.
    restore->setEnabled(false);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(List, &QTreeWidget::itemSelectionChanged, this, [this, restore] {
        restore->setEnabled(chosen().has_value());
        showPreview();
    });
    // Must come after the connection above: selecting the first row runs the handler, which
    // enables Restore and fills the preview. An empty list leaves Restore off.
    if (List->topLevelItemCount() > 0) List->setCurrentItem(List->topLevelItem(0));
}

// Returns a copy of the selected row's entry, or nothing if no row is selected.
std::optional<backup::BackupEntry> TRestoreForm::chosen() const {
    const QList<QTreeWidgetItem*> items = List->selectedItems();
    if (items.size() != 1) return std::nullopt;
    const int row = List->indexOfTopLevelItem(items.front());
    if (row < 0 || size_t(row) >= entries_.size()) return std::nullopt;
    return entries_[size_t(row)];
}

void TRestoreForm::showPreview() {
    // Cleared first, so that the previous backup's text does not stay when nothing is selected.
    Preview->clear();
    const std::optional<backup::BackupEntry> entry = chosen();
    if (!entry) return;
    // An empty preview function is treated as having no text, since calling an empty std::function
    // throws.
    const std::optional<QByteArray> rtf = preview_ ? preview_(*entry) : std::nullopt;
    if (!rtf) {
        Preview->setPlainText(entry->kind == backup::BackupEntry::Snapshot
                                  ? tr("The whole project: outline, story bible, "
                                       "notes and every scene.")
                                  : QString());
        return;
    }
    formats::readRtf(*rtf, Preview->document());
}
