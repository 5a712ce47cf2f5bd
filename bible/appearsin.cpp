#include "bible/appearsin.h"

#include <QLabel>
#include <QTreeWidget>
#include <algorithm>

#include "editor/appearances.h"
#include "model/story.h"
#include "platform/guard.h"
#include "platform/panel.h"
#include "platform/reportlist.h"

namespace bible {

namespace {

constexpr int Margin = 8;
constexpr int MinListHeight = 40;

}  // namespace

AppearsIn::AppearsIn(platform::Panel* panel, QWidget* above, const char* name, const QString& kind,
                     ShowText show, QObject* parent)
    : QObject(parent),
      panel_(panel),
      above_(above),
      label_(new QLabel(QStringLiteral("Appears in"), panel)),
      list_(new platform::ReportList(panel)),
      show_(std::move(show)) {
    label_->setObjectName(QLatin1String(name) + QStringLiteral("Label"));
    label_->adjustSize();
    list_->setObjectName(QLatin1String(name));
    list_->setAccessibleName(QStringLiteral("Scenes the %1 appears in").arg(kind));
    label_->setBuddy(list_);
    list_->setColumns({{QStringLiteral("Scene"), 90},
                       {QStringLiteral("Chapter"), 80},
                       {QStringLiteral("Mentions"), 85}});
    QObject::connect(list_, &QTreeWidget::itemDoubleClicked, this,
                     platform::guard([this](QTreeWidgetItem* item, int) {
                         const int row = list_->indexOfTopLevelItem(item);
                         if (row < 0 || size_t(row) >= targets_.size()) return;
                         const Target t = targets_[size_t(row)];
                         show_(t.sceneId, t.start, t.length);
                     }));
    QObject::connect(panel_, &platform::Panel::resized, this, [this] { place(); });
    place();
}

void AppearsIn::place() {
    const int top = above_->geometry().bottom() + 6;
    label_->move(Margin, top);
    const int listTop = top + label_->height() + 2;
    list_->setGeometry(Margin, listTop, std::max(0, panel_->width() - 2 * Margin - 2),
                       std::max(MinListHeight, panel_->height() - listTop - Margin));
}

void AppearsIn::show(const model::Story& story, const editor::AppearanceFinder& finder,
                     int recordId, bool viewpoints) {
    std::vector<platform::ReportList::Row> rows;
    std::vector<Target> targets;
    if (recordId != -1) {
        for (const model::ChapterEntry& chapter : story.chapters()) {
            for (const TScene& scene : chapter.scenes) {
                const editor::Cast* cast = finder.castOf(scene.Id);
                const auto it = cast ? cast->find(recordId) : editor::Cast::const_iterator();
                const bool named = cast && it != cast->end();
                const bool viewpoint = viewpoints && scene.Details.Viewpoint == recordId;
                if (!named && !viewpoint) continue;
                QString mentions = named ? QString::number(it->second.count) : QString();
                if (viewpoint)
                    mentions += named ? QStringLiteral(", viewpoint") : QStringLiteral("viewpoint");
                rows.push_back({scene.Name, {chapter.chapter.Name, mentions}});
                targets.push_back(
                    named ? Target{scene.Id, it->second.firstStart, it->second.firstLength}
                          : Target{scene.Id, 0, 0});
            }
        }
    }
    // Rebuilt only when it changed, so the selection and scroll stay while typing.
    bool same = int(rows.size()) == list_->rowCount();
    for (size_t i = 0; same && i < rows.size(); ++i)
        same = list_->caption(int(i)) == rows[i].caption &&
               list_->subItem(int(i), 0) == rows[i].subItems[0] &&
               list_->subItem(int(i), 1) == rows[i].subItems[1];
    targets_ = std::move(targets);
    if (same) return;
    list_->clearRows();
    list_->addRows(rows);
}

}  // namespace bible
