// The curiosity area graph where its play meets a gap: the ring at rest while the camera has no
// face, the closing and exit cutscenes refused, and the seven flags of the host and its model
// saved together and restored in a fresh World.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/scene/World.h"
#include "game/camera/CameraController.h"
#include "game/camera/Face.h"
#include "game/levels/curiosity/CuriosityRunTestSupport.h"
#include "game/mechanisms/machines/AnatomicalModelPiece.h"
#include "game/nodes/ObjectSyncBlackboard.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral::levels {
namespace {

using testing::CuriosityRunTest;
using testing::TurnRing;
using namespace curiosity;

// The camera on no face at all (its face gone): the comparison with the ring's face reports
// the missing object and answers Different, so the pose follows the rest at once.
TEST_F(CuriosityRunTest, WithNoCurrentFaceTheRingAtRestPosesTheMechanismAtOnce) {
  Build();
  component_->SetFlag("ringWatchEnabled", true);
  engine::Destroy(desk_->GetGameObject());
  Step();
  ASSERT_EQ(controller_->CurrentFaceObject(), nullptr);
  Logged().Clear();
  TurnRing(Ring(), 2);
  Ring()->FinishedMoving.Invoke(Ring());
  EXPECT_TRUE(Playing(kAnimated[1], kEvenPoseClip)) << "at once";
  EXPECT_TRUE(Flag("mechanismInEvenPose"));
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "Compare GameObjects: A is none"))
      << Logged().Dump();
  Settle();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Kept as the graph has it: the closing cutscene after the flash and the exit cutscene, refused
// because their object has no cutscene or (the exit's) because another one plays, leave their
// stage waiting with a warning; nothing after them runs, and input is not held. (Another
// cutscene started during the glide before the closing one takes the camera from the glide,
// whose end then never comes: that stage waits before its cutscene is asked for.)
TEST_F(CuriosityRunTest, ARefusedClosingOrExitCutsceneLeavesItsStageWaiting) {
  struct Case {
    const char* what;
    bool exit;  // the exit cutscene, else the closing one after the flash
    bool busy;  // another cutscene plays, else the object has no cutscene
  };
  const Case cases[] = {{"closing, no cutscene", false, false},
                        {"exit, busy", true, true},
                        {"exit, no cutscene", true, false}};
  const char* kBlocker = kCutscenes[0];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const char* refused = c.exit ? kCutscenes[3] : kCutscenes[2];
    Build({}, nullptr, [&](LevelSkeleton& skeleton) {
      if (!c.busy) skeleton.WithoutComponent(refused);
    });
    Shoot(kBlocker, 3.0f);
    auto block = [&] {
      controller_->PlayTransitionCutscene(Of<engine::Cutscene>(kBlocker), Of<Face>(kExitEndFace),
                                          nullptr, nullptr);
      ASSERT_TRUE(Of<engine::Cutscene>(kBlocker)->IsPlaying());
    };
    GogglesOn();
    if (c.exit) {
      if (c.busy) block();
      Dismissed(kPickups[0]);
      EXPECT_EQ(unlocked_, std::vector<std::string>{kCuriosityScene}) << "the steps before it ran";
      EXPECT_FALSE(goggles_->IsActive());
    } else {
      Solve(kWatched[2]);
      // The slow glide before the cutscene has begun.
      FramesUntil([&] { return driver_->IsMovingWithinFace() && driver_->SpeedFactor() < 0.02f; },
                  nullptr, 900);
      ASSERT_TRUE(driver_->IsMovingWithinFace()) << "the glide before the cutscene";
    }
    FramesUntil([&] { return !Cutting() && Blocks() == 0 && !driver_->IsMovingWithinFace(); },
                nullptr, 1800);
    Seconds(1.0f);
    if (auto* cutscene = Of<engine::Cutscene>(refused)) EXPECT_FALSE(cutscene->IsPlaying());
    if (c.busy) {
      EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning,
                                    std::string("The transition cutscene ") + refused +
                                        " is ignored: " + kBlocker + " is still playing"))
          << Logged().Dump();
    } else {
      EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "the object has no cutscene"))
          << Logged().Dump();
    }
    if (c.exit) {
      EXPECT_FALSE(events_->HasFired(kLeftEvent)) << "the stage waits";
      EXPECT_EQ(HudClip(), kHudHide);
    } else {
      EXPECT_EQ(State(kPickups[0]), PuzzleItem::kDisabled) << "the stage waits";
      EXPECT_EQ(Reached(kCheckpoints[7]), 0);
    }
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// The host's four bools and the model's three, set by play where the area's own play reaches
// them, saved together and restored in a fresh World through the one saver beside the host.
TEST_F(CuriosityRunTest, TheSevenFlagsComeBackTogetherThroughTheOneSaver) {
  auto blackboard = [] { ObjectSyncBlackboard::Instance()->Set("", "", engine::Variant(true)); };
  Build({}, blackboard);
  Enter(kCuriosityScene);
  TurnRing(Ring(), 2);
  Solve(kWatched[3]);
  FramesUntil([&] { return Reached(kCheckpoints[6]) > 0; }, nullptr, 900);
  Settle();
  auto* piece = Of<AnatomicalModelPiece>(anatomy::kMaterialPiece);
  ASSERT_NE(piece, nullptr);
  piece->FirstMaterialApplied.Invoke(piece, {});
  FramesUntil([&] { return graph_->Model().Flag("firstMaterialApplied"); }, nullptr, 600);
  Settle();
  piece->SecondMaterialApplied.Invoke(piece, {});
  FramesUntil([&] { return graph_->Model().Flag("secondMaterialApplied"); }, nullptr, 900);
  Settle();
  // The detail's clip chain is the model's own tests' affair: its flag is set here.
  graph_->Model().SetFlag("compartmentDetailSeen", true);
  for (const char* name : Curiosity::kExposed) ASSERT_TRUE(Flag(name)) << name;
  for (const char* name : CUR_AnatomicalModel::kFlags)
    ASSERT_TRUE(graph_->Model().Flag(name)) << name;
  ASSERT_EQ(Errors(), 0) << Logged().Dump();
  const std::string saved = SavedGameScene();

  Again();
  Build(saved, blackboard);
  Step(5);
  for (const char* name : Curiosity::kExposed) EXPECT_TRUE(Flag(name)) << name;
  for (const char* name : CUR_AnatomicalModel::kFlags)
    EXPECT_TRUE(graph_->Model().Flag(name)) << name;
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
