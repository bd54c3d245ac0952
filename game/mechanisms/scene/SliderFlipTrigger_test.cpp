/*
 * Drives a slider and a flip trigger through entries and exits, then checks the slide axis and the
 * facing and transform of its hit points. Make builds both objects, steps once and records the
 * resting axis in axis_, which later checks compare against. Most tests call the trigger's enter
 * and exit handlers directly; one lets overlapping colliders deliver them through physics. An
 * entry leaves the axis negated until the exit, while changed facings and transforms stay as the
 * entry left them.
 */
#include "game/mechanisms/scene/SliderFlipTrigger.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/families/PuzzleItemCollidingSlider.h"

namespace cindral {
namespace {

using engine::Vector3;

class SliderFlipTriggerTest : public testing::FamilyTest {
 protected:
  // A slider with the given facings of its hit points, and a trigger with `transforms` of its
  // own.
  void Make(std::vector<int> facings, int transforms) {
    slider_ = MakeItem<PuzzleItemCollidingSlider>("Item");
    slider_->SetAxis({1, 0, 0});
    slider_->SetLength(3.0f);
    std::vector<HitPoint> points;
    for (int facing : facings) {
      // Each probe is a child of the slider, so destroying the slider's object takes its probes
      // with it.
      engine::GameObject* probe = engine::GameObject::Create("Probe", slider_->GetTransform());
      points.push_back(HitPoint{probe->GetTransform(), {}, facing});
    }
    slider_->SetHitPoints(std::move(points));
    engine::GameObject* volume = engine::GameObject::CreateIn(game_scene_, "Flip");
    trigger_ = volume->AddComponent<SliderFlipTrigger>();
    std::vector<engine::Ref<engine::Transform>> own;
    for (int i = 0; i < transforms; ++i)
      own.push_back(engine::GameObject::Create("Aim", volume->GetTransform())->GetTransform());
    // A copy is kept because the list itself is moved into the trigger on the next line; the tests
    // compare hit points against these same transforms.
    own_ = own;
    trigger_->SetProbeTransforms(std::move(own));
    Step();
    // Read after the step and before a test causes an entry, so this is the unflipped axis.
    axis_ = slider_->SlideAxis();
  }
  std::vector<int> Facings() const {
    std::vector<int> f;
    for (const HitPoint& p : slider_->HitPoints()) f.push_back(p.direction);
    return f;
  }
  engine::Collider* SliderCollider() { return slider_->GetComponent<engine::BoxCollider>(); }

  PuzzleItemCollidingSlider* slider_ = nullptr;
  SliderFlipTrigger* trigger_ = nullptr;
  std::vector<engine::Ref<engine::Transform>> own_;
  Vector3 axis_;
};

TEST_F(SliderFlipTriggerTest, EnteringTurnsTheSliderAndAimsAsManyProbesAsBothHave) {
  struct Case {
    std::vector<int> facings;
    int transforms;
    std::vector<int> after;
    size_t aimed;
  };
  const Case cases[] = {
      {{0, 1}, 3, {1, 0}, 2},        // more transforms than probes
      {{0, 1, 5}, 2, {1, 0, 5}, 2},  // fewer: the last probe is left alone
      {{5}, 1, {1}, 1},              // any facing but 1 becomes 1
  };
  for (const Case& c : cases) {
    Make(c.facings, c.transforms);
    std::vector<engine::Transform*> before;
    // The entry overwrites the leading hit points' transforms, so the old ones are noted first to
    // show which probes were left alone.
    for (const HitPoint& p : slider_->HitPoints()) before.push_back(p.point.Get());
    trigger_->OnTriggerEnter(SliderCollider());
    EXPECT_EQ(slider_->SlideAxis(), -axis_);
    EXPECT_EQ(Facings(), c.after);
    for (size_t j = 0; j < slider_->HitPoints().size(); ++j) {
      // With three probes and two transforms, indexes 0 and 1 must point at the trigger's own
      // transforms and index 2 at its earlier one.
      engine::Transform* expected = j < c.aimed ? own_[j].Get() : before[j];
      EXPECT_EQ(slider_->HitPoints()[j].point.Get(), expected) << j;
    }
    // Make overwrites slider_ and trigger_, so this case's objects are removed before the next
    // case builds its own.
    engine::DestroyImmediate(slider_->GetGameObject());
    engine::DestroyImmediate(trigger_->GetGameObject());
  }
}

// Facings go from {0, 1} to {1, 0} on the first entry and back to {0, 1} on the second; the exits
// in between restore only the axis.
TEST_F(SliderFlipTriggerTest, LeavingTurnsItBackAndASecondVisitTogglesTheFacingsBack) {
  Make({0, 1}, 2);
  trigger_->OnTriggerEnter(SliderCollider());
  trigger_->OnTriggerExit(SliderCollider());
  EXPECT_EQ(slider_->SlideAxis(), axis_);
  EXPECT_EQ(Facings(), (std::vector<int>{1, 0}));  // kept from the entry
  EXPECT_EQ(slider_->HitPoints()[0].point.Get(), own_[0].Get());
  trigger_->OnTriggerEnter(SliderCollider());
  trigger_->OnTriggerExit(SliderCollider());
  EXPECT_EQ(Facings(), (std::vector<int>{0, 1}));
}

TEST_F(SliderFlipTriggerTest, ThePhysicsTriggerMessagesReachIt) {
  Make({0}, 1);
  auto* body = slider_->GetGameObject()->AddComponent<engine::Rigidbody>();
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  // Make gives the volume no collider, so its step could not cause an entry; contact becomes
  // possible only from here.
  trigger_->GetGameObject()->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
  trigger_->GetTransform()->SetPosition(slider_->GetTransform()->Position());
  float fixed = GetWorld().Clock().fixed_delta_time;
  // Stepping by the fixed timestep lets physics advance with each frame, so the overlap is noticed
  // within the two steps.
  Step(2, fixed);
  EXPECT_EQ(slider_->SlideAxis(), -axis_);
  EXPECT_EQ(Facings(), std::vector<int>{1});
  trigger_->GetTransform()->SetPosition(Vector3(50, 50, 50));
  Step(2, fixed);
  EXPECT_EQ(slider_->SlideAxis(), axis_);
}

TEST_F(SliderFlipTriggerTest, OtherCollidersChangeNothing) {
  Make({0}, 1);
  // The stranger has a box collider too, so the collider's type alone must not be enough to flip
  // the slider.
  auto* stranger =
      engine::GameObject::CreateIn(game_scene_, "Stranger")->AddComponent<engine::BoxCollider>();
  trigger_->OnTriggerEnter(stranger);
  trigger_->OnTriggerExit(stranger);
  trigger_->OnTriggerEnter(nullptr);
  EXPECT_EQ(slider_->SlideAxis(), axis_);
  EXPECT_EQ(Facings(), std::vector<int>{0});
}

}  // namespace
}  // namespace cindral
