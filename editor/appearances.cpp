/*
 * Gathers the names the bible records give, searches scene texts for them and keeps the cast found
 * for each scene. AppearanceFinder searches all scenes on a worker thread, which works from its
 * own copies and queues its result back to the finder's thread; deliver() merges it there with
 * what findNow() and forget() changed meanwhile. The cast map, the set of newer scenes and the
 * generation number are touched on the finder's thread alone, so they need no lock. Give the names
 * with setNames() before a search, as a search uses the index in place when it starts.
 */
#include "editor/appearances.h"

#include <QMetaObject>

#include "model/story.h"
#include "project/files.h"
#include "project/text.h"

namespace editor {

namespace {

void addName(std::vector<NameSource>& out, const QString& name, const char* placeholder,
             NameKind kind, int owner) {
    if (name.trimmed().isEmpty() || name == QLatin1String(placeholder)) return;
    out.push_back({name.trimmed(), kind, owner});
}

void addAliases(std::vector<NameSource>& out, const QString& aliases, NameKind kind, int owner) {
    // Only a field that is exactly the placeholder is skipped; the word inside a longer list still
    // goes to splitAliases().
    if (aliases == QLatin1String("Aliases")) return;
    for (const QString& alias : splitAliases(aliases)) out.push_back({alias, kind, owner});
}

}  // namespace

// The record's Id becomes the key in a Cast, without the kind, so Ids must differ across
// characters, locations and items.
std::vector<NameSource> bibleNames(const model::StoryData& story) {
    std::vector<NameSource> names;
    for (const TCharacter& c : story.characters) {
        addName(names, c.ShortName, "", NameKind::Character, c.Id);
        addName(names, c.FullName, "FullName", NameKind::Character, c.Id);
        addAliases(names, c.Aliases, NameKind::Character, c.Id);
    }
    const auto places = [&names](const std::vector<TLocation>& records, NameKind kind) {
        for (const TLocation& r : records) {
            addName(names, r.ShortName, "", kind, r.Id);
            addName(names, r.LongName, "LongName", kind, r.Id);
            addAliases(names, r.Aliases, kind, r.Id);
        }
    };
    places(story.locations, NameKind::Location);
    places(story.items, NameKind::Item);
    return names;
}

std::map<int, std::vector<int>> castIds(const std::map<int, Cast>& casts) {
    std::map<int, std::vector<int>> ids;
    for (const auto& [scene, cast] : casts) {
        // Made before the loop, so a scene with an empty cast still gets an empty list.
        std::vector<int>& list = ids[scene];
        for (const auto& [id, mentions] : cast) list.push_back(id);
    }
    return ids;
}

std::map<int, Cast> castsOfFiles(const project::ProjectFiles& files) {
    NameIndex names;
    names.build(bibleNames(files.content().story));
    std::map<int, Cast> casts;
    if (names.isEmpty()) return casts;
    for (const model::ChapterEntry& chapter : files.content().story.chapters)
        for (const TScene& scene : chapter.scenes)
            if (const std::optional<project::TextFile> text = files.text(scene.Id))
                addCast(names, scene.Id, project::plainTextOfParagraphs(text->bytes), casts);
    return casts;
}

void addCast(const NameIndex& names, int sceneId, QStringView text, std::map<int, Cast>& casts) {
    Cast cast = findCast(names, text);
    if (!cast.empty()) casts.emplace(sceneId, std::move(cast));
}

Cast findCast(const NameIndex& names, QStringView text) {
    Cast cast;
    if (names.isEmpty()) return cast;
    qsizetype from = 0;
    // With `<=`, a text ending in a separator gets one last empty slice, which sliced() allows.
    // For "Ann\nBob met Ann" the second paragraph starts at 4, so Bob is placed at 4 and Ann keeps
    // 0 with a count of 2.
    while (from <= text.size()) {
        qsizetype end = from;
        while (end < text.size() && text[end] != u'\n' && text[end] != QChar::ParagraphSeparator)
            ++end;
        for (const NameMatch& m : names.find(text.sliced(from, end - from))) {
            for (int owner : names.owners(m)) {
                Mentions& mentions = cast[owner];
                if (mentions.count++ == 0) {
                    mentions.firstStart = int(from) + m.start;
                    mentions.firstLength = m.length;
                }
            }
        }
        from = end + 1;
    }
    return cast;
}

AppearanceFinder::AppearanceFinder(QObject* parent)
    : QObject(parent), names_(std::make_shared<NameIndex>()) {}

AppearanceFinder::~AppearanceFinder() {
    stopWorker();
}

void AppearanceFinder::stopWorker() {
    // The flag is read between scenes, so the join may wait for the scene in hand.
    if (stop_) stop_->store(true);
    if (worker_.joinable()) worker_.join();
    stop_.reset();
    running_ = false;
}

bool AppearanceFinder::setNames(const std::vector<NameSource>& names) {
    if (names == sources_) return false;
    sources_ = names;
    // A new index is swapped in, never rebuilt in place, because a running worker may still be
    // reading the old one.
    auto index = std::make_shared<NameIndex>();
    index->build(names);
    names_ = std::move(index);
    return true;
}

void AppearanceFinder::findAll(std::vector<CastSource> sources) {
    // Must come first: assigning to a std::thread that is still joinable ends the program.
    stopWorker();
    const int generation = ++generation_;
    newer_.clear();
    running_ = true;
    stop_ = std::make_shared<std::atomic<bool>>(false);
    // The worker holds its own references: the index and the flag outlive
    // a change of names or a new search.
    worker_ = std::thread(
        [this, generation, names = names_, stop = stop_, sources = std::move(sources)]() mutable {
            std::map<int, Cast> found;
            for (CastSource& s : sources) {
                if (stop->load()) return;
                // readFile runs on the worker thread, so it must not touch widgets or an open
                // document.
                const QString text = !s.fromFile
                                         ? std::move(s.text)
                                         : project::plainText(s.readFile ? s.readFile() : s.file);
                Cast cast = findCast(*names, text);
                if (!cast.empty()) found.emplace(s.sceneId, std::move(cast));
            }
            if (stop->load()) return;
            // Queued to this object's thread; dropped if the object is gone,
            // which cannot happen first: its destructor joins this thread.
            QMetaObject::invokeMethod(
                this,
                [this, generation, found = std::move(found)]() mutable {
                    deliver(generation, std::move(found));
                },
                Qt::QueuedConnection);
        });
}

void AppearanceFinder::deliver(int generation, std::map<int, Cast> casts) {
    // A stopped search may have queued its result already. This check has to precede the join,
    // since worker_ may by now be the next search.
    if (generation != generation_) return;
    if (worker_.joinable()) worker_.join();
    running_ = false;
    // For these scenes the present state wins, absence included: a scene forgotten during the
    // search is erased from the result and not put back.
    for (int id : newer_) {
        casts.erase(id);
        if (const auto it = casts_.find(id); it != casts_.end()) casts.insert(*it);
    }
    newer_.clear();
    casts_ = std::move(casts);
    Q_EMIT castsChanged();
}

void AppearanceFinder::findNow(int sceneId, QStringView text) {
    Cast cast = findCast(*names_, text);
    // Marked before the early return below: even an unchanged cast is newer than the text the
    // worker was given.
    if (running_) newer_.insert(sceneId);
    const auto it = casts_.find(sceneId);
    // An empty cast is not stored, so "no entry" and "found nothing" count as equal here.
    if (it == casts_.end() ? cast.empty() : it->second == cast) return;
    if (cast.empty())
        casts_.erase(sceneId);
    else
        casts_[sceneId] = std::move(cast);
    Q_EMIT castsChanged();
}

void AppearanceFinder::forget(int sceneId) {
    if (running_) newer_.insert(sceneId);
    if (casts_.erase(sceneId)) Q_EMIT castsChanged();
}

// The pointer leads into casts_; don't keep it past the next change of the casts.
const Cast* AppearanceFinder::castOf(int sceneId) const {
    const auto it = casts_.find(sceneId);
    return it == casts_.end() ? nullptr : &it->second;
}

}  // namespace editor
