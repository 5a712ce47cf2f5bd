#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

#include "backup/backups.h"

class QTextEdit;
class QTreeWidget;

// Restore from Backup: the project's snapshots and scene copies, newest
// first, with their time and word count, and a preview of the chosen text.
class TRestoreForm : public QDialog {
    Q_OBJECT
public:
    // The text a backup shows in the preview, as RTF; nothing for none.
    using PreviewText = std::function<std::optional<QByteArray>(const backup::BackupEntry&)>;
    // The name the list gives a scene.
    using SceneName = std::function<QString(int sceneId)>;

    TRestoreForm(QWidget* parent, std::vector<backup::BackupEntry> entries, SceneName sceneName,
                 PreviewText preview);

    // The backup chosen when the dialog was accepted.
    std::optional<backup::BackupEntry> chosen() const;

    QTreeWidget* List = nullptr;
    QTextEdit* Preview = nullptr;

private:
    void showPreview();

    std::vector<backup::BackupEntry> entries_;
    PreviewText preview_;
};
