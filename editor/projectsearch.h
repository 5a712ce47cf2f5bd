#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "editor/search.h"

// A search through every text of a project, off the UI thread.
namespace editor::search {

// One text to search: a scene's, or the notes.
struct Source {
    int chapterId = -1;  // -1 for the notes
    QString chapterTitle;
    int sceneId = 0;  // project::NotesId for the notes
    QString sceneTitle;
    // A text already open: its toPlainText(), taken on the UI thread, since
    // a document may not be read from another thread.
    QString text;
    bool loaded = false;
    // Otherwise the file's bytes, read into a document of the worker's own;
    // or those `readFile` gives, called on the worker.
    QByteArray file;
    std::function<QByteArray()> readFile;
};

// What one text gave: its matches and each one's context.
struct SourceResult {
    int index = 0;  // in the sources searched
    Source source;  // without its text and bytes
    QList<Match> matches;
    QList<Context> contexts;
};

// Runs the search on worker threads and hands the results back on the
// thread that owns it, in the order of the sources, as they come.
class ProjectSearch : public QObject {
    Q_OBJECT
public:
    explicit ProjectSearch(QObject* parent = nullptr);
    // Stops the workers and waits for them.
    ~ProjectSearch() override;

    // Starts a search, stopping one under way (its results are not sent).
    void start(std::vector<Source> sources, const Pattern& pattern);
    void cancel();
    bool isRunning() const { return running_; }

    // The plain text of a project file, as the document read from it shows it.
    static QString fileText(const QByteArray& bytes);

Q_SIGNALS:
    // A text with at least one match.
    void found(const editor::search::SourceResult& result);
    // Every text was searched.
    void finished(int texts, int matches);

private:
    void deliver(int generation, SourceResult result);
    void stopWorkers();

    std::vector<std::thread> workers_;
    std::shared_ptr<std::atomic<bool>> stop_;
    int generation_ = 0;
    int total_ = 0;
    int next_ = 0;  // the next result to send
    int matches_ = 0;
    std::map<int, SourceResult> waiting_;  // results ahead of `next_`
    bool running_ = false;
};

}  // namespace editor::search
