// The other process of the project tests.
//
//   project_helper hold FOLDER      opens the project, prints "locked", then
//                                   waits until its input closes or it is killed
//   project_helper open FOLDER      tries to open it: prints "opened", or
//                                   "held <pid> <host>" and exits with 3
//   project_helper saveloop FOLDER  saves round after round until killed: each
//                                   round gives every scene a new text, every
//                                   third one also deletes a scene and adds
//                                   one; prints "deletes ID" before such a
//                                   round and "saved ROUND: IDS" after each

#include <unistd.h>

#include <QGuiApplication>
#include <QTextDocument>
#include <cstdio>
#include <iostream>
#include <string>

#include "project/project.h"

namespace {

void say(const QString& line) {
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

QString sceneText(int id, int round) {
    // The length changes from round to round, so files change size too.
    QString text = QStringLiteral("Scene %1 round %2.").arg(id).arg(round);
    for (int i = 0; i < 20 + (round * 37 + id) % 400; ++i) text += QStringLiteral(" word%1").arg(i);
    return text;
}

int saveLoop(project::Project& p) {
    model::Story story(std::uint32_t(::getpid()));
    story.load(p.story());
    for (int round = 1;; ++round) {
        if (round % 3 == 0) {
            const auto& first = story.chapters().front().scenes;
            if (first.size() > 1) {
                const int id = first.front().Id;
                say(QStringLiteral("deletes %1").arg(id));
                story.deleteScenes({id});
            }
            story.addScenes(story.chapters().back().chapter.Id, 1);
        }
        QStringList ids;
        for (const model::ChapterEntry& e : story.chapters()) {
            for (const TScene& s : e.scenes) {
                QTextDocument document;
                document.setPlainText(sceneText(s.Id, round));
                p.saveText(s.Id, document);
                ids << QString::number(s.Id);
            }
        }
        p.save(story.data());
        p.waitForWrites();
        say(QStringLiteral("saved %1: %2").arg(round).arg(ids.join(u' ')));
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 3) return 2;
    const std::string mode = argv[1];
    const QString folder = QString::fromLocal8Bit(argv[2]);
    project::Project p;
    QObject::connect(&p, &project::Project::writeFailed, [](int id, const QString& message) {
        say(QStringLiteral("failed %1 %2").arg(id).arg(message));
    });
    try {
        p.open(folder);
    } catch (const project::ProjectLockedError& e) {
        say(QStringLiteral("held %1 %2").arg(e.owner().pid).arg(e.owner().host));
        return 3;
    } catch (const project::ProjectError& e) {
        say(QStringLiteral("error ") + e.text());
        return 1;
    }
    if (mode == "open") {
        say(QStringLiteral("opened"));
        return 0;
    }
    if (mode == "hold") {
        say(QStringLiteral("locked"));
        std::string line;
        while (std::getline(std::cin, line)) {
        }
        return 0;
    }
    if (mode == "saveloop") return saveLoop(p);
    return 2;
}
