// The trigger volume: the main camera's movement each frame is cast against its collider, and
// every light blend under the root (inactive ones too) toggles on each pass.
#include "game/scenefx/lights/LightBlendTrigger.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/scenefx/lights/LightBlend.h"

namespace cindral {
namespace {

class LightBlendTriggerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene();
    engine::GameObject* camera = engine::GameObject::Create("Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    camera_ = camera->GetTransform();
    camera_->SetPosition({0, 0, -5});

    light_ = engine::GameObject::Create("Lamp")->AddComponent<engine::Light>();
    light_->SetIntensity(1.0f);
    root_ = engine::GameObject::Create("Blends")->GetTransform();
    blend_ = MakeBlend("Warm", 3.0f);
    idle_ = MakeBlend("Idle", 5.0f);
    idle_->GetGameObject()->SetActive(false);  // still toggled

    engine::GameObject* volume = engine::GameObject::Create("Doorway");
    volume->AddComponent<engine::BoxCollider>();
    trigger_ = volume->AddComponent<LightBlendTrigger>();
    trigger_->SetRoot(root_);
    trigger_->SetDuration(0.0f);
  }

  LightBlend* MakeBlend(const char* name, float intensity) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->GetTransform()->SetParent(root_);
    engine::GameObject* child = engine::GameObject::Create("Target");
    child->GetTransform()->SetParent(object->GetTransform());
    child->AddComponent<engine::Light>()->SetIntensity(intensity);
    auto* blend = object->AddComponent<LightBlend>();
    blend->SetLight(light_);
    return blend;
  }

  engine::Transform* camera_ = nullptr;
  engine::Transform* root_ = nullptr;
  engine::Light* light_ = nullptr;
  LightBlend* blend_ = nullptr;
  LightBlend* idle_ = nullptr;
  LightBlendTrigger* trigger_ = nullptr;
};

TEST_F(LightBlendTriggerTest, EachPassThroughTheVolumeTogglesTheBlendsOnce) {
  struct Row {
    float camera_z;  // for the frame
    bool blend_captures_next;
  };
  const Row rows[] = {
      {-5.0f, true},                               // standing still
      {-4.0f, true},                               // moving, but not through the box
      {4.0f, false},                               // through
      {4.0f, false}, {6.0f, false}, {0.0f, true},  // into the box from outside: a hit
      {0.2f, true},                                // inside: no hit
      {-6.0f, true},  // out from inside: the ray starts inside and misses
  };
  Step();  // starts
  for (const Row& row : rows) {
    SCOPED_TRACE(row.camera_z);
    camera_->SetPosition({0, 0, row.camera_z});
    Step();
    EXPECT_EQ(blend_->CapturesNext(), row.blend_captures_next);
    EXPECT_EQ(idle_->CapturesNext(), row.blend_captures_next);
  }
}

TEST_F(LightBlendTriggerTest, ApplyAtStartTogglesOnceAtOnceAndAMissingRootIsLogged) {
  trigger_->SetApplyAtStart(true);
  Step();
  EXPECT_FALSE(blend_->CapturesNext());
  EXPECT_FLOAT_EQ(light_->Intensity(), 5.0f);  // both blends applied at once; the last wins

  trigger_->SetRoot(nullptr);
  trigger_->Trigger(1.0f);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "no root"));
}

}  // namespace
}  // namespace cindral
