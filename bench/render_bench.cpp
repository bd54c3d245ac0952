// The render step's culling of many renderers, and material values set by id; each beside its
// floor (the same work as a plain loop over plain data).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "BenchSupport.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/base/Log.h"
#include "engine/math/GeometryUtility.h"
#include "engine/physics/Mesh.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsLog.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace {

// Fills the 100 x 50 grid exactly. The position formulas are written out both in CullingScene and
// in the floor, so a change to the grid must be made in both.
constexpr int kRenderers = 5000;
constexpr int kFloats = 10000;

// Renderers on a 100 x 50 grid in front of the camera, half of them outside its view.
struct CullingScene {
  // The members declared below are initialised before this body runs, so the world already exists
  // when the objects are created.
  CullingScene() {
    engine::Log::SetEchoEnabled(false);
    engine::RegisterEngineTypes(engine::TypeRegistry::Global());
    world.Scenes().CreateScene("Bench");
    // Two opposite corners are enough to span a unit box; no triangles are set.
    cube.SetVertices({{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}});
    engine::GameObject* eye = engine::GameObject::Create("Eye");
    eye->GetTransform()->SetPosition({0, 0, -60});
    camera = eye->AddComponent<engine::Camera>();
    camera->SetEnabled(false);  // rendered by hand
    for (int i = 0; i < kRenderers; ++i) {
      engine::GameObject* object = engine::GameObject::Create("Box");
      // Columns run from x = -100 to 98 and rows from y = -50 to 48, two units apart. Box 250 is
      // column 50 of row 2, at x = 0, y = -46.
      float x = static_cast<float>(i % 100) * 2.0f - 100.0f;
      float y = static_cast<float>(i / 100) * 2.0f - 50.0f;
      object->GetTransform()->SetPosition({x, y, 0});
      object->AddComponent<engine::MeshFilter>()->SetSharedMesh(&cube);
      object->AddComponent<engine::MeshRenderer>();
    }
    world.Step(1.0f / 60.0f);
  }
  engine::World world;
  engine::Mesh cube{"Cube"};
  engine::Camera* camera = nullptr;
};

void BM_RenderCulling(benchmark::State& state) {
  CullingScene scene;
  engine::RenderPipeline* pipeline = engine::RenderPipeline::Current();
  size_t drawn = 0;
  for (auto _ : state) {
    // Without this the log would grow with every iteration. Clearing is part of the timed work.
    engine::GraphicsLog::Current()->Clear();
    pipeline->RenderCamera(*scene.camera);
    // Takes the last command recorded as the camera's render and counts its drawn list. The log
    // must not be empty here, since back() needs an element.
    drawn = engine::GraphicsLog::Current()->Commands().back().drawn.size();
  }
  state.counters["drawn"] = static_cast<double>(drawn);
  state.SetItemsProcessed(state.iterations() * kRenderers);
}
BENCHMARK(BM_RenderCulling)->Unit(benchmark::kMicrosecond);

// The floor: the same boxes, already in world space, against the same planes.
void BM_RenderCullingFloor(benchmark::State& state) {
  // Builds the full scene only to get the same camera planes; the timed loop never touches its
  // renderers.
  CullingScene scene;
  std::array<engine::Plane, 6> planes = scene.camera->FrustumPlanes();
  std::vector<engine::Bounds> boxes;
  for (int i = 0; i < kRenderers; ++i) {
    float x = static_cast<float>(i % 100) * 2.0f - 100.0f;
    float y = static_cast<float>(i / 100) * 2.0f - 50.0f;
    // The 1 x 1 x 1 size matches the cube's corners at -0.5 and 0.5, so no transform is needed in
    // the loop.
    boxes.emplace_back(engine::Vector3(x, y, 0), engine::Vector3(1, 1, 1));
  }
  size_t drawn = 0;
  for (auto _ : state) {
    // Reset in each pass, so the counter reports one pass and can be compared with the count from
    // BM_RenderCulling.
    drawn = 0;
    for (const engine::Bounds& b : boxes)
      drawn += engine::GeometryUtility::TestPlanesAABB(planes, b);
    benchmark::DoNotOptimize(drawn);
  }
  state.counters["drawn"] = static_cast<double>(drawn);
  state.SetItemsProcessed(state.iterations() * kRenderers);
}
BENCHMARK(BM_RenderCullingFloor)->Unit(benchmark::kMicrosecond);

void BM_MaterialSetFloatById(benchmark::State& state) {
  engine::Log::SetEchoEnabled(false);
  engine::World world;
  engine::Shader shader("Bench/Lit");
  std::vector<int> ids;
  for (int p = 0; p < 8; ++p) {
    std::string name = "_Value" + std::to_string(p);
    shader.AddProperty({name, engine::ShaderPropertyType::kFloat, 0.0f, {}, ""});
    // Names are resolved to ids here, outside the timed loop, so the loop measures writes by id
    // alone.
    ids.push_back(engine::Shader::PropertyToID(name));
  }
  engine::Material material(&shader);
  for (int id : ids) material.SetFloat(id, 0.0f);  // each property has a value once
  long long allocations = 0;
  for (auto _ : state) {
    long long before = cindral_bench::AllocationCount();
    // The mask i & 7 cycles through the eight ids, so the property count must stay 8: write 10
    // sets ids[2] to 10. Each property gets 1,250 writes a pass, and successive values differ, so
    // none repeats the value already held.
    for (int i = 0; i < kFloats; ++i) material.SetFloat(ids[i & 7], static_cast<float>(i));
    allocations += cindral_bench::AllocationCount() - before;
    benchmark::ClobberMemory();
  }
  // The sum over all iterations, not an average: a single allocation anywhere in the timed writes
  // shows up as 1.
  state.counters["allocations"] = static_cast<double>(allocations);
  state.SetItemsProcessed(state.iterations() * kFloats);
}
BENCHMARK(BM_MaterialSetFloatById)->Unit(benchmark::kMicrosecond);

// The floor: the same writes into a plain array of eight floats.
void BM_MaterialSetFloatFloor(benchmark::State& state) {
  float values[8] = {};
  for (auto _ : state) {
    for (int i = 0; i < kFloats; ++i) values[i & 7] = static_cast<float>(i);
    // Makes the compiler treat the array as used after each pass; otherwise nothing reads the
    // values and the loop could be removed.
    benchmark::DoNotOptimize(values);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kFloats);
}
BENCHMARK(BM_MaterialSetFloatFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
