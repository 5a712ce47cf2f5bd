// The story's identifiers and list operations at the ceiling of a run: 10,000
// identifiers, lists of up to 5,000 rows, 10,000 scene records.
//
// The lists are the main window's own (created by createWindows(), window
// shown, events processed inside the timed part as the user would see them).
// Where an operation asks through a message box, the row-level part that runs
// after the answer is timed, never the box.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTreeWidgetItem>
#include <vector>

#include "bench/benchmain.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "platform/reportlist.h"
#include "story/records.h"

namespace {

constexpr std::uint32_t Seed = 20261215;

// Fresh story and windows, main window shown.
struct Windows {
    Windows() {
        resetStory(Seed);
        createWindows();
        MainForm->resize(1024, 700);
        MainForm->show();
        QApplication::processEvents();
    }
    ~Windows() { destroyWindows(); }
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;
};

void fillChapters(platform::ReportList& list, int rows) {
    list.clearRows();
    for (int i = 1; i <= rows; ++i)
        list.addRow(QStringLiteral("Chapter %1").arg(i),
                    {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                     QStringLiteral("ShortDesc"), QString::number(i)});
}

// --- Identifiers

void BM_NewIdAll(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        resetStory(Seed);
        state.ResumeTiming();
        for (int i = 0; i < IdMax; ++i) benchmark::DoNotOptimize(issueId());
    }
}

void BM_NewIdLast(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        resetStory(Seed);
        for (int i = 0; i < IdMax - 1; ++i) issueId();
        state.ResumeTiming();
        benchmark::DoNotOptimize(issueId());
    }
}

// --- Lists (argument: rows in the list)

// One row added to the sorted character list.
void BM_AddSortedRow(benchmark::State& state) {
    Windows w;
    platform::ReportList& list = *MainForm->ListView3;
    const int rows = int(state.range(0));
    for (int i = 0; i < rows; ++i)
        list.addRow(QStringLiteral("Character %1").arg(i),
                    {QStringLiteral("ShortDesc"), QString::number(i)});
    QApplication::processEvents();
    for (auto _ : state) {
        const int pos = list.addRow(QStringLiteral("Character 2500x"),
                                    {QStringLiteral("ShortDesc"), QStringLiteral("1")});
        QApplication::processEvents();
        state.PauseTiming();
        list.removeRow(pos);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_RenumberChapters(benchmark::State& state) {
    Windows w;
    platform::ReportList& list = *MainForm->ListView2;
    fillChapters(list, int(state.range(0)));
    QApplication::processEvents();
    for (auto _ : state) {
        MainForm->RenumberChapters();
        QApplication::processEvents();
    }
}

// Half the rows selected and deleted (the answer to the box is Yes).
void BM_DeleteChapter(benchmark::State& state) {
    Windows w;
    platform::ReportList& list = *MainForm->ListView2;
    const int rows = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        fillChapters(list, rows);
        for (int pos = 0; pos < rows; pos += 2) list.setRowSelected(pos, true);
        QApplication::processEvents();
        state.ResumeTiming();
        list.removeSelected();
        QApplication::processEvents();
    }
}

// A fifth of the rows (every fifth) selected and dropped on the row in the middle.
void BM_DropRows(benchmark::State& state) {
    Windows w;
    platform::ReportList& list = *MainForm->ListView2;
    const int rows = int(state.range(0));
    fillChapters(list, rows);
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        list.clearSelection();
        for (int pos = 0; pos < rows; pos += 5) list.setRowSelected(pos, true);
        QApplication::processEvents();
        state.ResumeTiming();
        list.moveSelected(rows / 2 + 1);
        QApplication::processEvents();
    }
}

// 2 * rows scene records, rows of them in each of two chapters. Each step
// selects the other chapter, so the handler clears the rows shown before and
// builds the new chapter's rows, as a user switching chapters sees it.
void BM_ChapterSelect(benchmark::State& state) {
    Windows w;
    const int rows = int(state.range(0));
    StoryState& s = story();
    for (int i = 0; i < 2 * rows; ++i) {
        TScene scene;
        scene.Id = issueId();
        scene.ChapterId = i % 2 == 0 ? 1 : 2;
        scene.Name = QStringLiteral("Scene %1").arg(i + 1);
        scene.ShortDesc = QStringLiteral("ShortDesc");
        scene.FileName = QStringLiteral("scene%1.rtf").arg(i + 1);
        s.Scenes.push_back(scene);
        ++s.SceneCount;
    }
    platform::ReportList& list = *MainForm->ListView1;
    platform::ReportList& chapters = *MainForm->ListView2;
    for (int id : {1, 2})
        chapters.addRow(QStringLiteral("Chapter %1").arg(id),
                        {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                         QStringLiteral("ShortDesc"), QString::number(id)});
    chapters.setRowSelected(1, true);
    QApplication::processEvents();
    int next = 0;
    for (auto _ : state) {
        // Changing the selected row runs the chapter selection handler.
        chapters.clearSelection();
        chapters.setRowSelected(next, true);
        QApplication::processEvents();
        state.PauseTiming();
        if (list.rowCount() != rows || list.subItem(0, 6) != QString::number(next + 1))
            state.SkipWithError("wrong scene list");
        next = 1 - next;
        state.ResumeTiming();
    }
}

void listSizes(benchmark::internal::Benchmark* b) {
    for (int rows : {100, 250, 500, 1000, 2500, 5000}) b->Arg(rows);
    b->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_NewIdAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewIdLast)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_AddSortedRow)->Apply(listSizes);
BENCHMARK(BM_RenumberChapters)->Apply(listSizes);
BENCHMARK(BM_DeleteChapter)->Apply(listSizes);
BENCHMARK(BM_DropRows)->Apply(listSizes);
BENCHMARK(BM_ChapterSelect)->Apply(listSizes);

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv);
}
