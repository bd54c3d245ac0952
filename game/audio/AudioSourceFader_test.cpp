#include "game/audio/AudioSourceFader.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "game/audio/AudioTestSupport.h"

namespace cindral {
namespace {

// A plain looping source; fade in 1 s, length 3 s, fade out 1 s; frames of 0.25 s.
class AudioSourceFaderTest : public testing::AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    engine::GameObject* object = engine::GameObject::CreateIn(scene_, "Music");
    source_ = object->AddComponent<engine::AudioSource>();
    source_->SetPlayOnAwake(false);
    source_->SetLoop(true);
    source_->SetClip(Clip("music", 1.0f));
    fader_ = object->AddComponent<AudioSourceFader>();
    fader_->SetTimes(1.0f, 3.0f, 1.0f);
    Quarters(1);
  }
  void Quarters(int n) { Step(n, 0.25f); }

  engine::AudioSource* source_ = nullptr;
  AudioSourceFader* fader_ = nullptr;
};

TEST_F(AudioSourceFaderTest, SmoothFadeInHoldAndFadeOutThatNeverStops) {
  EXPECT_FALSE(fader_->Enabled());
  fader_->SetVolume(0.5f);
  fader_->Play();
  EXPECT_TRUE(source_->IsPlaying());
  EXPECT_FLOAT_EQ(source_->Volume(), 0.0f);
  Quarters(4);  // end of the fade-in: S(0.5) = 0.5
  EXPECT_NEAR(source_->Volume(), 0.5f, 1e-5f);
  Quarters(4);  // 2 s: holding
  EXPECT_FLOAT_EQ(source_->Volume(), 0.5f);
  Quarters(2);  // 2.5 s: halfway out, S(0.25)
  EXPECT_NEAR(source_->Volume(), 0.15625f, 1e-5f);
  Quarters(6);
  EXPECT_FLOAT_EQ(source_->Volume(), 0.0f);
  EXPECT_TRUE(source_->IsPlaying());
  EXPECT_TRUE(fader_->Enabled());
}

// The curve shapes the faded volume: below 1 the level steps from S(volume) to the volume.
TEST_F(AudioSourceFaderTest, CurveOfTheVolumeStepsAtTheEndOfTheFadeIn) {
  fader_->SetVolume(0.8f);
  fader_->Play();
  Quarters(4);
  EXPECT_NEAR(source_->Volume(), 0.896f, 1e-5f);
  Quarters(1);
  EXPECT_FLOAT_EQ(source_->Volume(), 0.8f);
}

TEST_F(AudioSourceFaderTest, StopStartsTheFadeOutNow) {
  fader_->Play();
  Quarters(2);
  fader_->Stop();
  EXPECT_FLOAT_EQ(fader_->Elapsed(), 2.0f);
  Quarters(4);
  EXPECT_FLOAT_EQ(source_->Volume(), 0.0f);
}

}  // namespace
}  // namespace cindral
