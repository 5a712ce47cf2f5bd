#include "dialogs/exportform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "platform/dialogs.h"

namespace {

struct FormatRow {
    exporter::Format format;
    const char* caption;
};

// clang-format off
const FormatRow kFormats[] = {
    {exporter::Format::Rtf,  "Rich Text (*.rtf)"},
    {exporter::Format::Odt,  "OpenDocument Text (*.odt)"},
    {exporter::Format::Docx, "Word document (*.docx)"},
    {exporter::Format::Epub, "EPUB 3 e-book (*.epub)"},
    {exporter::Format::Pdf,  "PDF (*.pdf)"},
    {exporter::Format::Html, "Web page (*.html)"},
    {exporter::Format::Text, "Plain text (*.txt)"},
};
// clang-format on

QCheckBox* option(QWidget* parent, const char* name, const QString& caption, bool on) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setChecked(on);
    return box;
}

}  // namespace

TExportForm::TExportForm(QWidget* parent, const exporter::ExportOptions& options,
                         const QString& file, const QString& projectFolder)
    : QDialog(parent), base_(options), projectFolder_(projectFolder) {
    setObjectName(QStringLiteral("ExportForm"));
    setWindowTitle(QStringLiteral("Export"));
    // Room for a whole path in the file field.
    setMinimumWidth(480);
    auto* form = new QFormLayout(this);

    FormatBox = new QComboBox(this);
    FormatBox->setObjectName(QStringLiteral("FormatBox"));
    for (const FormatRow& row : kFormats)
        FormatBox->addItem(QString::fromLatin1(row.caption), int(row.format));
    const std::optional<exporter::Format> shown = exporter::formatOfFile(file);
    FormatBox->setCurrentIndex(FormatBox->findData(int(shown.value_or(exporter::Format::Rtf))));
    form->addRow(QStringLiteral("&Format"), FormatBox);

    FileEdit = new QLineEdit(file, this);
    FileEdit->setObjectName(QStringLiteral("FileEdit"));
    auto* browseButton = new QToolButton(this);
    browseButton->setObjectName(QStringLiteral("FileButton"));
    browseButton->setText(QStringLiteral("..."));
    browseButton->setAccessibleName(QStringLiteral("Choose the file to export to"));
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(FileEdit, 1);
    fileRow->addWidget(browseButton);
    // A row holding a layout gets no buddy from the form: without one the
    // access key goes nowhere and the field has no name.
    auto* fileLabel = new QLabel(QStringLiteral("F&ile"), this);
    fileLabel->setBuddy(FileEdit);
    form->addRow(fileLabel, fileRow);

    ChapterNumbersBox =
        option(this, "ChapterNumbersBox", QStringLiteral("&Chapter numbers and descriptions"),
               options.chapterNumbers);
    SceneNumbersBox =
        option(this, "SceneNumbersBox", QStringLiteral("&Scene numbers and descriptions"),
               options.sceneNumbers);
    UnusedChaptersBox = option(this, "UnusedChaptersBox",
                               QStringLiteral("&Unused or empty chapters"), options.unusedChapters);
    UnusedScenesBox = option(this, "UnusedScenesBox", QStringLiteral("Unused or empty sc&enes"),
                             options.unusedScenes);
    TitlePageBox = option(this, "TitlePageBox", QStringLiteral("&Title page"), options.titlePage);
    for (QCheckBox* box :
         {ChapterNumbersBox, SceneNumbersBox, UnusedChaptersBox, UnusedScenesBox, TitlePageBox})
        form->addRow(QString(), box);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("Buttons"));
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Export"));
    form->addRow(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(browseButton, &QToolButton::clicked, this, [this] { browse(); });
    connect(FormatBox, &QComboBox::currentIndexChanged, this, [this] { formatChosen(); });
    const auto fileGiven = [this, buttons] {
        buttons->button(QDialogButtonBox::Ok)->setEnabled(!FileEdit->text().trimmed().isEmpty());
    };
    connect(FileEdit, &QLineEdit::textChanged, this, fileGiven);
    fileGiven();
}

exporter::Format TExportForm::format() const {
    return exporter::Format(FormatBox->currentData().toInt());
}

QString TExportForm::file() const {
    return FileEdit->text().trimmed();
}

exporter::ExportOptions TExportForm::options() const {
    exporter::ExportOptions o = base_;
    o.chapterNumbers = ChapterNumbersBox->isChecked();
    o.sceneNumbers = SceneNumbersBox->isChecked();
    o.unusedChapters = UnusedChaptersBox->isChecked();
    o.unusedScenes = UnusedScenesBox->isChecked();
    o.titlePage = TitlePageBox->isChecked();
    return o;
}

void TExportForm::accept() {
    try {
        exporter::checkOutput(projectFolder_, QFileInfo(file()).absoluteFilePath());
    } catch (const exporter::ExportError& e) {
        platform::Dialogs::error(e.text());
        FileEdit->setFocus();
        return;
    }
    QDialog::accept();
}

// The file's suffix follows the format chosen.
void TExportForm::formatChosen() {
    const QString path = file();
    if (path.isEmpty()) return;
    const QFileInfo info(path);
    const QString suffix = exporter::formatName(format());
    if (info.suffix().compare(suffix, Qt::CaseInsensitive) == 0) return;
    const QString base = exporter::formatOfFile(path) ? info.completeBaseName() : info.fileName();
    FileEdit->setText(QDir(info.path()).filePath(base + u'.' + suffix));
}

void TExportForm::browse() {
    QFileDialog dialog(this, QStringLiteral("Export to"), file());
    dialog.setObjectName(QStringLiteral("ExportFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The Export dialog asks before replacing a file, once.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setNameFilter(FormatBox->currentText());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    FileEdit->setText(dialog.selectedFiles().front());
    formatChosen();
}
