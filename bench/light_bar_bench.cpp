// A light bar of 10,000 vertices: one frame of its fade, beside the 8-bit to float colour copy
// that handing the colours to the mesh costs at least; and one paint stroke, beside the plain
// loop of distance tests over vertices already in world space.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "GridMeshObject.h"
#include "engine/base/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/physics/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/puzzles/families/PuzzleItemLightBar.h"

namespace {

constexpr int kSide = 100;  // a 100 x 100 grid of vertices
constexpr int kVertices = kSide * kSide;

struct Bench {
  engine::World world;
  std::unique_ptr<engine::Mesh> mesh;
  std::shared_ptr<cindral::PuzzleItemLightBar::Settings> settings =
      std::make_shared<cindral::PuzzleItemLightBar::Settings>();
  cindral::PuzzleItemLightBar* bar = nullptr;

  Bench() {
    engine::Log::SetEchoEnabled(false);
    cindral::RegisterGameTypes(engine::TypeRegistry::Global());
    world.Scenes().CreateScene("Bench");
    engine::GameObject* object = cindral_bench::MakeGridMeshObject("Bar", kSide, mesh);
    bar = object->AddComponent<cindral::PuzzleItemLightBar>();
    world.Step(1.0f / 60.0f);  // starts it
    settings->paint_radius = 0.05f;
    settings->lit_fraction = 0.0f;  // evaluated, it lights whatever was painted
    bar->SetOwner(settings);
    if (bar->VertexCount() != kVertices) cindral_bench::Fail("the bar has not taken its mesh");
  }
};

void BM_LightBarFadeFrame(benchmark::State& state) {
  Bench b;
  bool up = true;
  b.bar->Evaluate();
  std::vector<engine::Color32> bytes(kVertices, engine::Color32(255, 255, 255, 128));
  std::vector<engine::Color> floats(kVertices);
  cindral_bench::RunBesideFloor(
      state,
      [&] {
        // Once a fade has arrived, the next one starts the other way.
        if (!b.bar->Enabled()) {
          up = !up;
          if (up) {
            b.bar->Evaluate();
          } else {
            b.bar->Clear();
          }
        }
        b.bar->Update();
      },
      [&] {
        for (int i = 0; i < kVertices; ++i) floats[i] = static_cast<engine::Color>(bytes[i]);
        benchmark::DoNotOptimize(floats.data());
        benchmark::ClobberMemory();
      });
  state.SetItemsProcessed(state.iterations() * kVertices);
}
BENCHMARK(BM_LightBarFadeFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_LightBarPaintStroke(benchmark::State& state) {
  Bench b;
  engine::Vector3 finger(1.5f, 2.5f, 3.0f);  // the middle of the grid
  std::vector<engine::Vector3> world_points;
  for (const engine::Vector3& v : b.mesh->Vertices())
    world_points.push_back(b.bar->GetTransform()->TransformPoint(v));
  float r2 = b.settings->paint_radius * b.settings->paint_radius;
  cindral_bench::RunBesideFloor(
      state,
      [&] {
        b.bar->Paint(finger);
        benchmark::DoNotOptimize(b.bar->IsPainted());
      },
      [&] {
        int near = 0;
        for (const engine::Vector3& p : world_points) near += (p - finger).SqrMagnitude() < r2;
        benchmark::DoNotOptimize(near);
      });
  if (!b.bar->IsPainted()) cindral_bench::Fail("the stroke painted nothing");
  state.SetItemsProcessed(state.iterations() * kVertices);
}
BENCHMARK(BM_LightBarPaintStroke)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
