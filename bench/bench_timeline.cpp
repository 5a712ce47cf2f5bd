// The timeline of a novel: 1,000 scenes (100 chapters of 10) with
// viewpoints, dates, times now and then, flashbacks and undated scenes; 100
// bible records of each kind, the casts found in the 150,000 words.
//
// BM_TimelineBuild: the computations alone (order, lanes, flashbacks,
// continuity). BM_TimelineOpen: Tools, Timeline... from nothing to the
// window drawn: the window made, the timeline built, laid out and painted.
// BM_TimelineLanesByLocation: switching the lanes to locations and back.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <memory>

#include "bench/benchmain.h"
#include "bench/novel.h"
#include "editor/appearances.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "model/story.h"
#include "model/timeline.h"
#include "story/timelineform.h"
#include "story/timelineview.h"

namespace {

benchnovel::Novel& novel() {
    static benchnovel::Novel n({100, 0, 0, true});
    return n;
}

// The novel open in the main window, its casts found.
void openNovel() {
    createWindows();
    MainForm->resize(1200, 800);
    MainForm->StartProjects(novel().folder);
    QApplication::processEvents();
    editor::AppearanceFinder& finder = MainForm->appearances();
    if (finder.isSearching()) {
        QEventLoop loop;
        QObject::connect(&finder, &editor::AppearanceFinder::castsChanged, &loop,
                         &QEventLoop::quit);
        loop.exec();
    }
}

void drawn(TTimelineForm* form) {
    QApplication::processEvents();
    form->View->viewport()->repaint();
}

void counters(benchmark::State& state, const model::timeline::Timeline& t) {
    int flashbacks = 0;
    for (const auto& s : t.scenes) flashbacks += s.flashbackOf >= 0;
    state.counters["dated"] = double(t.scenes.size());
    state.counters["undated"] = double(t.undated.size());
    state.counters["lanes"] = double(t.lanes.size());
    state.counters["flashbacks"] = flashbacks;
    state.counters["flags"] = double(t.clashes.size());
}

void BM_TimelineBuild(benchmark::State& state) {
    const model::StoryData& story = novel().story;
    model::timeline::SceneCasts casts;
    // Two places named in each scene, as a cast would give them.
    int n = 0;
    for (const model::ChapterEntry& e : story.chapters)
        for (const TScene& s : e.scenes) {
            casts[s.Id] = {{story.locations[size_t(n % 30)].Id, 3, 0},
                           {story.locations[size_t((n * 7) % 30)].Id, 1, 40}};
            ++n;
        }
    model::timeline::Timeline t;
    for (auto _ : state) {
        t = model::timeline::build(story, model::timeline::LaneKind(state.range(0)), casts);
        benchmark::DoNotOptimize(t.scenes.data());
    }
    counters(state, t);
}
BENCHMARK(BM_TimelineBuild)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"by_location"})
    ->Unit(benchmark::kMillisecond);

void BM_TimelineOpen(benchmark::State& state) {
    openNovel();
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<TTimelineForm> old(std::exchange(MainForm->TimelineForm, nullptr));
        old.reset();
        QApplication::processEvents();
        state.ResumeTiming();
        MainForm->Timeline1Click();
        drawn(MainForm->TimelineForm);
    }
    counters(state, MainForm->TimelineForm->View->timeline());
    destroyWindows();
}
BENCHMARK(BM_TimelineOpen)->Unit(benchmark::kMillisecond);

void BM_TimelineLanesByLocation(benchmark::State& state) {
    openNovel();
    MainForm->Timeline1Click();
    TTimelineForm* form = MainForm->TimelineForm;
    drawn(form);
    for (auto _ : state) {
        form->LaneBox->setCurrentIndex(1);
        drawn(form);
        state.PauseTiming();
        form->LaneBox->setCurrentIndex(0);
        drawn(form);
        state.ResumeTiming();
    }
    form->LaneBox->setCurrentIndex(1);
    counters(state, form->View->timeline());
    destroyWindows();
}
BENCHMARK(BM_TimelineLanesByLocation)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv);
}
