/*
 * Turns the chosen files into an import plan and shows it before anything is written. preview()
 * runs once at the end of the constructor and again on each change of the split rule, replacing
 * plan_ and redrawing the tree and summary from it. An empty plan_ means the last reading failed,
 * and accept() then refuses to close the dialog. After acceptance the result is read through
 * plan(), addToOpen() and folder().
 */
#include "dialogs/importform.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "project/text.h"

namespace {

// The opening words of a scene, as the preview shows them.
QString firstWords(const importer::SceneDraft& scene, int count) {
    // Words are gathered across paragraphs, and the walk stops at the count-th one, so a long
    // scene is not read to its end. A scene with fewer words comes back whole, without the dots;
    // one without text gives an empty string.
    QStringList words;
    for (const importer::Paragraph& p : scene.paragraphs) {
        for (const QString& w : p.text().split(QChar::Space, Qt::SkipEmptyParts)) {
            words << w;
            if (words.size() == count) return words.join(u' ') + QStringLiteral("...");
        }
    }
    return words.join(u' ');
}

int wordsOf(const importer::SceneDraft& scene) {
    int n = 0;
    for (const importer::Paragraph& p : scene.paragraphs) n += project::countWords(p.text());
    return n;
}

}  // namespace

TImportForm::TImportForm(QWidget* parent, const QStringList& files, const QString& folder,
                         const QString& openProject)
    : QDialog(parent), files_(files) {
    setObjectName(QStringLiteral("ImportForm"));
    setWindowTitle(tr("Import"));
    resize(640, 520);

    SplitBox = new QComboBox(this);
    SplitBox->setObjectName(QStringLiteral("SplitBox"));
    // Each rule travels as its item's data, so preview() does not depend on the order here. The
    // first entry is the one selected when the dialog opens. The captions are only marked for
    // translation here and translated by tr() in the loop.
    const std::pair<importer::SplitRule, const char*> rules[] = {
        {importer::SplitRule::Auto, QT_TR_NOOP("Headings, chapter lines and scene breaks")},
        {importer::SplitRule::Headings, QT_TR_NOOP("Headings only")},
        {importer::SplitRule::Breaks, QT_TR_NOOP("Chapter headings, scenes at scene breaks")},
        {importer::SplitRule::None, QT_TR_NOOP("One chapter a file")}};
    for (const auto& [rule, caption] : rules) SplitBox->addItem(tr(caption), int(rule));

    PreviewTree = new QTreeWidget(this);
    PreviewTree->setObjectName(QStringLiteral("PreviewTree"));
    PreviewTree->setHeaderLabels({tr("Chapter / Scene"), tr("Words"), tr("Begins")});
    PreviewTree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    PreviewTree->setRootIsDecorated(true);

    SummaryLabel = new QLabel(this);
    SummaryLabel->setObjectName(QStringLiteral("SummaryLabel"));
    SummaryLabel->setWordWrap(true);

    FolderEdit = new QLineEdit(QDir::toNativeSeparators(folder), this);
    FolderEdit->setObjectName(QStringLiteral("FolderEdit"));
    auto* browseButton = new QPushButton(tr("&Browse..."), this);
    browseButton->setObjectName(QStringLiteral("BrowseButton"));
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(FolderEdit, 1);
    folderRow->addWidget(browseButton);

    QStringList names;
    // File names only; the folders would make the label too long.
    for (const QString& f : files) names << QFileInfo(f).fileName();
    auto* filesLabel = new QLabel(names.join(QStringLiteral(", ")), this);
    filesLabel->setWordWrap(true);

    auto* form = new QFormLayout;
    form->addRow(tr("Files:"), filesLabel);
    form->addRow(tr("&Split:"), SplitBox);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Import"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(PreviewTree, 1);
    layout->addWidget(SummaryLabel);
    auto* into = new QFormLayout;
    // Without an open project both radio buttons stay null, which addToOpen() relies on to answer
    // false.
    if (!openProject.isEmpty()) {
        // A new project stays the default: adding changes the open book.
        AddToProjectButton =
            new QRadioButton(tr("&Add to \"%1\" after its last chapter").arg(openProject), this);
        AddToProjectButton->setObjectName(QStringLiteral("AddToProjectButton"));
        NewProjectButton = new QRadioButton(tr("Make a &new project"), this);
        NewProjectButton->setObjectName(QStringLiteral("NewProjectButton"));
        NewProjectButton->setChecked(true);
        into->addRow(AddToProjectButton);
        into->addRow(NewProjectButton);
        // The two buttons exclude each other as children of one parent, so watching this one
        // covers both directions. The folder matters only for a new project and is greyed out
        // otherwise.
        connect(AddToProjectButton, &QRadioButton::toggled, this, [this, browseButton](bool on) {
            FolderEdit->setEnabled(!on);
            browseButton->setEnabled(!on);
        });
    }
    auto* folderLabel = new QLabel(tr("New project &folder:"), this);
    folderLabel->setBuddy(FolderEdit);
    into->addRow(folderLabel, folderRow);
    layout->addLayout(into);
    layout->addWidget(buttons);

    // Connected after the box is filled, so adding the items does not read the files; the call at
    // the end makes the first preview.
    connect(SplitBox, &QComboBox::currentIndexChanged, this, [this] { preview(); });
    connect(browseButton, &QPushButton::clicked, this, [this] { browse(); });
    connect(buttons, &QDialogButtonBox::accepted, this, &TImportForm::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TImportForm::reject);
    preview();
}

void TImportForm::preview() {
    PreviewTree->clear();
    // Dropped before reading, so that a failure cannot leave the plan of the previous rule to be
    // imported.
    plan_.reset();
    try {
        plan_ = importer::plan(files_, importer::SplitRule(SplitBox->currentData().toInt()));
    } catch (const importer::ImportError& e) {
        // The tree stays empty and the reason takes the summary's place. Choosing another rule
        // tries again.
        SummaryLabel->setText(e.text());
        return;
    }
    for (const importer::ChapterDraft& c : plan_->chapters) {
        auto* chapter = new QTreeWidgetItem(PreviewTree);
        int words = 0, number = 0;
        for (const importer::SceneDraft& s : c.scenes) {
            const int sceneWords = wordsOf(s);
            words += sceneWords;
            // An unnamed scene is numbered by its place in the chapter, named scenes included:
            // after one named "Storm", the next unnamed one is "Scene 2".
            new QTreeWidgetItem(chapter,
                                {s.name.isEmpty() ? tr("Scene %1").arg(number + 1) : s.name,
                                 QLocale().toString(sceneWords), firstWords(s, 8)});
            ++number;
        }
        // Filled in after the scenes, as the chapter's word count is their sum.
        chapter->setText(0, c.name);
        chapter->setText(1, QLocale().toString(words));
        chapter->setExpanded(true);
    }
    QStringList lines;
    // The total is the plan's own sourceWords, not a sum of the rows above.
    lines << tr("%1 chapter(s), %2 scene(s), %3 words.")
                 .arg(plan_->chapters.size())
                 .arg(plan_->scenes())
                 .arg(QLocale().toString(plan_->sourceWords));
    // The lines from here on appear only when there is something to tell.
    if (const QString bible = importer::bibleSummary(*plan_); !bible.isEmpty()) lines << bible;
    const QStringList losses = plan_->losses.describe();
    if (!losses.isEmpty()) lines << losses.join(QStringLiteral(", ")) + u'.';
    lines << plan_->notes;
    SummaryLabel->setText(lines.join(u'\n'));
}

void TImportForm::browse() {
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("New Project Folder"), QDir::fromNativeSeparators(FolderEdit->text()),
        QFileDialog::DontUseNativeDialog);
    // An empty result means the choice was cancelled; the folder typed before then stays.
    if (!folder.isEmpty()) FolderEdit->setText(QDir::toNativeSeparators(folder));
}

// The null test comes first, since the button exists only while a project is open.
bool TImportForm::addToOpen() const {
    return AddToProjectButton && AddToProjectButton->isChecked();
}

// Undoes the native separators the field shows: on Windows "C:\Books\Novel " becomes
// "C:/Books/Novel". A field of blanks counts as empty, which accept() depends on.
QString TImportForm::folder() const {
    return QDir::fromNativeSeparators(FolderEdit->text().trimmed());
}

void TImportForm::accept() {
    // Import does nothing while there is no plan, or while a new project has no folder; the dialog
    // stays open. When adding to the open project, an empty folder is no obstacle.
    if (!plan_ || (!addToOpen() && folder().isEmpty())) return;
    QDialog::accept();
}
