// The animation savers: legacy animation states and animator clips back as they were.
#include "game/save/AnimationSaver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/Animator.h"
#include "engine/cutscene/CutsceneAnimationClip.h"
#include "game/save/AnimationPlayableSaver.h"
#include "game/save/SaveTestSupport.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::WrapMode;

// Twelve steps make 1.2 s, past the end of a one-second clip; three make 0.3 s, which stops a loop
// partway.
constexpr float kDt = 0.1f;

// Clips move the object's x from 0 to 1 over one second.
class AnimationSaverTest : public testing::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    scene_ = MakeSaveScene("Game", true);
  }

  // The fixture owns the clips. Each sits behind its own unique_ptr, so the returned pointer stays
  // valid when a later call makes the vector grow.
  engine::AnimationClip* MakeClip(const std::string& name, WrapMode mode) {
    clips_.push_back(std::make_unique<engine::AnimationClip>(name, 1.0f));
    clips_.back()->SetCurve("", "Transform", "localPosition.x",
                            engine::AnimationCurve::Linear(0, 0, 1, 1));
    clips_.back()->SetWrapMode(mode);
    return clips_.back().get();
  }

  // A door with an "Open" clip and a looping "Spin" clip, and its saver.
  AnimationSaver* MakeDoor() {
    // Fills door_ and animation_, which X(), SetX() and the tests read, so a test calls this
    // before any of them.
    door_ = GameObject::CreateIn(scene_, "Door");
    animation_ = door_->AddComponent<engine::Animation>();
    // With automatic play off, the door moves only through plays the test or the saver starts.
    animation_->SetPlayAutomatically(false);
    animation_->AddClip(MakeClip("Open", WrapMode::Once));
    animation_->AddClip(MakeClip("Spin", WrapMode::Loop));
    return door_->AddComponent<AnimationSaver>();
  }

  float X() const { return door_->GetTransform()->LocalPosition().x; }
  void SetX(float x) { door_->GetTransform()->SetLocalPosition({x, 0, 0}); }

  // The change upsets the live state between the save and the load, so a check that passes
  // afterwards shows that the load put the state back.
  template <class F>
  void RoundTrip(F&& change) {
    RoundTripScene(scene_, std::forward<F>(change));
  }

  engine::Scene* scene_ = nullptr;
  GameObject* door_ = nullptr;
  engine::Animation* animation_ = nullptr;
  std::vector<std::unique_ptr<engine::AnimationClip>> clips_;
};

TEST_F(AnimationSaverTest, ADoorComesBackOpenThenClosedAndNotPlaying) {
  AnimationSaver* saver = MakeDoor();
  saver->PlayAndRecord("Open", true);
  // 1.2 s takes the clip past its end, where x is 1.
  Step(12, kDt);
  ASSERT_FLOAT_EQ(X(), 1.0f);
  RoundTrip([&] { SetX(0.0f); });
  EXPECT_FLOAT_EQ(X(), 1.0f);
  EXPECT_FALSE(animation_->IsPlaying());
  // The pose has to hold over further frames too, with no clip left running to move it.
  Step(3, kDt);
  EXPECT_FLOAT_EQ(X(), 1.0f);

  // Played backwards afterwards: one record, with the second play's values.
  saver->RecordClip("Open", false, WrapMode::Once, false, "");
  // Records are kept one to a clip name: the backward play takes the place of the forward one.
  ASSERT_EQ(saver->Records().size(), 1u);
  EXPECT_FALSE(saver->Records()[0].forward);
  // 0.5 is neither end of the clip, so an x of 0 can come only from applying the backward record.
  RoundTrip([&] { SetX(0.5f); });
  EXPECT_FLOAT_EQ(X(), 0.0f);
  EXPECT_FALSE(animation_->IsPlaying());
}

TEST_F(AnimationSaverTest, ALoopRecordedBackwardsRestartsLoopingBackwards) {
  AnimationSaver* saver = MakeDoor();
  // This records without playing, so the clip found running after the load was started by the
  // load.
  saver->RecordClipShort("Spin", false, WrapMode::Loop);
  RoundTrip([&] { animation_->Stop(); });
  engine::AnimationState* spin = animation_->GetState("Spin");
  ASSERT_NE(spin, nullptr);
  EXPECT_TRUE(animation_->IsPlaying("Spin"));
  EXPECT_FLOAT_EQ(spin->Speed(), -1.0f);
  EXPECT_EQ(spin->GetWrapMode(), WrapMode::Loop);
  Step(3, kDt);  // from 0 backwards wraps to the end of the loop
  // 0.3 s backwards from 0 is -0.3, which wraps to 0.7 in a one-second loop. The tolerance covers
  // rounding in the summed steps.
  EXPECT_NEAR(X(), 0.7f, 1e-4f);
}

TEST_F(AnimationSaverTest, RecordsOfMissingClipsAreSkippedAndForgettingNothingWarns) {
  AnimationSaver* saver = MakeDoor();
  // No clip of this name is on the animation. It is recorded before "Open", so the load has to go
  // on past the record it skips.
  saver->RecordClipShort("Gone", true, WrapMode::Once);
  saver->RecordClipShort("Open", true, WrapMode::Once);
  RoundTrip([&] { SetX(0.0f); });
  EXPECT_FLOAT_EQ(X(), 1.0f);
  // A record whose clip is missing is skipped when applied but stays in the list.
  EXPECT_EQ(saver->Records().size(), 2u);

  // A name without a record leaves the list as it was and logs a warning that holds the name.
  saver->ForgetClip("Never");
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "Never"));
  EXPECT_EQ(saver->Records().size(), 2u);
  saver->ForgetClip("Gone");
  ASSERT_EQ(saver->Records().size(), 1u);
  EXPECT_EQ(saver->Records()[0].clip_name, "Open");
}

TEST_F(AnimationSaverTest, AMixingPathThatFindsNothingIsSkippedAndThePoseStillApplies) {
  AnimationSaver* saver = MakeDoor();
  // The door has no children, so the path leads nowhere; the forward play's end pose, x = 1, is
  // applied all the same.
  saver->RecordAndApply("Open", true, WrapMode::Once, true, "Hinge/Missing");
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "Hinge/Missing"));
  EXPECT_FLOAT_EQ(X(), 1.0f);
  EXPECT_FALSE(animation_->IsPlaying());
}

TEST_F(AnimationSaverTest, ACutsceneClipPlayedInReverseIsRecordedBackwards) {
  AnimationSaver* saver = MakeDoor();
  Step();  // the controller listens from its start
  engine::AnimationClipPlayedArgs args;
  args.target = door_->GetTransform();
  args.clip = "Open";
  args.record = true;
  args.forward = false;
  // Raises the event directly, with no cutscene running; the target's saver is expected to end up
  // with the record.
  engine::CutsceneAnimationClip::Played().Invoke(nullptr, args);
  ASSERT_EQ(saver->Records().size(), 1u);
  EXPECT_FALSE(saver->Records()[0].forward);
  // A backward play ends at the start of the clip, hence fraction 0.
  EXPECT_FLOAT_EQ(saver->Records()[0].end_fraction, 0.0f);
}

// Reuses the clips, door_ and X() of the base fixture. The lid carries an Animator, so animation_
// stays null in these tests.
class AnimationPlayableSaverTest : public AnimationSaverTest {
 protected:
  AnimationPlayableSaver* MakeLid() {
    door_ = GameObject::CreateIn(scene_, "Lid");
    door_->AddComponent<engine::Animator>();
    auto* saver = door_->AddComponent<AnimationPlayableSaver>();
    open_ = MakeClip("Open", WrapMode::Once);
    spin_ = MakeClip("Spin", WrapMode::Loop);
    // A load can replay only clips in this list; one recorded but not listed is skipped.
    saver->Clips() = {engine::Ref<engine::AnimationClip>(open_),
                      engine::Ref<engine::AnimationClip>(spin_)};
    return saver;
  }

  engine::AnimationClip* open_ = nullptr;
  engine::AnimationClip* spin_ = nullptr;
};

TEST_F(AnimationPlayableSaverTest, AClipComesBackPausedAtTheEndItWasPlayedTo) {
  AnimationPlayableSaver* saver = MakeLid();
  saver->PlayClip(open_, true);
  Step(12, kDt);
  ASSERT_FLOAT_EQ(X(), 1.0f);
  RoundTrip([&] {
    // The old graph goes before x is moved, so the pose seen later must come from what the load
    // sets up.
    saver->CurrentGraph().Destroy();
    SetX(0.0f);
  });
  Step(3, kDt);
  EXPECT_FLOAT_EQ(X(), 1.0f);

  // Records a backward play without running it; the load alone has to bring x from 0.5 to 0.
  saver->RecordClipDefault(open_, false, WrapMode::Once);
  RoundTrip([&] {
    saver->CurrentGraph().Destroy();
    SetX(0.5f);
  });
  Step(3, kDt);
  EXPECT_FLOAT_EQ(X(), 0.0f);
}

TEST_F(AnimationPlayableSaverTest, ALoopReplaysBackwardsAndAnUnlistedClipIsSkipped) {
  AnimationPlayableSaver* saver = MakeLid();
  engine::AnimationClip* unlisted = MakeClip("Unlisted", WrapMode::Once);
  saver->RecordClipDefault(unlisted, true, WrapMode::Once);
  saver->RecordClipDefault(spin_, false, WrapMode::Loop);
  RoundTrip([] {});
  // Two clips were recorded but only the listed one gets a graph, even though the unlisted one was
  // recorded first.
  EXPECT_EQ(saver->GraphCount(), 1);
  Step(3, kDt);
  EXPECT_NEAR(X(), 0.7f, 1e-4f);
}

TEST_F(AnimationPlayableSaverTest, EveryGraphItMadeGoesWithTheSaver) {
  AnimationPlayableSaver* saver = MakeLid();
  saver->PlayClip(open_, true);
  engine::PlayableGraph first = saver->CurrentGraph();
  // A second play makes a new graph and leaves the first one valid, so the saver has more than its
  // current graph to clean up.
  saver->PlayClip(spin_, true);
  engine::PlayableGraph second = saver->CurrentGraph();
  ASSERT_TRUE(first.IsValid());
  ASSERT_TRUE(second.IsValid());
  // Destroys the saver on the spot, so both handles can be checked without stepping a frame.
  engine::DestroyImmediate(saver);
  EXPECT_FALSE(first.IsValid());
  EXPECT_FALSE(second.IsValid());
}

}  // namespace
}  // namespace cindral
