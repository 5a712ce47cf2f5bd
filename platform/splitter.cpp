#include "platform/splitter.h"

namespace platform {

Splitter::Splitter(Qt::Orientation orientation, int handleWidth, QWidget* parent)
    : QSplitter(orientation, parent) {
    setHandleWidth(handleWidth);
    setChildrenCollapsible(true);
    setOpaqueResize(true);
}

void Splitter::addPane(QWidget* pane, bool stretch) {
    // QSplitter collapses a collapsible pane when it is dragged below its
    // minimum size, so the minimum is the collapse threshold.
    if (orientation() == Qt::Horizontal)
        pane->setMinimumWidth(kCollapseBelow);
    else
        pane->setMinimumHeight(kCollapseBelow);
    addWidget(pane);
    const int i = count() - 1;
    setCollapsible(i, true);
    setStretchFactor(i, stretch ? 1 : 0);
}

}  // namespace platform
