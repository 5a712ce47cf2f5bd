#include "editor/projectsearch.h"

#include <QTextDocument>
#include <algorithm>

#include "project/text.h"

namespace editor::search {

ProjectSearch::ProjectSearch(QObject* parent) : QObject(parent) {}

ProjectSearch::~ProjectSearch() {
    stopWorkers();
}

QString ProjectSearch::fileText(const QByteArray& bytes) {
    // The same reading the session gives a scene's document, so that the
    // places found are places in that document.
    QTextDocument document;
    project::readText(bytes, &document);
    return document.toPlainText();
}

void ProjectSearch::stopWorkers() {
    if (stop_) stop_->store(true);
    for (std::thread& t : workers_) t.join();
    workers_.clear();
    stop_.reset();
}

void ProjectSearch::cancel() {
    stopWorkers();
    ++generation_;
    waiting_.clear();
    running_ = false;
}

void ProjectSearch::start(std::vector<Source> sources, const Pattern& pattern) {
    cancel();
    total_ = int(sources.size());
    next_ = 0;
    matches_ = 0;
    running_ = true;
    if (sources.empty() || !pattern.isValid()) {
        running_ = false;
        Q_EMIT finished(total_, 0);
        return;
    }
    stop_ = std::make_shared<std::atomic<bool>>(false);
    auto shared = std::make_shared<const std::vector<Source>>(std::move(sources));
    auto nextIndex = std::make_shared<std::atomic<int>>(0);
    const int generation = generation_;
    // Reading the files is most of the work; the two cores share it.
    const int threads =
        std::clamp(int(std::thread::hardware_concurrency()), 1, std::min(2, total_));
    for (int t = 0; t < threads; ++t) {
        workers_.emplace_back([this, shared, nextIndex, pattern, generation, stop = stop_] {
            // A compiled expression of this thread's own: copies share theirs.
            Pattern own = pattern;
            own.expression = QRegularExpression(pattern.expression.pattern(),
                                                pattern.expression.patternOptions());
            for (;;) {
                if (stop->load()) return;
                const int i = nextIndex->fetch_add(1);
                if (i >= int(shared->size())) return;
                const Source& s = (*shared)[size_t(i)];
                const QString text =
                    s.loaded ? s.text : fileText(s.readFile ? s.readFile() : s.file);
                SourceResult r;
                r.index = i;
                r.source.chapterId = s.chapterId;
                r.source.chapterTitle = s.chapterTitle;
                r.source.sceneId = s.sceneId;
                r.source.sceneTitle = s.sceneTitle;
                r.matches = findAll(own, text);
                for (const Match& m : r.matches) r.contexts << contextOf(text, m);
                // This object outlives the thread (its destructor joins), so
                // the queued call reaches it or is dropped with it.
                QMetaObject::invokeMethod(
                    this,
                    [this, generation, r = std::move(r)]() mutable {
                        deliver(generation, std::move(r));
                    },
                    Qt::QueuedConnection);
            }
        });
    }
}

void ProjectSearch::deliver(int generation, SourceResult result) {
    if (generation != generation_ || !running_) return;
    waiting_.emplace(result.index, std::move(result));
    for (auto it = waiting_.find(next_); it != waiting_.end(); it = waiting_.find(next_)) {
        SourceResult r = std::move(it->second);
        waiting_.erase(it);
        ++next_;
        if (!r.matches.isEmpty()) {
            matches_ += int(r.matches.size());
            Q_EMIT found(r);
            // A slot may have started another search.
            if (generation != generation_) return;
        }
    }
    if (next_ == total_) {
        stopWorkers();
        running_ = false;
        Q_EMIT finished(total_, matches_);
    }
}

}  // namespace editor::search
