/*
 * Shows the story's dated scenes in lanes, beside lists of the undated ones and of possible
 * clashes. Notices from the story and the appearance finder only mark the picture stale;
 * queueRefresh() gathers them into one refresh(), which builds a Timeline, fills the lists from it
 * and then hands it to the view. A scene picked in the view or a list goes through choose(), which
 * reports it by show_ and marks it, while follow() marks a scene without reporting. Nothing is
 * drawn before attach() has given a story.
 */
#include "story/timelineform.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "editor/appearances.h"
#include "model/story.h"
#include "platform/guard.h"
#include "story/timelineview.h"

using namespace model::timeline;

namespace {

// The time is added only when the scene has one, so 14:30 puts ", 14:30" after the day and a scene
// with no time shows the day alone.
QString whenOf(const Scene& s) {
    const QString day = QLocale().toString(s.date, QStringLiteral("ddd d MMM yyyy"));
    return s.time.isValid() ? day + QStringLiteral(", ") + s.time.toString(u"HH:mm") : day;
}

QString quoted(const QString& name) {
    return QCoreApplication::translate("TTimelineForm", "“%1”").arg(name);
}

// The member pointer picks the kind of record to look up. Identifiers without a record are left
// out, and the names come back as plain text, so a caller building rich text must escape them.
template <class Record>
QString namesOf(const model::Story& story, const std::vector<int>& ids,
                const Record* (model::Story::*find)(int) const) {
    QStringList names;
    for (int id : ids)
        if (const Record* r = (story.*find)(id)) names << r->ShortName;
    return names.join(QStringLiteral(", "));
}

// Reshapes the finder's casts into the form build() takes: for each scene, its records with the
// number of mentions and the start of the first.
SceneCasts castsOf(const editor::AppearanceFinder& finder) {
    SceneCasts out;
    for (const auto& [sceneId, cast] : finder.casts()) {
        std::vector<Named>& named = out[sceneId];
        named.reserve(cast.size());
        for (const auto& [recordId, mentions] : cast)
            named.push_back({recordId, mentions.count, mentions.firstStart});
    }
    return out;
}

// The tooltip of a scene's box, as rich text.
QString tipOf(const model::Story& story, const Timeline& t, const Scene& s) {
    const TScene* scene = story.findScene(s.sceneId);
    const TChapter* chapter = scene ? story.findChapter(scene->ChapterId) : nullptr;
    const auto nameOfScene = [&story](int id) {
        const TScene* other = story.findScene(id);
        return quoted(other ? other->Name : QString());
    };
    QStringList lines;
    // Names and the free text are escaped throughout, since the tip is rich text and a "<" in a
    // name would otherwise be read as markup.
    lines << QStringLiteral("<b>%1</b>").arg(scene ? scene->Name.toHtmlEscaped() : QString());
    if (chapter) lines.back() += QStringLiteral(" (%1)").arg(chapter->Name.toHtmlEscaped());
    lines << whenOf(s);
    if (scene && !scene->Details.When.isEmpty()) lines << scene->Details.When.toHtmlEscaped();
    if (const TCharacter* c = story.findCharacter(s.viewpoint))
        lines << QCoreApplication::translate("TTimelineForm", "Viewpoint: %1")
                     .arg(c->ShortName.toHtmlEscaped());
    if (!s.locations.empty())
        lines << QCoreApplication::translate("TTimelineForm", "Places: %1")
                     .arg(namesOf(story, s.locations, &model::Story::findLocation).toHtmlEscaped());
    // A negative flashbackOf means the scene is no flashback.
    if (s.flashbackOf >= 0)
        lines << QCoreApplication::translate(
                     "TTimelineForm",
                     "Flashback: happens before %1, which comes earlier in the book.")
                     .arg(nameOfScene(s.flashbackOf).toHtmlEscaped());
    for (int other : s.clashes) {
        // The places listed are the other scene's, to be compared with this scene's own above. A
        // clash whose scene or character cannot be found gets no line.
        const Scene* o = t.find(other);
        const TCharacter* c = story.findCharacter(s.viewpoint);
        if (!o || !c) continue;
        lines << QCoreApplication::translate(
                     "TTimelineForm",
                     "<span style='color:#d02020'>Possible continuity error: %1 is "
                     "also in %2 (%3) at the same time.</span>")
                     .arg(
                         c->ShortName.toHtmlEscaped(), nameOfScene(other).toHtmlEscaped(),
                         namesOf(story, o->locations, &model::Story::findLocation).toHtmlEscaped());
    }
    // The pre style stops the tooltip from wrapping, so lines break only at the joins.
    return QStringLiteral("<p style='white-space:pre'>") + lines.join(QStringLiteral("<br>")) +
           QStringLiteral("</p>");
}

QTreeWidget* makeList(QWidget* parent, const char* name, const QStringList& headers) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setRootIsDecorated(false);
    list->setHeaderLabels(headers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->header()->setStretchLastSection(true);
    return list;
}

}  // namespace

// Qt::Window makes this a window of its own even with a parent. The finder may be null; the
// timeline is then built with empty casts.
TTimelineForm::TTimelineForm(QWidget* parent, const editor::AppearanceFinder* finder, Show show)
    : QWidget(parent, Qt::Window), finder_(finder), show_(std::move(show)) {
    setObjectName(QStringLiteral("TimelineForm"));
    setWindowTitle(tr("Timeline"));
    resize(980, 520);

    auto* laneLabel = new QLabel(tr("&Lanes:"), this);
    LaneBox = new QComboBox(this);
    LaneBox->setObjectName(QStringLiteral("LaneBox"));
    // The item data carries the lane kind, which refresh() reads back, so the order and wording of
    // the entries can change freely.
    LaneBox->addItem(tr("By viewpoint"), int(LaneKind::Viewpoint));
    LaneBox->addItem(tr("By location"), int(LaneKind::Location));
    laneLabel->setBuddy(LaneBox);
    ZoomOutButton = new QPushButton(tr("Zoom &Out"), this);
    ZoomOutButton->setObjectName(QStringLiteral("ZoomOutButton"));
    ZoomInButton = new QPushButton(tr("Zoom &In"), this);
    ZoomInButton->setObjectName(QStringLiteral("ZoomInButton"));
    FitButton = new QPushButton(tr("&Fit"), this);
    FitButton->setObjectName(QStringLiteral("FitButton"));
    auto* legend = new QLabel(tr("<span style='color:#e08000'>&#9664;</span> flashback &nbsp; "
                                 "<b style='color:#d02020'>!</b> possible continuity error &nbsp; "
                                 "Ctrl+wheel zooms"),
                              this);

    auto* bar = new QHBoxLayout;
    bar->addWidget(laneLabel);
    bar->addWidget(LaneBox);
    bar->addSpacing(12);
    bar->addWidget(ZoomOutButton);
    bar->addWidget(ZoomInButton);
    bar->addWidget(FitButton);
    bar->addSpacing(12);
    bar->addWidget(legend, 1);

    auto* split = new QSplitter(Qt::Horizontal, this);
    View = new TimelineView(split);
    View->setObjectName(QStringLiteral("TimelineView"));
    auto* side = new QWidget(split);
    UndatedLabel = new QLabel(tr("Without a date"), side);
    UndatedList = makeList(side, "UndatedList", {tr("Scene"), tr("Chapter"), tr("When")});
    FlagLabel = new QLabel(tr("Possible continuity errors"), side);
    FlagList = makeList(side, "FlagList", {tr("Viewpoint"), tr("Scenes"), tr("Date")});
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(UndatedLabel);
    sideLayout->addWidget(UndatedList, 1);
    sideLayout->addWidget(FlagLabel);
    sideLayout->addWidget(FlagList, 1);
    split->addWidget(View);
    split->addWidget(side);
    // Width gained later is shared three to one between the timeline and the lists; the sizes
    // below only set the starting split.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    split->setSizes({700, 260});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(split, 1);

    // Connected after the entries are added, because the first addItem() changes the current index
    // and would otherwise call refresh() during construction.
    connect(LaneBox, &QComboBox::currentIndexChanged, this,
            [this] { platform::guarded([this] { refresh(); }); });
    connect(ZoomOutButton, &QPushButton::clicked, View, &TimelineView::zoomOut);
    connect(ZoomInButton, &QPushButton::clicked, View, &TimelineView::zoomIn);
    connect(FitButton, &QPushButton::clicked, View, &TimelineView::fit);
    connect(View, &TimelineView::sceneChosen, this,
            [this](int id) { platform::guarded([&] { choose(id); }); });
    for (QTreeWidget* list : {UndatedList, FlagList})
        connect(list, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
            // The scene's identifier is stored in column 0, whichever column was clicked.
            platform::guarded([&] { choose(item->data(0, SceneRole).toInt()); });
        });
    if (finder_)
        connect(finder_, &editor::AppearanceFinder::castsChanged, this, [this] { queueRefresh(); });
}

void TTimelineForm::attach(model::Story* story) {
    // The old links are cut first, so a replaced story can no longer queue builds here.
    for (const QMetaObject::Connection& c : std::exchange(storyConnections_, {})) disconnect(c);
    story_ = story;
    using model::ListRef;
    using model::Story;
    // Every notice queues a build whatever list it is about, since chapters, characters and
    // locations also supply names for the labels, tips and lists.
    const auto queue = [this] { queueRefresh(); };
    storyConnections_ << connect(story, &Story::rowsInserted, this,
                                 [queue](const ListRef&, const QList<int>&) { queue(); })
                      << connect(story, &Story::rowsRemoved, this,
                                 [queue](const ListRef&, const QList<int>&, const QList<int>&) {
                                     queue();
                                 })
                      << connect(story, &Story::rowsMoved, this,
                                 [queue](const ListRef&, const QList<int>&) { queue(); })
                      << connect(story, &Story::rowsChanged, this,
                                 [queue](const ListRef&, const QList<int>&) { queue(); })
                      << connect(story, &Story::storyReset, this, queue);
    queueRefresh();
}

void TTimelineForm::queueRefresh() {
    // Hidden, it only remembers to build again when shown; shown, the
    // notices of one change make one build.
    stale_ = true;
    // Visibility is tested first so that queued_ is set only when a timer really starts; set while
    // hidden, it would block each later request.
    if (!isVisible() || std::exchange(queued_, true)) return;
    // The zero timer runs once control is back in the event loop, after the notices sent in one
    // go. With this as its context it is dropped if the form is destroyed.
    QTimer::singleShot(0, this, [this] {
        queued_ = false;
        // Checked again, as the window may have been hidden, or already rebuilt by a change of
        // lanes, since the timer was set.
        if (stale_ && isVisible()) platform::guarded([this] { refresh(); });
    });
}

void TTimelineForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The widget already counts as visible here, so the follow() at the end of refresh() can mark
    // the scene.
    if (stale_) refresh();
}

void TTimelineForm::refresh() {
    // Cleared before the work, because follow() below does nothing while the picture is stale.
    stale_ = false;
    if (!story_) return;
    const auto kind = LaneKind(LaneBox->currentData().toInt());
    Timeline t = build(story_->data(), kind, finder_ ? castsOf(*finder_) : SceneCasts{});
    std::vector<TimelineView::Label> labels;
    labels.reserve(t.scenes.size());
    // The labels run parallel to t.scenes, so a scene without a record still gets one, with an
    // empty name, to keep the positions in step.
    for (const Scene& s : t.scenes) {
        const TScene* scene = story_->findScene(s.sceneId);
        labels.push_back({scene ? scene->Name : QString(), tipOf(*story_, t, s)});
    }
    // Must come before setTimeline(), which is handed t by move and leaves it unfit to read.
    fillLists(t);
    View->setTimeline(std::move(t), std::move(labels));
    // Marks the followed scene again, since the lists were rebuilt and it may have been chosen
    // while the window was hidden.
    follow(followed_);
}

void TTimelineForm::fillLists(const Timeline& t) {
    UndatedList->clear();
    QList<QTreeWidgetItem*> rows;
    for (int id : t.undated) {
        const TScene* scene = story_->findScene(id);
        if (!scene) continue;
        const TChapter* chapter = story_->findChapter(scene->ChapterId);
        auto* row = new QTreeWidgetItem(
            {scene->Name, chapter ? chapter->Name : QString(), scene->Details.When});
        row->setData(0, SceneRole, id);
        rows << row;
    }
    UndatedList->addTopLevelItems(rows);
    UndatedLabel->setText(tr("Without a date (%1)").arg(t.undated.size()));

    FlagList->clear();
    // Drops only the pointers; the undated rows already belong to their tree.
    rows.clear();
    for (const Clash& c : t.clashes) {
        const TCharacter* who = story_->findCharacter(c.character);
        const TScene* a = story_->findScene(c.first);
        const TScene* b = story_->findScene(c.second);
        const Scene* when = t.find(c.first);
        if (!who || !a || !b || !when) continue;
        auto* row = new QTreeWidgetItem(
            {who->ShortName, QStringLiteral("%1, %2").arg(a->Name, b->Name), whenOf(*when)});
        // A clash has two scenes but a row leads to one, the first of the pair.
        row->setData(0, SceneRole, c.first);
        row->setToolTip(1, tr("%1 is in %2 and %3 at the same time, in other places.")
                               .arg(who->ShortName, quoted(a->Name), quoted(b->Name)));
        rows << row;
    }
    FlagList->addTopLevelItems(rows);
    // The last column is left out because it stretches to fill the rest: of three columns, 0 and 1
    // are fitted.
    for (QTreeWidget* list : {UndatedList, FlagList})
        for (int column = 0; column + 1 < list->columnCount(); ++column)
            list->resizeColumnToContents(column);
    FlagLabel->setText(tr("Possible continuity errors (%1)").arg(rows.size()));
}

void TTimelineForm::selectInList(QTreeWidget* list, int sceneId) {
    // The list's own signals are held back, so a selection made by the code is not announced as a
    // change.
    const QSignalBlocker block(list);
    // Done before the search, so a scene with no row, such as a dated one in the undated list,
    // leaves nothing selected.
    list->clearSelection();
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = list->topLevelItem(i);
        if (row->data(0, SceneRole).toInt() != sceneId) continue;
        list->setCurrentItem(row);
        list->scrollToItem(row);
        return;
    }
}

void TTimelineForm::follow(int sceneId) {
    // Remembered even when nothing can be shown yet; refresh() passes it back here once the
    // picture is built.
    followed_ = sceneId;
    if (!story_ || !isVisible() || stale_) return;
    View->selectScene(sceneId);
    selectInList(UndatedList, sceneId);
}

void TTimelineForm::choose(int sceneId) {
    // Set before show_ runs, so a refresh during that call already marks the new scene. The
    // follow() afterwards marks it when show_ is empty or does not call back.
    followed_ = sceneId;
    if (show_) show_(sceneId);
    follow(sceneId);
}
