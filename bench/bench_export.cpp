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
#include "bench/novel.h"
#include "export/exporter.h"
#include "project/files.h"
#include "project/project.h"

namespace {

using benchnovel::Chapters;
using benchnovel::ScenesPerChapter;
using benchnovel::WordsPerScene;

// The novel with ten of each bible record, its files read as the window holds them.
struct Novel : benchnovel::Novel {
    Novel() : benchnovel::Novel({10}), files(project::ProjectFiles::read(folder)) {}
    std::unique_ptr<project::ProjectFiles> files;
};

Novel& novel() {
    static Novel n;
    return n;
}

void BM_Export(benchmark::State& state) {
    Novel& n = novel();
    const auto format = exporter::Format(state.range(0));
    const QString out = n.path("book." + exporter::formatName(format));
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
