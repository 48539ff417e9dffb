#pragma once
// A benchmark with a goal is read against a floor measured in the same run (a
// raw read of the same bytes, a plain Qt widget doing the same drawing), so
// that a figure keeps its meaning on a busy machine; one without a goal is
// kept as a record of its time. After the usual table the ratio of each
// benchmark to its floor is printed, then each record's time.

namespace penwick::bench {

// Registers the pair at static initialisation: `what` names the ratio in the report.
bool CompareWithFloor(const char* benchmark, const char* floor, const char* what);
// Registers a record at static initialisation: `what` names its time in the report.
bool KeepAsRecord(const char* benchmark, const char* what);

// Runs the benchmarks chosen on the command line and prints the ratios.
int RunBenchmarks(int argc, char** argv);

}  // namespace penwick::bench
