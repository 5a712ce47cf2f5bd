#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <vector>

namespace project {

class ProjectFiles;

struct SceneWords {
    int id = 0;
    QString name;
    int words = 0;
};

struct ChapterWords {
    int id = 0;
    QString name;
    int words = 0;  // of its scenes together
    std::vector<SceneWords> scenes;
};

// The words of every scene as its file holds them, by chapter in book order.
// With `eachText`, each scene's plain text (plainTextOfParagraphs) is also
// handed to it, from the same single read of the file.
std::vector<ChapterWords> wordCounts(
    const ProjectFiles& files,
    const std::function<void(int sceneId, QStringView text)>& eachText = {});

// What is wrong with a project folder, one line each: what reading it had
// to repair, and what the RTF reader noticed in each text. Changes nothing.
// Throws ProjectError when the project cannot be read at all.
QStringList checkProject(const QString& folder);

}  // namespace project
