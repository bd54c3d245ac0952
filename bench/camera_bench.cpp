// One frame of the camera driver in free look, its limits holding a flicked camera on their
// bounds (the velocity correction and the constraint run every frame).
#include <benchmark/benchmark.h>

#include "engine/RegisterEngineTypes.h"
#include "engine/base/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraLimitsOutwardPitchAndYaw.h"
#include "game/camera/CameraLimitsPitchAndYaw.h"
#include "game/camera/CameraTransition.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/core/TouchInterface.h"

namespace {

using cindral::CameraController;

// Runs the same scene for each kind of limits; the type must be a component with a SetYawRange
// method. The timed loop steps the whole world, so the figure covers the controller and the other
// components on the rig as well as the driver and its limits.
template <class Limits>
void BM_CameraFreeLookFrame(benchmark::State& state) {
  engine::Log::SetEchoEnabled(false);
  engine::RegisterEngineTypes(engine::TypeRegistry::Global());
  cindral::RegisterGameTypes(engine::TypeRegistry::Global());
  engine::World world;
  world.Scenes().CreateScene("Bench");

  auto* controller =
      engine::GameObject::Create("Controller")->AddComponent<cindral::CindralController>();
  engine::GameObject* rig = engine::GameObject::Create("CameraRig");
  rig->SetTag("MainCamera");
  rig->AddComponent<engine::Camera>();
  rig->AddComponent<cindral::TouchInterface>();
  rig->AddComponent<cindral::CameraTransition>();
  // Kept for the loop, which writes into the driver's limits state before each step.
  auto* driver = rig->AddComponent<CameraController>();
  controller->SetCameraRig(rig->GetTransform());

  engine::GameObject* object = engine::GameObject::Create("Face");
  object->AddComponent<engine::BoxCollider>();
  engine::GameObject* view = engine::GameObject::Create("View", object->GetTransform());
  view->GetTransform()->SetPosition({0, 0, -10});
  // Disabled, which leaves the rig's camera as the one enabled camera in the scene.
  view->AddComponent<engine::Camera>()->SetEnabled(false);
  auto* limits = view->AddComponent<Limits>();
  limits->SetYawRange(-20.0f, 20.0f);
  auto* face = object->AddComponent<cindral::Face>();
  face->Unlock();

  world.Step(1.0f / 60.0f);  // starts the controller, which activates the driver
  // Must come before the loop: its first pass dereferences LimitsState() without a null check,
  // before any further step has run.
  controller->SetCurrentFace(object);
  for (auto _ : state) {
    // Flicked against the bound every frame, so the limits correct and constrain.
    driver->LimitsState()->angular_velocity = engine::Vector2(400.0f, 300.0f);
    // The step is a fixed 1/60 s whatever the real time taken, so a slow machine simulates the
    // same frames as a fast one.
    world.Step(1.0f / 60.0f);
  }
  // Reads the final pose so that the camera's movement counts as used.
  benchmark::DoNotOptimize(rig->GetTransform()->Position());
}

// Each instantiation is reported under its own template argument, so the two kinds of limits can
// be compared line by line.
BENCHMARK_TEMPLATE(BM_CameraFreeLookFrame, cindral::CameraLimitsPitchAndYaw)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_CameraFreeLookFrame, cindral::CameraLimitsOutwardPitchAndYaw)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
