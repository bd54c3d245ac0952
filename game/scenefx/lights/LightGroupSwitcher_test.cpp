/*
 * Runs a switcher in a small scene with two lamps, two controlled objects and a behaviour on each,
 * with empty entries among the lists. SetUp ends with one frame so that Start has recorded the
 * lamps' intensities and put the switcher to rest before a test begins. The tests then switch the
 * sets and count the frames of a fade by watching the switcher's enabled flag.
 */
#include "game/scenefx/lights/LightGroupSwitcher.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/nodes/VisibilityController.h"

namespace cindral {
namespace {

// A behaviour to switch; does nothing itself.
class Glow : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeBuilder<Glow>& t) { t.Base<engine::Behaviour>(); }
};

class LightGroupSwitcherTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Registered here because this behaviour exists only in this test.
    engine::TypeRegistry::Global().Register<Glow>("LightGroupGlow");
    MakeScene();
    for (float intensity : {1.0f, 0.5f}) {
      auto* light = engine::GameObject::Create("Lamp")->AddComponent<engine::Light>();
      light->SetIntensity(intensity);
      lights_.push_back(light);
    }
    a_ = MakeControlled("DayProps");
    b_ = MakeControlled("NightProps");
    glow_a_ = a_->GetGameObject()->AddComponent<Glow>();
    glow_b_ = b_->GetGameObject()->AddComponent<Glow>();
    switcher_ = engine::GameObject::Create("Switcher")->AddComponent<LightGroupSwitcher>();
    // The gap in the middle checks that the second lamp keeps its own start intensity.
    switcher_->SetLights({lights_[0], nullptr, lights_[1]});
    switcher_->SetVisibilityA({a_, nullptr});
    switcher_->SetVisibilityB(b_);
    switcher_->SetBehavioursA({glow_a_, nullptr});
    switcher_->SetBehavioursB({glow_b_});
    Step();
  }

  VisibilityController* MakeControlled(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->AddComponent<engine::MeshRenderer>();
    return object->AddComponent<VisibilityController>();
  }

  // Judges visibility by the enabled flag of the renderer beside the controller.
  static bool Drawn(VisibilityController* c) {
    return c->GetComponent<engine::MeshRenderer>()->Enabled();
  }

  // Counts frames until the switcher disables itself, or 0 if it is already at rest. The limit of
  // 2000 ends the loop if a fade never arrives.
  int FramesToArrive() {
    int frames = 0;
    while (switcher_->Enabled() && frames < 2000) {
      Step();
      ++frames;
    }
    return frames;
  }

  std::vector<engine::Light*> lights_;
  VisibilityController* a_ = nullptr;
  VisibilityController* b_ = nullptr;
  Glow* glow_a_ = nullptr;
  Glow* glow_b_ = nullptr;
  LightGroupSwitcher* switcher_ = nullptr;
};

// ShowA runs twice to check that repeating it changes nothing: the hidden controller must list the
// switcher's key once, not twice.
TEST_F(LightGroupSwitcherTest, ShowingOneArrangementHidesTheOther) {
  switcher_->ShowB();
  EXPECT_FALSE(Drawn(a_));
  EXPECT_FALSE(glow_a_->Enabled());
  EXPECT_TRUE(Drawn(b_));
  EXPECT_TRUE(glow_b_->Enabled());
  switcher_->ShowA();
  switcher_->ShowA();
  EXPECT_TRUE(Drawn(a_));
  EXPECT_TRUE(glow_a_->Enabled());
  EXPECT_FALSE(Drawn(b_));
  EXPECT_FALSE(glow_b_->Enabled());
  EXPECT_EQ(b_->GetHiddenKeys(), (std::vector<std::string>{"LightGroupSwitcher"}));
  EXPECT_TRUE(VisibilityController::IsSavableKey("LightGroupSwitcher"));
}

// The lamp at 1 decides the length: the one at 0.5 is within a thousandth after about 370 frames,
// but the switcher runs on until both have arrived.
TEST_F(LightGroupSwitcherTest,
       AFadeOutAtRateOneTakesAbout411FramesAndComesBackToTheStartIntensities) {
  EXPECT_EQ(switcher_->BaseIntensities(), (std::vector<float>{1.0f, 0.0f, 0.5f}));
  EXPECT_FALSE(switcher_->Enabled());
  switcher_->FadeLightsIn();  // already there: one frame
  // The lamps already stand at their targets, so the first update finds a distance of 0 and ends
  // the fade.
  EXPECT_EQ(FramesToArrive(), 1);
  switcher_->FadeLightsOut();
  Step(411);  // 6.85 s: (59/60)^411 is a hair above a thousandth
  EXPECT_NEAR(lights_[0]->Intensity(), 0.001f, 1e-6f);
  EXPECT_TRUE(switcher_->Enabled());
  // One more frame multiplies by 59/60 and brings the lamp to about 0.00098, inside the tolerance.
  Step();
  EXPECT_FALSE(switcher_->Enabled());
  EXPECT_LE(lights_[0]->Intensity(), 0.001f);
  switcher_->FadeLightsIn();
  FramesToArrive();
  // The tolerance is the switcher's own: it stops within 0.001 of the start intensity without
  // setting it exactly.
  EXPECT_NEAR(lights_[0]->Intensity(), 1.0f, 0.001f);
  EXPECT_NEAR(lights_[1]->Intensity(), 0.5f, 0.001f);
}

}  // namespace
}  // namespace cindral
