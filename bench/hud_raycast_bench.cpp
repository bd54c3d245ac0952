// One touch tested against the in-game HUD, as the game controller's interface filter does for
// every new finger: 300 graphics in nested canvas groups, beside its floor (the plain loop over
// the same rectangles).
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchSupport.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/math/Rect.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/playeraids/HudRoot.h"

namespace {

constexpr int kGroups = 6;
constexpr int kSubgroups = 5;
constexpr int kIcons = 10;
constexpr int kGraphics = kGroups * kSubgroups * kIcons;

engine::Vector2 RandomPoint() {
  return engine::Vector2(engine::Random::Range(0.0f, 1024.0f), engine::Random::Range(0.0f, 768.0f));
}

// Six panels of five rows of ten icons, each level with its canvas group, under the HUD root.
void BM_HudRaycastOneTouch(benchmark::State& state) {
  engine::Log::SetEchoEnabled(false);
  engine::RegisterEngineTypes(engine::TypeRegistry::Global());
  cindral::RegisterGameTypes(engine::TypeRegistry::Global());
  engine::World world;
  world.Scenes().CreateScene("Game");
  engine::Screen::SetResolution(1024, 768);
  engine::Random::InitState(11);
  engine::GameObject* root = engine::GameObject::Create("HudCanvas");
  root->AddComponent<engine::Canvas>();
  root->AddComponent<engine::GraphicRaycaster>();
  root->AddComponent<engine::CanvasGroup>();
  cindral::HudRoot* hud = root->AddComponent<cindral::HudRoot>();
  std::vector<engine::Rect> rects;
  for (int a = 0; a < kGroups; ++a) {
    engine::GameObject* panel = engine::GameObject::Create("panel", root->GetTransform());
    panel->AddComponent<engine::CanvasGroup>();
    for (int b = 0; b < kSubgroups; ++b) {
      engine::GameObject* row = engine::GameObject::Create("row", panel->GetTransform());
      row->AddComponent<engine::CanvasGroup>();
      row->AddComponent<engine::RectTransform>();
      for (int c = 0; c < kIcons; ++c) {
        auto* image =
            engine::GameObject::Create("icon", row->GetTransform())->AddComponent<engine::Image>();
        image->GetRectTransform()->SetSizeDelta(engine::Vector2(48.0f, 48.0f));
        engine::Vector2 p = RandomPoint();
        image->GetRectTransform()->SetAnchoredPosition(p - engine::Vector2(512.0f, 384.0f));
        rects.emplace_back(p.x - 24.0f, p.y - 24.0f, 48.0f, 48.0f);
      }
    }
  }
  world.Step(1.0f / 60.0f);
  // The set-up must give hits somewhere, or the benchmark measures an empty HUD.
  int hits = 0;
  for (const engine::Rect& r : rects) hits += hud->RaycastHud(r.Center()) ? 1 : 0;
  if (hits != kGraphics) cindral_bench::Fail("the HUD raycast misses its own icons");

  std::vector<engine::Vector2> points;
  for (int i = 0; i < 1024; ++i) points.push_back(RandomPoint());
  size_t next = 0;
  cindral_bench::RunBesideFloor(
      state,
      [&] {
        benchmark::DoNotOptimize(hud->RaycastHud(points[next & 1023]));
      },
      [&] {
        const engine::Vector2& point = points[next & 1023];
        bool any = false;
        for (const engine::Rect& r : rects) any |= r.Contains(point);
        benchmark::DoNotOptimize(any);
        ++next;
      });
  state.SetItemsProcessed(state.iterations() * kGraphics);
}
BENCHMARK(BM_HudRaycastOneTouch)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
