// The direction guards, heard through the sound relays that animation events call.
#include "game/scenefx/animation/AnimationDirectionGuard.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/GameObject.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"
#include "game/scenefx/animation/AnimEventPlayClip.h"
#include "game/scenefx/animation/AnimEventPlayMultiClips.h"
#include "game/scenefx/animation/AnimEventPlayRandomClip.h"

namespace cindral {
namespace {

// Gives each test a crate with one ten-second clip that does not start by itself, so until RunAt
// is called no state runs and neither direction is blocked.
class AnimEventSoundTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    MakeGameScene();
    crate_ = engine::GameObject::CreateIn(game_scene_, "Crate");
    animation_ = crate_->AddComponent<engine::Animation>();
    animation_->SetPlayAutomatically(false);
    clip_ = std::make_unique<engine::AnimationClip>("Tip", 10.0f);
    clip_->SetCurve("", "Transform", "localPosition.x",
                    engine::AnimationCurve::Linear(0, 0, 10, 1));
    animation_->AddClip(clip_.get());
    Step();
  }

  // Plays "Tip" at the speed, part way.
  void RunAt(float speed) {
    engine::AnimationState* state = animation_->GetState("Tip");
    // Halfway through the ten seconds, the state has room to run either way without being at an
    // end when the guards look at it.
    state->SetTime(5.0f);
    state->SetSpeed(speed);
    animation_->Play("Tip");
  }

  engine::AudioClip thud_{"Thud", 10.0f};
  engine::AudioClip creak_{"Creak", 10.0f};
  std::unique_ptr<engine::AnimationClip> clip_;
  engine::GameObject* crate_ = nullptr;
  engine::Animation* animation_ = nullptr;
};

TEST_F(AnimEventSoundTest, GuardsFollowTheSpeedOfThePlayingStates) {
  auto* relay = crate_->AddComponent<AnimEventPlayClip>();
  relay->SetClip(&thud_);
  struct Case {
    float speed;
    bool forward, reverse;
  };
  // At -1 only reverse passes and at 1 only forward; at 0 both pass, because a standing state
  // blocks neither.
  const Case cases[] = {{-1.0f, false, true}, {0.0f, true, true}, {1.0f, true, false}};
  for (const Case& c : cases) {
    RunAt(c.speed);
    EXPECT_EQ(AnimationDirectionGuard::ForwardAllowed(animation_), c.forward) << c.speed;
    EXPECT_EQ(AnimationDirectionGuard::ReverseAllowed(animation_), c.reverse) << c.speed;
    // Taken again before each call, since plays add up across the cases and both relay methods use
    // the same clip.
    int before = ClipPlays(thud_);
    relay->PlayClip();
    EXPECT_EQ(ClipPlays(thud_) - before, c.forward ? 1 : 0) << c.speed;
    before = ClipPlays(thud_);
    crate_->SendMessage("PlayClipReverse");
    EXPECT_EQ(ClipPlays(thud_) - before, c.reverse ? 1 : 0) << c.speed;
  }
  // A stopped state blocks nothing; no animation at all allows nothing.
  animation_->Stop();
  EXPECT_TRUE(AnimationDirectionGuard::ForwardAllowed(animation_));
  EXPECT_FALSE(AnimationDirectionGuard::ReverseAllowed(nullptr));
}

TEST_F(AnimEventSoundTest, MultiClipsPlayTheIndexedClipOnlyInsideTheList) {
  auto* relay = crate_->AddComponent<AnimEventPlayMultiClips>();
  relay->SetClips({&thud_, &creak_});
  // With two clips, 1 is the last valid index; the 2 and -1 that follow lie just outside the list
  // and must add no play.
  relay->PlayClip(1);
  EXPECT_EQ(ClipPlays(creak_), 1);
  relay->PlayClip(2);
  relay->PlayClip(-1);
  // Nothing has been played yet, so the reverse guard finds no state running forwards and lets
  // index 0 through.
  crate_->SendMessage("PlayClipReverse", engine::Variant(0));
  EXPECT_EQ(ClipPlays(thud_), 1);
  EXPECT_EQ(ClipPlays(creak_), 1);
  RunAt(-1.0f);
  relay->PlayClip(0);  // backwards: the forward guard holds it
  // Still the one play from the reverse message, so the forward call added nothing.
  EXPECT_EQ(ClipPlays(thud_), 1);
}

TEST_F(AnimEventSoundTest, ARandomClipSoundsInEitherDirectionAndAnEmptyListIsSilent) {
  auto* relay = crate_->AddComponent<AnimEventPlayRandomClip>();
  relay->PlayRandomClip();
  EXPECT_EQ(ClipPlays(thud_) + ClipPlays(creak_), 0);
  relay->SetClips({&thud_, &creak_});
  // Backwards is the direction in which a forward guard would hold the sound, so a play here shows
  // that this relay does not ask one.
  RunAt(-1.0f);
  relay->PlayRandomClip();
  // Either clip may be picked, so only the sum is certain: exactly one play.
  EXPECT_EQ(ClipPlays(thud_) + ClipPlays(creak_), 1);
}

}  // namespace
}  // namespace cindral
