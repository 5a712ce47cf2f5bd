#pragma once

// Runs the benchmarks named on the command line in an application set up the
// way the program's windows expect: offscreen platform, a private settings
// folder, and the runtime folder (the About box's picture) as working folder.
// With windows, the eleven windows exist for the whole run.
int runBenchmarks(int argc, char** argv, bool withWindows = false);
