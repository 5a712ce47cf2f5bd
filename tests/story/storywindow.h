#pragma once

// What the tests of the outline lists share: the rows a list shows, the rows
// the story says it should show, and selecting and triggering as the author
// does.

#include <QAction>
#include <QTest>

#include "main/forms.h"
#include "main/mainform.h"
#include "model/story.h"
#include "platform/reportlist.h"

namespace storywindow {

using platform::ReportList;
using Rows = QList<QStringList>;  // caption followed by the sub-items

inline model::Story& story() {
    return MainForm->story();
}

inline void trigger(const QString& name) {
    QAction* action = MainForm->action(name);
    QVERIFY2(action, qPrintable(name));
    action->trigger();
}

inline QStringList cells(const ReportList* list, int pos) {
    const ReportList::Row row = list->row(pos);
    return QStringList{row.caption} + row.subItems;
}

inline Rows rows(const ReportList* list) {
    Rows all;
    for (int pos = 0; pos < list->rowCount(); ++pos) all << cells(list, pos);
    return all;
}

inline QStringList captions(const ReportList* list) {
    QStringList all;
    for (int pos = 0; pos < list->rowCount(); ++pos) all << list->caption(pos);
    return all;
}

// The rows the story gives a list, in its order.
inline Rows modelRows(const model::ListRef& list) {
    Rows all;
    for (const model::Row& row : story().rows(list)) all << QStringList{row.caption} + row.subItems;
    return all;
}

// The chapter list and the scene list show the story: all chapters, and the
// scenes of the chapter shown, in order and with every cell.
inline bool outlineShown() {
    return rows(MainForm->ListView2) == modelRows(model::ListRef::chapters()) &&
           rows(MainForm->ListView1) ==
               modelRows(model::ListRef::scenes(MainForm->shownChapterId()));
}

inline int chapterId(int pos) {
    return story().chapters().at(size_t(pos)).chapter.Id;
}

// A point on a row, in its caption cell: a row's rectangle spans all columns
// and its centre can lie beyond the visible part of the list.
inline QPoint rowPoint(ReportList* list, int pos) {
    const QRect rect = list->visualItemRect(list->topLevelItem(pos));
    return {rect.left() + list->columnWidth(0) / 2, rect.center().y()};
}

// A point below the last row.
inline QPoint belowRows(ReportList* list) {
    return rowPoint(list, list->rowCount() - 1) + QPoint(0, 20);
}

// Selects with real clicks on the viewport: the first row alone, the rest
// added with Ctrl, as the author would.
inline void clickSelect(ReportList* list, const QList<int>& positions) {
    if (positions.isEmpty()) {
        list->clearSelection();
        return;
    }
    for (int i = 0; i < positions.size(); ++i)
        QTest::mouseClick(list->viewport(), Qt::LeftButton,
                          i == 0 ? Qt::KeyboardModifiers{} : Qt::ControlModifier,
                          rowPoint(list, positions[i]));
}

// A story of `free` free identifiers: items fill the rest of the pool.
inline void fillPoolTo(int free) {
    model::StoryData data = story().data();
    std::vector<bool> used(IdMax, false);
    for (const model::ChapterEntry& e : data.chapters) {
        used[size_t(e.chapter.Id)] = true;
        for (const TScene& s : e.scenes) used[size_t(s.Id)] = true;
    }
    for (const auto& r : data.characters) used[size_t(r.Id)] = true;
    for (const auto& r : data.locations) used[size_t(r.Id)] = true;
    for (const auto& r : data.items) used[size_t(r.Id)] = true;
    int live = int(std::count(used.begin(), used.end(), true));
    for (int id = 0; id < IdMax && live < IdMax - free; ++id) {
        if (used[size_t(id)]) continue;
        TItem item;
        item.Id = id;
        item.ShortName = QStringLiteral("Filler");
        data.items.push_back(item);
        ++live;
    }
    story().load(data);
}

}  // namespace storywindow
