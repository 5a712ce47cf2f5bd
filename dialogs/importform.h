#pragma once

#include <QDialog>
#include <optional>

#include "import/importer.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTreeWidget;

// Import: the manuscripts chosen, the chapters and scenes found in them
// under the split rule chosen (each with its words and first words), what
// will not come along as it was, and where it goes: the folder of a new
// project or, when a project is open (`openProject` names it), after its
// last chapter. The files are read again when the rule changes; nothing is
// made until Import.
class TImportForm : public QDialog {
    Q_OBJECT
public:
    TImportForm(QWidget* parent, const QStringList& files, const QString& folder,
                const QString& openProject = {});

    const std::optional<importer::Plan>& plan() const { return plan_; }
    QString folder() const;
    // Into the open project rather than a new one.
    bool addToOpen() const;
    void accept() override;

    QComboBox* SplitBox = nullptr;
    QTreeWidget* PreviewTree = nullptr;
    QLabel* SummaryLabel = nullptr;
    QLineEdit* FolderEdit = nullptr;
    QRadioButton* AddToProjectButton = nullptr;  // only while a project is open
    QRadioButton* NewProjectButton = nullptr;

private:
    void preview();
    void browse();

    QStringList files_;
    std::optional<importer::Plan> plan_;
};
