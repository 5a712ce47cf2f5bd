// Search and Replace through the window on a novel: 100 chapters of 10
// scenes, 150 words each (150,000 words), no scene read yet. Timed from the
// Search button to the complete result list: the texts gathered on the UI
// thread, the scene files read and searched on the worker threads, and
// every result row added to the dialog's tree.
//
// The argument picks the search: 0, a name the novel holds 7,500 times
// (every scene has matches); 1, a word it does not hold (the reading alone).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTreeWidget>
#include <ctime>

#include "bench/benchmain.h"
#include "bench/novel.h"
#include "dialogs/searchreplaceform.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "model/story.h"
#include "project/project.h"

namespace {

// CPU time of the whole process, the search's worker threads included.
double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

using benchnovel::Chapters;
using benchnovel::Novel;
using benchnovel::ScenesPerChapter;
using benchnovel::WordsPerScene;

Novel& novel() {
    static Novel n;
    return n;
}

void BM_SearchNovelToResults(benchmark::State& state) {
    createWindows();
    MainForm->StartProjects(novel().folder);
    MainForm->show();
    QApplication::processEvents();
    MainForm->SearchReplace1Click();
    TSearchReplaceForm* form = MainForm->SearchReplaceForm;
    form->FindText->setText(state.range(0) == 0 ? QStringLiteral("Anna") : QStringLiteral("zebra"));
    QApplication::processEvents();
    int rows = 0;
    double cpu = 0;
    for (auto _ : state) {
        const double cpuBefore = processCpuMs();
        QEventLoop loop;
        QObject::connect(form, &TSearchReplaceForm::searchFinished, &loop, &QEventLoop::quit);
        form->SearchButton->click();
        if (form->isSearching()) loop.exec();
        cpu += processCpuMs() - cpuBefore;
        state.PauseTiming();
        rows = 0;
        for (QTreeWidgetItemIterator it(form->Results); *it; ++it) ++rows;
        state.ResumeTiming();
    }
    state.counters["result_rows"] = rows;
    state.counters["all_threads_cpu_ms"] =
        benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
    state.counters["words"] = Chapters * ScenesPerChapter * WordsPerScene;
    destroyWindows();
}
BENCHMARK(BM_SearchNovelToResults)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv);
}
