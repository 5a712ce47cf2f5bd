// A project on disk at the size of a novel: 100 chapters of 10 scenes, 150
// words each, 150,000 words in all, the texts lightly formatted.
//
// Opening reads and checks the index and reads every scene file (keeping
// its bytes and hash for the outside-change check); reading all scenes into
// documents is timed apart, as a window reads one scene at a time. Saving
// one changed scene is timed twice: the part on the calling (UI) thread,
// which serialises the document and queues it, and the whole until the file
// is on disk (written, synced, renamed). The index save likewise.
//
// The project layer alone: no window; QtGui for the scene documents.

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

#include "bench/novel.h"
#include "project/files.h"
#include "project/inspect.h"
#include "project/project.h"
#include "project/text.h"

namespace {

using benchnovel::Chapters;
using benchnovel::fill;
using benchnovel::ScenesPerChapter;
using benchnovel::WordsPerScene;

// The novel, and a scene in its middle that the long-scene saves replace.
struct Novel : benchnovel::Novel {
    int bigScene = story.chapters[50].scenes[5].Id;
};

Novel& novel() {
    static Novel n;
    return n;
}

void BM_OpenProject(benchmark::State& state) {
    Novel& n = novel();
    for (auto _ : state) {
        project::Project p;
        p.open(n.folder);
        benchmark::DoNotOptimize(p.story().chapters.size());
        state.PauseTiming();
        p.close();
        state.ResumeTiming();
    }
    state.counters["scenes"] = Chapters * ScenesPerChapter;
    state.counters["words"] = Chapters * ScenesPerChapter * WordsPerScene;
}

// Open, then every scene read into a document of its own.
void BM_OpenProjectAndReadAllScenes(benchmark::State& state) {
    Novel& n = novel();
    for (auto _ : state) {
        project::Project p;
        p.open(n.folder);
        std::vector<std::unique_ptr<QTextDocument>> documents;
        for (const model::ChapterEntry& e : p.story().chapters) {
            for (const TScene& s : e.scenes) {
                documents.push_back(std::make_unique<QTextDocument>());
                p.loadText(s.Id, documents.back().get());
            }
        }
        state.PauseTiming();
        documents.clear();
        p.close();
        state.ResumeTiming();
    }
}

// saveText() on the calling thread; its write is waited for untimed.
void BM_SaveScene_UiThread(benchmark::State& state) {
    Novel& n = novel();
    project::Project p;
    p.open(n.folder);
    QTextDocument document;
    fill(&document, int(state.range(0)), 3);
    const int id = state.range(0) > WordsPerScene ? n.bigScene : n.story.chapters[10].scenes[2].Id;
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        p.saveText(id, document);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        p.waitForWrites();
    }
    state.counters["words"] = double(state.range(0));
}

// saveText() until the file is on disk.
void BM_SaveScene_Total(benchmark::State& state) {
    Novel& n = novel();
    project::Project p;
    p.open(n.folder);
    QTextDocument document;
    fill(&document, int(state.range(0)), 4);
    const int id = state.range(0) > WordsPerScene ? n.bigScene : n.story.chapters[10].scenes[2].Id;
    for (auto _ : state) {
        p.saveText(id, document);
        p.waitForWrites();
    }
    state.counters["words"] = double(state.range(0));
}

void BM_SaveIndex_UiThread(benchmark::State& state) {
    Novel& n = novel();
    project::Project p;
    p.open(n.folder);
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        p.save(n.story);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        p.waitForWrites();
    }
}

void BM_SaveIndex_Total(benchmark::State& state) {
    Novel& n = novel();
    project::Project p;
    p.open(n.folder);
    for (auto _ : state) {
        p.save(n.story);
        p.waitForWrites();
    }
}

// The words of every scene file, as `quillary stats` counts them: straight
// from the RTF (Arg 1), or from a document read per scene (Arg 0, the way
// it was done before). Both must give the same count, scene by scene.
void BM_CountWords(benchmark::State& state) {
    Novel& n = novel();
    const auto files = project::ProjectFiles::read(n.folder);
    std::vector<QByteArray> texts;
    for (const model::ChapterEntry& c : files->content().story.chapters)
        for (const TScene& scene : c.scenes)
            if (const auto t = files->text(scene.Id)) texts.push_back(t->bytes);
    for (const QByteArray& t : texts) {
        if (project::countWordsIn(t) != project::countWords(project::plainText(t))) {
            state.SkipWithError("the two counts differ");
            return;
        }
    }
    const bool streaming = state.range(0) == 1;
    int words = 0;
    for (auto _ : state) {
        words = 0;
        for (const QByteArray& t : texts)
            words +=
                streaming ? project::countWordsIn(t) : project::countWords(project::plainText(t));
        benchmark::DoNotOptimize(words);
    }
    state.counters["words"] = words;
    if (words != benchnovel::Words) state.SkipWithError("not the novel's word count");
}

// What `quillary stats` does after starting: the project read, every scene counted.
void BM_Stats(benchmark::State& state) {
    Novel& n = novel();
    for (auto _ : state) {
        const auto files = project::ProjectFiles::read(n.folder);
        int words = 0;
        for (const project::ChapterWords& c : project::wordCounts(*files)) words += c.words;
        benchmark::DoNotOptimize(words);
    }
}

}  // namespace

BENCHMARK(BM_CountWords)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Stats)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenProjectAndReadAllScenes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveScene_UiThread)
    ->Arg(WordsPerScene)
    ->Arg(5000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveScene_Total)->Arg(WordsPerScene)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveIndex_UiThread)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveIndex_Total)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
