#pragma once

#include <QObject>
#include <functional>
#include <vector>

#include "platform/reportlist.h"

class QLabel;
class QWidget;

namespace editor {
class AppearanceFinder;
}
namespace model {
class Story;
}
namespace platform {
class Panel;
}

namespace bible {

// The "Appears in" list at the foot of a details panel: the scenes, in book
// order, whose text names the record the panel shows (by its short name,
// full or long name, or an alias), with the number of mentions; for a
// character also the scenes told from its viewpoint. Read-only; a
// double-click shows the scene with the first mention selected. Above it, a
// line says in how many scenes the record appears and names the first and
// the last, each a link that shows the scene.
class AppearsIn : public QObject {
public:
    using ShowText = std::function<void(int sceneId, int start, int length)>;
    // Placed below `above`, filling the panel's width and the rest of its height.
    AppearsIn(platform::Panel* panel, QWidget* above, const char* name, const QString& kind,
              ShowText show, QObject* parent);

    platform::ReportList* list() const { return list_; }
    QLabel* summary() const { return summary_; }
    // Shows the scene on row `row` of the list, as a double-click does.
    void showRow(int row);
    // Lists the scenes of record `recordId` (-1: none).
    void show(const model::Story& story, const editor::AppearanceFinder& finder, int recordId,
              bool viewpoints);

private:
    struct Target {
        int sceneId;
        int start;
        int length;
    };
    void place();
    void showSummary(const std::vector<platform::ReportList::Row>& rows, bool record);

    platform::Panel* panel_;
    QWidget* above_;
    QLabel* label_;
    QLabel* summary_;
    platform::ReportList* list_;
    ShowText show_;
    std::vector<Target> targets_;  // by row
};

}  // namespace bible
