// Reading and writing the settings file: the plain file of 44 keys, the
// same file with 1 MB of other programs' lines around it, and the file
// followed by 50 MiB of blank lines (only its first part is read).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>

#include "bench/benchmain.h"
#include "config/configform.h"
#include "main/forms.h"

namespace {

QString settingsPath() {
    return TConfigForm::settingsFolder() + TConfigForm::settingsFileName();
}

// Writes the 44 keys as the dialog holds them, then pads the file when asked:
// half a megabyte of foreign sections before our keys and half after.
void prepareFile(bool padded) {
    QFile::remove(settingsPath());
    ConfigForm->SaveConfig();
    if (!padded) return;
    QFile file(settingsPath());
    if (!file.open(QIODevice::ReadOnly)) return;
    const QByteArray ours = file.readAll();
    file.close();
    auto foreign = [](int part) {
        QByteArray bytes;
        int line = 0;
        while (bytes.size() < 512 * 1024) {
            if (line % 50 == 0)
                bytes += "[Other" + QByteArray::number(part) + "_" + QByteArray::number(line / 50) +
                         "]\n";
            bytes +=
                "Key" + QByteArray::number(line) + "=some other program's value, kept as it is\n";
            ++line;
        }
        return bytes;
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    file.write(foreign(1) + ours + foreign(2));
}

void BM_LoadConfig(benchmark::State& state) {
    prepareFile(state.range(0) != 0);
    state.counters["file_bytes"] = double(QFile(settingsPath()).size());
    for (auto _ : state) ConfigForm->LoadConfig();
}

// A "VmRSS" or "VmHWM" (peak) line of /proc/self/status, in MiB.
double statusMiB(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return -1;
}

// Starts a new peak: "5" to clear_refs resets the VmHWM of the process.
bool resetPeak() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// peak_rise_MiB: how far above the resident memory before them the loads
// raised the peak (left out where the system cannot reset the peak).
void BM_LoadConfigBlankLines(benchmark::State& state) {
    prepareFile(false);
    {
        QFile file(settingsPath());
        if (!file.open(QIODevice::Append)) return;
        // In pieces, so writing the file does not raise the peak measured below.
        const QByteArray blankLines(1024 * 1024, '\n');
        for (int i = 0; i < 50; ++i) file.write(blankLines);
    }
    state.counters["file_bytes"] = double(QFile(settingsPath()).size());
    const double before = statusMiB("VmRSS:");
    const bool measured = resetPeak();
    for (auto _ : state) ConfigForm->LoadConfig();
    if (measured) state.counters["peak_rise_MiB"] = statusMiB("VmHWM:") - before;
}

void BM_SaveConfig(benchmark::State& state) {
    prepareFile(state.range(0) != 0);
    state.counters["file_bytes"] = double(QFile(settingsPath()).size());
    for (auto _ : state) ConfigForm->SaveConfig();
}

}  // namespace

// Argument: 0 = the 44 keys alone, 1 = padded with 1 MB of foreign lines.
BENCHMARK(BM_LoadConfig)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveConfig)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadConfigBlankLines)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv, true);
}
