/*
 * Drives a mover frame by frame and checks three things together: its height, whether it still
 * moves, and which cog trains are engaged. Sixty frames make about one second, so at speed 1 a
 * frame count divided by sixty gives the distance covered. The restore tests capture the scene
 * state and apply it either to a running mover or to a new one that has not started.
 */
#include "game/mechanisms/driven/LocalPositionMover.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/mechanisms/driven/CogTrainTestSupport.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/save/SceneSaveRegistration.h"
#include "game/save/SceneSaveState.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector3;

// A mover on (0, 5, 0) going down by its steps' distances (scale 2) at 1 unit a second; the
// train of each step engages a driving cog with a cog of its own.
class LocalPositionMoverTest : public testing::FamilyTest {
 protected:
  LocalPositionMover* Make(const std::string& name = "Mover") {
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, name);
    object->GetTransform()->SetLocalPosition({0, 5, 0});
    auto* mover = object->AddComponent<LocalPositionMover>();
    trains_.Reset(game_scene_);
    // With the scale of 2 set below, the targets are 0, 2 and 0.5 units down, which puts the
    // object at y 5, 3 and 4.5.
    mover->SetSteps(trains_.Stops({0.0f, 1.0f, 0.25f}, &LocalPositionMover::Step::distance));
    mover->SetDistanceScale(2.0f);
    mover->SetSpeed(1.0f);
    return mover;
  }
  std::vector<bool> Engaged() const { return trains_.Engaged(); }
  static float Y(const LocalPositionMover* mover) {
    return mover->GetTransform()->LocalPosition().y;
  }

  testing::StopTrains trains_;
};

TEST_F(LocalPositionMoverTest, MovesAtItsSpeedAndEngagesTheTrainOfTheStepItRestsOn) {
  LocalPositionMover* mover = Make();
  // The first frame runs Start, which engages the train of step 0.
  Step();
  EXPECT_FALSE(mover->IsMoving());
  EXPECT_EQ(Engaged(), (std::vector<bool>{true, false, false}));

  mover->MoveToStep(1);  // 2 units down
  EXPECT_EQ(Engaged(), (std::vector<bool>{false, false, false}));
  // Half of the 2 unit trip: y is near 4, and no train may be engaged between steps.
  Step(60);
  EXPECT_TRUE(mover->IsMoving());
  EXPECT_NEAR(Y(mover), 4.0f, 0.02f);
  EXPECT_EQ(Engaged(), (std::vector<bool>{false, false, false}));
  // 130 frames in total, a little more than the 120 or so that 2 units need.
  Step(70);
  EXPECT_FALSE(mover->IsMoving());
  EXPECT_FLOAT_EQ(mover->Offset(), 2.0f);  // lands on the step exactly
  EXPECT_FLOAT_EQ(Y(mover), 3.0f);
  EXPECT_EQ(Engaged(), (std::vector<bool>{false, true, false}));

  mover->MoveToStep(2);  // back up to 0.5
  // From 2 back to 0.5 is 1.5 units, about 90 frames, so 120 leave room to arrive.
  Step(120);
  EXPECT_FLOAT_EQ(Y(mover), 4.5f);
  EXPECT_EQ(Engaged(), (std::vector<bool>{false, false, true}));
}

TEST_F(LocalPositionMoverTest, TheStepItRestsOnArrivesInTheSameUpdate) {
  LocalPositionMover* mover = Make();
  Step();
  // Step 0 is already current and the offset is on its target, yet its train is released until the
  // next update finds it arrived.
  mover->MoveToStep(0);
  EXPECT_EQ(Engaged(), (std::vector<bool>{false, false, false}));
  Step();
  EXPECT_FALSE(mover->IsMoving());
  EXPECT_EQ(Engaged(), (std::vector<bool>{true, false, false}));
}

TEST_F(LocalPositionMoverTest, AStepOutsideTheListIsRefusedAndAnEmptyListIsInert) {
  LocalPositionMover* mover = Make();
  Step();
  for (int index : {-1, 3}) {
    mover->MoveToStep(index);
    EXPECT_FALSE(mover->IsMoving()) << index;
  }
  EXPECT_EQ(mover->CurrentStep(), 0);
  EXPECT_EQ(Engaged(), (std::vector<bool>{true, false, false}));
  // One error for each refused index; counted before the empty mover below logs its own.
  EXPECT_EQ(Logged().Count(LogLevel::kError), 2) << Logged().Dump();

  auto* empty =
      engine::GameObject::CreateIn(game_scene_, "Empty")->AddComponent<LocalPositionMover>();
  Step();
  empty->MoveToStep(0);
  Step();
  EXPECT_FALSE(empty->IsMoving());
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "no steps"));
}

TEST_F(LocalPositionMoverTest, ARestoreRestsOnTheSavedStepWithOnlyItsTrainEngaged) {
  LocalPositionMover* mover = Make();
  Step();
  mover->MoveToStep(1);
  Step(150);
  manager_->FlushPending();
  std::unique_ptr<SceneSaveState> saved = RegistrationOf(game_scene_)->CaptureScene();

  mover->MoveToStep(2);
  Step(10);  // caught moving, with step 0's train engaged by other code
  // Step 0 is neither the step being left nor the saved one, so the restore has to release all
  // trains, not just the current one.
  trains_.EngageByHand(0);
  RegistrationOf(game_scene_)->ApplySceneState(*saved);
  EXPECT_EQ(mover->CurrentStep(), 1);
  EXPECT_FALSE(mover->IsMoving());
  EXPECT_FLOAT_EQ(Y(mover), 3.0f);
  EXPECT_EQ(Engaged(), (std::vector<bool>{false, true, false}));
}

TEST_F(LocalPositionMoverTest, ARestoreBeforeTheFirstFrameTakesTheRestPoseFirst) {
  LocalPositionMover* mover = Make();
  Step();
  mover->MoveToStep(2);
  Step(60);
  manager_->FlushPending();
  std::unique_ptr<SceneSaveState> saved = RegistrationOf(game_scene_)->CaptureScene();

  Restart();
  MakeDefinitionsAndScene();
  LocalPositionMover* again = Make();
  manager_->FlushPending();
  // No frame has run since the new mover was made, so the restore stays pending until Start, in
  // the Step below, knows the rest pose.
  RegistrationOf(game_scene_)->ApplySceneState(*saved);
  Step();
  EXPECT_EQ(again->CurrentStep(), 2);
  EXPECT_FLOAT_EQ(Y(again), 4.5f);
  EXPECT_EQ(Engaged(), (std::vector<bool>{false, false, true}));
}

}  // namespace
}  // namespace cindral
