// Material animators: a frame of 1,000 value animators whose values did not change, beside the
// plain loop of 1,000 float comparisons that detecting "no change" costs at least; and one step
// of a 128 x 128 ripple surface, beside the bare integer wave update over the same grid.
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
#include "game/scenefx/liquids/WaterRippleSurface.h"
#include "game/scenefx/materials/MaterialValueAnimator.h"

namespace {

// Holds two independent benchmarks, each building its own world, shader and material. The first
// calls Update on 1,000 animators that share one material whose value stays at 0.5; the second
// calls Simulate on a rippling 128 x 128 surface. Both step the world once so the components
// start, check the outcome, and then drive the components directly without stepping the world
// again.
constexpr int kAnimators = 1000;

void BM_UnchangedValueAnimatorsFrame(benchmark::State& state) {
  engine::Log::SetEchoEnabled(false);
  cindral::RegisterGameTypes(engine::TypeRegistry::Global());
  engine::World world;
  world.Scenes().CreateScene("Bench");
  engine::Shader shader("Part");
  engine::Material material(&shader);
  // Set before the starting step, because the check after that step expects the last animator to
  // report 0.5, a value it is handed nowhere else.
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

void BM_RippleStep(benchmark::State& state) {
  engine::Log::SetEchoEnabled(false);
  cindral::RegisterGameTypes(engine::TypeRegistry::Global());
  engine::World world;
  world.Scenes().CreateScene("Bench");
  engine::Shader shader("Water");
  engine::Material material(&shader);
  engine::GameObject* object = engine::GameObject::Create("Pool");
  object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(&material);
  auto* surface = object->AddComponent<cindral::WaterRippleSurface>();
  world.Step(1.0f / 60.0f);  // starts it
  // Stops the surface's own coroutines, so in the timed loop it advances only through the Simulate
  // calls.
  surface->StopAllCoroutines();
  if (surface->Size() != 128) cindral_bench::Fail("the surface has no 128 x 128 grid");
  surface->AddRipple(64, 64, 6, 300);
  constexpr int kSide = 128;
  std::vector<int32_t> layers[2] = {std::vector<int32_t>(kSide * kSide, 3),
                                    std::vector<int32_t>(kSide * kSide, 1)};
  int current = 0;
  cindral_bench::RunBesideFloor(
      state, [&] { surface->Simulate(); },
      [&] {
        const int32_t* c = layers[current].data();
        int32_t* p = layers[1 - current].data();
        // The outermost cells are skipped so that all eight neighbours stay inside the array: the
        // indices reach from 129 - 129 = 0 to 16,254 + 129 = 16,383, the last element.
        for (int x = 1; x < kSide - 1; ++x)
          for (int y = 1; y < kSide - 1; ++y) {
            int i = y + x * kSide;
            // A quarter of the eight neighbours' sum, minus the cell's value from the step before
            // the current one, which p holds until it is overwritten. In the first pass 8 * 3 =
            // 24, 24 >> 2 = 6 and 6 - 1 = 5.
            int32_t v = ((c[i - kSide - 1] + c[i - kSide] + c[i - kSide + 1] + c[i - 1] + c[i + 1] +
                          c[i + kSide - 1] + c[i + kSide] + c[i + kSide + 1]) >>
                         2) -
                        p[i];
            // Damps by a 64th: 128 becomes 126, values from 0 to 63 stay as they are, and -1
            // becomes 0 because the shift rounds down.
            p[i] = v - (v >> 6);
          }
        // The layer just written becomes the source of the next pass, and the older one is
        // overwritten then.
        current = 1 - current;
        benchmark::DoNotOptimize(p);
        benchmark::ClobberMemory();
      });
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_RippleStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
