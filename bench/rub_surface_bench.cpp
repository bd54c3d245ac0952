// A rub-reveal surface of 4,096 vertices while a finger rubs it: one frame of a stroke and the
// fade, beside the 8-bit to float colour copy that handing the colours to the mesh costs at
// least.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "PuzzleBenchSupport.h"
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
#include "game/puzzles/items/PuzzleItemRevealSurface.h"

namespace {

constexpr int kSide = 64;  // a 64 x 64 grid of vertices
constexpr int kVertices = kSide * kSide;

struct Bench {
  engine::World world;
  std::unique_ptr<engine::Mesh> mesh;
  cindral::PuzzleItemRevealSurface* surface = nullptr;

  Bench() {
    engine::Log::SetEchoEnabled(false);
    cindral::RegisterGameTypes(engine::TypeRegistry::Global());
    world.Scenes().CreateScene("Bench");
    // The items keep their states in the scene's registry, as in a level.
    cindral_bench::PuzzleStates states(world, {"Surface"});
    engine::GameObject* object = cindral_bench::MakeGridMeshObject("Surface", kSide, mesh);
    surface = object->AddComponent<cindral::PuzzleItemRevealSurface>();
    surface->SetBrushRadius(0.05f);
    states.Give();
    world.Step(1.0f / 60.0f);  // starts it
    if (surface->Targets().size() != kVertices) cindral_bench::Fail("no mesh taken");
  }
};

void BM_RubSurfaceFrame(benchmark::State& state) {
  Bench b;
  std::vector<engine::Color32> bytes(kVertices, engine::Color32(255, 255, 255, 128));
  std::vector<engine::Color> floats(kVertices);
  int frame = 0;
  cindral_bench::RunBesideFloor(
      state,
      [&] {
        // The finger sweeps to and fro across the middle; now and then the rubbing is undone so
        // the fade keeps working.
        float x = 1.0f + 0.01f * static_cast<float>(frame % kSide);
        if (frame % (4 * kSide) == 0) b.surface->ResetSurface();
        b.surface->Rub({x, 2.32f, 3.0f});
        b.surface->Update();
        ++frame;
      },
      [&] {
        for (int i = 0; i < kVertices; ++i) floats[i] = static_cast<engine::Color>(bytes[i]);
        benchmark::DoNotOptimize(floats.data());
        benchmark::ClobberMemory();
      });
  state.SetItemsProcessed(state.iterations() * kVertices);
}
BENCHMARK(BM_RubSurfaceFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
