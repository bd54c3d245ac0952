// The foyer's reveal after the third pickup's clip with its message, hint text and hints; the
// message face O184 with its two messages once per visit, the new parent face and the move on
// to the last checkpoint; O183's hold away from the message face; and the mirrored pairs of
// the two eyepiece faces following every change of focus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/levels/foyer/Foyer.h"
#include "game/levels/foyer/FoyerAreaTestSupport.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/playeraids/HintLink.h"
#include "game/playeraids/HintManager.h"

namespace cindral::levels {
namespace {

class FoyerMessagesTest : public testing::FoyerAreaTest {
 protected:
  static std::string Key(int o) { return CrossSceneReference::MakeKey(kGameScene, Name(o)); }
  bool HintAvailable(int o) const { return hints_->IsHintAvailableByKey(Key(o)); }
  // The camera sent to the face, and the move over (input may stay held by a message).
  void GoTo(int o) {
    controller_->FocusOnFaceSimple(Find(o));
    ASSERT_TRUE(StepUntil([&] { return driver_->IsIdle(); }, 600));
  }
  void GoToDesk() {
    controller_->FocusOnFaceSimple(desk_->GetGameObject());
    ASSERT_TRUE(StepUntil([&] { return driver_->IsIdle(); }, 600));
  }
  std::vector<bool> Shown(std::initializer_list<int> objects) const {
    std::vector<bool> out;
    for (int o : objects) out.push_back(Visible(o));
    return out;
  }
};

// The pickup's clip ends: O114 goes, O113 comes, the message 0.5 s later with input held; once
// it is closed the hint text comes up, O123's hint is offered and the pickup's withdrawn.
TEST_F(FoyerMessagesTest, TheRevealAfterThePickupsClipLeadsToItsMessageAndTheHints) {
  BuildFoyer();
  LinkHint(123, false);
  LinkHint(125, true);
  Component<VisibilityController>(113)->SetVisibleForReason(false, VisibilityReason::kScript);
  TakePickup(116);
  ASSERT_TRUE(Playing(115, 25));
  ASSERT_TRUE(StepUntil([&] { return !Playing(115, 25); }, 60));
  Step();
  EXPECT_FALSE(Visible(114));
  EXPECT_TRUE(Visible(113));
  EXPECT_EQ(Message(), "");
  EXPECT_EQ(Blocks(), 1);
  EXPECT_NEAR(SecondsUntil([&] { return Message() == Text(27); }), 0.5f, 0.03f);
  // Not to be closed before its 2 s.
  StepSeconds(1.5f);
  TapScreen({50, 50});
  EXPECT_EQ(Message(), Text(27));
  EXPECT_TRUE(HintAvailable(125));
  Dismiss();
  EXPECT_EQ(Message(), "");
  EXPECT_EQ(Line(), Text(28));
  EXPECT_TRUE(HintAvailable(123));
  EXPECT_FALSE(HintAvailable(125));
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The message face: the first message at once, the second 0.5 s after the first is closed, each
// closed only after 2 s; then O185's back leads to O229's face, the camera moves on at a tenth
// of its speed and the last checkpoint is saved. Leaving O184 clears the flag, so every later
// visit shows them again.
TEST_F(FoyerMessagesTest, TheMessageFaceShowsItsTwoMessagesOnEveryVisitAndEndsOnTheCheckpoint) {
  BuildFoyer();
  Face* back = Component<Face>(185);
  ASSERT_NE(back->ParentFace(), Component<Face>(229));
  for (int visit = 1; visit <= 2; ++visit) {
    SCOPED_TRACE("visit " + std::to_string(visit));
    GoTo(184);
    EXPECT_TRUE(Flag(Foyer::kMessageFaceShown));
    EXPECT_EQ(Message(), Text(46)) << "at once";
    StepSeconds(1.5f);
    TapScreen({50, 50});
    EXPECT_EQ(Message(), Text(46)) << "not before 2 s";
    StepSeconds(0.6f);
    TapScreen({50, 50});
    Step();
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(Blocks(), 1);
    // Counted from the tap's last frame: the box closes as the finger comes down.
    EXPECT_NEAR(SecondsUntil([&] { return Message() == Text(47); }), 0.5f, 0.06f);
    StepSeconds(1.5f);
    TapScreen({50, 50});
    EXPECT_EQ(Message(), Text(47));
    EXPECT_EQ(controller_->CurrentFace(), Component<Face>(184));
    StepSeconds(0.6f);
    TapScreen({50, 50});
    EXPECT_EQ(back->ParentFace(), Component<Face>(229));
    EXPECT_EQ(controller_->CurrentFace(), Component<Face>(186));
    EXPECT_FLOAT_EQ(controller_->GetCameraController()->SpeedFactor(), 0.1f);
    EXPECT_FALSE(Flag(Foyer::kMessageFaceShown)) << "O184 has lost the focus";
    EXPECT_GT(Blocks(), 0) << "held while the camera moves";
    ASSERT_TRUE(StepUntil([&] { return driver_->IsIdle(); }, 600));
    Step();
    EXPECT_TRUE(Checkpointed(Text(48)));
    EXPECT_EQ(Blocks(), 0);
  }
  // The back gesture from O185 now leads to O229's face.
  GoTo(185);
  PinchBack();
  StepUntilIdleCamera();
  EXPECT_EQ(controller_->CurrentFace(), Component<Face>(229));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The flag set by the scene: the first visit shows nothing, leaving clears it, the next shows.
TEST_F(FoyerMessagesTest, TheFlagSetByTheSceneMakesTheFirstVisitShowNothing) {
  BuildFoyer(std::string(), nullptr,
             [this] { component_->SetVariable(Foyer::kMessageFaceShown, engine::Variant(true)); });
  ASSERT_TRUE(Flag(Foyer::kMessageFaceShown));
  GoTo(184);
  StepSeconds(1.0f);
  EXPECT_EQ(Message(), "");
  EXPECT_EQ(Blocks(), 0);
  GoToDesk();
  EXPECT_FALSE(Flag(Foyer::kMessageFaceShown));
  GoTo(184);
  EXPECT_EQ(Message(), Text(46));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// O183 solved away from the message face holds input 2.5 s and gives it back; solved at the
// message face after its messages began, it holds nothing.
TEST_F(FoyerMessagesTest, O183HoldsInputOnlyAwayFromTheMessageFace) {
  BuildFoyer();
  PushButton(183);
  ASSERT_TRUE(ItemOf(183)->IsSolved());
  EXPECT_EQ(Blocks(), 1);
  StepSeconds(2.45f);
  EXPECT_EQ(Blocks(), 1);
  StepSeconds(0.1f);
  EXPECT_EQ(Blocks(), 0) << "the hold ends and leads nowhere";

  ItemOf(183)->Unsolve();
  GoTo(184);
  ASSERT_TRUE(Flag(Foyer::kMessageFaceShown));
  ItemOf(183)->ItemSolved();
  EXPECT_EQ(Blocks(), 0);
  StepSeconds(1.0f);
  EXPECT_EQ(Blocks(), 0);

  // Disabled during the hold: the block goes with it.
  GoToDesk();
  ItemOf(183)->Unsolve();
  ItemOf(183)->ItemSolved();
  ASSERT_EQ(Blocks(), 1);
  StepSeconds(1.0f);
  component_->SetEnabled(false);
  Step();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Each eyepiece face shows one pair while in focus and the other while not, on every change of
// focus both ways, and the two faces' pairs switch independently.
TEST_F(FoyerMessagesTest, TheMirroredPairsFollowEveryChangeOfFocusBothWays) {
  BuildFoyer();
  const std::vector<bool> kIn = {true, true, false, false};
  const std::vector<bool> kOut = {false, false, true, true};
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    GoTo(89);
    EXPECT_EQ(Shown({90, 92, 91, 93}), kIn);
    GoToDesk();
    EXPECT_EQ(Shown({90, 92, 91, 93}), kOut);
    GoTo(94);
    EXPECT_EQ(Shown({97, 95, 96, 98}), kIn);
    EXPECT_EQ(Shown({90, 92, 91, 93}), kOut) << "untouched by the other face";
    GoTo(89);
    EXPECT_EQ(Shown({97, 95, 96, 98}), kOut);
    EXPECT_EQ(Shown({90, 92, 91, 93}), kIn);
    GoToDesk();
  }
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
