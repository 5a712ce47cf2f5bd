#pragma once

#include <QDialog>

#include "export/book.h"
#include "export/exporter.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

// Export: the format, the file and the Output page's options, pre-filled
// and changeable for this export only. A file the book cannot go to (a
// folder, one of the project's own files) is refused on Export, and the
// dialog stays open for another.
class QDoubleSpinBox;
class QPlainTextEdit;
class QSpinBox;

class TExportForm : public QDialog {
    Q_OBJECT
public:
    TExportForm(QWidget* parent, const exporter::ExportOptions& options, const QString& file,
                const QString& projectFolder);

    exporter::Format format() const;
    QString file() const;
    exporter::ExportOptions options() const;
    // The preset chosen ("" for none); setPreset() chooses one and fills the
    // page options from it.
    QString preset() const;
    void setPreset(const QString& name);
    // Shows these page options (paper, margins, spacing, fonts, switches).
    void setPageOptions(const exporter::ExportOptions& options) { showPage(options); }
    void accept() override;

    QComboBox* FormatBox = nullptr;
    QComboBox* ContentBox = nullptr;  // the story, or the story bible
    QLineEdit* FileEdit = nullptr;
    QCheckBox* ChapterNumbersBox = nullptr;
    QCheckBox* SceneNumbersBox = nullptr;
    QCheckBox* UnusedChaptersBox = nullptr;
    QCheckBox* UnusedScenesBox = nullptr;
    QCheckBox* TitlePageBox = nullptr;
    // The preset fills the page options below; each may still be changed.
    QComboBox* PresetBox = nullptr;
    QComboBox* PageSizeBox = nullptr;
    QDoubleSpinBox* MarginBox = nullptr;  // millimetres
    QDoubleSpinBox* LineSpacingBox = nullptr;
    QLineEdit* FontEdit = nullptr;
    QSpinBox* FontSizeBox = nullptr;
    QComboBox* ParagraphsBox = nullptr;  // indented, spaced
    QCheckBox* JustifyBox = nullptr;
    QCheckBox* ChapterPagesBox = nullptr;
    QLineEdit* SceneSeparatorEdit = nullptr;
    QCheckBox* PageNumbersBox = nullptr;
    QCheckBox* RunningHeaderBox = nullptr;
    QCheckBox* WordCountBox = nullptr;
    // One contact line a line, the project's when the dialog opens.
    QPlainTextEdit* ContactEdit = nullptr;

private:
    void browse();
    void formatChosen();
    void showPage(const exporter::ExportOptions& options);
    void presetChosen();

    exporter::ExportOptions base_;
    QString projectFolder_;
};
