#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>

#include "model/records.h"

class QComboBox;
class QLineEdit;
class ProjectSession;

namespace model {
class Story;
}
namespace platform {
class CalendarPicker;
class PlainTextEdit;
}  // namespace platform

// The scene details strip under the editor, bound to the scene the editor
// shows: the viewpoint character (chosen from the bible's characters, or
// none), the date and time in the story, the free "when" text and the
// description. Every edit is one change of the story's scene; the strip
// shows what the story holds after each of its notices. While the editor
// shows the notes the strip is empty and disabled.
class SceneStrip : public QObject {
public:
    struct Controls {
        QComboBox* viewpoint;
        QLineEdit* when;
        platform::CalendarPicker* date;
        QLineEdit* time;
        platform::PlainTextEdit* description;
    };
    SceneStrip(Controls controls, ProjectSession* session, QObject* parent);

    // Follows the story's notices; call again whenever it is replaced.
    void attach(model::Story* story);
    // The scene shown, -1 while the notes are.
    int sceneId() const { return sceneId_; }
    // Shows what the story holds for the shown scene.
    void refresh();

private:
    void fillViewpoints();
    void showViewpoint(int characterId);
    void commitViewpointText();
    void commit(const TSceneDetails& details);
    TSceneDetails current() const;

    Controls c_;
    ProjectSession* session_;
    model::Story* story_ = nullptr;
    QList<QMetaObject::Connection> storyConnections_;
    int sceneId_ = -1;
    bool filling_ = false;
};

// "14:30", "9:05" or empty (no time); an invalid time for anything else.
QTime parseSceneTime(const QString& text, bool* ok);
