// The tracked path slider with a body slid by a real finger: the driven rotation it switches at
// its target point, the solve by distance, and the driven rotation's pose through a save.
#include "game/puzzles/families/PuzzleItemTrackedPathSlider.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/core/TouchInterface.h"
#include "game/mechanisms/driven/DrivenRotation.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderPoint.h"
#include "game/puzzles/families/FamilyTestSupport.h"

namespace cindral {
namespace {

using engine::Vector3;

// Points A - B - C on a line at z = 5, the body starting on A; C is the target point.
class TrackedPathSliderTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    Build();
  }

  void Build() {
    MakeCameraReceiver();
    a_ = MakePoint("A", {-2, 0, 5});
    b_ = MakePoint("B", {0, 0, 5});
    c_ = MakePoint("C", {2, 0, 5});
    Join(a_, b_);
    Join(b_, c_);
    engine::GameObject* body = engine::GameObject::CreateIn(game_scene_, "Body");
    body->SetActive(false);
    body->GetTransform()->SetPosition(a_->GetTransform()->Position());
    body->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    body->AddComponent<TouchInterface>();
    body_ = body->AddComponent<PathFollower>();
    body_->SetStartPoints(a_, b_);
    body_->SetMaxDragSpeed(30.0f);
    body->SetActive(true);

    driver_ = MakeItem<PuzzleItemRotatable>("Other", {0, -5, 20});
    engine::GameObject* wheel = engine::GameObject::CreateIn(game_scene_, "Wheel");
    wheel->GetTransform()->SetPosition({0, 5, 20});
    driven_ = wheel->AddComponent<DrivenRotation>();
    driven_->SetDriver(driver_);
    driven_->SetAxis(2);
    driven_->SetEnabled(false);

    tracked_ = engine::GameObject::CreateIn(game_scene_, "Tracked")->GetTransform();
    target_ = engine::GameObject::CreateIn(game_scene_, "TrackTarget")->GetTransform();
    target_->SetPosition({0.05f, 0, 0});

    item_ = MakeItem<PuzzleItemTrackedPathSlider>("Item", {0, 0, 4});
    item_->GetComponent<engine::BoxCollider>()->SetSize({10, 10, 0.1f});
    item_->SetBody(body_);
    item_->SetDrivenTarget(driven_);
    item_->SetTargetPoint(c_);
    item_->SetTrackedPoint(tracked_);
    item_->SetTrackTarget(target_);
  }

  PathSliderPoint* MakePoint(const std::string& name, const Vector3& position) {
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, name);
    object->GetTransform()->SetPosition(position);
    return object->AddComponent<PathSliderPoint>();
  }
  static void Join(PathSliderPoint* a, PathSliderPoint* b) {
    a->Neighbours().emplace_back(b);
    b->Neighbours().emplace_back(a);
  }
  static Vector3 At(const engine::Component* c) { return c->GetTransform()->Position(); }
  void Slide(const Vector3& from, const Vector3& to) {
    DragLine(from, to, 20);
    Hold(10);
    Up();
  }
  // The wheel's turn about z.
  float WheelTurn() const { return AngleOfPose(driven_, {0, 0, 1}); }

  PathSliderPoint* a_ = nullptr;
  PathSliderPoint* b_ = nullptr;
  PathSliderPoint* c_ = nullptr;
  PathFollower* body_ = nullptr;
  PuzzleItemRotatable* driver_ = nullptr;
  DrivenRotation* driven_ = nullptr;
  engine::Transform* tracked_ = nullptr;
  engine::Transform* target_ = nullptr;
  PuzzleItemTrackedPathSlider* item_ = nullptr;
};

TEST_F(TrackedPathSliderTest, TheDrivenRotationRunsFromArrivalAtTheTargetToTheNextPointElsewhere) {
  target_->SetPosition({5, 0, 0});  // never close enough to solve
  Step();
  EXPECT_FALSE(driven_->Enabled());
  Slide(At(a_), At(c_) + Vector3(0.3f, 0, 0));
  ASSERT_EQ(body_->CurrentPoint(), c_);
  EXPECT_TRUE(driven_->Enabled());
  driver_->SetAngle(40);
  Step();
  EXPECT_NEAR(WheelTurn(), 40.0f, 1e-3f);
  // Half way back the body has left C but reached no other point: still on.
  Slide(At(c_), At(c_) - Vector3(0.5f, 0, 0));
  EXPECT_TRUE(driven_->Enabled());
  Slide(At(body_), At(a_) - Vector3(0.3f, 0, 0));
  EXPECT_FALSE(driven_->Enabled());
  driver_->SetAngle(90);
  Step();
  EXPECT_NEAR(WheelTurn(), 40.0f, 1e-3f);  // off: the wheel keeps its turn
  EXPECT_FALSE(item_->IsSolved());
}

TEST_F(TrackedPathSliderTest, ItSolvesAtTheTargetOnlyWhenTheTrackedPairIsCloserThanTheThreshold) {
  struct Case {
    float gap;
    bool at_target;
    bool solved;
  };
  const Case cases[] = {
      {0.05f, true, true},
      {0.5f, true, false},  // exactly the threshold apart
      {0.0f, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gap);
    Restart();
    MakeDefinitionsAndScene();
    Build();
    item_->SetDistanceThreshold(0.5f);
    target_->SetPosition({c.gap, 0, 0});
    Step();
    if (c.at_target) Slide(At(a_), At(c_) + Vector3(0.3f, 0, 0));
    Step();
    EXPECT_EQ(item_->IsSolved(), c.solved);
  }
}

TEST_F(TrackedPathSliderTest, ItsOwnSolutionPointStillSolvesItWithTheDrivenRotationOff) {
  target_->SetPosition({5, 0, 0});  // the tracked pair never close enough
  item_->SetSolutionPoint(b_);
  Step();
  Slide(At(a_), At(b_) + Vector3(0.3f, 0, 0));
  ASSERT_EQ(body_->CurrentPoint(), b_);
  EXPECT_TRUE(item_->IsSolved());
  EXPECT_FALSE(driven_->Enabled());
}

TEST_F(TrackedPathSliderTest, TheDrivenRotationsStateAndPoseComeBackWithARestartedGame) {
  Step();
  driver_->SetAngle(10);
  Slide(At(a_), At(c_) + Vector3(0.3f, 0, 0));
  ASSERT_TRUE(driven_->Enabled());
  driver_->SetAngle(70);  // 60 past where the wheel started counting
  Step();
  ASSERT_NEAR(WheelTurn(), 60.0f, 1e-3f);
  struct Case {
    bool enabled;
  };
  for (const Case& c : {Case{true}, Case{false}}) {
    SCOPED_TRACE(c.enabled);
    driven_->SetEnabled(c.enabled);
    std::string saved = SavedGameScene();
    Restart();
    MakeDefinitionsAndScene();
    Build();
    driven_->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, 0));
    LoadGameScene(saved);
    Step(2);
    EXPECT_EQ(driven_->Enabled(), c.enabled);
    EXPECT_FLOAT_EQ(driven_->StartAngle(), 10.0f);  // the driver when the wheel first ran
    EXPECT_FLOAT_EQ(driven_->LastAngle(), 60.0f);
    EXPECT_NEAR(WheelTurn(), 60.0f, 1e-3f);  // shown before the driver moves
    EXPECT_NEAR(driver_->TotalAngle(), 70.0f, 1e-3f);
  }
  driven_->SetEnabled(true);
  driver_->SetAngle(100);
  Step();
  EXPECT_NEAR(WheelTurn(), 90.0f, 1e-3f);  // resumes from the saved start angle
}

}  // namespace
}  // namespace cindral
