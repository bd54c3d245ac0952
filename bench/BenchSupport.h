// What the benchmark programs share.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "engine/base/LogCounter.h"

namespace cindral_bench {

// Allocations the whole program has made so far (operator new is replaced in every benchmark
// program): take it before and after a loop to show the loop makes none.
long long AllocationCount();

// A set-up that no longer holds what the benchmark measures ends the program with an error,
// so the smoke run among the tests fails (a skipped benchmark would still exit 0).
[[noreturn]] inline void Fail(const char* problem) {
  std::fprintf(stderr, "benchmark set-up failed: %s\n", problem);
  std::exit(1);
}

// An error-level log line fails a benchmark program (BenchMain.cpp): a set-up that logs errors
// measures something broken. Lines a benchmark causes on purpose (a file it means to be
// refused) are logged while one of these lives, and are not held against it.
class ExpectedErrors {
 public:
  ExpectedErrors() = default;
  ~ExpectedErrors() { Total() += errors_.Count(); }
  ExpectedErrors(const ExpectedErrors&) = delete;
  ExpectedErrors& operator=(const ExpectedErrors&) = delete;

  static std::atomic<int>& Total() {
    static std::atomic<int> total{0};
    return total;
  }

 private:
  engine::LogCounter errors_;
};

// Runs a measured piece of work beside its floor (the least the same work could cost: a bare
// loop, a memcpy), alternating the two in every iteration so both see the same machine. The
// benchmark's time is the work's; the counters give the floor's time and the ratio, which is
// what to read on a busy or slow machine.

// Register the benchmark with ->UseManualTime().
template <class Work, class Floor>
void RunBesideFloor(benchmark::State& state, Work&& work, Floor&& floor) {
  using Clock = std::chrono::steady_clock;
  double work_seconds = 0.0;
  double floor_seconds = 0.0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    work();
    auto t1 = Clock::now();
    floor();
    auto t2 = Clock::now();
    double w = std::chrono::duration<double>(t1 - t0).count();
    work_seconds += w;
    floor_seconds += std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(w);
  }
  double n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["floor_us"] = benchmark::Counter(floor_seconds / n * 1e6);
  state.counters["x_floor"] = benchmark::Counter(work_seconds / std::max(floor_seconds, 1e-12));
}

}  // namespace cindral_bench
