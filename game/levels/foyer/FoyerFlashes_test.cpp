// The foyer's two white flashes after the cube's targets: under the cover the eyepiece goes off
// without its sound, two faces are locked, one face stops hearing the eyepiece and the camera
// jumps to a newly unlocked face; the clip there and back, the swap and the pickup between, and
// the checkpoint at the end, with input held from the jump to the end. Also the chain with its
// clip missing, the eyepiece already off, and the graph disabled part way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/core/FadeManager.h"
#include "game/levels/foyer/Foyer.h"
#include "game/levels/foyer/FoyerAreaTestSupport.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/GogglesReactiveBase.h"
#include "game/playeraids/HintLink.h"
#include "game/puzzles/families/PuzzleItemSpinningCube.h"
#include "game/save/AnimationSaver.h"

namespace cindral::levels {
namespace {

// One flash's sequence, by labels.
struct Flash {
  const char* what;
  bool first_target;  // the cube's target that starts it
  std::vector<int> locked;
  int deaf;  // the face that stops hearing the eyepiece
  int face;  // unlocked and jumped to
  int forward_on, back_on, clip;
  std::vector<int> hidden, shown;
  int pickup;
  bool swap_before_pause;  // the swap at the forward clip's end (else after the pause)
  int checkpoint;
};
const Flash kFlashes[] = {
    {"first flash", false, {63, 64}, 63, 214, 86, 112, 25, {27, 33}, {12}, 111, true, 18},
    {"second flash", true, {62, 65}, 62, 215, 87, 88, 15, {35, 38}, {39, 127}, 121, false, 19},
};

class FoyerFlashesTest : public testing::FoyerAreaTest {
 protected:
  void Reach(bool first) {
    ItemOf(10)->SetState(PuzzleItem::kActive);
    auto* cube = Component<PuzzleItemSpinningCube>(11);
    (first ? cube->FirstTargetReached : cube->SecondTargetReached).Invoke(cube, {});
  }
  // Steps until the flash has covered the screen.
  void UntilCovered() {
    FadeManager* fades = FadeManager::Instance();
    ASSERT_TRUE(StepUntil([&] { return fades->IsCovered() || fades->IsFadingIn(); }, 120));
  }
  void LinkHint(int o) { FoyerAreaTest::LinkHint(o, o == 74); }
  static std::string HintKey(int o) { return CrossSceneReference::MakeKey(kGameScene, Name(o)); }
  bool HintAvailable(int o) const { return hints_->IsHintAvailableByKey(HintKey(o)); }
  // The saver's record of the clip: whether it was last played forward (-1: no record).
  int RecordedForward(int o, int clip) const {
    auto* saver = Component<AnimationSaver>(o);
    if (saver == nullptr) return -1;
    for (const AnimationPlaybackRecord& record : saver->Records())
      if (record.clip_name == Text(clip)) return record.forward ? 1 : 0;
    return -1;
  }
};

TEST_F(FoyerFlashesTest, EachFlashSwapsTheViewUnderItsCoverAndEndsOnItsCheckpoint) {
  for (const Flash& f : kFlashes) {
    SCOPED_TRACE(f.what);
    BuildFoyer();
    LinkHint(74);
    LinkHint(124);
    goggles_->Activate(false);
    auto* reactive = Component<GogglesReactiveBase>(f.deaf);
    reactive->SetNormalFace(desk_);
    reactive->Listen();
    ASSERT_TRUE(reactive->IsListening());
    Component<Face>(f.face)->Lock();
    for (int o : f.shown)
      Component<VisibilityController>(o)->SetVisibleForReason(false, VisibilityReason::kScript);
    ItemOf(f.pickup)->SetState(PuzzleItem::kDisabled);

    Reach(f.first_target);
    UntilCovered();
    EXPECT_FALSE(goggles_->IsActive());
    for (int o : f.locked) EXPECT_TRUE(Locked(o)) << Name(o);
    EXPECT_FALSE(reactive->IsListening());
    EXPECT_FALSE(Locked(f.face));
    EXPECT_EQ(controller_->CurrentFace(), Component<Face>(f.face)) << "at once";
    EXPECT_EQ(Blocks(), 1);

    // The forward clip 0.4 s after the cover, while the cover has gone for 0.1 s at least.
    const float to_clip = SecondsUntil([&] { return Playing(f.forward_on, f.clip); });
    EXPECT_NEAR(to_clip, 0.4f, 0.03f);
    EXPECT_TRUE(FadeManager::Instance()->IsClear());
    EXPECT_FALSE(PlayingBack(f.forward_on, f.clip));
    EXPECT_EQ(RecordedForward(f.forward_on, f.clip), 1);
    // Held without a gap to the backward clip's end; the swap at the forward clip's end and
    // the backward clip half a second later, or both after the pause.
    int frames = 0;
    int swapped = -1;
    while (!PlayingBack(f.back_on, f.clip) && frames < 300) {
      ASSERT_GT(Blocks(), 0) << "frame " << frames;
      Step();
      ++frames;
      if (swapped < 0 && Visible(f.shown[0])) {
        swapped = frames;
        EXPECT_EQ(StateOf(f.pickup), PuzzleItem::kActive) << "in the swap's call";
        if (f.swap_before_pause) {
          EXPECT_FALSE(HintAvailable(74)) << "the cube's hint withdrawn";
          EXPECT_TRUE(HintAvailable(124)) << "the pickup's offered";
        }
      }
    }
    ASSERT_TRUE(PlayingBack(f.back_on, f.clip));
    EXPECT_NEAR(frames / 60.0f, kClipSeconds + 0.5f, 0.05f) << "the clip and the pause";
    EXPECT_NEAR((frames - swapped) / 60.0f, f.swap_before_pause ? 0.5f : 0.0f, 0.05f);
    for (int o : f.hidden) EXPECT_FALSE(Visible(o)) << Name(o);
    for (int o : f.shown) EXPECT_TRUE(Visible(o)) << Name(o);
    EXPECT_EQ(RecordedForward(f.back_on, f.clip), 0) << "the saver keeps the last play";
    EXPECT_FALSE(Checkpointed(Text(f.checkpoint)));
    while (PlayingBack(f.back_on, f.clip)) {
      ASSERT_GT(Blocks(), 0);
      Step();
    }
    Step();
    EXPECT_TRUE(Checkpointed(Text(f.checkpoint)));
    EXPECT_EQ(Blocks(), 0);
    EXPECT_FALSE(goggles_->IsActive());
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// With the eyepiece already off the switch-off does nothing (no event, no sound, no warning)
// and the sequence runs as it would.
TEST_F(FoyerFlashesTest, WithTheEyepieceAlreadyOffTheFlashRunsUnchanged) {
  for (const Flash& f : kFlashes) {
    SCOPED_TRACE(f.what);
    BuildFoyer();
    ASSERT_FALSE(goggles_->IsActive());
    int heard = 0;
    goggles_->Deactivated.Add([&](engine::Object*, const GogglesEventArgs&) { ++heard; });
    Logged().Clear();
    Reach(f.first_target);
    UntilCovered();
    EXPECT_FALSE(goggles_->IsActive());
    EXPECT_EQ(heard, 0) << "no second switch-off";
    StepThroughBlocks();
    EXPECT_TRUE(Checkpointed(Text(f.checkpoint)));
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Logged().Count(engine::LogLevel::kWarning), 0) << Logged().Dump();
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// Without the forward clip the chain stops there with one error: nothing is swapped, no
// checkpoint, and input comes back.
TEST_F(FoyerFlashesTest, AMissingForwardClipIsLoggedOnceAndTheInputComesBack) {
  for (const Flash& f : kFlashes) {
    SCOPED_TRACE(f.what);
    BuildFoyer(std::string(), nullptr,
               [&] { Component<engine::Animation>(f.forward_on)->RemoveClip(Text(f.clip)); });
    for (int o : f.shown)
      Component<VisibilityController>(o)->SetVisibleForReason(false, VisibilityReason::kScript);
    ItemOf(f.pickup)->SetState(PuzzleItem::kDisabled);
    Reach(f.first_target);
    StepSeconds(4.0f);
    EXPECT_EQ(Errors(), 1) << Logged().Dump();
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, Text(f.clip)));
    EXPECT_EQ(controller_->CurrentFace(), Component<Face>(f.face)) << "the jump came first";
    for (int o : f.shown) EXPECT_FALSE(Visible(o)) << Name(o);
    EXPECT_EQ(StateOf(f.pickup), PuzzleItem::kDisabled);
    EXPECT_FALSE(Checkpointed(Text(f.checkpoint)));
    EXPECT_EQ(Blocks(), 0);
    Again();
  }
}

// The graph disabled at any moment of a flash's sequence gives every block back.
TEST_F(FoyerFlashesTest, ADisableAtAnyMomentOfAFlashGivesTheInputBack) {
  struct Moment {
    const char* what;
    float after;  // seconds after the cube's target
    bool held;    // the flash itself holds nothing
  };
  const Moment kMoments[] = {
      {"in the hold before the flash", 0.3f, true}, {"while the flash covers", 0.85f, false},
      {"in the pause under the cover", 1.2f, true}, {"during the forward clip", 1.5f, true},
      {"between the clips", 1.85f, true},           {"during the backward clip", 2.3f, true},
  };
  for (const Flash& f : kFlashes) {
    for (const Moment& m : kMoments) {
      SCOPED_TRACE(std::string(f.what) + ", " + m.what);
      BuildFoyer();
      Reach(f.first_target);
      StepSeconds(m.after);
      ASSERT_EQ(Blocks() > 0, m.held);
      component_->SetEnabled(false);
      StepSeconds(2.0f);
      EXPECT_EQ(Blocks(), 0);
      EXPECT_FALSE(Checkpointed(Text(f.checkpoint)));
      EXPECT_EQ(Errors(), 0) << Logged().Dump();
      Again();
    }
  }
}

}  // namespace
}  // namespace cindral::levels
