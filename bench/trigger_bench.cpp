// The trigger pass after a fixed step: a few trigger volumes among many colliders, with a
// body moving through each, as the scene utilities' volumes sit among a room's props.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/RegisterEngineTypes.h"
#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace {

constexpr int kTriggers = 20;

// count colliders at random places, kTriggers of them triggers with a body touching each.
void Populate(engine::World& world, int count) {
  engine::Log::SetEchoEnabled(false);
  engine::RegisterEngineTypes(engine::TypeRegistry::Global());
  world.Scenes().CreateScene("Bench");
  engine::Random::InitState(11);
  for (int i = 0; i < count; ++i) {
    engine::GameObject* o = engine::GameObject::Create("prop");
    engine::Vector3 at(engine::Random::Range(-40.0f, 40.0f), engine::Random::Range(-40.0f, 40.0f),
                       engine::Random::Range(-40.0f, 40.0f));
    o->GetTransform()->SetPosition(at);
    if (i < kTriggers) {
      o->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
      engine::GameObject* body = engine::GameObject::Create("body");
      body->GetTransform()->SetPosition(at + engine::Vector3(0.6f, 0, 0));
      body->AddComponent<engine::SphereCollider>();
      body->AddComponent<engine::Rigidbody>();
    } else if (i % 2 == 0) {
      o->AddComponent<engine::BoxCollider>();
    } else {
      o->AddComponent<engine::SphereCollider>();
    }
  }
  world.Step(world.Settings().fixed_delta_time);  // the contacts begin: later passes only hold
}

void BM_TriggerPass(benchmark::State& state) {
  engine::World world;
  Populate(world, static_cast<int>(state.range(0)));
  engine::PhysicsWorld& physics = world.Module<engine::PhysicsWorld>();
  for (auto _ : state) {
    physics.AfterFixedSteps();
    benchmark::DoNotOptimize(physics.Triggers().Count());
  }
}
BENCHMARK(BM_TriggerPass)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The floor: the plain loop of box tests the pass makes, each trigger's bounds against every
// collider's, the bounds read beforehand.
void BM_TriggerPassFloorBoxTests(benchmark::State& state) {
  engine::World world;
  Populate(world, static_cast<int>(state.range(0)));
  std::vector<engine::Bounds> all;
  std::vector<engine::Bounds> triggers;
  for (engine::Collider* c : world.Module<engine::PhysicsWorld>().Colliders()) {
    all.push_back(c->Bounds());
    if (c->IsTrigger()) triggers.push_back(c->Bounds());
  }
  for (auto _ : state) {
    int touching = 0;
    for (const engine::Bounds& t : triggers) {
      for (const engine::Bounds& b : all) touching += t.Intersects(b) ? 1 : 0;
    }
    benchmark::DoNotOptimize(touching);
  }
}
BENCHMARK(BM_TriggerPassFloorBoxTests)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
