#pragma once

#include <QSplitter>

namespace platform {

// A splitter whose handles are `handleWidth` pixels thick and where a pane
// that a handle drag would make smaller than kCollapseBelow pixels collapses
// to zero instead. Outside of handle drags panes have no minimum size.
class Splitter : public QSplitter {
    Q_OBJECT
public:
    static constexpr int kCollapseBelow = 30;

    Splitter(Qt::Orientation orientation, int handleWidth, QWidget* parent = nullptr);
    // Adds a pane that collapses to zero below kCollapseBelow pixels.
    void addPane(QWidget* pane, bool stretch);
    // The handle in front of pane i (i >= 1), for naming it.
    QSplitterHandle* handleBefore(int i) const { return handle(i); }

protected:
    QSplitterHandle* createHandle() override;
};

}  // namespace platform
