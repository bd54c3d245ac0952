// One frame of a World with many behaviours, the common per-frame cost of every scene, beside
// the bare loop of virtual Update calls over the same behaviours.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchSupport.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/base/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace {

class Spinner : public engine::Behaviour {
 public:
  void Update() override { angle_ += 90.0f * engine::Time::DeltaTime(); }
  float angle_ = 0.0f;
};

// A puzzle item between touches: it woke and started, and has nothing to do per frame.
class Idle : public engine::Behaviour {
 public:
  void Start() override { started_ = true; }
  bool started_ = false;
};

template <class B>
void BM_Frame(benchmark::State& state) {
  engine::Log::SetEchoEnabled(false);
  engine::RegisterEngineTypes(engine::TypeRegistry::Global());
  engine::World world;
  world.Scenes().CreateScene("Bench");
  const int count = static_cast<int>(state.range(0));
  std::vector<engine::Behaviour*> behaviours;
  behaviours.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    engine::GameObject* o = engine::GameObject::Create("item");
    behaviours.push_back(o->AddComponent<B>());
  }
  world.Step(1.0f / 60.0f);  // starts them
  cindral_bench::RunBesideFloor(
      state, [&] { world.Step(1.0f / 60.0f); },
      [&] {
        for (engine::Behaviour* b : behaviours) b->Update();
        benchmark::ClobberMemory();
      });
  state.SetItemsProcessed(state.iterations() * count);
}

// Update-only behaviours: the frame against the bare virtual loop (x_floor at most 2).
BENCHMARK(BM_Frame<Spinner>)
    ->Name("BM_FrameUpdateOnly")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
// Behaviours without a per-frame callback: the floor is the same bare loop over them, which
// the frame need not walk at all. The frame is so much cheaper than its floor that a timed
// minimum would run the floor for minutes: a fixed count of iterations instead.
BENCHMARK(BM_Frame<Idle>)
    ->Name("BM_FrameIdle")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
