/*
 * Fills a project on disk with predictable text for timing. The constructor creates the project,
 * copies its story, dates the copy if asked, writes each scene's text through one reused document,
 * and saves the copy last.
 */
#include "bench/novel.h"

#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "project/project.h"

namespace benchnovel {

// The step of 7 shares no factor with 20, so any 20 words in a row use each list entry once;
// `seed`, which must not be negative, shifts the start.
void fill(QTextDocument* document, int words, int seed) {
    static const char* const kWords[] = {"the",    "morning", "light",  "fell",   "across",
                                         "a",      "quiet",   "street", "where",  "nobody",
                                         "walked", "except",  "Anna",   "and",    "her",
                                         "dog",    "waiting", "for",    "letter", "again"};
    document->clear();
    QTextCursor cursor(document);
    QTextCharFormat plain, bold, italic;
    bold.setFontWeight(QFont::Bold);
    italic.setFontItalic(true);
    for (int i = 0; i < words; ++i) {
        if (i > 0 && (i == words / 2 || i % 120 == 0)) cursor.insertBlock();
        cursor.insertText(QString::fromLatin1(kWords[(i * 7 + seed) % 20]),
                          i % 23 == 0 ? bold : (i % 31 == 0 ? italic : plain));
        cursor.insertText(i + 1 == words ? QStringLiteral(".") : QStringLiteral(" "), plain);
    }
}

void giveDates(model::StoryData& story) {
    const int viewpoints = std::min<int>(10, int(story.characters.size()));
    int n = 0;
    for (model::ChapterEntry& e : story.chapters) {
        for (TScene& s : e.scenes) {
            TSceneDetails& d = s.Details;
            d.Viewpoint = viewpoints ? story.characters[size_t(n / 2 % viewpoints)].Id : -1;
            if (n % 100 != 99) {
                // Scene 49 gets day 16 - 30 = -14, 18 December 2019; scene 99 was skipped above
                // and stays undated.
                d.Date = QDate(2020, 1, 1).addDays(n / 3 - (n % 50 == 49 ? 30 : 0));
                if (n % 7 == 0) d.Time = QTime(8 + n % 12, (n * 5) % 60);
            }
            ++n;
        }
    }
}

Novel::Novel(const Shape& shape) {
    // Set here because temp_ is declared after folder and is not yet built when folder is.
    folder = temp_.filePath(QStringLiteral("Novel"));
    project::Project p;
    p.create(folder, {QStringLiteral("Novel"), QStringLiteral("Me"), Chapters, ScenesPerChapter,
                      shape.records, shape.records, shape.records});
    story = p.story();
    if (shape.dated) giveDates(story);
    int n = 0;
    QTextDocument document;
    for (const model::ChapterEntry& e : story.chapters) {
        for (const TScene& s : e.scenes) {
            fill(&document, n < shape.longScenes ? shape.longWords : WordsPerScene, n);
            p.saveText(s.Id, document);
            ++n;
        }
    }
    p.save(story);
    // The folder is complete only once the pending writes are done.
    p.waitForWrites();
}

}  // namespace benchnovel
