/*
 * Asks what to export, in which format, to which file and with what page settings, and turns the
 * answers back into exporter options. The options given at opening stay in base_, the starting
 * point both for options() and for each preset, so what has no widget here is returned as it came.
 * showPage writes the page settings into the widgets and options() reads them back, so a page
 * setting added to one belongs in the other too. Choosing a format rewrites the file's suffix, and
 * accept() closes the dialog only once the output file has passed its check.
 */
#include "dialogs/exportform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include "platform/dialogs.h"

namespace {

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
    setWindowTitle(tr("Export"));
    // Room for a whole path in the file field.
    setMinimumWidth(480);
    auto* form = new QFormLayout(this);

    FormatBox = new QComboBox(this);
    FormatBox->setObjectName(QStringLiteral("FormatBox"));
    // The format itself is kept as the item's data, so format() depends on neither the order of
    // the list nor the translated caption.
    for (const exporter::Format f : exporter::formats())
        FormatBox->addItem(exporter::formatCaption(f), int(f));
    const std::optional<exporter::Format> shown = exporter::formatOfFile(file);
    // RTF is chosen when the file's name gives no format, as with an empty name.
    FormatBox->setCurrentIndex(FormatBox->findData(int(shown.value_or(exporter::Format::Rtf))));
    form->addRow(tr("&Format"), FormatBox);
    ContentBox = new QComboBox(this);
    ContentBox->setObjectName(QStringLiteral("ContentBox"));
    // The order matters: options() takes index 1 to mean the story bible.
    ContentBox->addItems({tr("The story"), tr("The story bible (characters, locations, items)")});
    ContentBox->setCurrentIndex(options.bible ? 1 : 0);
    form->addRow(tr("E&xport"), ContentBox);

    FileEdit = new QLineEdit(file, this);
    FileEdit->setObjectName(QStringLiteral("FileEdit"));
    auto* browseButton = new QToolButton(this);
    browseButton->setObjectName(QStringLiteral("FileButton"));
    browseButton->setText(QStringLiteral("..."));
    browseButton->setAccessibleName(tr("Choose the file to export to"));
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(FileEdit, 1);
    fileRow->addWidget(browseButton);
    // A row holding a layout gets no buddy from the form: without one the
    // access key goes nowhere and the field has no name.
    auto* fileLabel = new QLabel(tr("F&ile"), this);
    fileLabel->setBuddy(FileEdit);
    form->addRow(fileLabel, fileRow);

    ChapterNumbersBox = option(this, "ChapterNumbersBox", tr("&Chapter numbers and descriptions"),
                               options.chapterNumbers);
    SceneNumbersBox = option(this, "SceneNumbersBox", tr("&Scene numbers and descriptions"),
                             options.sceneNumbers);
    UnusedChaptersBox =
        option(this, "UnusedChaptersBox", tr("&Unused or empty chapters"), options.unusedChapters);
    UnusedScenesBox =
        option(this, "UnusedScenesBox", tr("Unused or empty sc&enes"), options.unusedScenes);
    TitlePageBox = option(this, "TitlePageBox", tr("&Title page"), options.titlePage);
    for (QCheckBox* box :
         {ChapterNumbersBox, SceneNumbersBox, UnusedChaptersBox, UnusedScenesBox, TitlePageBox})
        form->addRow(QString(), box);

    PresetBox = new QComboBox(this);
    PresetBox->setObjectName(QStringLiteral("PresetBox"));
    // Empty data stands for no preset: preset() returns it as an empty string, and presetChosen
    // then shows base_ unchanged.
    PresetBox->addItem(tr("As the settings give"), QString());
    for (const QString& name : exporter::presetNames())
        PresetBox->addItem(exporter::presetCaption(name), name);
    form->addRow(tr("&Preset"), PresetBox);
    PageSizeBox = new QComboBox(this);
    PageSizeBox->setObjectName(QStringLiteral("PageSizeBox"));
    // Only the caption is translated. The data keeps the exporter's own name, which options()
    // hands to setPageSize and showPage looks up.
    for (const QString& name : exporter::pageSizeNames())
        PageSizeBox->addItem(name == QLatin1String("6x9") ? tr("6 x 9 in") : name, name);
    form->addRow(tr("Pa&per"), PageSizeBox);
    MarginBox = new QDoubleSpinBox(this);
    MarginBox->setObjectName(QStringLiteral("MarginBox"));
    // The range binds the options shown as well as what is typed: setValue() moves an outside
    // value to the nearest limit, so a margin of 70 would be shown, and returned by options(), as
    // 60. The line spacing and font size below behave the same way.
    MarginBox->setRange(0, 60);
    MarginBox->setSuffix(QStringLiteral(" mm"));
    form->addRow(tr("&Margins"), MarginBox);
    LineSpacingBox = new QDoubleSpinBox(this);
    LineSpacingBox->setObjectName(QStringLiteral("LineSpacingBox"));
    LineSpacingBox->setRange(0.5, 4);
    LineSpacingBox->setSingleStep(0.1);
    form->addRow(tr("&Line spacing"), LineSpacingBox);
    FontEdit = new QLineEdit(this);
    FontEdit->setObjectName(QStringLiteral("FontEdit"));
    FontSizeBox = new QSpinBox(this);
    FontSizeBox->setObjectName(QStringLiteral("FontSizeBox"));
    FontSizeBox->setRange(6, 50);
    FontSizeBox->setAccessibleName(tr("Body text size"));
    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(FontEdit, 1);
    fontRow->addWidget(FontSizeBox);
    auto* fontLabel = new QLabel(tr("Body f&ont"), this);
    fontLabel->setBuddy(FontEdit);
    form->addRow(fontLabel, fontRow);
    ParagraphsBox = new QComboBox(this);
    ParagraphsBox->setObjectName(QStringLiteral("ParagraphsBox"));
    // Index 1 must stay the indented style; showPage and options() both count on it.
    ParagraphsBox->addItems({tr("Spaced"), tr("Indented")});
    form->addRow(tr("Par&agraphs"), ParagraphsBox);
    SceneSeparatorEdit = new QLineEdit(this);
    SceneSeparatorEdit->setObjectName(QStringLiteral("SceneSeparatorEdit"));
    form->addRow(tr("Scene se&parator"), SceneSeparatorEdit);
    // The false given to this box and the four after it is only a start; showPage sets their real
    // state below.
    JustifyBox = option(this, "JustifyBox", tr("&Justified"), false);
    ChapterPagesBox = option(this, "ChapterPagesBox", tr("Chapters on &new pages"), false);
    PageNumbersBox = option(this, "PageNumbersBox", tr("Page &numbers"), false);
    RunningHeaderBox =
        option(this, "RunningHeaderBox", tr("&Running header (surname / title / page)"), false);
    WordCountBox = option(this, "WordCountBox", tr("&Word count on the title page"), false);
    for (QCheckBox* box :
         {JustifyBox, ChapterPagesBox, PageNumbersBox, RunningHeaderBox, WordCountBox})
        form->addRow(QString(), box);
    ContactEdit = new QPlainTextEdit(this);
    ContactEdit->setObjectName(QStringLiteral("ContactEdit"));
    // Otherwise Tab would be typed into the text, and the keyboard could not move on to the
    // buttons with it.
    ContactEdit->setTabChangesFocus(true);
    ContactEdit->setMaximumHeight(ContactEdit->fontMetrics().lineSpacing() * 5);
    form->addRow(tr("&Contact lines"), ContactEdit);
    // Can run only when all the page widgets exist, as it writes to each of them through its
    // pointer.
    showPage(options);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("Buttons"));
    // Only the caption changes. The button keeps its accepting role, so it still sends accepted.
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Export"));
    form->addRow(buttons);

    // QDialog::accept is virtual, so this reaches the accept() below with its check of the file.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(browseButton, &QToolButton::clicked, this, [this] { browse(); });
    // This and the preset's connection come after the boxes are filled, so the first values run
    // neither handler: the file name is shown as it was given, and the page settings are those
    // passed in.
    connect(FormatBox, &QComboBox::currentIndexChanged, this, [this] { formatChosen(); });
    connect(PresetBox, &QComboBox::currentIndexChanged, this, [this] { presetChosen(); });
    // A name of blanks alone counts as none, since file() trims it too. The call after the
    // connection sets the button for the text the field opened with, for which no textChanged
    // arrives.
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
    o.bible = ContentBox->currentIndex() == 1;
    exporter::setPageSize(o, PageSizeBox->currentData().toString());
    o.margin = MarginBox->value();
    o.lineSpacing = LineSpacingBox->value();
    // A blank font field keeps the family of base_ instead of returning an empty one.
    if (!FontEdit->text().trimmed().isEmpty()) o.normal.family = FontEdit->text().trimmed();
    o.normal.points = FontSizeBox->value();
    o.indentParagraphs = ParagraphsBox->currentIndex() == 1;
    o.justify = JustifyBox->isChecked();
    o.chapterOnNewPage = ChapterPagesBox->isChecked();
    // Not trimmed, unlike the font and the contact lines, so blanks typed around the separator are
    // kept.
    o.sceneSeparator = SceneSeparatorEdit->text();
    o.pageNumbers = PageNumbersBox->isChecked();
    o.runningHeader = RunningHeaderBox->isChecked();
    o.wordCount = WordCountBox->isChecked();
    // The copy of base_ brings its own lines; without clearing, those typed would be added after
    // them.
    o.contactLines.clear();
    // Blank lines are dropped and the rest trimmed, so "A", an empty line and " B " come out as
    // "A" and "B".
    for (const QString& line : ContactEdit->toPlainText().split(u'\n'))
        if (!line.trimmed().isEmpty()) o.contactLines << line.trimmed();
    return o;
}

QString TExportForm::preset() const {
    return PresetBox->currentData().toString();
}

void TExportForm::setPreset(const QString& name) {
    // An unknown name gives -1 from findData, raised here to 0, the entry for no preset. When the
    // index really changes, presetChosen runs and refills the page settings; setting the entry
    // already chosen leaves them alone.
    PresetBox->setCurrentIndex(std::max(0, PresetBox->findData(name)));
}

void TExportForm::showPage(const exporter::ExportOptions& o) {
    const int paper = PageSizeBox->findData(exporter::pageSizeName(o));
    // findData gives -1 for a size that is not in the list, which would leave the box with nothing
    // chosen; the first entry is taken instead.
    PageSizeBox->setCurrentIndex(std::max(0, paper));
    MarginBox->setValue(o.margin);
    LineSpacingBox->setValue(o.lineSpacing);
    FontEdit->setText(o.normal.family);
    FontSizeBox->setValue(o.normal.points);
    ParagraphsBox->setCurrentIndex(o.indentParagraphs ? 1 : 0);
    JustifyBox->setChecked(o.justify);
    ChapterPagesBox->setChecked(o.chapterOnNewPage);
    SceneSeparatorEdit->setText(o.sceneSeparator);
    PageNumbersBox->setChecked(o.pageNumbers);
    RunningHeaderBox->setChecked(o.runningHeader);
    WordCountBox->setChecked(o.wordCount);
    TitlePageBox->setChecked(o.titlePage);
    ContactEdit->setPlainText(o.contactLines.join(u'\n'));
}

// A preset starts from the options the dialog opened with, keeping the
// contact lines typed.
void TExportForm::presetChosen() {
    const QString name = PresetBox->currentData().toString();
    // Starting from base_ each time keeps presets from piling up: choosing one and then another
    // gives the same as the second alone. Page settings changed by hand since are replaced.
    exporter::ExportOptions o = base_;
    // A name that applyPreset gives no options for falls back to base_, as no preset does.
    if (!name.isEmpty()) o = exporter::applyPreset(name, base_).value_or(base_);
    // Must come before showPage, which overwrites the field the lines are read from.
    o.contactLines = options().contactLines;
    showPage(o);
}

void TExportForm::accept() {
    try {
        // A relative name is made absolute against the working folder first, so the check is given
        // the full path. A refusal comes as an ExportError; the dialog then stays open with
        // everything typed, and the focus goes to the field to correct.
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
    // With no name there is nothing to give a suffix to, and the field must stay empty so that the
    // Export button stays off.
    if (path.isEmpty()) return;
    const QFileInfo info(path);
    const QString suffix = exporter::formatName(format());
    // Letter case is ignored, so a name ending in ".RTF" is left as typed when the suffix wanted
    // is "rtf".
    if (info.suffix().compare(suffix, Qt::CaseInsensitive) == 0) return;
    // Only a suffix that stands for a format is replaced; otherwise the whole name is kept and the
    // new suffix added. A name like "draft.v2", if it gives no format, keeps its ".v2" in front of
    // the new suffix. completeBaseName() drops just the last suffix, so "a.b.rtf" keeps "a.b".
    const QString base = exporter::formatOfFile(path) ? info.completeBaseName() : info.fileName();
    FileEdit->setText(QDir(info.path()).filePath(base + u'.' + suffix));
}

void TExportForm::browse() {
    QFileDialog dialog(this, tr("Export to"), file());
    dialog.setObjectName(QStringLiteral("ExportFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The Export dialog asks before replacing a file, once.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    // The format's caption doubles as the file filter, so it has to be text that QFileDialog can
    // read as one.
    dialog.setNameFilter(FormatBox->currentText());
    // Cancelling leaves the file field as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    FileEdit->setText(dialog.selectedFiles().front());
    // The file picked does not change the format box; its name is fitted to the format already
    // chosen, which also covers a name typed without a suffix.
    formatChosen();
}
