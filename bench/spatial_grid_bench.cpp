// Searches of a spatial grid of 10,000 entries spread over a 100 x 100 square in 50 x 50 cells:
// the nearest entry and the entries within 2 units of a point. Beside the floor of the same
// distance tests over the entries of the searched cells laid out in one plain array.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "BenchSupport.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/base/Log.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/mechanisms/scene/SpatialGrid.h"

namespace {

using cindral::GridCell;
using cindral::SpatialGrid;
using engine::Component;
using engine::Vector3;

constexpr int kEntries = 10000;
constexpr int kCells = 50;
constexpr float kSide = 100.0f;
constexpr float kRadius = 2.0f;
constexpr int kQueries = 64;

struct Fixture {
  Fixture() {
    engine::Log::SetEchoEnabled(false);
    engine::RegisterEngineTypes(engine::TypeRegistry::Global());
    world.Scenes().CreateScene("Bench");
    // A fixed sequence, so every run searches the same points.
    unsigned seed = 12345;
    auto next = [&seed] {
      seed = seed * 1664525u + 1013904223u;
      return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < kEntries; ++i) {
      engine::GameObject* o = engine::GameObject::Create("Entry");
      o->GetTransform()->SetPosition({next() * kSide, 0.0f, next() * kSide});
      items.push_back(o->GetTransform());
    }
    grid.Build(items, kCells, kCells);
    for (int i = 0; i < kQueries; ++i) {
      Vector3 at(next() * kSide, 0.0f, next() * kSide);
      queries.push_back(at);
      // The floor's input: the positions the grid's search visits, in one array.
      std::vector<Vector3> near;
      for (GridCell* cell : grid.GetCellsAround(at, kRadius))
        for (const cindral::GridEntry& entry : cell->entries) near.push_back(entry.position);
      neighbourhoods.push_back(std::move(near));
    }
  }

  engine::World world;
  std::vector<Component*> items;
  SpatialGrid grid;
  std::vector<Vector3> queries;
  std::vector<std::vector<Vector3>> neighbourhoods;
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

// Runs the searches beside their floor and counts what they allocate.
template <class Work, class Floor>
void RunQueries(benchmark::State& state, Work& work, Floor& floor) {
  long long allocations_before = cindral_bench::AllocationCount();
  cindral_bench::RunBesideFloor(state, work, floor);
  double n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["allocs_per_query"] = benchmark::Counter(
      static_cast<double>(cindral_bench::AllocationCount() - allocations_before) / n / kQueries);
  state.SetItemsProcessed(state.iterations() * kQueries);
}

void BM_SpatialGridFindNearest(benchmark::State& state) {
  Fixture& f = Shared();
  if (f.grid.FindNearest(f.queries[0], kRadius) == nullptr)
    cindral_bench::Fail("the grid found nothing near a point");
  auto work = [&] {
    for (const Vector3& at : f.queries) benchmark::DoNotOptimize(f.grid.FindNearest(at, kRadius));
  };
  auto floor = [&] {
    for (int q = 0; q < kQueries; ++q) {
      const Vector3& at = f.queries[q];
      float best = std::numeric_limits<float>::infinity();
      for (const Vector3& p : f.neighbourhoods[q]) best = std::min(best, (p - at).SqrMagnitude());
      benchmark::DoNotOptimize(best);
    }
  };
  RunQueries(state, work, floor);
}

void BM_SpatialGridFindWithin(benchmark::State& state) {
  Fixture& f = Shared();
  std::vector<Component*> found;
  found.reserve(1024);
  f.grid.FindWithin(f.queries[0], kRadius, found);
  if (found.empty()) cindral_bench::Fail("the grid found nothing within the radius");
  auto work = [&] {
    for (const Vector3& at : f.queries) {
      found.clear();
      f.grid.FindWithin(at, kRadius, found);
      benchmark::DoNotOptimize(found.data());
    }
  };
  std::vector<const Vector3*> kept;
  kept.reserve(1024);
  float r2 = kRadius * kRadius;
  auto floor = [&] {
    for (int q = 0; q < kQueries; ++q) {
      kept.clear();
      const Vector3& at = f.queries[q];
      for (const Vector3& p : f.neighbourhoods[q])
        if ((p - at).SqrMagnitude() < r2) kept.push_back(&p);
      benchmark::DoNotOptimize(kept.data());
    }
  };
  RunQueries(state, work, floor);
}

// 64 searches per iteration, each beside the floor's plain scan of the same entries.
BENCHMARK(BM_SpatialGridFindNearest)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpatialGridFindWithin)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
