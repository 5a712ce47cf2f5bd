#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/benchmain.h"
#include "platform/reportlist.h"

// A drop of many selected rows in a long list must stay quick: the move is
// one reordering of the whole list, not one insert and one remove per row.
namespace {

void fill(platform::ReportList& list, int rows) {
    list.clearRows();
    for (int i = 0; i < rows; ++i)
        list.addRow(QStringLiteral("Chapter %1").arg(i + 1),
                    {"0", "0", "0", "ShortDesc", QString::number(i)});
}

// range(0) rows, every second one selected, dropped on the first row.
void MoveHalfOfTheRows(benchmark::State& state) {
    const int rows = int(state.range(0));
    platform::ReportList list;
    list.setColumns({{"Chapter", 70},
                     {"Scenes", 50},
                     {"Words", 50},
                     {"Total", 50},
                     {"Short Desc", 50},
                     {"ID", 50}});
    fill(list, rows);
    for (auto _ : state) {
        state.PauseTiming();
        for (int pos = 1; pos < rows; pos += 2) list.setRowSelected(pos, true);
        state.ResumeTiming();
        list.moveSelected(0);
    }
    state.SetComplexityN(rows);
}
BENCHMARK(MoveHalfOfTheRows)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

void RemoveHalfOfTheRows(benchmark::State& state) {
    const int rows = int(state.range(0));
    platform::ReportList list;
    list.setColumns({{"Chapter", 70}, {"ID", 50}});
    for (auto _ : state) {
        state.PauseTiming();
        fill(list, rows);
        for (int pos = 1; pos < rows; pos += 2) list.setRowSelected(pos, true);
        state.ResumeTiming();
        list.removeSelected();
    }
}
BENCHMARK(RemoveHalfOfTheRows)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv);
}
