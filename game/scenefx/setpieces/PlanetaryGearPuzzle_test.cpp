// The planetary gear: two handles turned by real touches drive the centre gear and the
// followers; a follower on its target solves, eases exactly onto it and disables the handles.
#include "game/scenefx/setpieces/PlanetaryGearPuzzle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/families/PuzzleItemFreeRotate.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

const Vector3 kAxis(0, 0, 1);
const Vector3 kFrontA(0, 0, 4.5f);  // just before handle A's face, for the finger

class PlanetaryGearTest : public testing::FamilyTest {
 protected:
  // Handles A ("Item", in view) and B ("Other"), a centre gear with two followers at radius 1
  // and a target on the first follower; teeth 10/30/15 unless changed before Build.
  void Build(int teeth_a = 10, int teeth_b = 30, int teeth_follower = 15) {
    a_ = MakeItem<PuzzleItemFreeRotate>("Item", {0, 0, 5});
    b_ = MakeItem<PuzzleItemFreeRotate>("Other", {3, 0, 5});
    for (PuzzleItemFreeRotate* handle : {a_, b_}) {
      handle->SetAxis(kAxis);
      handle->SetDamping(1.0f);  // stops when let go
    }
    centre_ = Make("Centre", {0, 0, 20});
    for (float x : {1.0f, -1.0f}) followers_.emplace_back(Make("Follower", {x, 0, 20}));
    target_ = Make("Target", {1, 0, 20});
    gear_ = MakeItem<PlanetaryGearPuzzle>("Combo", {0, 0, 30});
    gear_->SetDrivers(a_, b_);
    gear_->SetCentreGear(centre_);
    gear_->SetFollowers(followers_);
    gear_->SetTarget(target_);
    gear_->SetTeeth(teeth_a, teeth_b, teeth_follower);
    // Turned away so that the set-up does not solve at once.
    target_->SetRotation(Quaternion::AngleAxis(90.0f, kAxis));
    Step();
  }

  Transform* Make(const char* name, const Vector3& at) {
    Transform* t = engine::GameObject::CreateIn(game_scene_, name)->GetTransform();
    t->SetPosition(at);
    return t;
  }

  // How far the rotation is from a turn of `degrees` about the axis.
  static float Off(const Quaternion& rotation, float degrees) {
    return Quaternion::Angle(rotation, Quaternion::AngleAxis(degrees, kAxis));
  }
  Transform* First() const { return followers_[0].Get(); }

  // Everything Build made goes, for the next case of a table.
  void Clear() {
    for (engine::Object* o : {static_cast<engine::Object*>(gear_->GetGameObject()),
                              static_cast<engine::Object*>(a_->GetGameObject()),
                              static_cast<engine::Object*>(b_->GetGameObject()),
                              static_cast<engine::Object*>(centre_->GetGameObject()),
                              static_cast<engine::Object*>(target_->GetGameObject())})
      engine::DestroyImmediate(o);
    followers_.clear();
  }

  PuzzleItemFreeRotate* a_ = nullptr;
  PuzzleItemFreeRotate* b_ = nullptr;
  Transform* centre_ = nullptr;
  Transform* target_ = nullptr;
  std::vector<engine::Ref<Transform>> followers_;
  PlanetaryGearPuzzle* gear_ = nullptr;
};

TEST_F(PlanetaryGearTest,
       AFullTurnOfHandleADraggedByAFingerTurnsTheCentreAQuarterAndFollowersAHalf) {
  Build();
  // The followers now hang under the centre.
  EXPECT_EQ(First()->Parent(), centre_);
  DragArc(kFrontA, 0.4f, 0.0f, 360.0f, 120);
  Hold();
  Up();
  Step(5);
  const float turned = a_->TotalAngle();
  EXPECT_NEAR(std::fabs(turned), 360.0f, 12.0f);
  EXPECT_LT(Off(centre_->LocalRotation(), turned * 10.0f / 40.0f), 0.05f);
  for (const auto& follower : followers_)
    EXPECT_LT(Off(follower->LocalRotation(), turned * 10.0f / 40.0f * 30.0f / 15.0f), 0.05f);
  EXPECT_FALSE(gear_->IsSolving());
}

TEST_F(PlanetaryGearTest, HandleAnglesGiveTheCentreItsShareAndTheFollowersTheDifference) {
  struct Case {
    float a, b;
    float centre, follower;  // the follower relative to the centre
  };
  const Case cases[] = {
      {360.0f, 0.0f, 90.0f, 180.0f},
      {0.0f, 40.0f, 30.0f, -20.0f},  // B: 40 x 30/40 = 30; followers -(30 x 10/15)
      {50.0f, 50.0f, 50.0f, 0.0f},   // together: the set turns as one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a);
    Build();
    a_->SetAngle(c.a);
    b_->SetAngle(c.b);
    Step();
    EXPECT_LT(Off(centre_->LocalRotation(), c.centre), 0.01f);
    EXPECT_LT(Off(First()->LocalRotation(), c.follower), 0.01f);
    Clear();
  }
}

TEST_F(PlanetaryGearTest, AFollowerOnTheTargetButTiltedThreeDegreesDoesNotSolve) {
  Build();
  for (float tilt : {3.0f, 2.5f}) {
    target_->SetRotation(Quaternion::AngleAxis(tilt, kAxis));
    Step(3);
    EXPECT_FALSE(gear_->IsSolving()) << tilt;
  }
  target_->SetRotation(Quaternion::AngleAxis(1.5f, kAxis));
  Step();
  EXPECT_TRUE(gear_->IsSolving());
}

TEST_F(PlanetaryGearTest, ASolveDisablesTheHandlesAndEasesTheFollowerExactlyOntoTheTarget) {
  Build();
  // The target a little round the circle and tilted a little: within both tolerances.
  target_->SetPosition(centre_->Position() + Quaternion::AngleAxis(3.0f, kAxis) * Vector3(1, 0, 0));
  target_->SetRotation(Quaternion::AngleAxis(4.0f, kAxis) * Quaternion::AngleAxis(-2.5f, kAxis));
  Step();
  ASSERT_TRUE(gear_->IsSolving());
  EXPECT_EQ(a_->GetState(), PuzzleItem::kDisabled);
  EXPECT_EQ(b_->GetState(), PuzzleItem::kDisabled);
  EXPECT_FALSE(gear_->IsSolved());
  // Quarter-second frames: each applied in steps of at most 1/30 s.
  for (int i = 0; i < 4; ++i) Step(1, 0.25f);
  EXPECT_FALSE(gear_->IsSolved());
  Step();
  EXPECT_TRUE(gear_->IsSolved());
  EXPECT_LT((First()->Position() - target_->Position()).Magnitude(), 1e-3f);
  EXPECT_LT(Vector3::Angle(First()->Up(), target_->Up()), 0.05f);
  // At rest once solved.
  const Quaternion at = centre_->Rotation();
  Step(10);
  EXPECT_LT(Quaternion::Angle(at, centre_->Rotation()), 1e-4f);
}

TEST_F(PlanetaryGearTest, AFingerOnAHandleHoldsTheSolveBackUntilItLifts) {
  Build();
  Down(kFrontA + Vector3(0.4f, 0, 0));
  target_->SetRotation(Quaternion::AngleAxis(0.0f, kAxis));
  Step(3);
  EXPECT_FALSE(gear_->IsSolving());
  Up();
  Step();
  EXPECT_TRUE(gear_->IsSolving());
}

TEST_F(PlanetaryGearTest, ToothCountsThatCannotMeshAreLoggedAndLeaveTheGearsStill) {
  struct Case {
    int a, b, follower;
  };
  const Case cases[] = {{0, 0, 15}, {10, 30, 0}, {10, -10, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.follower);
    Logged().Clear();
    Build(c.a, c.b, c.follower);
    EXPECT_FALSE(gear_->GearsValid());
    EXPECT_EQ(Logged().Count(LogLevel::kError), 1);
    a_->SetAngle(90.0f);
    b_->SetAngle(45.0f);
    Step(3);
    EXPECT_LT(Off(centre_->LocalRotation(), 0.0f), 1e-4f);
    EXPECT_LT(Off(First()->LocalRotation(), 0.0f), 1e-4f);
    Clear();
  }
}

}  // namespace
}  // namespace cindral
