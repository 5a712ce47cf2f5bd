#pragma once

#include <QDialog>

#include "export/book.h"
#include "export/exporter.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

// Export: the format, the file and the Output page's options, pre-filled
// and changeable for this export only.
class TExportForm : public QDialog {
    Q_OBJECT
public:
    TExportForm(QWidget* parent, const exporter::ExportOptions& options, const QString& file);

    exporter::Format format() const;
    QString file() const;
    exporter::ExportOptions options() const;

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
};
