// The angle lock: a marked object in its trigger holds a segment dial, counted only at right
// angles; the renderer switch beside it reads the dial's total angle.
#include "game/scenefx/itemparts/RotatableAngleLock.h"

#include <gtest/gtest.h>

#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/scenefx/itemparts/AngleRendererSwitch.h"
#include "game/scenefx/itemparts/MarkerComponentB.h"

namespace cindral {
namespace {

using engine::Vector3;

class RotatableAngleLockTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    ring_ = MakeItem<PuzzleItemRotateSegments>("Item");
    ring_->SetSegmentCount(4);
    ring_->SetNoAutoMoveUntilFirstTouch(true);
    engine::GameObject* volume = engine::GameObject::Create("Volume");
    volume->GetTransform()->SetPosition(kVolume);
    volume->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    lock_ = volume->AddComponent<RotatableAngleLock>();
    lock_->SetRotatable(ring_);
    weight_ = MakeWeight("Weight", true);
    stranger_ = MakeWeight("Stranger", false);
    Step();
  }

  engine::GameObject* MakeWeight(const char* name, bool marked) {
    engine::GameObject* weight = engine::GameObject::Create(name);
    weight->GetTransform()->SetPosition(kAway);
    weight->AddComponent<engine::BoxCollider>();
    weight->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    if (marked) weight->AddComponent<MarkerComponentB>();
    return weight;
  }
  void Place(engine::GameObject* weight, const Vector3& at) {
    weight->GetTransform()->SetPosition(at);
    Step(3);  // at least one physics step
  }

  // Whether the controller's pick may give the dial a touch.
  bool AcceptsTouches() { return ring_->CanBeTouched(engine::Ray({0, 0, 0}, {0, 0, 1}), 0); }

  static constexpr Vector3 kVolume{6, 0, 5};
  static constexpr Vector3 kAway{6, 10, 5};
  PuzzleItemRotateSegments* ring_ = nullptr;
  RotatableAngleLock* lock_ = nullptr;
  engine::GameObject* weight_ = nullptr;
  engine::GameObject* stranger_ = nullptr;
};

TEST_F(RotatableAngleLockTest, ArrivalsAndDeparturesCountOnlyAtRightAngles) {
  struct Case {
    float enter_angle;
    int count_inside;
    float leave_angle;
    int count_after;
  };
  const Case cases[] = {
      {90.0f, 1, 90.0f, 0},    // held and let go
      {90.0f, 1, 45.0f, 1},    // leaving between right angles does not let go
      {45.0f, 0, 180.0f, 0},   // arriving between right angles holds nothing
      {359.5f, 1, 0.5f, 0},    // within a degree of 360 and of 0
      {358.9f, 0, 271.0f, 0},  // just outside a degree
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.enter_angle);
    ring_->SetAngle(c.enter_angle);
    Place(weight_, kVolume);
    EXPECT_EQ(lock_->BlockCount(), c.count_inside);
    ring_->SetAngle(c.leave_angle);
    Place(weight_, kAway);
    EXPECT_EQ(lock_->BlockCount(), c.count_after);
    // Whatever is still counted is let go at a right angle for the next case.
    if (c.count_after > 0) {
      ring_->SetAngle(0.0f);
      lock_->OnTriggerExit(weight_->GetComponent<engine::BoxCollider>());
      ASSERT_EQ(lock_->BlockCount(), 0);
    }
  }
}

TEST_F(RotatableAngleLockTest, AHeldDialRefusesTouchesAndAnUnmarkedObjectHoldsNothing) {
  ring_->SetAngle(90.0f);
  Place(stranger_, kVolume);
  EXPECT_EQ(lock_->BlockCount(), 0);
  EXPECT_TRUE(AcceptsTouches());

  ring_->SetAngle(90.0f);
  Place(weight_, kVolume);
  EXPECT_EQ(lock_->BlockCount(), 1);
  EXPECT_FALSE(ring_->Enabled());
  EXPECT_FALSE(AcceptsTouches());

  ring_->SetAngle(90.0f);
  Place(weight_, kAway);
  EXPECT_EQ(lock_->BlockCount(), 0);
  EXPECT_TRUE(ring_->Enabled());
  EXPECT_TRUE(AcceptsTouches());
}

TEST_F(RotatableAngleLockTest, TheRendererSwitchCountsFullTurns) {
  engine::GameObject* at = engine::GameObject::Create("At");
  auto* shown = at->AddComponent<engine::MeshRenderer>();
  engine::GameObject* off = engine::GameObject::Create("Off");
  auto* hidden = off->AddComponent<engine::MeshRenderer>();
  auto* sw = ring_->GetGameObject()->AddComponent<AngleRendererSwitch>();
  sw->SetTargetAngle(90.0f);
  sw->SetTolerance(5.0f);
  sw->SetShowAtAngle({shown});
  sw->SetHideAtAngle({hidden});
  struct Case {
    float total;
    bool match;
  };
  const Case cases[] = {{90.0f, true},   {95.0f, true},    {95.5f, false},
                        {450.0f, false}, {-270.0f, false}, {86.0f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    ring_->SetAngle(c.total);
    Step();
    EXPECT_EQ(shown->Enabled(), c.match);
    EXPECT_EQ(hidden->Enabled(), !c.match);
  }
}

}  // namespace
}  // namespace cindral
