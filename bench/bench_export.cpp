// Export of a novel: 100 chapters of 10 scenes, 150 words each, 150,000
// words in all, lightly formatted, to every format; and a zip snapshot of
// that project for the backups.
//
// The project's files are read once beforehand, as the window holds them;
// each export reads every scene's RTF into a document, builds the book,
// renders the format and writes the file atomically.
//
// The export and backup libraries alone: no window; QtGui for the documents
// and the PDF writer.

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

#include "backup/backups.h"
#include "export/exporter.h"
#include "project/files.h"
#include "project/project.h"

namespace {

constexpr int Chapters = 100;
constexpr int ScenesPerChapter = 10;
constexpr int WordsPerScene = 150;

// Words of varied length with a bold and an italic run, two paragraphs.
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
        if (i == words / 2) cursor.insertBlock();
        cursor.insertText(QString::fromLatin1(kWords[(i * 7 + seed) % 20]),
                          i % 23 == 0 ? bold : (i % 31 == 0 ? italic : plain));
        cursor.insertText(i + 1 == words ? QStringLiteral(".") : QStringLiteral(" "), plain);
    }
}

struct Novel {
    QTemporaryDir temp;
    QString folder;
    std::unique_ptr<project::ProjectFiles> files;

    Novel() {
        folder = temp.filePath(QStringLiteral("Novel"));
        project::Project p;
        p.create(folder, {QStringLiteral("Novel"), QStringLiteral("Me"), Chapters, ScenesPerChapter,
                          10, 10, 10});
        int n = 0;
        QTextDocument document;
        for (const model::ChapterEntry& e : p.story().chapters) {
            for (const TScene& s : e.scenes) {
                fill(&document, WordsPerScene, n++);
                p.saveText(s.Id, document);
            }
        }
        p.save(p.story());
        p.close();
        files = project::ProjectFiles::read(folder);
    }
};

Novel& novel() {
    static Novel n;
    return n;
}

void BM_Export(benchmark::State& state) {
    Novel& n = novel();
    const auto format = exporter::Format(state.range(0));
    const QString out = n.temp.filePath("book." + exporter::formatName(format));
    exporter::ExportOptions options;
    options.chapterNumbers = true;
    options.heading1.family = options.heading2.family = options.normal.family =
        QStringLiteral("DejaVu Serif");
    options.normal.points = 11;
    for (auto _ : state) {
        const exporter::ExportResult r = exporter::exportProject(*n.files, format, out, options);
        benchmark::DoNotOptimize(r.chapters);
    }
    state.SetLabel(exporter::formatName(format).toStdString());
    state.counters["bytes"] = double(QFileInfo(out).size());
    state.counters["words"] = Chapters * ScenesPerChapter * WordsPerScene;
}

void BM_ProjectSnapshot(benchmark::State& state) {
    Novel& n = novel();
    QDateTime when = QDateTime::currentDateTimeUtc();
    for (auto _ : state) {
        const QString path = backup::takeSnapshot(n.folder, when);
        state.PauseTiming();
        state.counters["bytes"] = double(QFileInfo(path).size());
        QFile::remove(path);
        when = when.addSecs(1);
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_Export)
    ->DenseRange(int(exporter::Format::Rtf), int(exporter::Format::Text))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProjectSnapshot)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
