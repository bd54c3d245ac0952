// One frame of a 200-particle Verlet chain hanging from a pin and swinging, at 3 relaxation
// passes: integration, the passes over its 199 links, the pins and the orientation of every
// particle. Beside the floor of the same arithmetic on plain arrays.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "BenchSupport.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/base/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/mechanisms/scene/ChainLink.h"
#include "game/mechanisms/scene/ChainParticle.h"
#include "game/mechanisms/scene/VerletChain.h"

namespace {

using cindral::ChainLink;
using cindral::ChainParticle;
using cindral::VerletChain;
using engine::Quaternion;
using engine::Vector3;

constexpr int kParticles = 200;
constexpr int kIterations = 3;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSpacing = 0.1f;
const Vector3 kGravity(0.0f, -9.81f, 0.0f);

void BM_VerletChainFrame(benchmark::State& state) {
  engine::Log::SetEchoEnabled(false);
  engine::RegisterEngineTypes(engine::TypeRegistry::Global());
  cindral::RegisterGameTypes(engine::TypeRegistry::Global());
  engine::World world;
  world.Scenes().CreateScene("Bench");

  auto* chain = engine::GameObject::Create("Chain")->AddComponent<VerletChain>();
  chain->SetIterations(kIterations);
  chain->SetGravity(kGravity);
  chain->SetAutoSleep(false);
  engine::GameObject* pin = engine::GameObject::Create("Pin");
  std::vector<ChainParticle*> particles;
  for (int i = 0; i < kParticles; ++i) {
    engine::GameObject* o = engine::GameObject::Create("Particle");
    // Laid out sideways so that it swings for as long as it is measured.
    o->GetTransform()->SetPosition({kSpacing * static_cast<float>(i), 0.0f, 0.0f});
    auto* particle = o->AddComponent<ChainParticle>();
    chain->AddParticle(particle);
    if (!particles.empty()) {
      auto* link = o->AddComponent<ChainLink>();
      link->Initialise(particles.back(), particle);
      link->SetRestLength(kSpacing);
      chain->AddLink(link);
    }
    particles.push_back(particle);
  }
  particles.front()->SetPin(pin->GetTransform());
  auto frame = [&] { world.Step(kFrame); };
  for (int i = 0; i < 10; ++i) frame();
  if (!chain->Enabled() || !(particles.back()->Position().y < -0.01f))
    cindral_bench::Fail("the chain did not swing");

  // The floor: the same steps on plain arrays.
  std::vector<Vector3> x(kParticles), p(kParticles);
  std::vector<Quaternion> rotations(kParticles);
  for (int i = 0; i < kParticles; ++i) x[i] = p[i] = particles[i]->Position();
  auto relax = [&](int i) {
    Vector3 d = x[i + 1] - x[i];
    float n = d.Magnitude();
    if (n < 1e-6f) return;
    Vector3 m = x[i] + d * 0.5f;
    Vector3 half = (d / n) * (kSpacing * 0.5f);
    x[i] = m - half;
    x[i + 1] = m + half;
  };
  auto floor = [&] {
    for (int i = 1; i < kParticles; ++i) {
      Vector3 s = (x[i] - p[i]) + kGravity * (kFrame * kFrame);
      p[i] = x[i];
      x[i] = x[i] + s;
    }
    for (int k = 0; k < kIterations; ++k) {
      if (k % 2 == 0) {
        for (int i = kParticles - 2; i >= 0; --i) relax(i);
      } else {
        for (int i = 0; i < kParticles - 1; ++i) relax(i);
      }
      x[0] = p[0] = Vector3();
    }
    for (int i = 0; i < kParticles; ++i) {
      Vector3 d = i + 1 < kParticles ? x[i + 1] - x[i] : x[i] - x[i - 1];
      Vector3 forward = Vector3::Cross(Vector3::Right(), -d);
      rotations[i] = Quaternion::LookRotation(forward, Vector3::Cross(forward, -d));
    }
    benchmark::DoNotOptimize(rotations.data());
    benchmark::ClobberMemory();
  };

  long long allocations_before = cindral_bench::AllocationCount();
  cindral_bench::RunBesideFloor(state, frame, floor);
  double n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["allocs_per_frame"] = benchmark::Counter(
      static_cast<double>(cindral_bench::AllocationCount() - allocations_before) / n);
  state.SetItemsProcessed(state.iterations() * kParticles);
}

// A frame of the chain (and the World's frame around it) beside the floor's arithmetic.
BENCHMARK(BM_VerletChainFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
