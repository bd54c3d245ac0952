// One frame of a World with many behaviours, the common per-frame cost of every scene.
#include <benchmark/benchmark.h>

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

void BM_FrameWithBehaviours(benchmark::State& state) {
  engine::Log::SetEchoEnabled(false);
  engine::RegisterEngineTypes(engine::TypeRegistry::Global());
  engine::World world;
  world.Scenes().CreateScene("Bench");
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    engine::GameObject* o = engine::GameObject::Create("spinner");
    o->AddComponent<Spinner>();
  }
  world.Step(1.0f / 60.0f);  // starts them
  for (auto _ : state) world.Step(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
