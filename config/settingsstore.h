#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "settings/settings.h"

namespace config {

// The settings in force for the run, and the one way they change. The
// window reads current(); the configuration dialog edits a copy and applies
// it. Every change, wherever it comes from (a load, the dialog, the pane
// sizes), ends in one changed() notice, so whatever shows a setting follows.
class SettingsStore : public QObject {
    Q_OBJECT
public:
    explicit SettingsStore(QObject* parent = nullptr);

    const settings::Settings& current() const { return current_; }

    // Puts `settings` in force; changed() when any field differs.
    void apply(const settings::Settings& settings);
    // A copy of the settings in force changed by `edit`, applied.
    void update(const std::function<void(settings::Settings&)>& edit);

    // Reads every key of the settings file into the settings in force. The
    // settings folder is made first when missing (one level; a failure is
    // reported in a box, once while it stays so, and the load goes on with
    // the defaults).
    void load();
    // Writes every key of the settings in force. Throws
    // platform::Error("Unable to write to <file>") when the file cannot be
    // written; it is then left as it was. A settings folder that cannot be
    // made is reported by every save.
    void save() const;
    // Puts `folder` in force as one of the folder settings (projectDir,
    // lastOpenDir, lastSaveDir) and writes that one key; throws as save()
    // does, but leaves a folder that cannot be made to load's one report.
    void saveFolder(QString settings::Settings::*field, const QString& folder);
    // Changes the recent projects by `edit` and writes them alone. `edit`
    // gets the file's list (another window may have written it since it was
    // read), and the result is cut to its length. Throws as save() does.
    void saveRecent(const std::function<void(QList<settings::RecentProject>&)>& edit);

    // The settings file at `path` as it stands, with no folder made and
    // nothing shown: for the commands that run without a window.
    static settings::Settings read(const QString& path);
    // The settings file's path: APPDATA's settings folder and the program's name.
    static QString path();
    // `settings` with what Reset To Defaults resets put back: all but the
    // New Projects values and the pane sizes.
    static settings::Settings reset(settings::Settings settings);

Q_SIGNALS:
    void changed();

private:
    // The settings file's path, its folder made when missing (one level).
    // A folder that cannot be made is reported once while it stays so, or
    // each time with `reportEachTime`.
    QString prepareFile(bool reportEachTime) const;

    settings::Settings current_;
    mutable QString missingFolderReported_;  // the folder last reported as missing
};

// The entry of `folder` in `list`, or nullptr; folders compare as paths
// ("a/b/" is "a/b").
settings::RecentProject* findRecent(QList<settings::RecentProject>& list, const QString& folder);
const settings::RecentProject* findRecent(const QList<settings::RecentProject>& list,
                                          const QString& folder);
// `folder` first in `list`, keeping the place it had, the list cut to its length.
void addRecent(QList<settings::RecentProject>& list, const QString& folder);

}  // namespace config
