// One frame of a cog handle turning a train of 200 driven cogs that ends in a rack: the handle
// asks the whole train how far it may turn, then turns it, every cog passing its turn on to the
// next. Beside the floor of the same query and turn on plain arrays.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "BenchSupport.h"
#include "PuzzleBenchSupport.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/base/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/core/TouchInterface.h"
#include "game/mechanisms/driven/CogHandle.h"
#include "game/mechanisms/driven/CogSlider.h"
#include "game/mechanisms/driven/DrivenCog.h"

namespace {

using cindral::CogHandle;
using cindral::CogSlider;
using cindral::DrivenCog;
using engine::Quaternion;
using engine::Vector3;

constexpr int kCogs = 200;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kHandleSpeed = 90.0f;  // degrees per second

void BM_CogTrainTurn(benchmark::State& state) {
  engine::Log::SetEchoEnabled(false);
  engine::RegisterEngineTypes(engine::TypeRegistry::Global());
  cindral::RegisterGameTypes(engine::TypeRegistry::Global());
  engine::World world;
  world.Scenes().CreateScene("Bench");
  // The items keep their states in the scene's registry, as in a level.
  cindral_bench::PuzzleStates states(world, {"Handle", "Rack"});

  engine::GameObject* handle_object = engine::GameObject::Create("Handle");
  handle_object->AddComponent<cindral::TouchInterface>();  // a rotating item takes touches
  auto* handle = handle_object->AddComponent<CogHandle>();
  handle->SetAxis({0, 0, 1});
  std::vector<DrivenCog*> cogs;
  for (int i = 0; i < kCogs; ++i) {
    engine::GameObject* o = engine::GameObject::Create("Cog");
    o->GetTransform()->SetPosition({0.02f * static_cast<float>(i + 1), 0.0f, 0.0f});
    auto* cog = o->AddComponent<DrivenCog>();
    cog->SetRatio(i % 2 == 0 ? 2.0f : 0.5f);  // pairs that keep the train's speed
    if (!cogs.empty()) cogs.back()->SetDriven({cog});
    cogs.push_back(cog);
  }
  // A rack long enough never to reach an end while measured.
  auto* rack = engine::GameObject::Create("Rack")->AddComponent<CogSlider>();
  rack->SetTrack({1, 0, 0}, 100.0f, 1000000);
  rack->SetStartFraction(0.5f);
  cogs.back()->SetDriven({rack});
  handle->SetDriven({cogs.front()});

  auto turn = [&] {
    handle->SetAngularVelocity(kHandleSpeed);
    handle->Wake();
    world.Step(kFrame);
  };
  states.Give();
  world.Step(kFrame);  // starts them
  for (int i = 0; i < 30; ++i) turn();
  if (cogs.back()->Position() == 0.0f || rack->Fraction() == 0.5f)
    cindral_bench::Fail("the train did not turn to its end");

  // The floor: per cog the allowed-turn arithmetic and one rotation of a pose.
  std::vector<float> ratios(kCogs), positions(kCogs);
  std::vector<Quaternion> poses(kCogs, Quaternion::Identity());
  for (int i = 0; i < kCogs; ++i) ratios[static_cast<size_t>(i)] = i % 2 == 0 ? 2.0f : 0.5f;
  float teeth = kHandleSpeed * kFrame * 12.0f / 360.0f;
  auto floor = [&] {
    float a = teeth;
    float allowed = teeth;
    for (size_t i = 0; i < ratios.size(); ++i) {
      a = -a * ratios[i];
      allowed = std::min(allowed, std::fabs(a));
    }
    benchmark::DoNotOptimize(allowed);
    a = teeth;
    for (size_t i = 0; i < ratios.size(); ++i) {
      a = -a * ratios[i] / 12.0f;
      positions[i] += a;
      poses[i] = Quaternion::AngleAxis(a * 30.0f, Vector3::Forward()) * poses[i];
    }
    benchmark::DoNotOptimize(poses.data());
    benchmark::ClobberMemory();
  };

  long long allocations_before = cindral_bench::AllocationCount();
  cindral_bench::RunBesideFloor(state, turn, floor);
  double n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["allocs_per_frame"] = benchmark::Counter(
      static_cast<double>(cindral_bench::AllocationCount() - allocations_before) / n);
  state.SetItemsProcessed(state.iterations() * kCogs);
}

// The frame costs the handle's query and turn down the train beside the floor's arithmetic.
BENCHMARK(BM_CogTrainTurn)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
