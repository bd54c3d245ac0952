// The gradient noise as a liquid surface samples it: two drifting layers over a grid of 4,000
// vertices (80 x 50), beside a plain loop over the same points that only blends their
// coordinates, the least such a pass costs.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchSupport.h"
#include "engine/math/Mathf.h"

namespace {

constexpr int kColumns = 80;
constexpr int kRows = 50;
constexpr float kScale = 3.1f;

struct Grid {
  std::vector<float> xs;
  std::vector<float> ys;
  std::vector<float> heights;
  std::vector<float> blends;  // the floor's output, apart from the noise's

  Grid() {
    for (int y = 0; y < kRows; ++y) {
      for (int x = 0; x < kColumns; ++x) {
        xs.push_back(0.05f * static_cast<float>(x) * kScale);
        ys.push_back(0.05f * static_cast<float>(y) * kScale);
      }
    }
    heights.assign(xs.size(), 0.0f);
    blends.assign(xs.size(), 0.0f);
  }
};

void BM_PerlinNoiseLiquidLayers(benchmark::State& state) {
  Grid grid;
  float time = 0.0f;
  const size_t n = grid.xs.size();
  cindral_bench::RunBesideFloor(
      state,
      [&] {
        time += 1.0f / 60.0f;
        float drift_a = time * 0.3f;
        float drift_b = time * -0.17f;
        for (size_t i = 0; i < n; ++i) {
          float ny = grid.ys[i] + time * 0.1f;
          float a = engine::Mathf::PerlinNoise(grid.xs[i] + drift_a, ny);
          float b = engine::Mathf::PerlinNoise(grid.xs[i] + drift_b, ny);
          grid.heights[i] = 0.02f * (2.0f * a - 1.0f) + 0.01f * (2.0f * b - 1.0f);
        }
        benchmark::DoNotOptimize(grid.heights.data());
      },
      [&] {
        float drift_a = time * 0.3f;
        for (size_t i = 0; i < n; ++i) {
          grid.blends[i] = 0.02f * (grid.xs[i] + drift_a) + 0.01f * grid.ys[i];
        }
        benchmark::DoNotOptimize(grid.blends.data());
      });
  // Noise stays within its unit range: a surface of heights beyond the two amplitudes means the
  // pass no longer computes noise.
  for (float h : grid.heights) {
    if (h < -0.0301f || h > 0.0301f) cindral_bench::Fail("a height beyond the layers' amplitudes");
  }
}
BENCHMARK(BM_PerlinNoiseLiquidLayers)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
