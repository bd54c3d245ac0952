// The curiosity area graph where its play meets a gap: the ring at rest while the camera has no
// face, the closing and exit cutscenes broken or queued, and the seven flags of the host and its model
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

// Broken data: the closing cutscene after the flash and the exit cutscene, their object
// without its cutscene, end their chain with one error naming the graph and the cutscene; their
// stage waits, and input is not held.
TEST_F(CuriosityRunTest, AClosingOrExitCutsceneWithoutItsCutsceneEndsItsChainWithAnError) {
  struct Case {
    const char* what;
    bool exit;  // the exit cutscene, else the closing one after the flash
  };
  const Case cases[] = {{"closing", false}, {"exit", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const char* broken = c.exit ? kCutscenes[3] : kCutscenes[2];
    Build({}, nullptr, [&](LevelSkeleton& skeleton) { skeleton.WithoutComponent(broken); });
    GogglesOn();
    if (c.exit) {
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
    EXPECT_EQ(Errors(), 1) << Logged().Dump();
    bool named = false;
    for (const std::string& m : Logged().Messages(engine::LogLevel::kError))
      named = named || (m.find("Graph '") != std::string::npos &&
                        m.find(std::string("(Trigger Cutscene): the object ") + broken +
                               " has no cutscene") != std::string::npos);
    EXPECT_TRUE(named) << Logged().Dump();
    if (c.exit) {
      EXPECT_FALSE(events_->HasFired(kLeftEvent)) << "the stage waits";
      EXPECT_EQ(HudClip(), kHudHide);
    } else {
      EXPECT_EQ(State(kPickups[0]), PuzzleItem::kDisabled) << "the stage waits";
      EXPECT_EQ(Reached(kCheckpoints[7]), 0);
    }
    EXPECT_EQ(Blocks(), 0);
    Again();
  }
}

// The exit asked for while another cutscene plays waits its turn: it plays once the other one
// ends, and the area is left with its doll's-house event, as in play without the other one.
TEST_F(CuriosityRunTest, TheExitCutsceneAskedForWhileAnotherPlaysPlaysAfterItAndTheAreaIsLeft) {
  Build();
  const char* kBlocker = kCutscenes[0];
  Shoot(kBlocker, 3.0f);
  int blocker_ended = 0;
  controller_->PlayTransitionCutscene(Of<engine::Cutscene>(kBlocker), Of<Face>(kExitEndFace),
                                      nullptr, [&](engine::Cutscene*) { ++blocker_ended; });
  ASSERT_TRUE(Of<engine::Cutscene>(kBlocker)->IsPlaying());
  GogglesOn();
  Dismissed(kPickups[0]);
  EXPECT_EQ(unlocked_, std::vector<std::string>{kCuriosityScene}) << "the steps before it ran";
  EXPECT_EQ(HudClip(), kHudHide);
  bool exit_waited = false;
  FramesUntil(
      [&] {
        exit_waited = exit_waited || (!controller_->QueuedCutscenes().empty() &&
                                      controller_->QueuedCutscenes().front() ==
                                          Of<engine::Cutscene>(kCutscenes[3]));
        return CutscenePlaying(3);
      },
      nullptr, 900);
  EXPECT_TRUE(exit_waited) << "queued behind the other one";
  EXPECT_EQ(blocker_ended, 1) << "the other one ended first";
  EXPECT_TRUE(CutscenePlaying(3));
  EXPECT_FALSE(events_->HasFired(kLeftEvent)) << "not before its own end";
  Settle();
  EXPECT_TRUE(events_->HasFired(kLeftEvent));
  EXPECT_EQ(Blocks(), 0);
  EXPECT_FALSE(Logged().Contains(engine::LogLevel::kWarning, "is ignored")) << Logged().Dump();
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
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
