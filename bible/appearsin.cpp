/*
 * Keeps a list of scenes and a linked summary line in step with one record of the story. show()
 * gathers the rows and, beside them, the place in the text each row leads to; links and
 * double-clicks both come back as a row number that showRow() looks up in targets_. Rows and
 * targets_ must therefore stay in the same order. place() lays the three widgets out by hand, and
 * runs again when the panel is resized or the summary text changes.
 */
#include "bible/appearsin.h"

#include <QCoreApplication>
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

// The kinds callers name, as the list's accessible name says them.
[[maybe_unused]] const char* const kKinds[] = {QT_TRANSLATE_NOOP("AppearsIn", "character"),
                                               QT_TRANSLATE_NOOP("AppearsIn", "location"),
                                               QT_TRANSLATE_NOOP("AppearsIn", "item")};

constexpr int Margin = 8;
// The list's header and three rows.
constexpr int MinListHeight = 80;

}  // namespace

AppearsIn::AppearsIn(platform::Panel* panel, QWidget* above, const char* name, const QString& kind,
                     ShowText show, QObject* parent)
    : QObject(parent),
      panel_(panel),
      above_(above),
      label_(new QLabel(QCoreApplication::translate("AppearsIn", "Appears in"), panel)),
      summary_(new QLabel(panel)),
      list_(new platform::ReportList(panel)),
      show_(std::move(show)) {
    label_->setObjectName(QLatin1String(name) + QStringLiteral("Label"));
    label_->adjustSize();
    list_->setObjectName(QLatin1String(name));
    // The kind arrives as an English word and is translated here, so it must be one of kKinds to
    // have a translation.
    list_->setAccessibleName(
        QCoreApplication::translate("AppearsIn", "Scenes the %1 appears in")
            .arg(QCoreApplication::translate("AppearsIn", kind.toUtf8().constData())));
    label_->setBuddy(list_);
    summary_->setObjectName(QLatin1String(name) + QStringLiteral("Summary"));
    summary_->setTextFormat(Qt::RichText);
    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The link's address is just the row number that showSummary() wrote into it.
    QObject::connect(summary_, &QLabel::linkActivated, this,
                     platform::guard([this](const QString& link) { showRow(link.toInt()); }));
    list_->setColumns({{QCoreApplication::translate("AppearsIn", "Scene"), 90},
                       {QCoreApplication::translate("AppearsIn", "Chapter"), 80},
                       {QCoreApplication::translate("AppearsIn", "Mentions"), 85}});
    QObject::connect(list_, &QTreeWidget::itemDoubleClicked, this,
                     platform::guard([this](QTreeWidgetItem* item, int) {
                         showRow(list_->indexOfTopLevelItem(item));
                     }));
    QObject::connect(panel_, &platform::Panel::resized, this, [this] { place(); });
    place();
}

// Rows out of range, such as the -1 for an item not in the list, are ignored. The target is copied
// because show_ may lead to another show(), which replaces targets_.
void AppearsIn::showRow(int row) {
    if (row < 0 || size_t(row) >= targets_.size()) return;
    const Target t = targets_[size_t(row)];
    show_(t.sceneId, t.start, t.length);
}

// Works from the top down, since the wrapped summary's height depends on the width and decides
// where the list starts. A panel narrower than its margins gives width 0, not a negative one.
void AppearsIn::place() {
    const int top = above_->geometry().bottom() + 6;
    const int width = std::max(0, panel_->width() - 2 * Margin - 2);
    label_->move(Margin, top);
    const int summaryTop = top + label_->height() + 2;
    summary_->setGeometry(Margin, summaryTop, width, summary_->heightForWidth(width));
    const int listTop = summary_->geometry().bottom() + 4;
    // The panel scrolls rather than hide the list.
    panel_->setMinimumHeight(listTop + MinListHeight + Margin);
    list_->setGeometry(Margin, listTop, width,
                       std::max(MinListHeight, panel_->height() - listTop - Margin));
}

// A scene gets a row if its cast names the record or, with `viewpoints` set, if it is told from
// the record's viewpoint. A scene with three mentions that is also the viewpoint reads "3,
// viewpoint".
void AppearsIn::show(const model::Story& story, const editor::AppearanceFinder& finder,
                     int recordId, bool viewpoints) {
    std::vector<platform::ReportList::Row> rows;
    std::vector<Target> targets;
    if (recordId != -1) {
        for (const model::ChapterEntry& chapter : story.chapters()) {
            for (const TScene& scene : chapter.scenes) {
                const editor::Cast* cast = finder.castOf(scene.Id);
                // A scene without a cast yields an empty iterator, which must not be compared or
                // read; `named` tests `cast` first for that reason.
                const auto it = cast ? cast->find(recordId) : editor::Cast::const_iterator();
                const bool named = cast && it != cast->end();
                const bool viewpoint = viewpoints && scene.Details.Viewpoint == recordId;
                if (!named && !viewpoint) continue;
                QString mentions = named ? QString::number(it->second.count) : QString();
                if (viewpoint)
                    mentions += named ? QCoreApplication::translate("AppearsIn", ", viewpoint")
                                      : QCoreApplication::translate("AppearsIn", "viewpoint");
                rows.push_back({scene.Name, {chapter.chapter.Name, mentions}});
                // A scene that has only the viewpoint has no mention to select, so it opens at its
                // start with a length of 0.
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
    // Replaced even when the rows look the same: typing before a mention moves its position
    // without changing any count, and scenes can share a name.
    targets_ = std::move(targets);
    showSummary(rows, recordId != -1);
    if (same) return;
    list_->clearRows();
    list_->addRows(rows);
}

// Builds the line from the rows, not the list, so it can run before the list is refilled. The
// first and last links go in with one arg() call, so a scene name containing "%3" is not taken for
// a placeholder.
void AppearsIn::showSummary(const std::vector<platform::ReportList::Row>& rows, bool record) {
    // The name is escaped because the label shows rich text; a scene called "A < B" would
    // otherwise be read as markup.
    const auto link = [&rows](size_t row) {
        return QStringLiteral("<a href=\"%1\">%2</a>")
            .arg(row)
            .arg(rows[row].caption.toHtmlEscaped());
    };
    QString text;
    if (!record)
        text.clear();
    else if (rows.empty())
        text = QCoreApplication::translate("AppearsIn", "In no scene");
    else if (rows.size() == 1)
        text = QCoreApplication::translate("AppearsIn", "In 1 scene: %1").arg(link(0));
    else
        text = QCoreApplication::translate("AppearsIn", "In %1 scenes, first %2, last %3")
                   .arg(rows.size())
                   .arg(link(0), link(rows.size() - 1));
    // Unchanged text needs no new layout; changed text may wrap to another number of lines, which
    // moves the list.
    if (text == summary_->text()) return;
    summary_->setText(text);
    place();
}

}  // namespace bible
