// The window with a project at the size of a novel: 100 chapters of 10
// scenes, 150 words each (150,000 words), and two scenes of 5,000 words.
//
// - Opening: the eleven windows created, the project opened and the main
//   window shown and drawn; the bare window (no project) beside it.
// - Switching between the two long scenes through the scene list, each
//   already read once, the repaint included.
// - Autosave of one changed scene: the part on the UI thread (the document
//   serialised and handed to the project's writer); the write itself runs
//   on the project's own thread and is waited for untimed.
// - Showing one large scene for the first time (its RTF read into a
//   document, its words counted, laid out and drawn), by the size of its
//   file in MB: what the limit on the size of a shown scene is chosen from.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <map>
#include <memory>

#include "bench/benchmain.h"
#include "bench/novel.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "model/story.h"
#include "platform/reportlist.h"
#include "project/autosave.h"
#include "project/project.h"
#include "session/projectsession.h"

namespace {

using benchnovel::Chapters;

// Chapter 0 holds the two long scenes as its first two.
benchnovel::Novel& novel() {
    static benchnovel::Novel n({0, 2, 5000});
    return n;
}

void showDrawn() {
    MainForm->resize(1110, 700);
    MainForm->show();
    QApplication::processEvents();
}

void selectScene(int row) {
    MainForm->ListView1->clearSelection();
    MainForm->ListView1->setRowSelected(row, true);
    QApplication::processEvents();
}

void BM_OpenNovelToShownWindow(benchmark::State& state) {
    const QString folder = novel().folder;
    for (auto _ : state) {
        createWindows();
        MainForm->StartProjects(folder);
        showDrawn();
        state.PauseTiming();
        if (MainForm->story().chapters().size() != size_t(Chapters))
            state.SkipWithError("the project did not open");
        destroyWindows();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenNovelToShownWindow)->Unit(benchmark::kMillisecond);

void BM_BareWindowShown(benchmark::State& state) {
    for (auto _ : state) {
        createWindows();
        showDrawn();
        state.PauseTiming();
        destroyWindows();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareWindowShown)->Unit(benchmark::kMillisecond);

// The novel open in a shown window, chapter 0 shown in the scene list.
struct OpenNovel {
    OpenNovel() {
        createWindows();
        MainForm->StartProjects(novel().folder);
        showDrawn();
        MainForm->ListView2->setRowSelected(0, true);
        QApplication::processEvents();
    }
    ~OpenNovel() { destroyWindows(); }
};

void BM_SwitchLongScenes(benchmark::State& state) {
    OpenNovel open;
    selectScene(0);
    selectScene(1);
    int row = 0;
    for (auto _ : state) {
        selectScene(row);
        row = 1 - row;
    }
}
BENCHMARK(BM_SwitchLongScenes)->Unit(benchmark::kMillisecond);

void BM_AutosaveLongSceneUiThread(benchmark::State& state) {
    OpenNovel open;
    selectScene(0);
    ProjectSession& session = MainForm->session();
    const int scene = session.shownId();
    for (auto _ : state) {
        state.PauseTiming();
        QTextCursor(MainForm->RichEdit1->document()).insertText(QStringLiteral("x"));
        state.ResumeTiming();
        session.autosave().flush(scene);
        state.PauseTiming();
        session.project().waitForWrites();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AutosaveLongSceneUiThread)->Unit(benchmark::kMillisecond);

// About 150,000 words of the novel's kind of text make 1 MB of RTF.
benchnovel::Novel& largeSceneNovel(int megabytes) {
    static std::map<int, std::unique_ptr<benchnovel::Novel>> novels;
    std::unique_ptr<benchnovel::Novel>& n = novels[megabytes];
    if (!n) n = std::make_unique<benchnovel::Novel>(benchnovel::Shape{0, 1, megabytes * 150'000});
    return *n;
}

void BM_ShowLargeScene(benchmark::State& state) {
    benchnovel::Novel& large = largeSceneNovel(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        createWindows();
        MainForm->StartProjects(large.folder);
        showDrawn();
        MainForm->ListView2->setRowSelected(0, true);
        QApplication::processEvents();
        state.ResumeTiming();
        selectScene(0);
        // The editor lays out the rest of a long text in steps after it
        // shows the first screen; the size is known once all of it is.
        benchmark::DoNotOptimize(MainForm->RichEdit1->document()->size());
        state.PauseTiming();
        if (MainForm->RichEdit1->document()->characterCount() < 100'000)
            state.SkipWithError("the scene was not shown");
        destroyWindows();
        state.ResumeTiming();
    }
    const int first = large.story.chapters.front().scenes.front().Id;
    const QFileInfo file(large.folder + QStringLiteral("/scenes/") + project::sceneFileName(first));
    state.counters["rtf_bytes"] = double(file.size());
}
BENCHMARK(BM_ShowLargeScene)->Arg(1)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv);
}
