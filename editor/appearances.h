#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "editor/namematch.h"

namespace model {
struct StoryData;
}
namespace project {
class ProjectFiles;
}

// Who appears where: the bible records whose names occur in each scene's
// text, found by the same name finder that colours them in the editor.
namespace editor {

// How often a record's names occur in one text, and where first.
struct Mentions {
    int count = 0;
    int firstStart = 0;  // a position in the text as a document holds it
    int firstLength = 0;

    bool operator==(const Mentions&) const = default;
};

// The records named in one text, by identifier.
using Cast = std::map<int, Mentions>;

// The cast of a plain text (paragraphs separated by "\n" or U+2029, as
// QTextDocument::toPlainText() and toRawText() give them). A name is found
// within one paragraph; a name shared by several records counts for each.
Cast findCast(const NameIndex& names, QStringView text);

// The names the bible gives, record by record: short names, full or long
// names and aliases. A new record's placeholder texts are no names.
std::vector<NameSource> bibleNames(const model::StoryData& story);

// The identifiers each cast names, by scene.
std::map<int, std::vector<int>> castIds(const std::map<int, Cast>& casts);

// Every scene's cast from the texts of a project read from disk, on this
// thread (for the command line).
std::map<int, Cast> castsOfFiles(const project::ProjectFiles& files);
// Adds the cast of one scene's plain text to `casts` when it has one.
void addCast(const NameIndex& names, int sceneId, QStringView text, std::map<int, Cast>& casts);

// One scene's text to search: the document's plain text when it is open
// (taken on the UI thread), else the bytes of its file.
struct CastSource {
    int sceneId = 0;
    QString text;
    QByteArray file;
    bool fromFile = false;
    // When set, gives the file's bytes on the finder's thread.
    std::function<QByteArray()> readFile;
};

// The casts of every scene. A full search (after the names changed, or a
// project was opened) runs on a thread of its own and reaches casts() when
// done; the scene being typed in is searched at once on the caller's thread.
class AppearanceFinder : public QObject {
    Q_OBJECT
public:
    explicit AppearanceFinder(QObject* parent = nullptr);
    // Stops a search under way and waits for it.
    ~AppearanceFinder() override;

    // The names to look for; casts found before stay until searched again.
    // Returns false, changing nothing, for the names given last time.
    bool setNames(const std::vector<NameSource>& names);
    const NameIndex& names() const { return *names_; }

    // Searches these scenes off this thread; the result replaces every cast
    // (scenes not given have none). A search under way is dropped.
    void findAll(std::vector<CastSource> sources);
    // Searches one scene's text now (it was typed in).
    void findNow(int sceneId, QStringView text);
    void forget(int sceneId);

    bool isSearching() const { return running_; }
    // nullptr for a scene with no cast found.
    const Cast* castOf(int sceneId) const;
    const std::map<int, Cast>& casts() const { return casts_; }

Q_SIGNALS:
    // casts() changed: a full search ended, or a scene was searched again.
    void castsChanged();

private:
    void stopWorker();
    void deliver(int generation, std::map<int, Cast> casts);

    std::vector<NameSource> sources_;
    std::shared_ptr<const NameIndex> names_;
    std::map<int, Cast> casts_;
    std::thread worker_;
    std::shared_ptr<std::atomic<bool>> stop_;
    int generation_ = 0;
    bool running_ = false;
    // Scenes searched by findNow() while a full search ran: theirs is newer.
    std::set<int> newer_;
};

}  // namespace editor
