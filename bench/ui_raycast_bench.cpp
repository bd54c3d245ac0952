// A touch raycast over the interface, as every new finger makes one, beside its floor: the
// plain loop testing the same number of rectangles.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/RegisterEngineTypes.h"
#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/math/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// Ten outer groups times ten inner groups times ten icons must equal this number, since both
// benchmarks multiply by it to report items.
constexpr int kGraphics = 1000;

// Draws from the engine's shared random sequence, so the points depend on the last InitState and
// on every draw made since.
engine::Vector2 RandomPoint() {
  return engine::Vector2(engine::Random::Range(0.0f, 1024.0f), engine::Random::Range(0.0f, 768.0f));
}

// 1,000 images in ten groups of ten groups of ten, each level with a canvas group.
void BM_TouchRaycastOverNestedGroups(benchmark::State& state) {
  engine::Log::SetEchoEnabled(false);
  engine::RegisterEngineTypes(engine::TypeRegistry::Global());
  engine::World world;
  world.Scenes().CreateScene("Bench");
  // A fixed seed gives each run the same layout, which keeps timings comparable between runs.
  engine::Random::InitState(7);
  engine::GameObject* root = engine::GameObject::Create("Canvas");
  root->AddComponent<engine::Canvas>();
  root->AddComponent<engine::GraphicRaycaster>();
  engine::EventSystem* system =
      engine::GameObject::Create("Events")->AddComponent<engine::EventSystem>();
  for (int a = 0; a < 10; ++a) {
    engine::GameObject* outer = engine::GameObject::Create("outer", root->GetTransform());
    outer->AddComponent<engine::CanvasGroup>();
    for (int b = 0; b < 10; ++b) {
      engine::GameObject* inner = engine::GameObject::Create("inner", outer->GetTransform());
      inner->AddComponent<engine::CanvasGroup>();
      inner->AddComponent<engine::RectTransform>();
      for (int c = 0; c < 10; ++c) {
        auto* image = engine::GameObject::Create("icon", inner->GetTransform())
                          ->AddComponent<engine::Image>();
        image->GetRectTransform()->SetSizeDelta(engine::Vector2(60.0f, 60.0f));
        // Subtracting half of 1024 by 768 moves the point into centred coordinates: (1024, 0)
        // becomes (512, -384).
        image->GetRectTransform()->SetAnchoredPosition(RandomPoint() -
                                                       engine::Vector2(512.0f, 384.0f));
      }
    }
  }
  // One frame runs before the timed loop, so first-frame work is not counted.
  world.Step(1.0f / 60.0f);
  engine::PointerEventData data(system);
  std::vector<engine::RaycastResult> results;
  // The vector is reused by all iterations, and the reserve keeps its early growth out of the
  // measurement.
  results.reserve(64);
  for (auto _ : state) {
    // A new point for each iteration varies the work; the floor draws one too, so that cost is on
    // both sides.
    data.position = RandomPoint();
    system->RaycastAll(data, results);
    benchmark::DoNotOptimize(results.data());
  }
  // An item is one image and not one raycast: 10 iterations count as 10,000 items.
  state.SetItemsProcessed(state.iterations() * kGraphics);
}
BENCHMARK(BM_TouchRaycastOverNestedGroups)->Unit(benchmark::kMicrosecond);

// The floor: the same number of axis-aligned rectangles tested against the point.
void BM_FloorPlainRectLoop(benchmark::State& state) {
  // The seed matches the raycast benchmark's, and one point is drawn per rectangle as it is per
  // image there.
  engine::Random::InitState(7);
  std::vector<engine::Rect> rects;
  for (int i = 0; i < kGraphics; ++i) {
    engine::Vector2 p = RandomPoint();
    // The point is the centre of a 60 by 60 rectangle: (100, 50) gives a corner at (70, 20).
    rects.emplace_back(p.x - 30.0f, p.y - 30.0f, 60.0f, 60.0f);
  }
  for (auto _ : state) {
    engine::Vector2 point = RandomPoint();
    int hits = 0;
    // Hits are counted without an early exit, so each iteration tests all kGraphics rectangles.
    for (const engine::Rect& r : rects) hits += r.Contains(point) ? 1 : 0;
    benchmark::DoNotOptimize(hits);
  }
  state.SetItemsProcessed(state.iterations() * kGraphics);
}
BENCHMARK(BM_FloorPlainRectLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
