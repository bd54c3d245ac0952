/*
 * Runs a wheel with three positions through simulated frames and checks its angle, sound and cog
 * trains together. Make only sets the wheel up; its Start runs in the first Step, which is why the
 * tests step once before they move it. At 180 degrees a second and 60 frames a second it turns 3
 * degrees a frame, and the frame counts below follow from that. The restore test applies one saved
 * state twice, to a wheel that has started and to a new one that has not.
 */
#include "game/mechanisms/scene/RotationWithAudio.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/mechanisms/driven/CogTrainTestSupport.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/save/SceneSaveRegistration.h"
#include "game/save/SceneSaveState.h"

namespace cindral {
namespace {

using engine::LogLevel;

// A wheel about z at 180 degrees a second with positions at 0, 90 and 350 degrees; each
// position's train engages a driving cog with a cog of its own.
class RotationWithAudioTest : public testing::FamilyTest {
 protected:
  RotationWithAudio* Make() {
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, "Wheel");
    source_ = object->AddComponent<engine::AudioSource>();
    source_->SetClip(&turning_);
    auto* wheel = object->AddComponent<RotationWithAudio>();
    trains_.Reset(game_scene_);
    wheel->SetPositions(
        trains_.Stops({0.0f, 90.0f, 350.0f}, &RotationWithAudio::Position::angle));
    wheel->SetArrivalClip(&arrival_);
    return wheel;
  }
  std::vector<bool> Engaged() const { return trains_.Engaged(); }
  // Measured from the object's rotation, so the checks also cover the pose and not just the stored
  // angle.
  static float Pose(const RotationWithAudio* wheel) { return AngleOfPose(wheel, {0, 0, 1}); }

  engine::AudioClip turning_{"Turning", 5.0f};
  engine::AudioClip arrival_{"Clunk", 1.0f};
  engine::AudioSource* source_ = nullptr;
  testing::StopTrains trains_;
};

TEST_F(RotationWithAudioTest, ItTurnsTheShortWayWithItsSoundAndEngagesOnArrival) {
  RotationWithAudio* wheel = Make();
  Step();
  EXPECT_FALSE(wheel->IsMoving());
  EXPECT_EQ(Engaged(), (std::vector<bool>{true, false, false}));

  wheel->MoveToPosition(1);
  EXPECT_TRUE(source_->IsPlaying());
  EXPECT_EQ(Engaged(), (std::vector<bool>{false, false, false}));
  // 15 frames of 3 degrees, half of the way.
  Step(15);
  EXPECT_NEAR(wheel->CurrentAngle(), 45.0f, 0.01f);
  EXPECT_NEAR(Pose(wheel), 45.0f, 0.01f);
  // 15 of these finish the turn; the spare ones would reveal a second arrival as another play of
  // the clip.
  Step(20);
  EXPECT_FALSE(wheel->IsMoving());
  EXPECT_FLOAT_EQ(wheel->CurrentAngle(), 90.0f);
  EXPECT_FALSE(source_->IsPlaying());
  EXPECT_EQ(ClipPlays(arrival_), 1);
  EXPECT_EQ(Engaged(), (std::vector<bool>{false, true, false}));

  wheel->MoveToPosition(2);  // 90 to 350: back through 0, 100 degrees, not 260 forward
  Step(20);
  EXPECT_NEAR(wheel->CurrentAngle(), 30.0f, 0.01f);
  // 14 more frames reach -10, which is then stored as the listed 350.
  Step(20);
  EXPECT_FLOAT_EQ(wheel->CurrentAngle(), 350.0f);
  EXPECT_NEAR(Pose(wheel), -10.0f, 0.01f);

  wheel->MoveToPosition(0);  // 350 to 0: forward through 360, 10 degrees
  // Two frames give 356: the angle runs on toward 360 and becomes 0 only on arrival.
  Step(2);
  EXPECT_GT(wheel->CurrentAngle(), 350.0f);
  Step(5);
  EXPECT_FLOAT_EQ(wheel->CurrentAngle(), 0.0f);
  EXPECT_EQ(Engaged(), (std::vector<bool>{true, false, false}));
}

TEST_F(RotationWithAudioTest, APositionOutsideTheListIsRefused) {
  RotationWithAudio* wheel = Make();
  Step();
  // These lie just outside the valid 0 to 2. Each logs one error, and position 0 keeps its train.
  for (int index : {-1, 3}) wheel->MoveToPosition(index);
  EXPECT_FALSE(wheel->IsMoving());
  EXPECT_FALSE(source_->IsPlaying());
  EXPECT_EQ(Engaged(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(Logged().Count(LogLevel::kError), 2) << Logged().Dump();
}

TEST_F(RotationWithAudioTest, ARestoreRestsAtTheSavedPositionWithOnlyItsTrainEngaged) {
  RotationWithAudio* wheel = Make();
  Step();
  wheel->MoveToPosition(1);
  Step(40);
  manager_->FlushPending();
  std::unique_ptr<SceneSaveState> saved = RegistrationOf(game_scene_)->CaptureScene();
  // Departs from the saved state in two ways, with a turn under way and train 0 engaged by hand,
  // and the restore has to undo both.
  wheel->MoveToPosition(2);
  Step(5);
  trains_.EngageByHand(0);
  RegistrationOf(game_scene_)->ApplySceneState(*saved);
  EXPECT_FALSE(wheel->IsMoving());
  EXPECT_EQ(wheel->CurrentPosition(), 1);
  EXPECT_FLOAT_EQ(wheel->CurrentAngle(), 90.0f);
  EXPECT_NEAR(Pose(wheel), 90.0f, 0.01f);
  EXPECT_EQ(Engaged(), (std::vector<bool>{false, true, false}));

  Restart();  // restored before its first frame: on top of its rest pose
  MakeDefinitionsAndScene();
  RotationWithAudio* again = Make();
  manager_->FlushPending();
  RegistrationOf(game_scene_)->ApplySceneState(*saved);
  // Start runs in this step and finds the restore pending, so it must engage train 1 and leave the
  // default train 0 alone.
  Step();
  EXPECT_EQ(again->CurrentPosition(), 1);
  EXPECT_NEAR(Pose(again), 90.0f, 0.01f);
  EXPECT_EQ(Engaged(), (std::vector<bool>{false, true, false}));
}

}  // namespace
}  // namespace cindral
