#include "platform/splitter.h"

#include <QMouseEvent>
#include <algorithm>

namespace platform {
namespace {

// QSplitter on its own only collapses a pane once it is dragged almost to
// nothing and otherwise stops it at its minimum size. This handle snaps:
// a pane that would be narrower than the threshold becomes zero.
class SnapHandle : public QSplitterHandle {
public:
    SnapHandle(Qt::Orientation orientation, QSplitter* parent)
        : QSplitterHandle(orientation, parent) {}

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) grabOffset_ = pick(event->position().toPoint());
        QSplitterHandle::mousePressEvent(event);
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        if (!(event->buttons() & Qt::LeftButton)) return;
        QSplitter* s = splitter();
        const int index = s->indexOf(this);
        if (index < 1) return;
        // QSplitterHandle widens a thin handle with margins to ease grabbing;
        // the handle proper is its contents rectangle.
        const QMargins m = contentsMargins();
        const int margin = pick(QPoint(m.left(), m.top()));
        const QList<int> sizes = s->sizes();
        const int here = pick(pos()) + margin;
        const int before = here - sizes[index - 1];  // where the pane in front starts
        const int extent = sizes[index - 1] + sizes[index];
        const int wanted =
            pick(s->mapFromGlobal(event->globalPosition().toPoint())) - grabOffset_ + margin;
        int front = std::clamp(wanted - before, 0, extent);
        if (front < Splitter::kCollapseBelow)
            front = 0;
        else if (extent - front < Splitter::kCollapseBelow)
            front = extent;
        // The two panes at this handle get their sizes directly: moveSplitter()
        // would push further panes or keep a one-pixel remnant.
        QList<int> next = sizes;
        next[index - 1] = front;
        next[index] = extent - front;
        if (next == sizes) return;
        s->setSizes(next);
        Q_EMIT s->splitterMoved(before + front, index);
    }

private:
    int pick(QPoint p) const { return orientation() == Qt::Horizontal ? p.x() : p.y(); }
    int grabOffset_ = 0;
};

}  // namespace

Splitter::Splitter(Qt::Orientation orientation, int handleWidth, QWidget* parent)
    : QSplitter(orientation, parent) {
    setHandleWidth(handleWidth);
    setChildrenCollapsible(true);
    setOpaqueResize(true);
}

QSplitterHandle* Splitter::createHandle() {
    return new SnapHandle(orientation(), this);
}

void Splitter::addPane(QWidget* pane, bool stretch) {
    // A minimum of one pixel keeps QSplitter from imposing the pane's own
    // minimum size hint; the snapping above decides what is too small.
    if (orientation() == Qt::Horizontal)
        pane->setMinimumWidth(1);
    else
        pane->setMinimumHeight(1);
    addWidget(pane);
    const int i = count() - 1;
    setCollapsible(i, true);
    setStretchFactor(i, stretch ? 1 : 0);
}

}  // namespace platform
