/*
 * Lays dated scenes out as boxes on a time axis with one band per lane, paints them, and turns
 * mouse, wheel and key input into selection and zoom. Minutes on a Julian-day scale map to content
 * pixels through xOf and back through minuteAt; the scroll bars then shift content into the
 * viewport, right of the lane names and below the axis. A new timeline or zoom must go through
 * layoutBoxes, then updateScrollBars, then a repaint, because the ranges use the row count and
 * painting uses the stored boxes. Scenes, labels and boxes share one index, and scenes must come
 * sorted by start.
 */
#include "story/timelineview.h"

#include <QDate>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <limits>

using model::timeline::MinutesPerDay;

namespace {

constexpr int LaneHeader = 110;  // the lane names' column
constexpr int AxisHeight = 36;
constexpr int RowHeight = 24;
constexpr int BoxHeight = 18;
constexpr int LaneGap = 8;
constexpr int EdgePad = 24;     // before the first scene
constexpr int EndRoom = 160;    // after the last, for its name
constexpr int MinBox = 12;      // a moment's box
constexpr int BoxGap = 3;       // between boxes of one row
constexpr int MinTickGap = 40;  // pixels between ticks of the axis, at least
// Scroll bars count in ints: the story's width stays well inside them.
constexpr double MaxContentWidth = 1 << 30;

// Division rounding down, where C++ rounds toward zero. For a = -1 and b = 60 the quotient is 0
// with a remainder, and the signs differ, so the result is -1. Without this, ticks would bunch
// around zero for negative minutes and years.
qint64 floorDiv(qint64 a, qint64 b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// A step of the axis: minutes, days, months or years.
struct Unit {
    // The order matters: paintAxis uses the kind as an index into its sample labels.
    enum Kind { Minutes, Days, Months, Years } kind;
    int step;
    // Good enough to choose a step by its width in pixels; the tick positions themselves come from
    // the calendar.
    double days;  // about
};

// Kept from finest to coarsest: paintAxis takes the first step that is wide enough and falls back
// on the last.
constexpr Unit Units[] = {
    {Unit::Minutes, 60, 1.0 / 24}, {Unit::Minutes, 180, 0.125}, {Unit::Minutes, 360, 0.25},
    {Unit::Minutes, 720, 0.5},     {Unit::Days, 1, 1},          {Unit::Days, 7, 7},
    {Unit::Months, 1, 30.4},       {Unit::Months, 3, 91.3},     {Unit::Months, 6, 182.6},
    {Unit::Years, 1, 365.25},      {Unit::Years, 2, 730.5},     {Unit::Years, 5, 1826},
    {Unit::Years, 10, 3652},       {Unit::Years, 25, 9131},     {Unit::Years, 50, 18262},
    {Unit::Years, 100, 36525},     {Unit::Years, 250, 91312},   {Unit::Years, 500, 182625},
    {Unit::Years, 1000, 365250},
};

// Midnight at the start of the date, on the scale where minute 0 begins Julian day 0.
qint64 minuteOf(const QDate& date) {
    return date.toJulianDay() * MinutesPerDay;
}

// The ticks from `from` to `to` (minutes), each with its label.
template <class F>
void forEachTick(const Unit& unit, qint64 from, qint64 to, F&& f) {
    // Each kind starts at the step boundary at or before `from`, so the first tick may lie left of
    // the view and the caller has to drop it. Aligning to fixed boundaries rather than to `from`
    // keeps the ticks on the same moments while the view scrolls.
    const QLocale locale;
    switch (unit.kind) {
        case Unit::Minutes: {
            const qint64 step = unit.step;
            for (qint64 t = floorDiv(from, step) * step; t <= to; t += step) {
                // The minute within the day, never negative because of floorDiv, so it makes a
                // valid time. The minute steps all divide a day evenly, so midnight is always hit
                // and carries the date in place of the hour.
                const qint64 minute = t - floorDiv(t, MinutesPerDay) * MinutesPerDay;
                const bool midnight = minute == 0;
                const QDate day = QDate::fromJulianDay(floorDiv(t, MinutesPerDay));
                f(t,
                  midnight ? locale.toString(day, QStringLiteral("d MMM"))
                           : QTime(int(minute / 60), int(minute % 60)).toString(u"HH:mm"),
                  midnight);
            }
            break;
        }
        case Unit::Days: {
            qint64 jd = floorDiv(from, MinutesPerDay);
            if (unit.step == 7) jd = floorDiv(jd, 7) * 7;  // Julian day 0 is a Monday
            for (; jd * MinutesPerDay <= to; jd += unit.step) {
                const QDate day = QDate::fromJulianDay(jd);
                f(jd * MinutesPerDay, locale.toString(day, QStringLiteral("d MMM")),
                  day.day() == 1);
            }
            break;
        }
        case Unit::Months: {
            const QDate start = QDate::fromJulianDay(floorDiv(from, MinutesPerDay));
            // Months counted in one running number, so steps cross year ends. May 2025 is 2025 *
            // 12 + 4 = 24304; with a step of 3 it goes down to 24303, which is April 2025.
            qint64 index = qint64(start.year()) * 12 + start.month() - 1;
            index = floorDiv(index, unit.step) * unit.step;
            for (;; index += unit.step) {
                const int year = int(floorDiv(index, 12));
                if (year == 0) continue;  // the calendar has no year 0
                const QDate first(year, int(index - qint64(year) * 12) + 1, 1);
                // The loop has no other end: it stops past `to`, or when the date leaves the range
                // QDate can hold.
                if (!first.isValid() || minuteOf(first) > to) break;
                f(minuteOf(first), locale.toString(first, QStringLiteral("MMM yyyy")),
                  first.month() == 1);
            }
            break;
        }
        case Unit::Years: {
            const QDate start = QDate::fromJulianDay(floorDiv(from, MinutesPerDay));
            // Starts on a round year: for 1987 with a step of 25 the first tick is 1975.
            for (int year = int(floorDiv(start.year(), unit.step) * unit.step);;
                 year += unit.step) {
                if (year == 0) continue;
                const QDate first(year, 1, 1);
                if (!first.isValid() || minuteOf(first) > to) break;
                f(minuteOf(first), QString::number(year), false);
            }
            break;
        }
    }
}

}  // namespace

TimelineView::TimelineView(QWidget* parent) : QAbstractScrollArea(parent) {
    // Takes focus by click as well as by Tab, so the arrow and zoom keys work right after a scene
    // is clicked.
    setFocusPolicy(Qt::StrongFocus);
    // A bar that came and went with the zoom would change the height of the viewport each time.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setAccessibleName(tr("Timeline"));
}

void TimelineView::setTimeline(model::timeline::Timeline timeline, std::vector<Label> labels) {
    timeline_ = std::move(timeline);
    labels_ = std::move(labels);
    // Painting and tooltips index the labels by scene, so there must be one for each; any that are
    // short come out empty.
    labels_.resize(timeline_.scenes.size());
    if (!timeline_.scenes.empty()) {
        origin_ = timeline_.scenes.front().start;
        last_ = origin_;
        // Scenes are sorted by start, not by end: a long early scene may outlast the final one, so
        // all of them are checked.
        for (const auto& s : timeline_.scenes) last_ = std::max(last_, s.end);
    } else {
        origin_ = last_ = 0;
    }
    // The selection outlives a rebuild as long as its scene is still on the timeline.
    if (!timeline_.find(selected_)) selected_ = -1;
    // The fit goes through zoomAround, which already lays out, sets the scroll bars, repaints and
    // sends zoomChanged, so nothing is left to do here.
    if (!fitted_ && !timeline_.scenes.empty()) {
        fitted_ = true;
        fit();
        return;
    }
    // Once the timeline has been empty, the next one with scenes is fitted afresh.
    if (timeline_.scenes.empty()) fitted_ = false;
    // The new story may span more time, which lowers the closest zoom allowed.
    ppd_ = std::clamp(ppd_, MinPixelsPerDay, maxPixelsPerDay());
    layoutBoxes();
    updateScrollBars();
    viewport()->update();
}

// The closest zoom that keeps the content within MaxContentWidth. Up to about 223,000 days the
// fixed 4800 pixels a day holds; a span of 1,000,000 days allows about 1073. The span counts as at
// least one day to avoid dividing by zero, and the result never falls below MinPixelsPerDay, since
// std::clamp needs its bounds in order.
double TimelineView::maxPixelsPerDay() const {
    const double days = std::max(1.0, double(last_ - origin_) / MinutesPerDay);
    return std::max(MinPixelsPerDay, std::min(MaxPixelsPerDay, MaxContentWidth / days));
}

// At 24 pixels a day, a moment two days after the first scene's start lies at 24 + 48 = 72.
double TimelineView::xOf(double minute) const {
    return EdgePad + (minute - double(origin_)) * ppd_ / MinutesPerDay;
}

// The inverse of xOf. It relies on ppd_ being above zero, which the clamping to MinPixelsPerDay
// ensures.
double TimelineView::minuteAt(double contentX) const {
    return double(origin_) + (contentX - EdgePad) * MinutesPerDay / ppd_;
}

// Puts each scene in the first row of its lane where it fits, then numbers the rows across all
// lanes. It depends on the zoom: boxes that overlap when zoomed out can share a row when zoomed
// in. Each scene's lane must be a valid index into the timeline's lanes.
void TimelineView::layoutBoxes() {
    const auto& scenes = timeline_.scenes;
    const int lanes = int(timeline_.lanes.size());
    boxes_.assign(scenes.size(), {});
    // Per lane, the right end of each of its rows so far; scenes come in
    // story order, so by start.
    const auto laneCount = static_cast<std::size_t>(lanes);
    std::vector<std::vector<double>> ends(laneCount);
    std::vector<std::vector<int>> lastInRow(laneCount);
    std::vector<int> local(scenes.size());
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        Box& b = boxes_[i];
        b.x0 = xOf(double(scenes[i].start));
        // A moment, or a short scene zoomed far out, still gets a box wide enough to see and
        // click. It may therefore cover more time than the scene lasts, and rows are chosen by
        // this drawn width.
        b.x1 = std::max(b.x0 + MinBox, xOf(double(scenes[i].end)));
        auto& laneEnds = ends[size_t(scenes[i].lane)];
        auto& laneLast = lastInRow[size_t(scenes[i].lane)];
        // With boxes starting at 24, 30 and 40, each 12 wide, the second needs a new row since 36
        // + 3 > 30, while the third returns to the first row since 39 is not beyond 40.
        std::size_t row = 0;
        while (row < laneEnds.size() && laneEnds[row] + BoxGap > b.x0) ++row;
        if (row == laneEnds.size()) {
            laneEnds.push_back(0);
            laneLast.push_back(-1);
        }
        // The earlier box in this row now has a neighbour, so its name must stop short of it.
        // `room` holds a content x, the right limit for the name, not a width.
        if (laneLast[row] >= 0) boxes_[size_t(laneLast[row])].room = b.x0 - BoxGap;
        laneEnds[row] = b.x1;
        laneLast[row] = int(i);
        // Marks the last box of its row until another follows; the final pass replaces any mark
        // still left.
        b.room = std::numeric_limits<double>::max();
        local[i] = int(row);
    }
    laneTop_.assign(size_t(lanes), 0);
    laneRows_.assign(size_t(lanes), 1);
    rows_ = 0;
    for (int l = 0; l < lanes; ++l) {
        laneTop_[size_t(l)] = rows_;
        // A lane without scenes still takes one row, so its name has a place.
        laneRows_[size_t(l)] = std::max<int>(1, int(ends[size_t(l)].size()));
        rows_ += laneRows_[size_t(l)];
    }
    // A second pass, because a lane's first row is known only once the rows of the lanes above it
    // are counted.
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        Box& b = boxes_[i];
        b.row = laneTop_[size_t(scenes[i].lane)] + local[i];
        // What is free beside the box, for its name.
        b.room = b.room == std::numeric_limits<double>::max() ? b.x1 + EndRoom : b.room;
    }
}

// Needs fresh rows_ and ppd_, so it runs after layoutBoxes. The lane names and the axis don't
// scroll and are taken off the viewport's size; content smaller than what remains gives a range of
// zero.
void TimelineView::updateScrollBars() {
    const int width = int(std::ceil(xOf(double(last_)))) + EndRoom;
    const int height = rows_ * RowHeight + int(timeline_.lanes.size()) * LaneGap;
    const int w = std::max(0, viewport()->width() - LaneHeader);
    const int h = std::max(0, viewport()->height() - AxisHeight);
    horizontalScrollBar()->setRange(0, std::max(0, width - w));
    horizontalScrollBar()->setPageStep(w);
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setRange(0, std::max(0, height - h));
    verticalScrollBar()->setPageStep(h);
    verticalScrollBar()->setSingleStep(RowHeight);
}

QRectF TimelineView::contentRect(int index) const {
    const Box& b = boxes_[size_t(index)];
    const int lane = timeline_.scenes[size_t(index)].lane;
    // Rows count across lanes, while each lane adds one gap, half of it above its first row. Row 2
    // in lane 1 lies at 48 + 8 + 4 + 3 = 63. The bands in paintLanes follow the same sums and must
    // change together with these.
    const double y = b.row * RowHeight + lane * LaneGap + LaneGap / 2 + (RowHeight - BoxHeight) / 2;
    return QRectF(b.x0, y, b.x1 - b.x0, BoxHeight);
}

QRect TimelineView::viewportRect(int index) const {
    // Content starts right of the lane names and below the axis, then moves back by the scroll
    // position.
    const QRectF r = contentRect(index).translated(LaneHeader - horizontalScrollBar()->value(),
                                                   AxisHeight - verticalScrollBar()->value());
    return r.toAlignedRect();
}

QRect TimelineView::boxOf(int sceneId) const {
    const auto it = timeline_.index.find(sceneId);
    return it == timeline_.index.end() ? QRect() : viewportRect(it->second);
}

int TimelineView::sceneAt(QPoint pos) const {
    // Boxes scrolled beneath the lane names or the axis can't be hit there.
    if (pos.x() < LaneHeader || pos.y() < AxisHeight) return -1;
    // The last drawn is on top.
    for (int i = int(boxes_.size()) - 1; i >= 0; --i)
        if (viewportRect(i).contains(pos)) return timeline_.scenes[size_t(i)].sceneId;
    return -1;
}

// Scrolls only in a direction where the box is out of view, and then centres it, so choosing a
// scene already in view leaves the picture still.
void TimelineView::ensureVisible(int index) {
    const QRectF r = contentRect(index);
    const int w = std::max(1, viewport()->width() - LaneHeader);
    const int h = std::max(1, viewport()->height() - AxisHeight);
    QScrollBar* hb = horizontalScrollBar();
    QScrollBar* vb = verticalScrollBar();
    // A box wider than the view could never be wholly visible, so only this much of it, from its
    // left end, has to be.
    const double width = std::min(r.width(), double(w) - 2 * EdgePad);
    if (r.left() < hb->value() || r.left() + width > hb->value() + w)
        hb->setValue(int(r.left() - std::max(double(EdgePad), (w - width) / 2)));
    if (r.top() < vb->value() || r.bottom() > vb->value() + h)
        vb->setValue(int(r.top() - (h - r.height()) / 2));
}

void TimelineView::selectScene(int sceneId) {
    const auto it = timeline_.index.find(sceneId);
    // An id that isn't on the timeline, such as an undated scene's, clears the selection.
    selected_ = it == timeline_.index.end() ? -1 : sceneId;
    if (selected_ >= 0) ensureVisible(it->second);
    viewport()->update();
}

// The way clicks and arrow keys select. Unlike selectScene it tells the listeners, so code that
// merely mirrors a selection should call selectScene.
void TimelineView::choose(int index) {
    selectScene(timeline_.scenes[size_t(index)].sceneId);
    Q_EMIT sceneChosen(selected_);
}

// The order matters: boxes and ranges come from the new zoom, and the scroll position must be set
// last, or the bar would cut it to the old range.
void TimelineView::zoomAround(double ppd, double minute, int anchorX) {
    ppd_ = std::clamp(ppd, MinPixelsPerDay, maxPixelsPerDay());
    layoutBoxes();
    updateScrollBars();
    // With the moment at content x 500 and the anchor at viewport x 310, the bar goes to 500 -
    // (310 - 110) = 300.
    horizontalScrollBar()->setValue(int(std::lround(xOf(minute) - (anchorX - LaneHeader))));
    // The selected scene wins over the anchor: if it is out of view after the zoom, the view moves
    // to it.
    if (const auto it = timeline_.index.find(selected_); it != timeline_.index.end())
        ensureVisible(it->second);
    viewport()->update();
    Q_EMIT zoomChanged(ppd_);
}

void TimelineView::setPixelsPerDay(double ppd) {
    // The selected scene keeps its place when it is in view, else comes to
    // the middle; without one the middle of the view stays.
    const int middle = LaneHeader + (viewport()->width() - LaneHeader) / 2;
    if (const auto it = timeline_.index.find(selected_); it != timeline_.index.end()) {
        const int x = viewportRect(it->second).left();
        const bool inView = x >= LaneHeader && x < viewport()->width();
        zoomAround(ppd, double(timeline_.scenes[size_t(it->second)].start), inView ? x : middle);
        return;
    }
    // The moment in the middle is worked out with the old zoom, before zoomAround changes it.
    zoomAround(ppd, minuteAt(horizontalScrollBar()->value() + (middle - LaneHeader)), middle);
}

void TimelineView::zoomIn() {
    setPixelsPerDay(ppd_ * ZoomStep);
}

void TimelineView::zoomOut() {
    setPixelsPerDay(ppd_ / ZoomStep);
}

void TimelineView::fit() {
    // At least an hour, so a story of a single moment doesn't divide by zero; zoomAround then
    // limits the zoom.
    const double days = std::max(1.0 / 24, double(last_ - origin_) / MinutesPerDay);
    // A viewport 1000 wide leaves 1000 - 110 - 24 - 160 = 706 pixels, so a story of 353 days gets
    // 2 pixels a day.
    const double width = std::max(50, viewport()->width() - LaneHeader - EdgePad - EndRoom);
    zoomAround(width / days, double(origin_), LaneHeader);
    // zoomAround puts the first start right at the lane names and may have scrolled to the
    // selected scene; this goes back to the start, padding included.
    horizontalScrollBar()->setValue(0);
}

void TimelineView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The size of the viewport affects only the ranges; the boxes depend on the zoom and stay as
    // they are.
    updateScrollBars();
}

void TimelineView::scrollContentsBy(int, int) {
    // Everything is repainted, since the lane names and the axis keep their edges while the boxes
    // move.
    viewport()->update();
}

void TimelineView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(event);
    const int id = sceneAt(event->position().toPoint());
    // A click beside the boxes keeps the selection.
    if (id >= 0) choose(timeline_.index.at(id));
}

void TimelineView::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) return QAbstractScrollArea::wheelEvent(event);
    // Qt reports 120 for one notch of a usual wheel. Finer devices send fractions, which the power
    // below turns into smaller zooms: two notches give 1.5625, half a notch about 1.12.
    const double notches = event->angleDelta().y() / 120.0;
    // A purely sideways turn doesn't zoom.
    if (notches == 0) return;
    const double ppd = ppd_ * std::pow(1.25, notches);
    if (timeline_.find(selected_)) {
        setPixelsPerDay(ppd);
    } else {
        // Around the moment under the pointer.
        const int x = std::max(LaneHeader, int(event->position().x()));
        zoomAround(ppd, minuteAt(horizontalScrollBar()->value() + (x - LaneHeader)), x);
    }
    event->accept();
}

void TimelineView::keyPressEvent(QKeyEvent* event) {
    const auto& scenes = timeline_.scenes;
    const auto it = timeline_.index.find(selected_);
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right: {
            if (scenes.empty()) break;
            const bool next = event->key() == Qt::Key_Right;
            // Without a selection, Right begins at the first scene and Left at the last. The steps
            // go in time order across lanes, and at either end the key does nothing.
            int i = it == timeline_.index.end() ? (next ? 0 : int(scenes.size()) - 1)
                                                : it->second + (next ? 1 : -1);
            if (i >= 0 && i < int(scenes.size())) choose(i);
            return;
        }
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            zoomIn();
            return;
        case Qt::Key_Minus:
            zoomOut();
            return;
        default:
            break;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

bool TimelineView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // Tooltip events of the viewport carry viewport coordinates, as sceneAt expects. Giving
        // the box to showText makes the tip go away once the pointer leaves it.
        const int id = sceneAt(help->pos());
        if (id >= 0)
            QToolTip::showText(help->globalPos(), labels_[size_t(timeline_.index.at(id))].tip,
                               viewport(), boxOf(id));
        else
            QToolTip::hideText();
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void TimelineView::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    const QPalette& pal = palette();
    const QRect all = viewport()->rect();
    p.fillRect(all, pal.color(QPalette::Base));
    if (timeline_.scenes.empty()) {
        p.setPen(pal.color(QPalette::PlaceholderText));
        p.drawText(all, Qt::AlignCenter, tr("No scene has a date yet."));
        return;
    }
    const QRect area(LaneHeader, AxisHeight, all.width() - LaneHeader, all.height() - AxisHeight);
    // The axis comes second, so its grid lines run over the lane bands and boxes.
    paintLanes(p, area);
    paintAxis(p, area);
}

void TimelineView::paintAxis(QPainter& p, const QRect& area) {
    const QPalette& pal = palette();
    const int hs = horizontalScrollBar()->value();
    // The finest step whose labels fit between its ticks.
    const QFontMetrics fm = p.fontMetrics();
    // The least distance between ticks for a kind of step. The samples stand in the order of
    // Unit::Kind; minute steps are measured by a date because midnight is labelled with one.
    const auto gapOf = [&fm](const Unit& u) {
        static const QString widest[] = {QStringLiteral("30 Sep"), QStringLiteral("30 Sep"),
                                         QStringLiteral("Sep 2025"), QStringLiteral("2025")};
        return std::max(MinTickGap, fm.horizontalAdvance(widest[u.kind]) + 12);
    };
    const Unit* unit = &Units[std::size(Units) - 1];
    // At 24 pixels a day and a gap of 50, a day is too narrow, so the week with its 168 pixels is
    // taken.
    for (const Unit& u : Units) {
        if (u.days * ppd_ >= gapOf(u)) {
            unit = &u;
            break;
        }
    }
    // Rounded outward to whole minutes, so no tick at the edges is lost.
    const qint64 from = qint64(std::floor(minuteAt(hs)));
    const qint64 to = qint64(std::ceil(minuteAt(hs + area.width())));
    p.fillRect(QRect(0, 0, viewport()->width(), AxisHeight), pal.color(QPalette::Window));
    QColor grid = pal.color(QPalette::Mid);
    grid.setAlpha(90);
    forEachTick(*unit, from, to, [&](qint64 minute, const QString& label, bool major) {
        const int x = int(std::lround(xOf(double(minute)))) - hs + LaneHeader;
        // Drops the ticks before the view, which would run into the lane names.
        if (x < LaneHeader) return;
        p.setPen(QPen(grid, major ? 2 : 1));
        p.drawLine(x, AxisHeight, x, area.bottom());
        p.setPen(pal.color(QPalette::WindowText));
        p.drawLine(x, AxisHeight - 8, x, AxisHeight);
        p.drawText(QRect(x + 3, 4, gapOf(*unit) * 2, AxisHeight - 12),
                   Qt::AlignLeft | Qt::AlignVCenter, label);
    });
    p.setPen(pal.color(QPalette::Mid));
    p.drawLine(0, AxisHeight - 1, viewport()->width(), AxisHeight - 1);
}

void TimelineView::paintLanes(QPainter& p, const QRect& area) {
    const QPalette& pal = palette();
    const int hs = horizontalScrollBar()->value();
    const int vs = verticalScrollBar()->value();
    const bool dark = pal.color(QPalette::Base).lightness() < 128;
    const QColor ink = dark ? Qt::white : Qt::black;
    const QColor red(0xd0, 0x20, 0x20);
    const QColor amber(0xe0, 0x80, 0x00);
    const QFontMetrics fm = p.fontMetrics();

    p.save();
    p.setClipRect(area);
    // Lane bands, every other one shaded.
    for (int l = 0; l < int(timeline_.lanes.size()); ++l) {
        const int top = AxisHeight - vs + laneTop_[size_t(l)] * RowHeight + l * LaneGap;
        const int height = laneRows_[size_t(l)] * RowHeight + LaneGap;
        if (l % 2)
            p.fillRect(QRect(0, top, viewport()->width(), height),
                       pal.color(QPalette::AlternateBase));
    }
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const QRect r = viewportRect(int(i));
        // The limit for the name, moved from content to viewport coordinates.
        const double roomRight = boxes_[i].room - hs + LaneHeader;
        // A box that has scrolled out at the left is still painted while the room for its name
        // reaches into view.
        if (r.top() > area.bottom() || r.bottom() < area.top() || r.left() > area.right() ||
            std::max(double(r.right()), roomRight) < area.left())
            continue;
        const auto& scene = timeline_.scenes[i];
        // Steps of 67 degrees keep neighbouring lanes apart in colour: 0, 67, 134 and so on. As 67
        // and 360 share no factor, a hue comes back only after 360 lanes.
        const int hue = (scene.lane * 67) % 360;
        const QColor fill = QColor::fromHsv(hue, dark ? 120 : 70, dark ? 110 : 235);
        const bool flagged = !scene.clashes.empty();
        const bool selected = scene.sceneId == selected_;
        // In Qt a factor below 100 makes darker() lighten, so the outline stands out from the fill
        // on a dark background too.
        p.setPen(QPen(flagged ? red : fill.darker(dark ? 70 : 160), flagged ? 2 : 1));
        p.setBrush(fill);
        p.drawRoundedRect(r.adjusted(0, 0, -1, -1), 3, 3);
        if (selected) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(pal.color(QPalette::Highlight), 3));
            p.drawRoundedRect(r.adjusted(-2, -2, 1, 1), 4, 4);
        }
        if (scene.flashbackOf >= 0) {
            QPainterPath back;
            back.moveTo(r.left() + 1, r.center().y());
            back.lineTo(r.left() + 8, r.top() + 2);
            back.lineTo(r.left() + 8, r.bottom() - 2);
            back.closeSubpath();
            p.fillPath(back, amber);
        }
        // The name inside the box when it fits, else beside it up to the
        // next box of the row.
        int textLeft = r.left() + (scene.flashbackOf >= 0 ? 10 : 4);
        int textRight = r.right() - (flagged ? 14 : 3);
        // An unmarked box therefore needs to be 48 pixels wide to hold its name: 4 go at the left
        // and 4 at the right.
        if (textRight - textLeft < 40) {
            textLeft = r.right() + 4;
            textRight = int(std::min(roomRight, double(r.right() + EndRoom))) - 2;
        }
        if (flagged) {
            const QRect badge(r.right() - 12, r.top() + 2, 11, r.height() - 4);
            p.setPen(red);
            p.setBrush(Qt::NoBrush);
            QFont bold = p.font();
            bold.setBold(true);
            p.save();
            p.setFont(bold);
            p.drawText(badge, Qt::AlignCenter, QStringLiteral("!"));
            p.restore();
        }
        if (textRight - textLeft > 12) {
            // Tells the two places apart: inside, the ink must stand out from the fill; beside the
            // box, from the view's background.
            const bool inside = textLeft < r.right();
            p.setPen(inside ? ink : pal.color(QPalette::Text));
            const QRect text(textLeft, r.top(), textRight - textLeft, r.height());
            p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                       fm.elidedText(labels_[i].name, Qt::ElideRight, text.width()));
        }
    }
    p.restore();

    // Lane names over the left column.
    p.fillRect(QRect(0, AxisHeight, LaneHeader, area.height()), pal.color(QPalette::Window));
    p.save();
    p.setClipRect(QRect(0, AxisHeight, LaneHeader, area.height()));
    for (int l = 0; l < int(timeline_.lanes.size()); ++l) {
        const int top = AxisHeight - vs + laneTop_[size_t(l)] * RowHeight + l * LaneGap;
        const QRect band(6, top, LaneHeader - 10, laneRows_[size_t(l)] * RowHeight + LaneGap);
        // Lanes scrolled out of view are skipped, as the boxes are.
        if (band.bottom() < AxisHeight || band.top() > area.bottom()) continue;
        p.setPen(pal.color(QPalette::WindowText));
        p.drawText(band, Qt::AlignLeft | Qt::AlignVCenter,
                   fm.elidedText(timeline_.lanes[size_t(l)].name, Qt::ElideRight, band.width()));
        p.setPen(pal.color(QPalette::Mid));
        p.drawLine(0, band.bottom(), viewport()->width(), band.bottom());
    }
    p.restore();
    p.setPen(pal.color(QPalette::Mid));
    p.drawLine(LaneHeader - 1, AxisHeight, LaneHeader - 1, area.bottom());
}
