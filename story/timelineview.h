#pragma once

#include <QAbstractScrollArea>
#include <QString>
#include <vector>

#include "model/timeline.h"

// The timeline drawn: a time axis along the top, a band per lane with its
// name at the left, and a box per dated scene from its start (a whole day
// when it has no time). Boxes that would overlap take further rows of their
// lane. A flashback carries a triangle at its left, a possible continuity
// error a red frame and "!"; the selected scene a thick frame.
//
// Only what is in view is drawn, so a long story scrolls and zooms at the
// same speed as a short one.
class TimelineView : public QAbstractScrollArea {
    Q_OBJECT
public:
    // What a scene's box shows, and its tooltip.
    struct Label {
        QString name;
        QString tip;
    };

    // An hour takes 200 pixels at the closest, a year 7 at the farthest.
    static constexpr double MaxPixelsPerDay = 24 * 200;
    static constexpr double MinPixelsPerDay = 0.02;
    static constexpr double ZoomStep = 1.5;

    explicit TimelineView(QWidget* parent = nullptr);

    // The scenes to draw and a label for each (in the timeline's order). The
    // zoom stays; the first timeline with scenes is fitted to the view.
    void setTimeline(model::timeline::Timeline timeline, std::vector<Label> labels);
    const model::timeline::Timeline& timeline() const { return timeline_; }

    int selectedScene() const { return selected_; }
    // Selects a scene (-1: none) and brings it into view; sends nothing.
    void selectScene(int sceneId);

    double pixelsPerDay() const { return ppd_; }
    // Zooms to `ppd` (clamped) around the selected scene, else the centre.
    void setPixelsPerDay(double ppd);
    void zoomIn();
    void zoomOut();
    // The whole story in the width of the view.
    void fit();

    // The box of a scene in viewport coordinates; empty for none.
    QRect boxOf(int sceneId) const;
    // The scene whose box is at a viewport point, -1 for none.
    int sceneAt(QPoint pos) const;

Q_SIGNALS:
    // The author chose a scene here: a click, or the arrow keys.
    void sceneChosen(int sceneId);
    void zoomChanged(double pixelsPerDay);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Box {
        double x0 = 0, x1 = 0;  // content coordinates
        int row = 0;            // across all lanes
        double room = 0;        // free width right of the box in its row
    };
    void layoutBoxes();
    void updateScrollBars();
    // Zooms keeping the moment `minute` at viewport x `anchorX`.
    void zoomAround(double ppd, double minute, int anchorX);
    double maxPixelsPerDay() const;
    double xOf(double minute) const;  // content x
    double minuteAt(double contentX) const;
    QRectF contentRect(int index) const;
    QRect viewportRect(int index) const;
    void ensureVisible(int index);
    void choose(int index);
    void paintAxis(QPainter& p, const QRect& area);
    void paintLanes(QPainter& p, const QRect& area);

    model::timeline::Timeline timeline_;
    std::vector<Label> labels_;
    std::vector<Box> boxes_;
    std::vector<int> laneTop_;   // first row of each lane
    std::vector<int> laneRows_;  // rows of each lane
    int rows_ = 0;
    qint64 origin_ = 0;  // the first scene's start, at content x = EdgePad
    qint64 last_ = 0;    // the last scene's end
    double ppd_ = 24;
    bool fitted_ = false;
    int selected_ = -1;
};
