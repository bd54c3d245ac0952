#pragma once

// Shared by the observatory's tests: the game scene of the puzzle tests with a network of path
// nodes under the view rig's object, the moving camera rig on its own object, and helpers to
// step it until it rests.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/CameraCallbacks.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"
#include "game/puzzles/items/ObservatoryViewRig.h"
#include "game/scenefx/observatory/GizmoPath.h"
#include "game/scenefx/observatory/MovingCameraRig.h"

namespace cindral::testing {

// Counts the renders of the camera on its object.
class RenderCounter : public engine::Behaviour, public engine::CameraCallbacks {
 public:
  void OnPostRender() override { ++renders; }
  int renders = 0;

  static void RegisterType(engine::TypeBuilder<RenderCounter>& t) { t.Base<engine::Behaviour>(); }
};

// Far to the side of the puzzle tests' camera, so nothing here is in the way of a touch.
inline const engine::Vector3 kNetworkOrigin{100.0f, 0.0f, 0.0f};

class ObservatoryTest : public PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    engine::TypeRegistry::Global().Register<RenderCounter>("ObservatoryTestRenderCounter");
  }

  // The game scene and the view rig's object, under which the nodes go.
  void MakeObservatory() {
    MakeGameScene();
    root_ = engine::GameObject::CreateIn(game_scene_, "Observatory");
    view_ = root_->AddComponent<ObservatoryViewRig>();
  }

  // A node at an offset from the network's origin.
  GizmoPath* Node(const std::string& name, const engine::Vector3& offset) {
    engine::GameObject* object = engine::GameObject::Create(name, root_->GetTransform());
    object->GetTransform()->SetPosition(kNetworkOrigin + offset);
    return object->AddComponent<GizmoPath>();
  }
  static void Link(GizmoPath* a, GizmoPath* b) {
    a->Links().emplace_back(b);
    b->Links().emplace_back(a);
  }

  // The rig one unit above its start node, looking along +z, with a camera of its own that
  // counts its renders; no wobble unless asked, so positions can be compared exactly. It
  // starts with the next frame.
  MovingCameraRig* MakeRig(GizmoPath* start, bool wobble = false) {
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, "Rig");
    object->GetTransform()->SetPosition(start->GetTransform()->Position() +
                                        engine::Vector3(0, 1, 0));
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetEnabled(false);
    renders_ = object->AddComponent<RenderCounter>();
    audio_source_ = object->AddComponent<engine::AudioSource>();
    audio_source_->SetClip(&loop_clip_);
    audio_source_->SetLoop(true);
    rig_ = object->AddComponent<MovingCameraRig>();
    rig_->SetStartNode(start);
    if (!wobble) rig_->SetWobble(0.0f, 0.0f);
    if (view_ != nullptr) view_->SetCameraRig(rig_);
    return rig_;
  }

  // Steps until the rig rests (or gives up after 20 seconds of frames); the frames taken.
  int Settle() {
    int frames = 0;
    while (rig_->MotionState() != MovingCameraRig::kIdle && frames < 600) {
      Step();
      ++frames;
    }
    EXPECT_EQ(rig_->MotionState(), MovingCameraRig::kIdle) << "the rig never came to rest";
    return frames;
  }

  engine::Vector3 RigAt() const { return rig_->GetTransform()->Position(); }
  engine::Vector3 RigForward() const { return rig_->GetTransform()->Forward(); }
  static engine::Vector3 Above(const GizmoPath* node) {
    return node->GetTransform()->Position() + engine::Vector3(0, 1, 0);
  }

  engine::GameObject* root_ = nullptr;
  ObservatoryViewRig* view_ = nullptr;
  MovingCameraRig* rig_ = nullptr;
  RenderCounter* renders_ = nullptr;
  engine::AudioSource* audio_source_ = nullptr;
  engine::AudioClip loop_clip_{"RigLoop", 10.0f};
};

}  // namespace cindral::testing
