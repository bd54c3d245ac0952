// The light blend: odd toggles capture the light and blend to the child light, even toggles
// blend back, with a cosine ease; duration 0 applies the end at once.
#include "game/scenefx/lights/LightBlend.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

using engine::Color;
using engine::Quaternion;

class LightBlendTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene();
    light_ = engine::GameObject::Create("Sun")->AddComponent<engine::Light>();
    light_->SetColor(Color(1, 1, 1, 1));
    light_->SetIntensity(1.0f);
    engine::GameObject* object = engine::GameObject::Create("Dusk");
    object->SetActive(false);
    object->GetTransform()->SetRotation(Quaternion::AngleAxis(90, {0, 1, 0}));
    engine::GameObject* child = engine::GameObject::Create("Target");
    child->GetTransform()->SetParent(object->GetTransform());
    target_ = child->AddComponent<engine::Light>();
    target_->SetColor(Color(1, 0, 0, 1));
    target_->SetIntensity(3.0f);
    blend_ = object->AddComponent<LightBlend>();
    blend_->SetLight(light_);
    object->SetActive(true);
  }

  // Degrees between the light's rotation and a turn about y.
  float OffYaw(float yaw) const {
    return Quaternion::Angle(light_->GetTransform()->Rotation(),
                             Quaternion::AngleAxis(yaw, {0, 1, 0}));
  }

  engine::Light* light_ = nullptr;
  engine::Light* target_ = nullptr;
  LightBlend* blend_ = nullptr;
};

TEST_F(LightBlendTest, TogglesAlternateBetweenCapturingAndBlendingBack) {
  EXPECT_EQ(blend_->TargetLight(), target_);
  EXPECT_FALSE(target_->Enabled());  // it never renders
  EXPECT_FALSE(blend_->Enabled());

  struct Row {
    float intensity_before;  // set on the light just before the toggle
    float intensity_after;
    float yaw_after;
    bool captures_next;
  };
  // Third toggle: the light was changed meanwhile, and the capture takes the change.
  const Row rows[] = {
      {1.0f, 3.0f, 90.0f, false},
      {3.0f, 1.0f, 0.0f, true},
      {2.0f, 3.0f, 90.0f, false},
      {3.0f, 2.0f, 0.0f, true},
  };
  for (const Row& row : rows) {
    light_->SetIntensity(row.intensity_before);
    blend_->Toggle(0.0f);
    EXPECT_FLOAT_EQ(light_->Intensity(), row.intensity_after);
    EXPECT_NEAR(OffYaw(row.yaw_after), 0.0f, 1e-2f);
    EXPECT_EQ(blend_->CapturesNext(), row.captures_next);
    EXPECT_FALSE(blend_->Enabled());
  }
  EXPECT_EQ(light_->Color(), Color(1, 1, 1, 1));
}

TEST_F(LightBlendTest, ABlendEasesByTheCosineAndStopsAtItsEnd) {
  blend_->Toggle(1.0f);
  EXPECT_TRUE(blend_->Enabled());
  Step(15);  // a quarter: e = (1 - cos(pi / 4)) / 2
  float e = (1.0f - std::cos(3.14159265f / 4.0f)) / 2.0f;
  EXPECT_NEAR(light_->Intensity(), 1.0f + 2.0f * e, 1e-4f);
  EXPECT_NEAR(light_->Color().g, 1.0f - e, 1e-4f);
  Step(15);
  EXPECT_NEAR(OffYaw(45.0f), 0.0f, 1e-2f);
  EXPECT_TRUE(StepUntil([&] { return !blend_->Enabled(); }, 31));
  EXPECT_FLOAT_EQ(light_->Intensity(), 3.0f);
  EXPECT_EQ(light_->Color(), Color(1, 0, 0, 1));
}

TEST_F(LightBlendTest, WithoutALightOrChildLightItIsLoggedAndNothingBreaks) {
  auto* lone = engine::GameObject::Create("Lone")->AddComponent<LightBlend>();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "child light"));
  lone->Toggle(0.0f);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "no light"));
  lone->SetLight(light_);
  lone->GetTransform()->SetRotation(Quaternion::AngleAxis(30, {0, 1, 0}));
  lone->Toggle(0.0f);  // turns the light only
  EXPECT_NEAR(OffYaw(30.0f), 0.0f, 1e-2f);
  EXPECT_FLOAT_EQ(light_->Intensity(), 1.0f);
}

}  // namespace
}  // namespace cindral
