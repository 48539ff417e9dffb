/*
 * Collects benchmark names while static objects are initialised, and turns them into extra report
 * lines once the run is over. RunBenchmarks hands the library a reporter that notes seconds per
 * iteration under each run's name, then looks the collected names up in those notes. Names are
 * matched as plain text, arguments included, so an entry must be spelt as the library names the
 * run, as in "BM_BestPairing/5".
 */
#include "FloorReport.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace penwick::bench {
namespace {

struct Pair {
  std::string Benchmark, Floor, What;
};

// Made on the first call, so a static initialiser in another file finds a live list whatever the
// order of initialisation.
std::vector<Pair>& Pairs() {
  static std::vector<Pair> pairs;
  return pairs;
}

struct Record {
  std::string Benchmark, What;
};

std::vector<Record>& Records() {
  static std::vector<Record> records;
  return records;
}

// The console table as usual, and the time per iteration of every run kept
// for the ratios at the end.
class FloorReporter : public benchmark::ConsoleReporter {
 public:
  // In colour on a terminal only, so that a saved run reads plainly.
  FloorReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred || run.iterations == 0) continue;
      // With repetitions, their median stands for the benchmark.
      const std::string name = run.run_name.str();
      // A median replaces the single runs of its name, and the flag keeps later single runs from
      // overwriting it. Without a median the last run counts.
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        seconds_[name] = run.real_accumulated_time / double(run.iterations);
        fromMedian_[name] = true;
      } else if (run.run_type == Run::RT_Iteration && !fromMedian_[name]) {
        seconds_[name] = run.real_accumulated_time / double(run.iterations);
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const Pair& pair : Pairs()) {
      const auto b = seconds_.find(pair.Benchmark);
      const auto f = seconds_.find(pair.Floor);
      // A benchmark left out on the command line or skipped with an error has no time, so its line
      // is dropped. With 0.0003 s over a floor of 0.0001 s the ratio printed is 3.00.
      if (b == seconds_.end() || f == seconds_.end() || f->second <= 0) continue;
      std::printf("%-44s %8.2f  (%s %.2f us, %s %.2f us)\n", pair.What.c_str(),
                  b->second / f->second, pair.Benchmark.c_str(), b->second * 1e6,
                  pair.Floor.c_str(), f->second * 1e6);
    }
    for (const Record& record : Records()) {
      const auto b = seconds_.find(record.Benchmark);
      if (b == seconds_.end()) continue;
      std::printf("%-44s %8.2f us  (record, no goal)\n", record.What.c_str(), b->second * 1e6);
    }
  }

 private:
  std::map<std::string, double> seconds_;
  std::map<std::string, bool> fromMedian_;
};

}  // namespace

bool CompareWithFloor(const char* benchmark, const char* floor, const char* what) {
  Pairs().push_back({benchmark, floor, what});
  return true;
}

bool KeepAsRecord(const char* benchmark, const char* what) {
  Records().push_back({benchmark, what});
  return true;
}

int RunBenchmarks(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Initialize has taken its own flags out of argv, so what remains is unknown and ends the
  // program before a benchmark runs.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  FloorReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace penwick::bench
