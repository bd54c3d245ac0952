// Material animators: a frame of 1,000 value animators whose values did not change, beside the
// plain loop of 1,000 float comparisons that detecting "no change" costs at least.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchSupport.h"
#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/scenefx/MaterialValueAnimator.h"

namespace {

constexpr int kAnimators = 1000;

void BM_UnchangedValueAnimatorsFrame(benchmark::State& state) {
  engine::Log::SetEchoEnabled(false);
  cindral::RegisterGameTypes(engine::TypeRegistry::Global());
  engine::World world;
  world.Scenes().CreateScene("Bench");
  engine::Shader shader("Part");
  engine::Material material(&shader);
  material.SetFloat("_Glow", 0.5f);
  std::vector<cindral::MaterialValueAnimator*> animators;
  for (int i = 0; i < kAnimators; ++i) {
    engine::GameObject* object = engine::GameObject::Create("Part");
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(&material);
    auto* animator = object->AddComponent<cindral::MaterialValueAnimator>();
    animator->SetKind(cindral::MaterialValueAnimator::kFloat);
    animator->SetPropertyName("_Glow");
    animators.push_back(animator);
  }
  world.Step(1.0f / 60.0f);  // starts them
  if (animators.back()->FloatValue() != 0.5f) cindral_bench::Fail("the animators did not start");
  std::vector<float> values(kAnimators, 0.5f);
  std::vector<float> last(kAnimators, 0.5f);
  cindral_bench::RunBesideFloor(
      state,
      [&] {
        for (cindral::MaterialValueAnimator* animator : animators) animator->Update();
      },
      [&] {
        int changed = 0;
        for (int i = 0; i < kAnimators; ++i) changed += values[i] != last[i];
        benchmark::DoNotOptimize(changed);
        benchmark::ClobberMemory();
      });
  if (material.GetFloat("_Glow") != 0.5f) cindral_bench::Fail("an unchanged value was written");
  state.SetItemsProcessed(state.iterations() * kAnimators);
}
BENCHMARK(BM_UnchangedValueAnimatorsFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
