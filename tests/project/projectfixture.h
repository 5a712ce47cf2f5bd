#pragma once

// What the project tests share: warnings fail the test, files written and
// read whole, a story with every field set, and formatted scene documents.

#include <QDir>
#include <QFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTranslator>
#include <QtTest>
#include <memory>
#include <vector>

#include "model/story.h"

namespace projecttest {

inline QtMessageHandler previousHandler = nullptr;

inline void failOnWarnings(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (previousHandler) previousHandler(type, context, message);
    if (type == QtWarningMsg || type == QtCriticalMsg)
        QTest::qFail(qPrintable(QStringLiteral("Qt warning: ") + message),
                     context.file ? context.file : "", context.line);
}

// Call from initTestCase().
inline void init() {
    if (!previousHandler) previousHandler = qInstallMessageHandler(failOnWarnings);
}

inline void writeAll(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(f.write(bytes), bytes.size());
}

inline QByteArray readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Every file under a folder with its content, for "nothing changed" checks.
inline QMap<QString, QByteArray> snapshot(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // A link is what it points at: it may be a device or a loop.
        const QFileInfo info(path);
        files.insert(QDir(folder).relativeFilePath(path),
                     info.isSymLink() ? "-> " + info.symLinkTarget().toUtf8() : readAll(path));
    }
    return files;
}

// A story in which every field of every kind holds something of its own,
// texts with the characters a JSON writer must escape.
inline model::StoryData richStory() {
    model::Story story(4242);
    const QList<int> chapters = story.addChapters(3);
    story.addScenes(chapters[0], 3);
    story.addScenes(chapters[2], 2);
    story.addCharacter();
    story.addCharacter();
    story.addLocation();
    story.addItem();
    story.setSceneWords(story.chapters()[0].scenes[1].Id, 900);
    story.setSceneWords(story.chapters()[2].scenes[1].Id, 1234);
    model::StoryData data = story.data();
    const QString odd =
        QStringLiteral("\"quoted\" back\\slash\nnew line\ttab \x01 \u00e9\u4e2d \U0001F600");
    data.chapters[0].chapter.Name = QStringLiteral("The Beginning");
    data.chapters[0].chapter.ShortDesc = odd;
    data.chapters[0].chapter.Status = TChapterStatus::UnusedChapter;
    data.chapters[1].chapter.Name = QString();  // empty names are kept as they are
    TScene& s = data.chapters[0].scenes[1];
    s.Name = QStringLiteral("Night \u2014 train");
    s.ShortDesc = odd;
    s.Status = TSceneStatus::Edit2;
    s.Details = {data.characters[1].Id, QDate(3019, 3, 25), QTime(14, 30),
                 QStringLiteral("Third Age 3019"), odd};
    data.chapters[2].scenes[1].Details.When = QStringLiteral("Day 4");
    data.chapters[2].scenes[0].Status = TSceneStatus::UnusedScene;
    TCharacter& c = data.characters[1];
    c.FullName = QStringLiteral("Ann \"Nan\" Lee");
    c.Aliases = odd;
    c.Age = 41;
    c.Height = 170;
    c.Weight = -3;
    c.Gender = TGender::OtherMinor;
    c.BirthMonth = 12;
    c.BirthDay = 31;
    c.BirthYear = -44;
    c.ShortDesc = QStringLiteral("short");
    c.Description = QStringLiteral("Line one\r\nLine two");
    c.Locked = true;
    data.locations[0].LongName = QStringLiteral("Long name");
    data.locations[0].Description = odd;
    data.locations[0].Locked = true;
    data.items[0].Aliases = QStringLiteral("thing, stuff");
    data.counters.SceneCount = 17;  // more were added and deleted
    return data;
}

// A document with formats a scene can carry, its text marked by `tag`.
inline void formattedText(QTextDocument* document, const QString& tag) {
    document->clear();
    QTextCursor cursor(document);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat italic;
    italic.setFontItalic(true);
    italic.setForeground(QColor(0x20, 0x80, 0x40));
    cursor.insertText(tag + QStringLiteral(" begins "));
    cursor.insertText(QStringLiteral("bold"), bold);
    cursor.insertText(QStringLiteral(" and "), QTextCharFormat());
    cursor.insertText(QStringLiteral("green italic \u00e9\U0001F600"), italic);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.insertBlock(centred, QTextCharFormat());
    cursor.insertText(QStringLiteral("centred line") + QChar(QChar::LineSeparator) +
                      QStringLiteral("after a break"));
}

#ifdef QM_DIR
// The built translations into `language` ("de", "fr"), every folder's as
// the program installs them, in force while this lives: what the layers
// below the windows say in that language.
class Translated {
public:
    explicit Translated(const QString& language) {
        const QDir folder(QStringLiteral(QM_DIR "/") + language);
        for (const QString& name : folder.entryList({QStringLiteral("*.qm")})) {
            auto t = std::make_unique<QTranslator>();
            if (!t->load(folder.filePath(name))) return;
            // A folder with nothing to translate yet has an empty file.
            if (t->isEmpty()) continue;
            if (!QCoreApplication::installTranslator(t.get())) return;
            translators_.push_back(std::move(t));
        }
        loaded_ = !translators_.empty();
    }
    ~Translated() {
        for (const auto& t : translators_) QCoreApplication::removeTranslator(t.get());
    }
    Translated(const Translated&) = delete;
    Translated& operator=(const Translated&) = delete;
    bool loaded() const { return loaded_; }

private:
    std::vector<std::unique_ptr<QTranslator>> translators_;
    bool loaded_ = false;
};
#endif

}  // namespace projecttest
