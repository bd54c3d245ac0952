// One frame of a path network of 1,000 points and 2,000 links, half of them switched by the
// distance of their ends, with 50 bodies driven across it, beside the floor of the same count
// of link distance checks and body steps on plain arrays.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "BenchSupport.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/base/Log.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderNetwork.h"

namespace {

using cindral::PathFollower;
using cindral::PathSliderNetwork;
using engine::Vector3;

constexpr int kColumns = 40;
constexpr int kRows = 25;  // 1,000 points
constexpr int kBodies = 50;
constexpr float kFrame = 1.0f / 60.0f;

void BM_PathNetworkFrame(benchmark::State& state) {
  engine::Log::SetEchoEnabled(false);
  engine::RegisterEngineTypes(engine::TypeRegistry::Global());
  cindral::RegisterGameTypes(engine::TypeRegistry::Global());
  engine::World world;
  world.Scenes().CreateScene("Bench");

  std::vector<PathSliderNetwork*> points;
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      engine::GameObject* o = engine::GameObject::Create("Point");
      o->GetTransform()->SetPosition({static_cast<float>(c), static_cast<float>(r), 0.0f});
      points.push_back(o->AddComponent<PathSliderNetwork>());
    }
  }
  auto at = [&](int r, int c) { return points[static_cast<size_t>(r * kColumns + c)]; };
  // Right and up neighbours (1,935 links) and diagonals up to 2,000.
  int links = 0;
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      if (c + 1 < kColumns) at(r, c)->AddLink(at(r, c + 1)), ++links;
      if (r + 1 < kRows) at(r, c)->AddLink(at(r + 1, c)), ++links;
    }
  }
  for (int i = 0; links < 2000; ++i, ++links) {
    at(i % (kRows - 1), i % (kColumns - 1))
        ->AddLink(at(i % (kRows - 1) + 1, i % (kColumns - 1) + 1));
  }
  for (size_t i = 0; i < points.size(); i += 2) {
    for (auto& link : points[i]->Links()) {
      link.distance_triggered = true;
      link.distance_threshold = 2.0f;
    }
  }

  std::vector<PathFollower*> bodies;
  for (int i = 0; i < kBodies; ++i) {
    int r = (i * 7) % kRows;
    int c = (i * 13) % (kColumns - 1);
    engine::GameObject* o = engine::GameObject::Create("Body");
    o->SetActive(false);
    o->GetTransform()->SetPosition(at(r, c)->GetTransform()->Position());
    auto* body = o->AddComponent<PathFollower>();
    body->SetStartPoints(at(r, c), at(r, c + 1));
    body->SetMaxDragSpeed(3.0f);
    o->SetActive(true);
    bodies.push_back(body);
  }
  world.Step(kFrame);  // starts them and applies the links
  if (at(0, 0)->Neighbours().size() != 3) cindral_bench::Fail("grid links not applied");
  for (PathFollower* body : bodies) body->SetDriven(true);

  // Each body chases a target circling the grid, so it keeps passing points and junctions.
  int frame = 0;
  auto drive = [&] {
    ++frame;
    for (int i = 0; i < kBodies; ++i) {
      float phase = 0.01f * static_cast<float>(frame) + static_cast<float>(i);
      bodies[static_cast<size_t>(i)]->SetTargetLocalPosition(
          {20.0f + 18.0f * std::cos(phase), 12.0f + 10.0f * std::sin(phase), 0.0f});
    }
  };

  for (int i = 0; i < 120; ++i) {
    drive();
    world.Step(kFrame);
  }
  int moved = 0;
  for (PathFollower* body : bodies) moved += body->FromPoint() != body->StartFromPoint();
  if (moved == 0) cindral_bench::Fail("no body travelled");

  std::vector<Vector3> ends_a(2000), ends_b(2000), bodies_at(kBodies), targets(kBodies);
  for (int i = 0; i < 2000; ++i) {
    ends_a[static_cast<size_t>(i)] = {static_cast<float>(i % kColumns), 0.0f, 0.0f};
    ends_b[static_cast<size_t>(i)] = {static_cast<float>(i % kColumns) + 1.0f, 1.0f, 0.0f};
  }
  std::vector<char> near(2000);
  cindral_bench::RunBesideFloor(
      state,
      [&] {
        drive();
        world.Step(kFrame);
      },
      [&] {
        for (size_t i = 0; i < ends_a.size(); ++i) {
          near[i] = (ends_a[i] - ends_b[i]).Magnitude() < 2.0f;
        }
        for (int i = 0; i < kBodies; ++i) {
          size_t k = static_cast<size_t>(i);
          bodies_at[k] = Vector3::MoveTowards(bodies_at[k], targets[k], 3.0f * kFrame);
        }
        benchmark::DoNotOptimize(near.data());
        benchmark::ClobberMemory();
      });
  state.SetItemsProcessed(state.iterations() * kBodies);
}

// The frame costs its behaviours' bookkeeping beside the floor's bare arithmetic.
BENCHMARK(BM_PathNetworkFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
