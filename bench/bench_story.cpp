// The outline operations of the main window at the ceiling of a story, the
// lists included: 10,000 records, either 5,000 chapters of one scene each or
// 5,000 scenes in one chapter (and 4,998 in a second), that chapter selected
// so the scene list shows its 5,000 rows.
//
// Each step asks the window's story for the change, as the commands do once
// a question is answered, and processes the events inside the timed part:
// the notices, the lists following them and the repaint. The undo of each
// operation is timed on its own. The story is loaded afresh, untimed, before
// every step.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <functional>

#include "bench/benchmain.h"
#include "bench/ceilingstories.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "model/story.h"
#include "platform/reportlist.h"

namespace {

using model::Story;
using model::StoryData;

using namespace ceiling;

// Fresh windows, main window shown.
struct Windows {
    Windows() {
        createWindows();
        MainForm->resetStory(Seed);
        MainForm->resize(1024, 700);
        MainForm->show();
        QApplication::processEvents();
    }
    ~Windows() { destroyWindows(); }
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;
};

// manyChapters() with the first chapter moved to the end: every name is off
// by one from its position.
const StoryData& shiftedChapters() {
    static const StoryData data = [] {
        StoryData d = manyChapters();
        std::rotate(d.chapters.begin(), d.chapters.begin() + 1, d.chapters.end());
        return d;
    }();
    return data;
}

// `rows` scenes in each of two chapters (2 * rows records).
StoryData twoChapters(int rows) {
    Story story(Seed);
    const QList<int> chapters = story.addChapters(2);
    story.addScenes(chapters[0], rows);
    story.addScenes(chapters[1], rows);
    return story.data();
}

Story& story() {
    return MainForm->story();
}

// The lists must show the story after every step.
bool listsShowStory() {
    return MainForm->ListView2->rowCount() == story().rowCount(model::ListRef::chapters()) &&
           MainForm->ListView1->rowCount() ==
               story().rowCount(model::ListRef::scenes(MainForm->shownChapterId()));
}

using Op = std::function<void(Story&)>;

// Loads `data` with the first chapter selected; times `op`, or with `undo`
// the undo of it.
void timeOp(benchmark::State& state, const StoryData& data, const Op& op, bool undo) {
    Windows w;
    for (auto _ : state) {
        state.PauseTiming();
        story().load(data);
        MainForm->ListView2->setRowSelected(0, true);  // shows its scenes
        if (undo) op(story());
        QApplication::processEvents();
        state.ResumeTiming();
        undo ? story().undo() : op(story());
        QApplication::processEvents();
        state.PauseTiming();
        if (!listsShowStory()) state.SkipWithError("the lists do not show the story");
        state.ResumeTiming();
    }
}

void renumberChapters(Story& s) {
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
    timeOp(st, shiftedChapters(), renumberChapters, false);
}
void BM_UndoRenumberChapters(benchmark::State& st) {
    timeOp(st, shiftedChapters(), renumberChapters, true);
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

// One character added to a sorted list of `rows` characters.
void BM_AddCharacter(benchmark::State& state) {
    Windows w;
    const int rows = int(state.range(0));
    Story filled(Seed);
    for (int i = 0; i < rows; ++i) filled.addCharacter();
    const StoryData data = filled.data();
    for (auto _ : state) {
        state.PauseTiming();
        story().load(data);
        QApplication::processEvents();
        state.ResumeTiming();
        story().addCharacter();
        QApplication::processEvents();
    }
}

// Two chapters of `rows` scenes each. Each step selects the other chapter,
// so the handler clears the rows shown before and builds the new chapter's
// rows, as a user switching chapters sees it.
void BM_ChapterSelect(benchmark::State& state) {
    Windows w;
    const int rows = int(state.range(0));
    story().load(twoChapters(rows));
    platform::ReportList& chapters = *MainForm->ListView2;
    chapters.setRowSelected(1, true);
    QApplication::processEvents();
    int next = 0;
    for (auto _ : state) {
        chapters.clearSelection();
        chapters.setRowSelected(next, true);
        QApplication::processEvents();
        state.PauseTiming();
        if (MainForm->ListView1->rowCount() != rows ||
            MainForm->shownChapterId() != story().chapters()[size_t(next)].chapter.Id)
            state.SkipWithError("wrong scene list");
        next = 1 - next;
        state.ResumeTiming();
    }
}

void listSizes(benchmark::internal::Benchmark* b) {
    for (int rows : {100, 250, 500, 1000, 2500, 5000}) b->Arg(rows);
    b->Unit(benchmark::kMillisecond);
}

// Two chapters and their scenes share the 10,000 identifiers, so the largest
// pair of chapters holds 4,999 scenes each.
void chapterPairSizes(benchmark::internal::Benchmark* b) {
    for (int rows : {100, 250, 500, 1000, 2500, 4999}) b->Arg(rows);
    b->Unit(benchmark::kMillisecond);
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
BENCHMARK(BM_AddCharacter)->Apply(listSizes);
BENCHMARK(BM_ChapterSelect)->Apply(chapterPairSizes);

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv);
}
