// Who appears where on a novel: 100 chapters of 10 scenes, 150 words each
// (150,000 words), 300 bible records (100 of each kind) whose names the
// finder looks for, one of them, by an alias, 7,500 times. No scene is open:
// every text is read from its file. Timed from the call that starts the
// search to the casts in place; the UI thread's share (gathering the files'
// bytes) is counted apart.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include "bench/benchmain.h"
#include "bench/novel.h"
#include "editor/appearances.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "model/story.h"

namespace {

benchnovel::Novel& novel() {
    static benchnovel::Novel n({100, 0, 0});
    return n;
}

void waitForCasts() {
    editor::AppearanceFinder& finder = MainForm->appearances();
    if (!finder.isSearching()) return;
    QEventLoop loop;
    QObject::connect(&finder, &editor::AppearanceFinder::castsChanged, &loop, &QEventLoop::quit);
    loop.exec();
}

void BM_AppearancesOfNovel(benchmark::State& state) {
    createWindows();
    MainForm->StartProjects(novel().folder);
    model::Story& story = MainForm->story();
    TCharacter anna = story.characters().front();
    anna.Aliases = QStringLiteral("Anna");
    story.updateCharacters({anna});
    QApplication::processEvents();  // the names reach the finder
    waitForCasts();
    double uiMs = 0;
    for (auto _ : state) {
        QElapsedTimer ui;
        ui.start();
        MainForm->FindAppearances();
        uiMs += double(ui.nsecsElapsed()) / 1e6;
        waitForCasts();
    }
    int names = 0;
    for (const auto& [scene, cast] : MainForm->appearances().casts())
        for (const auto& [record, mentions] : cast) names += mentions.count;
    state.counters["mentions"] = names;
    state.counters["ui_thread_ms"] = benchmark::Counter(uiMs, benchmark::Counter::kAvgIterations);
    state.counters["records"] =
        int(story.characters().size() + story.locations().size() + story.items().size());
    destroyWindows();
}
BENCHMARK(BM_AppearancesOfNovel)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv);
}
