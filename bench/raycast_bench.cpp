// A pick ray against many colliders, as every new finger casts one.
#include <benchmark/benchmark.h>

#include "engine/RegisterEngineTypes.h"
#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace {

void BM_RaycastAgainstColliders(benchmark::State& state) {
  engine::Log::SetEchoEnabled(false);
  engine::RegisterEngineTypes(engine::TypeRegistry::Global());
  engine::World world;
  world.Scenes().CreateScene("Bench");
  engine::Random::InitState(7);
  const int count = static_cast<int>(state.range(0));
  // Colliders under a few parents, as puzzle pieces sit under their boxes.
  std::vector<engine::Transform*> parents;
  for (int p = 0; p < 10; ++p)
    parents.push_back(engine::GameObject::Create("group")->GetTransform());
  for (int i = 0; i < count; ++i) {
    engine::GameObject* o =
        engine::GameObject::Create("piece", parents[static_cast<size_t>(i) % parents.size()]);
    o->GetTransform()->SetPosition(engine::Vector3(engine::Random::Range(-20.0f, 20.0f),
                                                   engine::Random::Range(-20.0f, 20.0f),
                                                   engine::Random::Range(5.0f, 50.0f)));
    if (i % 2 == 0) {
      o->AddComponent<engine::BoxCollider>();
    } else {
      o->AddComponent<engine::SphereCollider>();
    }
  }
  world.Step(1.0f / 60.0f);
  engine::Ray ray(engine::Vector3::Zero(), engine::Vector3(0.05f, 0.02f, 1.0f));
  engine::RaycastHit hit;
  for (auto _ : state) {
    bool found = engine::Physics::Raycast(ray, hit);
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_RaycastAgainstColliders)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
