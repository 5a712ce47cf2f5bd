/*
 * Walks a project's chapters and scenes for two purposes: tallying words per scene and chapter,
 * and gathering problems, first those noted while reading the folder, then the warnings from
 * parsing each text.
 */
#include "project/inspect.h"

#include <QCoreApplication>
#include <QTextDocument>

#include "project/files.h"
#include "project/text.h"

namespace project {

std::vector<ChapterWords> wordCounts(const ProjectFiles& files,
                                     const std::function<void(int, QStringView)>& eachText) {
    std::vector<ChapterWords> chapters;
    for (const model::ChapterEntry& entry : files.content().story.chapters) {
        ChapterWords c{entry.chapter.Id, entry.chapter.Name, 0, {}};
        for (const TScene& scene : entry.scenes) {
            // A scene without a text still gets its entry, with 0 words, but eachText is not
            // called for it.
            const std::optional<TextFile> t = files.text(scene.Id);
            int words = 0;
            if (t && eachText) {
                // Paragraphs are joined by a line break, so the counts add up.
                const QString text = plainTextOfParagraphs(t->bytes);
                // One extraction serves both the count and the callback; without a callback the
                // bytes are counted directly.
                words = countWords(text);
                eachText(scene.Id, text);
            } else if (t) {
                words = countWordsIn(t->bytes);
            }
            c.scenes.push_back({scene.Id, scene.Name, words});
            c.words += words;
        }
        chapters.push_back(std::move(c));
    }
    return chapters;
}

QStringList checkProject(const QString& folder) {
    const std::unique_ptr<ProjectFiles> files = ProjectFiles::read(folder);
    QStringList problems = files->problems();
    const auto checkText = [&](int id, const QString& what) {
        const std::optional<TextFile> t = files->text(id);
        if (!t || t->plainText || t->bytes.isEmpty()) return;  // already reported
        // A scratch document for each text: only the parser's warnings outlive it.
        QTextDocument document;
        // Both arguments are filled in one pass, so a "%1" inside a warning stays literal. Scene
        // 7's lines start with the scenes folder, then "/scene7.rtf: ".
        for (const QString& warning : readText(t->bytes, &document))
            problems.append(QCoreApplication::translate("Project", "%1: %2").arg(what, warning));
    };
    for (const model::ChapterEntry& entry : files->content().story.chapters)
        for (const TScene& scene : entry.scenes)
            checkText(scene.Id, layout::scenes() + u'/' + sceneFileName(scene.Id));
    checkText(NotesId, layout::notes());
    return problems;
}

}  // namespace project
