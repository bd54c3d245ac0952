// One fixed step of 100 steam rotors running with their valves open, beside the plain loop of
// the speed and governor arithmetic over 100 machines that the step cannot do without.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "PuzzleBenchSupport.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/core/TouchInterface.h"
#include "game/mechanisms/scene/LevelValue.h"
#include "game/puzzles/items/PuzzleItemMultiModeRotor.h"

namespace {

// Builds a hundred machines, each a rotor wired to two valves, a brake slider, a jet, a governor
// animation, a needle and a glass, and times one FixedUpdate on all of them against bare
// arithmetic. Setup has an order: the parts are wired, the states given, and one world step taken
// before steam is turned on and the valves are set. The machines then run for a while before
// timing begins, so a standstill is not what gets measured.
constexpr int kRotors = 100;
constexpr float kStep = 0.02f;

struct Bench {
  engine::World world;
  engine::AnimationClip clip{"Governor", 1.0f};
  engine::Material material;
  std::vector<cindral::PuzzleItemMultiModeRotor*> rotors;

  Bench() {
    engine::Log::SetEchoEnabled(false);
    cindral::RegisterGameTypes(engine::TypeRegistry::Global());
    engine::Scene* scene = world.Scenes().CreateScene("Bench");
    // The items keep their states in the scene's registry, as in a level.
    cindral_bench::PuzzleStates states(world, {"Inlet", "Outlet", "Brake", "Machine"});
    // FixedUpdate takes no step length, so the engine's fixed step is set to the same kStep that
    // the floor integrates with.
    engine::Time::SetFixedDeltaTime(kStep);
    for (int i = 0; i < kRotors; ++i) {
      const std::string n = std::to_string(i);
      auto* root = engine::GameObject::CreateIn(scene, "Machine" + n);
      // Parts hang under their own machine's root, so equal names in different machines do not
      // clash when Find looks up a valve below.
      auto part = [&](const char* name) {
        return engine::GameObject::Create(name, root->GetTransform());
      };
      // A rotating item takes touches.
      auto valve_part = [&](const char* name) {
        engine::GameObject* object = part(name);
        object->AddComponent<cindral::TouchInterface>();
        return object->AddComponent<cindral::PuzzleItemRotateBetweenPoints>();
      };
      auto* inlet = valve_part("Inlet");
      auto* outlet = valve_part("Outlet");
      // The range holds the angles set later: 80 for the inlets and 0 to 9 for the outlets.
      for (auto* valve : {inlet, outlet}) {
        valve->SetMinAngle(0.0f);
        valve->SetMaxAngle(90.0f);
      }
      auto* brake = part("Brake")->AddComponent<cindral::PuzzleItemCollidingSlider>();
      brake->SetLength(1.0f);
      auto* jet = part("Jet")->AddComponent<engine::ParticleSystem>();
      jet->SetStartSpeed(5.0f);
      jet->SetEmissionRate(10.0f);
      auto* animation = part("Flyballs")->AddComponent<engine::Animation>();
      engine::GameObject* glass = part("Glass");
      glass->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(&material);
      glass->AddComponent<cindral::LevelValue>();
      auto* rotor = root->AddComponent<cindral::PuzzleItemMultiModeRotor>();
      rotor->SetValves(inlet, outlet);
      rotor->SetBrakeSlider(brake);
      rotor->SetNeedle(part("Needle")->GetTransform());
      rotor->SetSteamParticles(jet);
      rotor->SetGovernor(animation, &clip);
      rotor->SetGlowRenderer(glass->GetComponent<engine::MeshRenderer>());
      rotors.push_back(rotor);
    }
    states.Give();
    world.Step(kStep);  // starts them
    for (cindral::PuzzleItemMultiModeRotor* rotor : rotors) {
      if (rotor->IsMisconfigured()) cindral_bench::Fail("a rotor lacks a part");
      rotor->SetSteamOn(true, false);
    }
    // Open the inlets a little more than the outlets: the machines run up and keep running.
    for (int i = 0; i < kRotors; ++i) {
      engine::Transform* root = rotors[i]->GetTransform();
      root->Find("Inlet")->GetComponent<cindral::PuzzleItemRotateBetweenPoints>()->SetAngle(80.0f);
      // Outlet angles repeat every ten machines: rotor 0 gets 0 degrees, rotor 37 gets 7.
      root->Find("Outlet")->GetComponent<cindral::PuzzleItemRotateBetweenPoints>()->SetAngle(
          static_cast<float>(i % 10));
    }
    // Fifty steps of 0.02 make one simulated second of running up; the check after it looks at the
    // first rotor alone.
    for (int i = 0; i < 50; ++i) Step();
    if (rotors.front()->Speed() <= 0.0f) cindral_bench::Fail("the rotors do not run");
  }
  void Step() {
    // Calls the rotors directly instead of stepping the world, which keeps the rest of the
    // engine's frame out of the timing.
    for (cindral::PuzzleItemMultiModeRotor* rotor : rotors) rotor->FixedUpdate();
  }
};

// The least of the step: speed and governor integrated for every machine.
struct Plain {
  float speed = 0.0f;
  float governor = 0.0f;
  float velocity = 0.0f;
};

void BM_SteamRotorFixedStep(benchmark::State& state) {
  Bench b;
  std::vector<Plain> plain(kRotors);
  // Read after the setup, so building the machines and the floor's array is not counted.
  const long long before = cindral_bench::AllocationCount();
  cindral_bench::RunBesideFloor(
      state, [&] { b.Step(); },
      [&] {
        for (Plain& p : plain) {
          // Each step adds 0.0112 and takes away 0.003, a net 0.0082, so speed climbs from 0 to 1
          // in about 122 steps and the clamp then holds it there.
          p.speed = engine::Mathf::Clamp01(p.speed + 0.8f * 0.7f * kStep - 0.1f * 1.5f * kStep);
          // The pull is negative below speed 0.8, zero at 0.8 and positive above it; velocity
          // itself is not clamped.
          p.velocity += engine::Mathf::Lerp(-1.0f, 0.25f, p.speed) * kStep;
          p.governor = engine::Mathf::Clamp01(p.governor + p.velocity * kStep);
        }
        benchmark::DoNotOptimize(plain.data());
        benchmark::ClobberMemory();
      });
  state.counters["allocations"] =
      static_cast<double>(cindral_bench::AllocationCount() - before) /
      static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.SetItemsProcessed(state.iterations() * kRotors);
}
BENCHMARK(BM_SteamRotorFixedStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
