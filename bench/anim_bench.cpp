// The animation step and the delayed calls: legacy animation states with curves and events,
// particle systems, pending invokes, each beside the plain loop that is their floor.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/RegisterEngineTypes.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace {

// The world steps and the hand-written particle and curve loops advance by this same sixtieth of a
// second, so a benchmark and its floor do equal work per iteration.
constexpr float kFrame = 1.0f / 60.0f;

class Listener : public engine::Behaviour {
 public:
  void Tick() { ++ticks; }
  // Queues itself again with no delay, so one call per listener stays outstanding however many
  // frames run.
  void Again() {
    ++ticks;
    Invoke("Again", 0.0f);
  }
  int ticks = 0;
  // The strings here are what Invoke and the clip's event name, so renaming one means changing it
  // in those places too.
  static void RegisterType(engine::TypeBuilder<Listener>& t) {
    t.Base<engine::Behaviour>().Message("Tick", &Listener::Tick).Message("Again", &Listener::Again);
  }
};

// Echo is switched off first so log lines do not mix with the report. Each benchmark builds its
// own world, but the type registry is global and is filled again on every call.
std::unique_ptr<engine::World> MakeWorld() {
  engine::Log::SetEchoEnabled(false);
  engine::RegisterEngineTypes(engine::TypeRegistry::Global());
  engine::TypeRegistry::Global().Register<Listener>("BenchListener");
  auto world = std::make_unique<engine::World>();
  world->Scenes().CreateScene("Bench");
  return world;
}

// A looping one-second clip: three curves and an event in the middle.
std::unique_ptr<engine::AnimationClip> MakeClip() {
  // Time runs from 0 to 1 in each curve to match the clip's length. At 60 steps a second the event
  // at 0.5 comes round once in 60 frames for each state.
  auto clip = std::make_unique<engine::AnimationClip>("Bob", 1.0f);
  clip->SetWrapMode(engine::WrapMode::Loop);
  clip->SetCurve("", "Transform", "localPosition.x", engine::AnimationCurve::EaseInOut(0, 0, 1, 1));
  clip->SetCurve("", "Transform", "localPosition.y", engine::AnimationCurve::Linear(0, 0, 1, 2));
  clip->SetCurve("", "Transform", "localScale.z", engine::AnimationCurve::Linear(0, 1, 1, 2));
  engine::AnimationEvent tick;
  tick.time = 0.5f;
  tick.function_name = "Tick";
  clip->AddEvent(tick);
  return clip;
}

void BM_FrameOfPlayingLegacyStates(benchmark::State& state) {
  auto world = MakeWorld();
  auto clip = MakeClip();
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    engine::GameObject* o = engine::GameObject::Create("animated");
    o->AddComponent<Listener>();
    auto* animation = o->AddComponent<engine::Animation>();
    animation->AddClip(clip.get());
    animation->Play("Bob");
    // Start times are spread evenly over the clip: with 1000 states, number 250 starts at 0.25.
    // The events then fall on different frames, about 17 in each, instead of all on one.
    animation->GetState("Bob")->SetTime(static_cast<float>(i) / static_cast<float>(count));
  }
  // One step is taken before timing starts, so first-frame work stays out of the measurement.
  world->Step(kFrame);
  for (auto _ : state) world->Step(kFrame);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameOfPlayingLegacyStates)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Floor: the same curves evaluated into plain floats, no objects.
void BM_FloorEvaluateCurves(benchmark::State& state) {
  auto clip = MakeClip();
  const int count = static_cast<int>(state.range(0));
  std::vector<float> times(static_cast<size_t>(count)), values(static_cast<size_t>(count) * 3);
  for (int i = 0; i < count; ++i) times[static_cast<size_t>(i)] = static_cast<float>(i) / count;
  for (auto _ : state) {
    for (size_t i = 0; i < times.size(); ++i) {
      // Wraps by subtracting the clip's one-second length: 0.99 becomes about 1.007, then 0.007. A
      // longer clip would need another limit here.
      float t = times[i] = times[i] + kFrame >= 1.0f ? times[i] + kFrame - 1.0f : times[i] + kFrame;
      // Three results are stored per time, so entry 2 fills slots 6 to 8. The 3 here and in the
      // size of values must match the number of curves MakeClip sets.
      for (size_t c = 0; c < 3; ++c) values[i * 3 + c] = clip->Curves()[c].curve.Evaluate(t);
    }
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FloorEvaluateCurves)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_FrameOfLiveParticles(benchmark::State& state) {
  auto world = MakeWorld();
  const int systems = static_cast<int>(state.range(0));
  const int particles = static_cast<int>(state.range(1));
  for (int i = 0; i < systems; ++i) {
    engine::GameObject* o = engine::GameObject::Create("fx");
    auto* system = o->AddComponent<engine::ParticleSystem>();
    // With no emission and a huge lifetime, the one burst from Emit stays alive, so each timed
    // frame handles the same number of particles.
    system->SetEmissionRate(0);
    system->SetStartLifetime(1e9f);
    system->SetMaxParticles(particles);
    system->Emit(particles);
  }
  world->Step(kFrame);
  for (auto _ : state) world->Step(kFrame);
  state.SetItemsProcessed(state.iterations() * systems * particles);
}
BENCHMARK(BM_FrameOfLiveParticles)->Args({100, 1000})->Unit(benchmark::kMicrosecond);

// Floor: the same particles aged and moved in one plain array.
void BM_FloorMoveParticles(benchmark::State& state) {
  // One element per particle of the benchmark above: 100 times 1000 gives 100,000.
  std::vector<engine::Particle> all(static_cast<size_t>(state.range(0) * state.range(1)));
  for (auto& p : all) {
    p.velocity = engine::Vector3(0, 0, 5);
    p.remaining_lifetime = 1e9f;
  }
  for (auto _ : state) {
    for (auto& p : all) {
      p.remaining_lifetime -= kFrame;
      p.position += p.velocity * kFrame;
    }
    // Without this the compiler could drop the loop, since nothing else reads the results.
    benchmark::DoNotOptimize(all.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(all.size()));
}
BENCHMARK(BM_FloorMoveParticles)->Args({100, 1000})->Unit(benchmark::kMicrosecond);

// A frame with 1,000 calls pending far in the future, and one where all of them fall due every
// frame (each asks again); the floor is the same frame without invokes.
void InvokeFrame(benchmark::State& state, bool pending, bool due) {
  auto world = MakeWorld();
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    auto* listener = engine::GameObject::Create("listener")->AddComponent<Listener>();
    // A million seconds is about 60 million steps away, so these calls stay pending throughout.
    // Adding i gives each its own due time.
    if (pending) listener->Invoke("Tick", 1e6f + static_cast<float>(i));
    if (due) listener->Invoke("Again", 0.0f);
  }
  world->Step(kFrame);
  for (auto _ : state) world->Step(kFrame);
  // The floor counts its listeners as items too, which keeps the three rates comparable.
  state.SetItemsProcessed(state.iterations() * count);
}
void BM_FrameWith1000PendingInvokes(benchmark::State& state) { InvokeFrame(state, true, false); }
void BM_FrameWith1000DueInvokes(benchmark::State& state) { InvokeFrame(state, false, true); }
void BM_FloorFrameWithoutInvokes(benchmark::State& state) { InvokeFrame(state, false, false); }
BENCHMARK(BM_FrameWith1000PendingInvokes)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWith1000DueInvokes)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorFrameWithoutInvokes)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
