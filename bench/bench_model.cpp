// The story model's outline operations at the ceiling of a story: 10,000
// records, either as 5,000 chapters of one scene each or with 5,000 scenes
// in one chapter (and 4,998 in a second). Each operation is timed, and the
// undo of it on its own; the story is loaded afresh, untimed, before each.
//
// The model alone: its notices go out with nothing connected, so the
// figures are what the model adds to whatever a list does with them.

#include <benchmark/benchmark.h>

#include <functional>

#include "bench/ceilingstories.h"
#include "model/story.h"

namespace {

using model::ListRef;
using model::Story;
using model::StoryData;

using namespace ceiling;

using Op = std::function<void(Story&)>;

// Times `op` on a freshly loaded story; with `undo`, times the undo of it.
void timeOp(benchmark::State& state, const StoryData& data, const Op& op, bool undo) {
    Story story(Seed);
    for (auto _ : state) {
        state.PauseTiming();
        story.load(data);
        if (undo) {
            op(story);
            state.ResumeTiming();
            story.undo();
        } else {
            state.ResumeTiming();
            op(story);
        }
        benchmark::ClobberMemory();
    }
}

// After the first chapter went to the end every name is off by one.
void renumberChapters(Story& s) {
    s.moveChapters({s.chapters().front().chapter.Id}, -1);
    s.renumberChapters();
}

void BM_DeleteChapters(benchmark::State& st) {
    timeOp(st, manyChapters(), deleteChapters, false);
}
void BM_UndoDeleteChapters(benchmark::State& st) {
    timeOp(st, manyChapters(), deleteChapters, true);
}
void BM_ReorderChapters(benchmark::State& st) {
    timeOp(st, manyChapters(), reorderChapters, false);
}
void BM_UndoReorderChapters(benchmark::State& st) {
    timeOp(st, manyChapters(), reorderChapters, true);
}
void BM_RenumberChapters(benchmark::State& st) {
    Story story(Seed);
    for (auto _ : st) {
        st.PauseTiming();
        story.load(manyChapters());
        story.moveChapters({story.chapters().front().chapter.Id}, -1);
        st.ResumeTiming();
        story.renumberChapters();
    }
}
void BM_UndoRenumberChapters(benchmark::State& st) {
    timeOp(st, manyChapters(), renumberChapters, true);
}
void BM_DeleteScenes(benchmark::State& st) {
    timeOp(st, manyScenes(), deleteScenes, false);
}
void BM_UndoDeleteScenes(benchmark::State& st) {
    timeOp(st, manyScenes(), deleteScenes, true);
}
void BM_ReorderScenes(benchmark::State& st) {
    timeOp(st, manyScenes(), reorderScenes, false);
}
void BM_UndoReorderScenes(benchmark::State& st) {
    timeOp(st, manyScenes(), reorderScenes, true);
}
void BM_MoveScenesToChapter(benchmark::State& st) {
    timeOp(st, manyScenes(), moveScenesToChapter, false);
}
void BM_UndoMoveScenesToChapter(benchmark::State& st) {
    timeOp(st, manyScenes(), moveScenesToChapter, true);
}

// What a scene list reads when its chapter of 5,000 scenes is selected.
void BM_RowsOfChapter(benchmark::State& st) {
    Story story(Seed);
    story.load(manyScenes());
    const ListRef list = ListRef::scenes(story.chapters().front().chapter.Id);
    for (auto _ : st) benchmark::DoNotOptimize(story.rows(list));
}

// One scene added at the ceiling's last free identifier.
void BM_AddSceneLastId(benchmark::State& st) {
    Story story(Seed);
    StoryData data = manyScenes();
    data.chapters[1].scenes.resize(data.chapters[1].scenes.size() - 2);  // two free
    for (auto _ : st) {
        st.PauseTiming();
        story.load(data);
        story.addScenes(story.chapters()[1].chapter.Id, 1);
        st.ResumeTiming();
        story.addScenes(story.chapters()[1].chapter.Id, 1);
    }
}

}  // namespace

BENCHMARK(BM_DeleteChapters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoDeleteChapters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReorderChapters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoReorderChapters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenumberChapters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoRenumberChapters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteScenes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoDeleteScenes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReorderScenes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoReorderScenes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveScenesToChapter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoMoveScenesToChapter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RowsOfChapter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddSceneLastId)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
