// A frame of a scene with 20 reflective receivers sharing one planar mirror: the main camera
// draws them and each asks for the reflection, which renders once. Beside the floor of the
// same frame with the mirror switched off (the receivers draw and ask, nothing is reflected).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/base/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Mesh.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsLog.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/mechanisms/scene/PlanarReflectionCamera.h"
#include "game/mechanisms/scene/PlanarReflectionReceiver.h"

namespace {

using cindral::PlanarReflectionCamera;
using cindral::PlanarReflectionReceiver;

constexpr int kReceivers = 20;
// A layer index, not a mask: the mirror's culling mask is 1 << 4 = 16. The reflected boxes are put
// on this layer, while the receivers keep the layer they are created with.
constexpr int kReflectedLayer = 4;
constexpr float kFrame = 1.0f / 60.0f;

// Counts the camera renders in the current graphics log made under the mirror camera's object
// name. The bench never clears the log, so expecting 1 after many frames relies on each step
// leaving just its own frame there.
int ReflectionRenders() {
  int n = 0;
  for (const engine::GraphicsCommand* c :
       engine::GraphicsLog::Current()->OfKind(engine::GraphicsCommandKind::kCameraRender))
    if (c->camera == PlanarReflectionCamera::kCameraObjectName) ++n;
  return n;
}

void BM_PlanarReflectionFrame(benchmark::State& state) {
  engine::Log::SetEchoEnabled(false);
  engine::RegisterEngineTypes(engine::TypeRegistry::Global());
  cindral::RegisterGameTypes(engine::TypeRegistry::Global());
  engine::World world;
  world.Scenes().CreateScene("Bench");

  engine::Mesh cube("Cube");
  cube.SetVertices({{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}});
  engine::GameObject* eye = engine::GameObject::Create("Eye");
  eye->SetTag("MainCamera");
  eye->GetTransform()->SetPosition({0, 5, -12});
  // From height 5, a 20 degree pitch meets y = 0 about 13.7 units ahead (5 / tan 20), near z =
  // 1.7, amid the receivers' rows at z 0 to 4.5.
  eye->GetTransform()->SetRotation(engine::Quaternion::Euler(20, 0, 0));
  eye->AddComponent<engine::Camera>();
  auto* mirror = engine::GameObject::Create("Mirror")->AddComponent<PlanarReflectionCamera>();
  mirror->SetCullingMask(1 << kReflectedLayer);
  mirror->SetTextureSize(256, 256);
  // What the mirror shows: boxes on the reflected layer above the plane.
  for (int i = 0; i < 10; ++i) {
    engine::GameObject* o = engine::GameObject::Create("Reflected");
    o->SetLayer(kReflectedLayer);
    o->GetTransform()->SetPosition({static_cast<float>(i) - 5.0f, 2.0f, 2.0f});
    o->AddComponent<engine::MeshFilter>()->SetSharedMesh(&cube);
    o->AddComponent<engine::MeshRenderer>();
  }
  std::vector<std::unique_ptr<engine::Material>> materials;
  for (int i = 0; i < kReceivers; ++i) {
    materials.push_back(std::make_unique<engine::Material>());
    engine::GameObject* o = engine::GameObject::Create("Reflective");
    // Five columns by four rows: i % 5 picks x from -3 to 3, and the integer division i / 5 picks
    // the row. Receiver 7 lands at x = 0, z = 1.5.
    o->GetTransform()->SetPosition(
        {static_cast<float>(i % 5) * 1.5f - 3.0f, 0.0f, static_cast<float>(i / 5) * 1.5f});
    o->AddComponent<engine::MeshFilter>()->SetSharedMesh(&cube);
    o->AddComponent<engine::MeshRenderer>();
    auto* receiver = o->AddComponent<PlanarReflectionReceiver>();
    // Each receiver has a material of its own, so a texture found on one says nothing of the
    // others. The vector keeps ownership, and growing it moves the pointers, not the materials.
    receiver->SetMaterials({engine::Ref<engine::Material>(materials.back().get())});
    receiver->SetMirror(mirror);
  }
  world.Step(kFrame);
  world.Step(kFrame);
  // Twenty receivers ask, yet one render must serve them all: 0 means no reflection was made, 20
  // one for each receiver.
  if (ReflectionRenders() != 1) cindral_bench::Fail("the frame did not render the mirror once");
  if (materials.back()->GetTexture(PlanarReflectionReceiver::kTextureProperty) == nullptr)
    cindral_bench::Fail("a receiver got no reflection");

  // Both sides step the same world, so each sets the switch itself; otherwise a frame would
  // inherit the state the other side left.
  auto work = [&] {
    mirror->SetReflectionEnabled(true);
    world.Step(kFrame);
  };
  auto floor = [&] {
    mirror->SetReflectionEnabled(false);
    world.Step(kFrame);
  };
  cindral_bench::RunBesideFloor(state, work, floor);
  // The floor may have run last and left the mirror off. One more frame, outside the measurement,
  // gives the check below a reflected frame to count.
  mirror->SetReflectionEnabled(true);
  world.Step(kFrame);
  if (ReflectionRenders() != 1) cindral_bench::Fail("the measured frames stopped rendering once");
  state.counters["reflection_renders"] = static_cast<double>(ReflectionRenders());
  state.counters["receivers"] = kReceivers;
}
BENCHMARK(BM_PlanarReflectionFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
