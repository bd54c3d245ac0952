// The benchmark programs' entry: Google Benchmark's own, with a console report whose counters
// are plain numbers ("x_floor=0.052"), not the library's SI-suffixed ones ("52m"), so a ratio
// reads as the ratio it is. As for the commands that play, an error-level log line fails the
// program: a benchmark whose set-up logs errors measures something broken.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "BenchSupport.h"
#include "engine/base/LogCounter.h"

namespace {

class PlainConsoleReporter : public benchmark::ConsoleReporter {
 public:
  PlainConsoleReporter() : ConsoleReporter(OO_None) {}

 protected:
  void PrintHeader(const Run&) override {
    std::fprintf(stdout, "%-60s %15s %15s %12s  %s\n", "Benchmark", "Time", "CPU", "Iterations",
                 "counters");
    std::fprintf(stdout, "%s\n", std::string(120, '-').c_str());
  }

  void PrintRunData(const Run& run) override {
    std::string name = run.benchmark_name();
    if (run.error_occurred) {
      std::fprintf(stdout, "%-60s ERROR OCCURRED: '%s'\n", name.c_str(), run.error_message.c_str());
      return;
    }
    const char* unit = benchmark::GetTimeUnitString(run.time_unit);
    std::string counters;
    for (const auto& [key, counter] : run.counters) {
      char value[64];
      std::snprintf(value, sizeof value, "%.4g", counter.value);
      counters += key + "=" + value + " ";
    }
    if (!run.report_label.empty()) counters += run.report_label;
    std::fprintf(stdout, "%-60s %12.4g %-2s %12.4g %-2s %12lld  %s\n", name.c_str(),
                 run.GetAdjustedRealTime(), unit, run.GetAdjustedCPUTime(), unit,
                 static_cast<long long>(run.iterations), counters.c_str());
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  engine::LogCounter errors;
  PlainConsoleReporter console;
  benchmark::RunSpecifiedBenchmarks(&console);
  benchmark::Shutdown();
  int unexpected = errors.Count() - cindral_bench::ExpectedErrors::Total().load();
  if (unexpected > 0) {
    std::fprintf(stderr, "the benchmarks logged %d error line(s) not asked for, the first: %s\n",
                 unexpected, errors.First().c_str());
    return 1;
  }
  return 0;
}
