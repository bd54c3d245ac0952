/*
 * Checks playback of a source frame by frame: position, pausing, looping, one-shots, gain,
 * enabling and listing in the audio system. The fixture creates two clips and one source, and each
 * test changes the source, steps frames of fixed length and compares the position with frames x
 * 0.1 s x pitch. Positions are compared with a tolerance because they are sums of float steps,
 * while values set directly, such as the 0 after a stop, are compared more strictly.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

// A one-second clip on a source with play-on-awake off; frames of a tenth of a second.
class AudioSourceTest : public testing::EngineTest {
 protected:
  static constexpr float kDt = 0.1f;

  void SetUp() override {
    EngineTest::SetUp();
    MakeScene();
    clip_ = std::make_unique<AudioClip>("Bell", 1.0f);
    // A quarter second lies between frame ends, so this clip runs out during the third frame.
    short_clip_ = std::make_unique<AudioClip>("Tick", 0.25f);
    object_ = GameObject::Create("Speaker");
    source_ = object_->AddComponent<AudioSource>();
    // Off, so that setting up or enabling the source starts nothing and each test decides when
    // playback begins.
    source_->SetPlayOnAwake(false);
    source_->SetClip(clip_.get());
  }

  void Frames(int n) { Step(n, kDt); }

  // The fixture owns the clips; the source is handed plain pointers to them.
  std::unique_ptr<AudioClip> clip_;
  std::unique_ptr<AudioClip> short_clip_;
  GameObject* object_ = nullptr;
  AudioSource* source_ = nullptr;
};

TEST_F(AudioSourceTest, ClipThatDoesNotLoopStopsAtItsEnd) {
  source_->Play();
  EXPECT_TRUE(source_->IsPlaying());
  Frames(5);
  EXPECT_NEAR(source_->Time(), 0.5f, 1e-4f);
  EXPECT_TRUE(source_->IsPlaying());
  Frames(5);
  EXPECT_FALSE(source_->IsPlaying());
  EXPECT_FLOAT_EQ(source_->Time(), 0.0f);
}

// Seven frames at pitch 2 cover 1.4 s of a 1 s clip, so the position wraps once to 0.4.
TEST_F(AudioSourceTest, LoopingClipWrapsAndPitchScalesTheSpeed) {
  source_->SetLoop(true);
  source_->SetPitch(2.0f);
  source_->Play();
  Frames(7);  // 1.4 s of clip
  EXPECT_TRUE(source_->IsPlaying());
  EXPECT_NEAR(source_->Time(), 0.4f, 1e-4f);
}

// At time scale 0 ten frames still play the full second and end the clip.
TEST_F(AudioSourceTest, PlaybackFollowsRealTimeNotTheTimeScale) {
  Time::SetTimeScale(0.0f);
  source_->Play();
  Frames(10);
  EXPECT_FALSE(source_->IsPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndPlayGoesOnFromIt) {
  source_->Play();
  Frames(3);
  source_->Pause();
  EXPECT_FALSE(source_->IsPlaying());
  EXPECT_TRUE(source_->IsPaused());
  // Two seconds, longer than the clip itself, so a pause that leaked time would end it.
  Frames(20);
  EXPECT_NEAR(source_->Time(), 0.3f, 1e-4f);
  source_->UnPause();
  Frames(2);
  EXPECT_NEAR(source_->Time(), 0.5f, 1e-4f);
  source_->Pause();
  source_->Play();  // resumes rather than restarts
  EXPECT_NEAR(source_->Time(), 0.5f, 1e-4f);
  source_->Play();  // while playing: from the start
  EXPECT_FLOAT_EQ(source_->Time(), 0.0f);
  // The first Play, the resume and the restart count; UnPause does not.
  EXPECT_EQ(source_->PlayCount(), 3);
}

// From 0.75 two frames reach 0.95 and the third passes 1.0, which ends the clip.
TEST_F(AudioSourceTest, TimeSetBeforePlayIsWhereItStarts) {
  source_->SetTime(0.75f);
  source_->Play();
  Frames(2);
  EXPECT_NEAR(source_->Time(), 0.95f, 1e-4f);
  Frames(1);
  EXPECT_FALSE(source_->IsPlaying());
  // Works on a stopped source too: 5 is clamped to the clip's length of 1, and Stop puts it back
  // to 0.
  source_->SetTime(5.0f);
  EXPECT_FLOAT_EQ(source_->Time(), 1.0f);
  source_->Stop();
  EXPECT_FLOAT_EQ(source_->Time(), 0.0f);
}

TEST_F(AudioSourceTest, WithoutAClipNothingPlaysAndTimeIsRefused) {
  source_->SetClip(nullptr);
  source_->Play();
  EXPECT_FALSE(source_->IsPlaying());
  source_->SetTime(0.5f);
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "without a clip"));
  EXPECT_FLOAT_EQ(source_->Time(), 0.0f);
}

// With no main clip the one-shots alone make IsPlaying true. After three frames the 0.25 s voice
// is gone, and after ten the 1 s voice as well.
TEST_F(AudioSourceTest, OneShotsOverlapBesideTheClipUntilTheirEnd) {
  source_->SetClip(nullptr);
  source_->PlayOneShot(short_clip_.get(), 0.5f);
  source_->PlayOneShot(clip_.get());
  ASSERT_EQ(source_->OneShots().size(), 2u);
  EXPECT_FLOAT_EQ(source_->OneShots()[0].volume_scale, 0.5f);
  EXPECT_TRUE(source_->IsPlaying());
  Frames(3);
  EXPECT_EQ(source_->OneShots().size(), 1u);
  Frames(7);
  EXPECT_FALSE(source_->IsPlaying());
  source_->PlayOneShot(nullptr);
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "null audio clip"));
}

// The two sources share a clip but keep separate positions. While the listener is paused, one
// stays at 0 and the other reaches 0.4; once released, the held source moves on from where it
// stood, without catching up.
TEST_F(AudioSourceTest, ListenerPauseHoldsSourcesThatDoNotIgnoreIt) {
  GameObject* ui = GameObject::Create("Interface");
  auto* ui_source = ui->AddComponent<AudioSource>();
  ui_source->SetClip(clip_.get());
  ui_source->SetIgnoreListenerPause(true);
  source_->Play();
  ui_source->Play();
  AudioListener::SetPause(true);
  Frames(4);
  EXPECT_TRUE(source_->IsPlaying());
  EXPECT_FALSE(source_->IsAudible());
  EXPECT_FLOAT_EQ(source_->Time(), 0.0f);
  EXPECT_NEAR(ui_source->Time(), 0.4f, 1e-4f);
  AudioListener::SetPause(false);
  Frames(1);
  EXPECT_NEAR(source_->Time(), 0.1f, 1e-4f);
}

// 0.5 x 0.4 = 0.2 with the listener's volume, and 0.5 when it is ignored. Mute overrides both. The
// last lines check that the listener clamps its own volume to 1.
TEST_F(AudioSourceTest, EffectiveVolumeTakesTheListenerVolumeAndMute) {
  source_->SetVolume(0.5f);
  AudioListener::SetVolume(0.4f);
  EXPECT_FLOAT_EQ(source_->EffectiveVolume(), 0.2f);
  source_->SetIgnoreListenerVolume(true);
  EXPECT_FLOAT_EQ(source_->EffectiveVolume(), 0.5f);
  source_->SetMute(true);
  EXPECT_FLOAT_EQ(source_->EffectiveVolume(), 0.0f);
  AudioListener::SetVolume(3.0f);
  EXPECT_FLOAT_EQ(AudioListener::Volume(), 1.0f);
}

TEST_F(AudioSourceTest, DisablingStopsAndEnablingPlaysOnAwake) {
  source_->Play();
  Frames(2);
  source_->SetEnabled(false);
  EXPECT_FALSE(source_->IsPlaying());
  // Refused with a warning, so it leaves nothing pending for when the source is enabled again.
  source_->Play();
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "disabled audio source"));
  EXPECT_FALSE(source_->IsPlaying());
  source_->SetPlayOnAwake(true);
  source_->SetEnabled(true);
  EXPECT_TRUE(source_->IsPlaying());
  // Starts at 0 and not at the 0.2 reached earlier, because disabling stops the source and does
  // not pause it.
  EXPECT_FLOAT_EQ(source_->Time(), 0.0f);
}

TEST_F(AudioSourceTest, SettersKeepValuesInRange) {
  source_->SetVolume(2.0f);
  source_->SetPitch(-9.0f);
  // Not a number, so the previous blend stays, here the default of 0.
  source_->SetSpatialBlend(std::nanf(""));
  source_->SetMinDistance(10.0f);
  // Below the minimum of 10 just set, so the result is 10. The order matters: set first, 5 would
  // have been accepted and then raised by the minimum.
  source_->SetMaxDistance(5.0f);
  EXPECT_FLOAT_EQ(source_->Volume(), 1.0f);
  EXPECT_FLOAT_EQ(source_->Pitch(), -3.0f);
  EXPECT_FLOAT_EQ(source_->SpatialBlend(), 0.0f);
  EXPECT_FLOAT_EQ(source_->MaxDistance(), 10.0f);
}

// The frame after Destroy lets the removal take place before the list is checked; an entry left
// behind would point to a source that is gone.
TEST_F(AudioSourceTest, TheWorldListsItsSourcesUntilTheyGo) {
  source_->Play();
  AudioSystem* audio = AudioSystem::Current();
  ASSERT_NE(audio, nullptr);
  EXPECT_EQ(audio->PlayingSources(), std::vector<AudioSource*>{source_});
  Destroy(object_);
  Frames(1);
  EXPECT_TRUE(audio->Sources().empty());
}

}  // namespace
}  // namespace engine
