/*
 * Runs the one-shot player against a real audio source on an object built fresh for each test.
 * Time passes in frames of 1/60 s, so each Step count stands for a length of time. One test covers
 * the interval, the other the delay and the object's removal.
 */
#include "game/scenefx/audio/OneShotAudio.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace cindral {
namespace {

class OneShotAudioTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeScene();
    object_ = engine::GameObject::Create("Bell");
    source_ = object_->AddComponent<engine::AudioSource>();
    audio_ = object_->AddComponent<OneShotAudio>();
    audio_->SetClips({&clip_});
  }

  engine::AudioClip clip_{"Ding", 0.5f};
  engine::GameObject* object_ = nullptr;
  engine::AudioSource* source_ = nullptr;
  OneShotAudio* audio_ = nullptr;
};

TEST_F(OneShotAudioTest, ASecondPlayWithinTheIntervalIsDropped) {
  audio_->SetMinInterval(1.0f);
  audio_->SetVolume(0.7f);
  // 70 frames are about 1.17 s, more than the 1 s interval counted from a last play time of 0.
  Step(70);
  EXPECT_FLOAT_EQ(audio_->PlayIfIntervalPassed(), 0.5f);
  EXPECT_TRUE(audio_->IsPlaying());
  EXPECT_FLOAT_EQ(source_->Volume(), 0.7f);
  EXPECT_EQ(source_->Clip(), &clip_);
  Step(30);
  EXPECT_FLOAT_EQ(audio_->PlayIfIntervalPassed(), 0.0f);
  EXPECT_EQ(source_->PlayCount(), 1);
}

TEST_F(OneShotAudioTest, PlayOnStartWithDestroyWhenDoneRemovesTheObjectAfterClipAndDelay) {
  audio_->SetPlayOnStart(true);
  audio_->SetDestroyWhenDone(true);
  audio_->SetDelay(0.25f);
  // The Ref reads null once the object is destroyed, which the raw object_ pointer cannot show.
  engine::Ref<engine::GameObject> object(object_);
  Step();
  EXPECT_FALSE(audio_->IsPlaying());  // still waiting out the delay
  Step(15);
  EXPECT_TRUE(audio_->IsPlaying());
  Step(29);  // 0.75 s of clip and delay, then 0.1 s
  EXPECT_NE(object.Get(), nullptr);
  Step(8);
  EXPECT_EQ(object.Get(), nullptr);
}

}  // namespace
}  // namespace cindral
