#pragma once

// What the story model's tests share: warnings fail the test, a small story
// to work on, short descriptions of a story's state, and a mirror of every
// list that follows the row notices alone, as a list view does.

#include <QtTest>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "model/story.h"

namespace model {

// Rows as Qt Test prints them when a comparison fails.
inline char* toString(const Row& row) {
    return qstrdup(qPrintable(QStringLiteral("%1 | %2").arg(row.caption, row.subItems.join(u'|'))));
}

}  // namespace model

namespace storytest {

inline QtMessageHandler previousHandler = nullptr;

inline void failOnWarnings(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (previousHandler) previousHandler(type, context, message);
    if (type == QtWarningMsg || type == QtCriticalMsg)
        QTest::qFail(qPrintable(QStringLiteral("Qt warning: ") + message),
                     context.file ? context.file : "", context.line);
}

// Call from initTestCase().
inline void init() {
    if (!previousHandler) previousHandler = qInstallMessageHandler(failOnWarnings);
}

// An operation on a story, for tables of cases.
using Op = std::function<void(model::Story&)>;

inline int chapterId(const model::Story& story, int pos) {
    return story.chapters().at(size_t(pos)).chapter.Id;
}

inline int sceneId(const model::Story& story, int chapterPos, int scenePos) {
    return story.chapters().at(size_t(chapterPos)).scenes.at(size_t(scenePos)).Id;
}

// The record whose ShortDesc is the tag the fixture gave it.
inline int idOf(const model::Story& story, const QString& tag) {
    for (const model::ChapterEntry& entry : story.chapters()) {
        if (entry.chapter.ShortDesc == tag) return entry.chapter.Id;
        for (const TScene& scene : entry.scenes)
            if (scene.ShortDesc == tag) return scene.Id;
    }
    qFatal("no record tagged %s", qPrintable(tag));
}

// Three chapters tagged a, b, c (in ShortDesc) holding the scenes s1 s2 s3,
// s4 s5 and none; no history.
inline void fillAbc(model::Story& story) {
    const QList<int> chapters = story.addChapters(3);
    story.addScenes(chapters[0], 3);
    story.addScenes(chapters[1], 2);
    std::vector<TChapter> tagged;
    std::vector<TScene> taggedScenes;
    int n = 0;
    for (const model::ChapterEntry& entry : story.chapters()) {
        TChapter c = entry.chapter;
        c.ShortDesc = QString(QChar(char16_t(u'a' + tagged.size())));
        tagged.push_back(c);
        for (TScene s : entry.scenes) {
            s.ShortDesc = QStringLiteral("s%1").arg(++n);
            taggedScenes.push_back(s);
        }
    }
    story.applyOutlineEdits(tagged, taggedScenes);
    story.clearHistory();
}

// The outline by the tags in ShortDesc: "a(s1 s2 s3) b(s4 s5) c()".
inline QString order(const model::Story& story) {
    QStringList parts;
    for (const model::ChapterEntry& entry : story.chapters()) {
        QStringList scenes;
        for (const TScene& scene : entry.scenes) scenes << scene.ShortDesc;
        parts << entry.chapter.ShortDesc + QLatin1Char('(') + scenes.join(QLatin1Char(' ')) +
                     QLatin1Char(')');
    }
    return parts.join(QLatin1Char(' '));
}

// The outline as the lists show it: captions, with the status cell where it
// is not the new record's: "Chapter 1(Scene 1 Scene 2=Draft) Chapter 2()".
inline QString shown(const model::Story& story) {
    using model::ListRef;
    QStringList parts;
    for (int pos = 0; pos < story.rowCount(ListRef::chapters()); ++pos) {
        QStringList scenes;
        for (const model::Row& row : story.rows(ListRef::scenes(chapterId(story, pos)))) {
            const QString status = row.subItems.value(3);
            scenes << row.caption +
                          (status == QLatin1String("Outline") ? QString() : u'=' + status);
        }
        const TChapter& chapter = story.chapters()[size_t(pos)].chapter;
        const QString status = chapter.Status == TChapterStatus::Normal
                                   ? QString()
                                   : u'=' + model::chapterStatusText(chapter.Status);
        parts << story.row(ListRef::chapters(), pos).caption + status + QLatin1Char('(') +
                     scenes.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return parts.join(QLatin1Char(' '));
}

// Every identifier of the story, whatever its kind.
inline std::vector<int> allIds(const model::Story& story) {
    std::vector<int> ids;
    for (const model::ChapterEntry& entry : story.chapters()) {
        ids.push_back(entry.chapter.Id);
        for (const TScene& scene : entry.scenes) ids.push_back(scene.Id);
    }
    for (const TCharacter& r : story.characters()) ids.push_back(r.Id);
    for (const TLocation& r : story.locations()) ids.push_back(r.Id);
    for (const TItem& r : story.items()) ids.push_back(r.Id);
    return ids;
}

// What must hold after every operation: identifiers unique, in range and
// live, as many live as there are records; scenes name their chapter;
// chapters count their scenes. Empty when all holds.
inline QString invariantFault(const model::Story& story) {
    const std::vector<int> ids = allIds(story);
    std::set<int> seen;
    for (int id : ids) {
        if (id < 0 || id >= IdMax) return QStringLiteral("identifier %1 out of range").arg(id);
        if (!seen.insert(id).second) return QStringLiteral("identifier %1 twice").arg(id);
        if (!story.isLiveId(id)) return QStringLiteral("identifier %1 not live").arg(id);
    }
    if (story.freeIds() != IdMax - int(ids.size()))
        return QStringLiteral("%1 free identifiers for %2 records")
            .arg(story.freeIds())
            .arg(ids.size());
    int book = 0;
    for (const model::ChapterEntry& entry : story.chapters()) {
        if (entry.chapter.Scenes != int(entry.scenes.size()))
            return QStringLiteral("chapter %1 counts %2 scenes")
                .arg(entry.chapter.Id)
                .arg(entry.chapter.Scenes);
        int chapter = 0;
        for (const TScene& scene : entry.scenes) {
            if (scene.ChapterId != entry.chapter.Id)
                return QStringLiteral("scene %1 names chapter %2")
                    .arg(scene.Id)
                    .arg(scene.ChapterId);
            chapter += scene.Words;
            if (scene.Total != chapter)
                return QStringLiteral("scene %1 totals %2").arg(scene.Id).arg(scene.Total);
        }
        book += chapter;
        if (entry.chapter.Words != chapter || entry.chapter.Total != book)
            return QStringLiteral("chapter %1 counts %2 words, %3 in all")
                .arg(entry.chapter.Id)
                .arg(entry.chapter.Words)
                .arg(entry.chapter.Total);
    }
    return {};
}

// Follows the row notices the way a list view does: rows come from the
// story only when they are new or changed, removals and moves are applied
// to the rows it already has. Every chapter's scene list is followed; the
// list of a chapter that comes (back) is read whole, as a view does when
// that chapter is selected.
class RowMirror {
public:
    explicit RowMirror(model::Story& story) : story_(story) {
        using model::ListRef;
        using model::Story;
        QObject::connect(
            &story, &Story::rowsInserted, &story,
            [this](ListRef list, const QList<int>& positions) { inserted(list, positions); });
        QObject::connect(&story, &Story::rowsRemoved, &story,
                         [this](ListRef list, const QList<int>& positions, const QList<int>& ids) {
                             removed(list, positions, ids);
                         });
        QObject::connect(&story, &Story::rowsMoved, &story,
                         [this](ListRef list, const QList<int>& order) { moved(list, order); });
        QObject::connect(
            &story, &Story::rowsChanged, &story,
            [this](ListRef list, const QList<int>& positions) { changed(list, positions); });
        QObject::connect(&story, &Story::storyReset, &story, [this] { rebuild(); });
        rebuild();
    }

    // Empty when every list equals the story's rows and no notice was bad.
    QString fault() const {
        if (!fault_.isEmpty()) return fault_;
        using model::ListRef;
        const auto compare = [this](ListRef list, const std::vector<model::Row>& rows) {
            return rows == story_.rows(list);
        };
        if (!compare(ListRef::chapters(), chapters_)) return QStringLiteral("chapter rows differ");
        if (scenes_.size() != story_.chapters().size())
            return QStringLiteral("%1 scene lists followed for %2 chapters")
                .arg(scenes_.size())
                .arg(story_.chapters().size());
        for (const auto& [id, rows] : scenes_)
            if (!compare(ListRef::scenes(id), rows))
                return QStringLiteral("scene rows of chapter %1 differ").arg(id);
        if (!compare(ListRef::characters(), characters_))
            return QStringLiteral("character rows differ");
        if (!compare(ListRef::locations(), locations_))
            return QStringLiteral("location rows differ");
        if (!compare(ListRef::items(), items_)) return QStringLiteral("item rows differ");
        return {};
    }

private:
    std::vector<model::Row>* list(model::ListRef ref) {
        switch (ref.kind) {
            case model::ListKind::Chapters:
                return &chapters_;
            case model::ListKind::Scenes: {
                auto it = scenes_.find(ref.chapterId);
                return it == scenes_.end() ? nullptr : &it->second;
            }
            case model::ListKind::Characters:
                return &characters_;
            case model::ListKind::Locations:
                return &locations_;
            case model::ListKind::Items:
                return &items_;
        }
        return nullptr;
    }

    void bad(const QString& text) {
        if (fault_.isEmpty()) fault_ = text;
    }

    bool ascending(const QList<int>& positions, int bound) {
        for (int i = 0; i < positions.size(); ++i)
            if (positions[i] < 0 || positions[i] >= bound ||
                (i > 0 && positions[i] <= positions[i - 1]))
                return false;
        return !positions.isEmpty();
    }

    void inserted(model::ListRef ref, const QList<int>& positions) {
        std::vector<model::Row>* rows = list(ref);
        if (!rows) return bad(QStringLiteral("rows inserted into an unknown list"));
        if (!ascending(positions, int(rows->size() + positions.size())))
            return bad(QStringLiteral("bad insert positions"));
        for (int pos : positions) {
            rows->insert(rows->begin() + pos, story_.row(ref, pos));
            if (ref.kind == model::ListKind::Chapters) {
                const int id = chapterId(story_, pos);
                scenes_[id] = story_.rows(model::ListRef::scenes(id));
            }
        }
    }

    void removed(model::ListRef ref, const QList<int>& positions, const QList<int>& ids) {
        std::vector<model::Row>* rows = list(ref);
        if (!rows) return bad(QStringLiteral("rows removed from an unknown list"));
        if (!ascending(positions, int(rows->size())) || ids.size() != positions.size())
            return bad(QStringLiteral("bad remove positions"));
        // The ID cell: sub-item 4 of chapter and scene rows, 2 of bible rows.
        const int idCell =
            ref.kind == model::ListKind::Chapters || ref.kind == model::ListKind::Scenes ? 4 : 2;
        for (int i = int(positions.size()) - 1; i >= 0; --i) {
            const model::Row& row = (*rows)[size_t(positions[i])];
            if (row.subItems.value(idCell) != QString::number(ids[i]))
                return bad(QStringLiteral("removed id %1 is not the row's").arg(ids[i]));
            rows->erase(rows->begin() + positions[i]);
            if (ref.kind == model::ListKind::Chapters) scenes_.erase(ids[i]);
        }
    }

    void moved(model::ListRef ref, const QList<int>& order) {
        std::vector<model::Row>* rows = list(ref);
        if (!rows || order.size() != qsizetype(rows->size()))
            return bad(QStringLiteral("bad move"));
        std::vector<model::Row> reordered;
        std::vector<bool> used(rows->size(), false);
        for (int from : order) {
            if (from < 0 || from >= int(rows->size()) || used[size_t(from)])
                return bad(QStringLiteral("move order is no permutation"));
            used[size_t(from)] = true;
            reordered.push_back((*rows)[size_t(from)]);
        }
        *rows = std::move(reordered);
    }

    void changed(model::ListRef ref, const QList<int>& positions) {
        std::vector<model::Row>* rows = list(ref);
        if (!rows) return bad(QStringLiteral("rows changed in an unknown list"));
        if (!ascending(positions, int(rows->size())))
            return bad(QStringLiteral("bad change positions"));
        for (int pos : positions) (*rows)[size_t(pos)] = story_.row(ref, pos);
    }

    void rebuild() {
        using model::ListRef;
        chapters_ = story_.rows(ListRef::chapters());
        scenes_.clear();
        for (const model::ChapterEntry& entry : story_.chapters())
            scenes_[entry.chapter.Id] = story_.rows(ListRef::scenes(entry.chapter.Id));
        characters_ = story_.rows(ListRef::characters());
        locations_ = story_.rows(ListRef::locations());
        items_ = story_.rows(ListRef::items());
    }

    model::Story& story_;
    std::vector<model::Row> chapters_;
    std::map<int, std::vector<model::Row>> scenes_;  // by chapter identifier
    std::vector<model::Row> characters_;
    std::vector<model::Row> locations_;
    std::vector<model::Row> items_;
    QString fault_;
};

}  // namespace storytest

Q_DECLARE_METATYPE(storytest::Op)
