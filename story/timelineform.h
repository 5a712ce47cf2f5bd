#pragma once

#include <QList>
#include <QMetaObject>
#include <QWidget>
#include <functional>

#include "model/timeline.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TimelineView;

namespace editor {
class AppearanceFinder;
}
namespace model {
class Story;
}

// The timeline window: the dated scenes on a time axis in lanes, by
// viewpoint character or by location (the place a scene names most), the
// scenes without a date in a list beside, and the possible continuity errors
// in another. Choosing a scene anywhere here shows it in the main window.
//
// It follows the story's notices and the casts found, while it is shown.
class TTimelineForm : public QWidget {
    Q_OBJECT
public:
    using Show = std::function<void(int sceneId)>;
    TTimelineForm(QWidget* parent, const editor::AppearanceFinder* finder, Show show);

    // Follows this story; call again whenever it is replaced.
    void attach(model::Story* story);
    // Builds the timeline again from the story and the casts.
    void refresh();
    // The scene the main window shows is selected here too (-1: none).
    void follow(int sceneId);

    enum Role { SceneRole = Qt::UserRole + 1 };

    QComboBox* LaneBox = nullptr;
    QPushButton* ZoomOutButton = nullptr;
    QPushButton* ZoomInButton = nullptr;
    QPushButton* FitButton = nullptr;
    TimelineView* View = nullptr;
    QLabel* UndatedLabel = nullptr;
    QTreeWidget* UndatedList = nullptr;
    QLabel* FlagLabel = nullptr;
    QTreeWidget* FlagList = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void queueRefresh();
    void choose(int sceneId);
    void fillLists(const model::timeline::Timeline& t);
    void selectInList(QTreeWidget* list, int sceneId);

    const editor::AppearanceFinder* finder_;
    Show show_;
    model::Story* story_ = nullptr;
    QList<QMetaObject::Connection> storyConnections_;
    bool queued_ = false;
    bool stale_ = true;
    int followed_ = -1;
};
