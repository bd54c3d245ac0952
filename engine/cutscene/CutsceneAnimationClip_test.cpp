/*
 * These tests play a small cutscene through EngineTest's stepping and check what its clips do to a
 * door object and an audio source. The fixture builds one scene: an opening slide, a creak, and
 * the same slide reversed, on two groups of one cutscene. Each test then drives the playhead by
 * stepping, skipping or seeking, and reads back the door's x position and the state of the sound.
 * A separate clip kind with its own length checks the virtual length.
 */
#include "engine/cutscene/CutsceneAnimationClip.h"

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/cutscene/CutsceneAudioClip.h"
#include "engine/cutscene/CutsceneGroup.h"
#include "engine/cutscene/CutsceneTrack.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

constexpr float kDt = 0.125f;

// A clip kind that keeps a length of its own, 4 seconds unless set.
class FixedLengthClip : public CutsceneClip {
 public:
  float Length() const override { return own_length_; }
  // Uses the base's check, so a refused value leaves the old length in place just as it does for
  // ordinary clips.
  void SetLength(float seconds) override {
    if (AcceptLength(seconds)) own_length_ = seconds;
  }
  int exits = 0;

 protected:
  void OnExit() override { ++exits; }

 private:
  float own_length_ = 4.0f;
};

// A door slides open over one second in an animation clip of its own; a cutscene opens it over
// [0, 1], plays a creak over [0.5, 1.5] and closes it, reversed, over [2, 3].
class CutsceneClipPlaybackTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeScene();
    door_ = GameObject::Create("Door");
    // The curve runs from x = 0 at 0 s to x = 1 at 1 s, so the door's x equals the sampled clip
    // time and can be compared with it directly.
    slide_.SetCurve("", "Transform", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 1));
    animation_ = door_->AddComponent<Animation>();
    animation_->AddClip(&slide_);
    cutscene_ = GameObject::Create("Cutscene")->AddComponent<Cutscene>();
    cutscene_->SetLength(3.0f);
    CutsceneTrack* track = cutscene_->AddGroup("Door", door_)->AddTrack("Animation");
    open_ = track->AddClip<CutsceneAnimationClip>(0.0f, 1.0f);
    open_->SetClip("Slide");
    close_ = track->AddClip<CutsceneAnimationClip>(2.0f, 1.0f);
    close_->SetClip("Slide");
    close_->SetReverse(true);
    creak_ = cutscene_->AddGroup("Sound")->AddTrack("Audio")->AddClip<CutsceneAudioClip>(0.5f, 1.0f);
    creak_->SetSound(&creak_sound_);
  }
  float X() const { return door_->GetTransform()->LocalPosition().x; }
  // The source is null until the clip has first played its sound, so that case counts as silent.
  bool Creaking() const {
    return creak_->Source() != nullptr && creak_->Source()->IsPlaying();
  }

  AnimationClip slide_{"Slide", 1.0f};
  // Twice as long as the creak's 1 s span, so silence at 1.5 s comes from leaving the span and not
  // from the sound running out.
  AudioClip creak_sound_{"Creak", 2.0f};
  GameObject* door_ = nullptr;
  Animation* animation_ = nullptr;
  Cutscene* cutscene_ = nullptr;
  CutsceneAnimationClip* open_ = nullptr;
  CutsceneAnimationClip* close_ = nullptr;
  CutsceneAudioClip* creak_ = nullptr;
};

TEST_F(CutsceneClipPlaybackTest, PlayedPosesForwardsAndBackAndSoundsForTheSpan) {
  cutscene_->Play();
  Step(4, kDt);
  EXPECT_NEAR(X(), 0.5f, 1e-5f);
  EXPECT_FALSE(animation_->IsPlaying());  // posed, no state left playing
  EXPECT_TRUE(Creaking());
  EXPECT_EQ(creak_->Source()->Clip(), &creak_sound_);
  Step(8, kDt);  // 1.5: the sound's span is over
  EXPECT_NEAR(X(), 1.0f, 1e-5f);
  EXPECT_FALSE(Creaking());
  // 18 steps in all reach 2.25, which is 0.25 into the close; sampled from the end, that is 1 -
  // 0.25 = 0.75.
  Step(6, kDt);  // 2.25 into the reversed close
  EXPECT_NEAR(X(), 0.75f, 1e-5f);
  Step(6, kDt);
  EXPECT_FALSE(cutscene_->IsPlaying());
  EXPECT_NEAR(X(), 0.0f, 1e-5f);
  EXPECT_FALSE(animation_->IsPlaying());
}

TEST_F(CutsceneClipPlaybackTest, SkippedTheSoundStaysSilentAndThePoseEnds) {
  cutscene_->Play();
  Step(1, kDt);
  cutscene_->SkipToEnd();
  EXPECT_NEAR(X(), 0.0f, 1e-5f);  // closed again at the end
  // The playhead was at 0.125, before the creak's start at 0.5, so the clip is first entered
  // during the skip, where it returns before counting a play.
  EXPECT_EQ(creak_->PlayCount(), 0);
  EXPECT_FALSE(Creaking());
}

TEST_F(CutsceneClipPlaybackTest, ScrubbedBackThePoseAndSoundFollow) {
  cutscene_->Play();
  Step(6, kDt);  // 0.75
  ASSERT_TRUE(Creaking());
  cutscene_->SetCurrentTime(1.25f);
  // The creak starts at 0.5, so cutscene time 1.25 is 0.75 into the sound.
  EXPECT_NEAR(creak_->Source()->Time(), 0.75f, 1e-5f);  // the sound jumped with the playhead
  cutscene_->SetCurrentTime(0.25f);  // back over the sound's start
  EXPECT_FALSE(Creaking());
  EXPECT_NEAR(X(), 0.25f, 1e-5f);
  cutscene_->Stop();
  EXPECT_FALSE(Creaking());
}

TEST_F(CutsceneClipPlaybackTest, AMissingClipWarnsAndClipsCarryTheirMetadata) {
  open_->SetClip("Missing");
  cutscene_->Play();
  Step(2, kDt);
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "no animation clip 'Missing'"));
  EXPECT_TRUE(open_->ApplicationIsPlaying());
  cutscene_->SetPreview(true);
  EXPECT_FALSE(open_->ApplicationIsPlaying());
  const TypeInfo* type = TypeRegistry::Global().Find<CutsceneAudioClip>();
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->Category(), "Audio");
  EXPECT_FALSE(type->Description().empty());
}

TEST_F(CutsceneClipPlaybackTest, AClipKindMayOverrideItsLength) {
  EXPECT_FLOAT_EQ(GameObject::Create("Loose")->AddComponent<FixedLengthClip>()->Length(), 4.0f);
  // Longer than the clip's end at 4 s, so the exit counted below comes from passing that end and
  // not from the cutscene finishing.
  cutscene_->SetLength(6.0f);
  auto* fade = cutscene_->AddGroup("Fade")->AddTrack()->AddClip<FixedLengthClip>(1.0f, 3.0f);
  // The 3 s given to AddClip reached the override, since only SetLength changes the clip's own
  // length from its default of 4.
  EXPECT_FLOAT_EQ(fade->Length(), 3.0f);
  EXPECT_FLOAT_EQ(fade->EndTime(), 4.0f);
  fade->SetLength(-1.0f);
  EXPECT_FLOAT_EQ(fade->Length(), 3.0f);
  cutscene_->Play();
  Step(24, kDt);  // 3 s
  EXPECT_EQ(fade->exits, 0);
  // 33 steps make 4.125 s, just past the end at 4.
  Step(9, kDt);
  EXPECT_EQ(fade->exits, 1);
  EXPECT_NEAR(fade->BlendWeight(2.5f), 1.0f, 1e-6f);
}

}  // namespace
}  // namespace engine
