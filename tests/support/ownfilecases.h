#pragma once

// Export targets that are the project's own files and folders, spelt in
// several ways, and some beside them that are not, for the tests of the
// command line and of the window. Header only: the command line's test
// links no window.

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QtTest>

namespace owncases {

// Columns: the output below a test folder that holds the project "Book"
// ("SCENE" stands for the file of its first scene), the link to make first
// ("folder": Link -> Book, "file": linked.txt -> Book/notes.rtf, "hard":
// hard.rtf as a second name of the first scene's file) and what the refusal
// says the file is (empty: the export goes ahead).
inline void addRows() {
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("refusal");
    const QString index = QStringLiteral("the project's index");
    const QString scenes = QStringLiteral("in the project's scenes folder");
    // clang-format off
    QTest::newRow("the index") << "Book/project.quillary" << "" << index;
    QTest::newRow("the lock file") << "Book/project.quillary.lock" << "" << "the project's lock file";
    QTest::newRow("the notes") << "Book/notes.rtf" << "" << "the project's notes";
    QTest::newRow("a scene file") << "Book/scenes/SCENE" << "" << scenes;
    QTest::newRow("a new file in scenes/") << "Book/scenes/book.rtf" << "" << scenes;
    QTest::newRow("the scenes folder") << "Book/scenes" << "" << "the project's scenes folder";
    QTest::newRow("a file in trash/") << "Book/trash/book.rtf" << "" << "in the project's trash folder";
    QTest::newRow("a file in backups/") << "Book/backups/book.rtf" << "" << "in the project's backups folder";
    QTest::newRow("a copy of a damaged index")
        << "Book/project.quillary.damaged-20250301-101500" << "" << "a copy of the project's index";
    QTest::newRow("spelling: through ..") << "Book/scenes/../project.quillary" << "" << index;
    QTest::newRow("spelling: a link to the folder") << "Link/project.quillary" << "folder" << index;
    QTest::newRow("spelling: a link to the file") << "linked.txt" << "file" << "the project's notes";
    QTest::newRow("spelling: a hard link") << "hard.rtf" << "hard" << "scenes/SCENE in the project";
    QTest::newRow("allowed: beside the project") << "book.txt" << "" << "";
    QTest::newRow("allowed: a new name in the project folder") << "Book/book.txt" << "" << "";
    QTest::newRow("allowed: through .. beside it") << "Book/scenes/../../book.txt" << "" << "";
    QTest::newRow("allowed: a new name through a link") << "Link/book.txt" << "folder" << "";
    // clang-format on
}

// The file of the project's first scene.
inline QString firstScene(const QString& top) {
    const QStringList names = QDir(top + QStringLiteral("/Book/scenes"))
                                  .entryList({QStringLiteral("*.rtf")}, QDir::Files);
    return names.isEmpty() ? QString() : names.front();
}

// Makes trash/ and backups/ (so the refusal, not a missing folder, stops
// the export) and the row's link below `top`; puts the scene's file name
// into the output, which stays relative to `top`, and the refusal.
inline QString prepare(const QString& top, QString output, const QString& link, QString* refusal) {
    const QString book = top + QStringLiteral("/Book");
    QDir(book).mkpath(QStringLiteral("trash"));
    QDir(book).mkpath(QStringLiteral("backups"));
    const QString scene = firstScene(top);
    if (link == QLatin1String("folder"))
        QFile::link(book, top + QStringLiteral("/Link"));
    else if (link == QLatin1String("file"))
        QFile::link(book + QStringLiteral("/notes.rtf"), top + QStringLiteral("/linked.txt"));
    else if (link == QLatin1String("hard"))
        ::link(QFile::encodeName(book + QStringLiteral("/scenes/") + scene).constData(),
               QFile::encodeName(top + QStringLiteral("/hard.rtf")).constData());
    refusal->replace(QStringLiteral("SCENE"), scene);
    return output.replace(QStringLiteral("SCENE"), scene);
}

}  // namespace owncases
