// The five lists as views of the window's story: each notice of the story
// becomes one batched change of the list that shows the rows it names.
// Nothing else changes their rows.

#include <QHash>

#include "main/mainform.h"
#include "main/rowcommands.h"
#include "model/story.h"
#include "platform/guard.h"
#include "platform/reportlist.h"
#include "session/projectsession.h"
#include "story/scenestrip.h"
#include "story/timelineform.h"

namespace {

std::vector<platform::ReportList::Row> toRows(const std::vector<model::Row>& rows) {
    std::vector<platform::ReportList::Row> out;
    out.reserve(rows.size());
    for (const model::Row& row : rows) out.push_back({row.caption, row.subItems, row.marked});
    return out;
}

std::vector<int> toVector(const QList<int>& list) {
    return std::vector<int>(list.begin(), list.end());
}

// A sorted list orders its rows by caption, so a record is found by the
// identifier in its ID cell rather than by its place in the story.
std::vector<int> rowsWithIds(const platform::ReportList* list, const QList<int>& ids) {
    QHash<QString, bool> wanted;
    for (int id : ids) wanted.insert(QString::number(id), true);
    const int cell = idCell(list);
    std::vector<int> rows;
    for (int pos = 0; pos < list->rowCount(); ++pos)
        if (wanted.contains(list->subItem(pos, cell))) rows.push_back(pos);
    return rows;
}

}  // namespace

void TMainForm::connectStory() {
    using model::ListRef;
    using model::Story;
    // The slots read the story and change lists only; a failure to show a
    // change is reported like any other and must not unwind into the story.
    Story* s = story_.get();
    connect(s, &Story::rowsInserted, this,
            platform::guard([this](const ListRef& list, const QList<int>& positions) {
                storyRowsInserted(list, positions);
            }));
    connect(
        s, &Story::rowsRemoved, this,
        platform::guard([this](const ListRef& list, const QList<int>& positions,
                               const QList<int>& ids) { storyRowsRemoved(list, positions, ids); }));
    connect(s, &Story::rowsMoved, this,
            platform::guard([this](const ListRef& list, const QList<int>& order) {
                storyRowsMoved(list, order);
            }));
    connect(s, &Story::rowsChanged, this,
            platform::guard([this](const ListRef& list, const QList<int>& positions) {
                storyRowsChanged(list, positions);
            }));
    connect(s, &Story::storyReset, this, platform::guard([this] { rebuildLists(); }));
    connect(s, &Story::canUndoChanged, this, [this](bool can) {
        for (const char* name : {"OutlineUndo1", "OutlineUndo2"})
            if (QAction* a = action(QLatin1String(name))) a->setEnabled(can);
    });
    connect(s, &Story::canRedoChanged, this, [this](bool can) {
        for (const char* name : {"OutlineRedo1", "OutlineRedo2"})
            if (QAction* a = action(QLatin1String(name))) a->setEnabled(can);
    });
    // Names, descriptions and order show in the heading above the scene.
    const auto heading = [this] { UpdateSceneHeading(); };
    connect(s, &Story::rowsInserted, this, heading);
    connect(s, &Story::rowsRemoved, this, heading);
    connect(s, &Story::rowsMoved, this, heading);
    connect(s, &Story::rowsChanged, this, heading);
    connect(s, &Story::storyReset, this, heading);
    // A scene's lock decides whether its text can be edited.
    const auto lock = [this] { platform::guarded([this] { UpdateSceneLock(); }); };
    connect(s, &Story::rowsChanged, this, lock);
    connect(s, &Story::storyReset, this, lock);
    attachDetailsPanels();
}

void TMainForm::resetStory(std::uint32_t seed) {
    story_ = std::make_unique<model::Story>(seed);
    connectStory();
    connectStoryNames();
    connectStoryAppearances();
    session_->attach(story_.get());
    sceneStrip_->attach(story_.get());
    if (TimelineForm) TimelineForm->attach(story_.get());
    for (const char* name : {"OutlineUndo1", "OutlineUndo2", "OutlineRedo1", "OutlineRedo2"})
        if (QAction* a = action(QLatin1String(name))) a->setEnabled(false);
    rebuildLists();
}

platform::ReportList* TMainForm::viewOf(const model::ListRef& list) const {
    switch (list.kind) {
        case model::ListKind::Chapters:
            return ListView2;
        case model::ListKind::Scenes:
            return list.chapterId == shownChapterId_ && shownChapterId_ != -1 ? ListView1 : nullptr;
        case model::ListKind::Characters:
            return ListView3;
        case model::ListKind::Locations:
            return ListView4;
        case model::ListKind::Items:
            return ListView5;
    }
    return nullptr;
}

void TMainForm::rebuildLists() {
    using model::ListRef;
    const auto fill = [this](platform::ReportList* view, const ListRef& list) {
        view->clearRows();
        view->addRows(toRows(story_->rows(list)));
    };
    fill(ListView2, ListRef::chapters());
    fill(ListView3, ListRef::characters());
    fill(ListView4, ListRef::locations());
    fill(ListView5, ListRef::items());
    showScenesOf(-1);
}

void TMainForm::showScenesOf(int chapterId) {
    ListView1->clearRows();
    shownChapterId_ = story_->findChapter(chapterId) ? chapterId : -1;
    if (shownChapterId_ != -1)
        ListView1->addRows(toRows(story_->rows(model::ListRef::scenes(shownChapterId_))));
}

void TMainForm::storyRowsInserted(const model::ListRef& list, const QList<int>& positions) {
    platform::ReportList* view = viewOf(list);
    if (!view) return;
    std::vector<platform::ReportList::Row> rows;
    rows.reserve(size_t(positions.size()));
    for (int pos : positions) {
        const model::Row row = story_->row(list, pos);
        rows.push_back({row.caption, row.subItems, row.marked});
    }
    view->insertRows(toVector(positions), rows);
}

void TMainForm::storyRowsRemoved(const model::ListRef& list, const QList<int>& positions,
                                 const QList<int>& ids) {
    // A chapter takes its scenes with it: the scene list empties when its
    // chapter goes.
    if (list.kind == model::ListKind::Chapters && ids.contains(shownChapterId_)) showScenesOf(-1);
    platform::ReportList* view = viewOf(list);
    if (!view) return;
    view->removeRows(view->isSorted() ? rowsWithIds(view, ids) : toVector(positions));
}

void TMainForm::storyRowsMoved(const model::ListRef& list, const QList<int>& order) {
    if (platform::ReportList* view = viewOf(list)) view->reorderRows(toVector(order));
}

void TMainForm::storyRowsChanged(const model::ListRef& list, const QList<int>& positions) {
    platform::ReportList* view = viewOf(list);
    if (!view) return;
    std::vector<platform::ReportList::Row> rows;
    QList<int> ids;
    rows.reserve(size_t(positions.size()));
    for (int pos : positions) {
        const model::Row row = story_->row(list, pos);
        rows.push_back({row.caption, row.subItems, row.marked});
        ids << row.subItems.value(idCell(view)).toInt();
    }
    if (!view->isSorted()) {
        view->setRows(toVector(positions), rows);
        return;
    }
    // The rows of a sorted list stand by caption: match them by identifier.
    const std::vector<int> at = rowsWithIds(view, ids);
    QHash<QString, size_t> byId;
    for (size_t i = 0; i < rows.size(); ++i) byId.insert(QString::number(ids[qsizetype(i)]), i);
    std::vector<platform::ReportList::Row> ordered;
    for (int pos : at) ordered.push_back(rows[byId.value(view->subItem(pos, idCell(view)))]);
    view->setRows(at, ordered);
}
