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
class TExportForm : public QDialog {
    Q_OBJECT
public:
    TExportForm(QWidget* parent, const exporter::ExportOptions& options, const QString& file,
                const QString& projectFolder);

    exporter::Format format() const;
    QString file() const;
    exporter::ExportOptions options() const;
    void accept() override;

    QComboBox* FormatBox = nullptr;
    QLineEdit* FileEdit = nullptr;
    QCheckBox* ChapterNumbersBox = nullptr;
    QCheckBox* SceneNumbersBox = nullptr;
    QCheckBox* UnusedChaptersBox = nullptr;
    QCheckBox* UnusedScenesBox = nullptr;
    QCheckBox* TitlePageBox = nullptr;

private:
    void browse();
    void formatChosen();

    exporter::ExportOptions base_;
    QString projectFolder_;
};
