// One frame of a liquid surface of 4,000 vertices (80 x 50) with two ripples running and three
// bumps: the noise layers, bump sums and follow of every vertex, the rings' offsets and the
// write-back with its normals, beside a plain loop of the same follow lerp and a copy of the
// vertices, the least such a frame costs.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/scenefx/liquids/GoopBump.h"
#include "game/scenefx/liquids/GoopRipple.h"
#include "game/scenefx/liquids/GoopSurface.h"

namespace {

constexpr int kColumns = 80;
constexpr int kRows = 50;
constexpr int kVertices = kColumns * kRows;

// Owns the world and the mesh; surface and ripples are plain pointers to components living in that
// world. Once constructed, the surface has its mesh and bump weights and both ripples have been
// played, so the timed code needs no setup of its own.
struct Bench {
  engine::World world;
  std::unique_ptr<engine::Mesh> mesh;
  cindral::GoopSurface* surface = nullptr;
  std::vector<cindral::GoopRipple*> ripples;
  std::vector<engine::Ref<cindral::GoopSurface>> targets;

  Bench() {
    engine::Log::SetEchoEnabled(false);
    cindral::RegisterGameTypes(engine::TypeRegistry::Global());
    world.Scenes().CreateScene("Bench");
    mesh = std::make_unique<engine::Mesh>("Pool");
    std::vector<engine::Vector3> vertices;
    std::vector<int> triangles;
    // Vertices go row by row, so vertex (x, y) has index y * 80 + x. The sheet spans 3.95 by 2.45
    // in the plane z = 0.
    for (int y = 0; y < kRows; ++y)
      for (int x = 0; x < kColumns; ++x)
        vertices.emplace_back(0.05f * static_cast<float>(x), 0.05f * static_cast<float>(y), 0);
    // Both loops stop one short, as each cell reaches for the next row and column: 79 * 49 cells
    // make 7,742 triangles. Cell 0 gives (0, 80, 1) and (1, 80, 81), wound the same way so that
    // their normals agree.
    for (int y = 0; y + 1 < kRows; ++y) {
      for (int x = 0; x + 1 < kColumns; ++x) {
        int i = y * kColumns + x;
        triangles.insert(triangles.end(),
                         {i, i + kColumns, i + 1, i + 1, i + kColumns, i + kColumns + 1});
      }
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));

    engine::GameObject* object = engine::GameObject::Create("Pool");
    // The filter gets a plain pointer, while ownership stays with the unique_ptr.
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh.get());
    object->AddComponent<engine::MeshRenderer>();
    surface = object->AddComponent<cindral::GoopSurface>();
    surface->SetActivationMode(1, true);
    for (int i = 0; i < 3; ++i) {
      engine::GameObject* bump = engine::GameObject::Create("Bump", object->GetTransform());
      // The bumps stand at x = 0.8, 1.6 and 2.4, all inside the sheet.
      bump->GetTransform()->SetLocalPosition({0.8f * static_cast<float>(i + 1), 1.2f, 0});
      surface->Bumps().push_back(bump->AddComponent<cindral::GoopBump>());
    }
    targets.emplace_back(surface);
    for (int i = 0; i < 2; ++i) {
      auto* ripple = engine::GameObject::Create("Ripple")->AddComponent<cindral::GoopRipple>();
      ripple->GetTransform()->SetPosition({1.0f + 2.0f * static_cast<float>(i), 1.2f, 0});
      ripple->SetShape(1000.0f, 0.5f, 0.1f, 8.0f, 0.0f);  // a ring that stays wide
      ripples.push_back(ripple);
    }
    world.Step(1.0f / 60.0f);  // starts the surface
    for (cindral::GoopRipple* ripple : ripples) ripple->Play(targets);
    // These checks stop a surface without its mesh, or a bump without one weight per vertex, from
    // being timed as a cheap frame.
    if (surface->VertexCount() != kVertices) cindral_bench::Fail("no mesh taken");
    for (const auto& bump : surface->Bumps())
      if (bump.Get()->Weights().size() != kVertices) cindral_bench::Fail("no bump weights");
  }
};

void BM_GoopSurfaceFrame(benchmark::State& state) {
  Bench b;
  // A copy, so the floor's arithmetic does not disturb the surface being measured.
  std::vector<engine::Vector3> vertices = b.surface->WorkingVertices();
  std::vector<engine::Vector3> written(kVertices);
  std::vector<float> offsets(kVertices, 0.1f);
  cindral_bench::RunBesideFloor(
      state,
      [&] {
        // The updates are called directly, without world.Step, to keep the rest of the engine out
        // of the figure. The ripples go first, so the surface updates after they have moved on.
        for (cindral::GoopRipple* ripple : b.ripples) ripple->Update();
        // Nothing is rendered in this loop, so the surface has to be told each time that it was
        // drawn.
        b.surface->MarkDrawn();
        b.surface->Update();
      },
      [&] {
        for (int i = 0; i < kVertices; ++i) {
          // The height moves 2.5% of the way to its offset before the offset decays: from 0 and
          // 0.1, one pass gives 0.0025 and 0.0975.
          vertices[i].z = engine::Mathf::Lerp(vertices[i].z, offsets[i], 0.025f);
          offsets[i] = engine::Mathf::Lerp(offsets[i], 0.0f, 0.025f);
        }
        std::memcpy(written.data(), vertices.data(), sizeof(engine::Vector3) * kVertices);
        // Together with the clobber below, this makes the compiler carry out the copy although
        // nothing reads it.
        benchmark::DoNotOptimize(written.data());
        benchmark::ClobberMemory();
      });
  // A ripple that ended midway would leave later frames with less work, so the run fails if the
  // first one is no longer enabled.
  if (b.ripples[0]->Enabled() == false) cindral_bench::Fail("the ripples stopped");
  state.SetItemsProcessed(state.iterations() * kVertices);
}
BENCHMARK(BM_GoopSurfaceFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
