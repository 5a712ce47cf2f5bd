// Memory of the window with the 150,000-word novel open, as resident set
// size after each stage of a long session:
//
//   open        the project opened and the window shown
//   all_read    every scene shown once (each keeps its document, and so its
//               undo history, for the run)
//   switches    1,000 more scene switches across the book
//   exports     100 exports of the whole book, the formats in turn, as the
//               window makes them (project files read, book written)
//   closed      the windows destroyed
//
// The figures are taken after malloc_trim(), so memory the allocator merely
// keeps for reuse does not count as growth. Switches and exports should
// leave the figure where reading every scene put it.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QFile>
#include <QRegularExpression>

#include "bench/benchmain.h"
#include "bench/novel.h"
#include "export/exporter.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "platform/reportlist.h"
#include "project/files.h"
#include "session/projectsession.h"

namespace {

double residentMb() {
    malloc_trim(0);
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    const QRegularExpression rss(QStringLiteral("VmRSS:\\s+(\\d+) kB"));
    const auto match = rss.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toDouble() / 1024.0 : 0;
}

void showScene(int chapter, int scene) {
    MainForm->ListView2->clearSelection();
    MainForm->ListView2->setRowSelected(chapter, true);
    MainForm->ListView1->clearSelection();
    MainForm->ListView1->setRowSelected(scene, true);
    QApplication::processEvents();
}

void BM_MemoryNovelSession(benchmark::State& state) {
    static benchnovel::Novel novel;
    for (auto _ : state) {
        state.counters["start_mb"] = residentMb();
        createWindows();
        MainForm->StartProjects(novel.folder);
        MainForm->resize(1110, 700);
        MainForm->show();
        QApplication::processEvents();
        state.counters["open_mb"] = residentMb();

        for (int c = 0; c < benchnovel::Chapters; ++c)
            for (int s = 0; s < benchnovel::ScenesPerChapter; ++s) showScene(c, s);
        state.counters["all_read_mb"] = residentMb();
        // As the release timer does once the scenes were left a minute.
        MainForm->session().releaseDocuments(0);
        state.counters["released_mb"] = residentMb();

        for (int i = 0; i < 1000; ++i)
            showScene((i * 37) % benchnovel::Chapters, (i * 7) % benchnovel::ScenesPerChapter);
        state.counters["switches_mb"] = residentMb();

        const QStringList formats = exporter::formatNames();
        for (int i = 0; i < 100; ++i) {
            MainForm->session().save();
            const auto files = project::ProjectFiles::read(MainForm->session().folder(), false,
                                                           project::ProjectFiles::Reading::EachUse);
            const auto format = exporter::Format(i % formats.size());
            const exporter::ExportResult result = exporter::exportProject(
                *files, format, novel.path(QStringLiteral("book.") + exporter::formatName(format)),
                {});
            if (!result.problems.isEmpty()) state.SkipWithError("the export found problems");
        }
        state.counters["exports_mb"] = residentMb();

        destroyWindows();
        state.counters["closed_mb"] = residentMb();
    }
}
BENCHMARK(BM_MemoryNovelSession)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv);
}
