/*
 * Steps the player in fixed quarter-second frames and compares the source's volume with the value
 * worked out for that moment. The last player test sends the state through a scene capture and
 * XML, and the final test does a capture for the base saver alone, without a timed player. In
 * both, the live source is changed after the capture, so a pass needs a real restore.
 */
#include "game/audio/SaveableAudioEventPlayer.h"

#include <gtest/gtest.h>

#include "game/audio/AudioTestSupport.h"

namespace cindral {
namespace {

using engine::GameObject;

// Frames of 0.25 s; a looping event so that only the player ends the sound.
class SaveableAudioEventPlayerTest : public testing::AudioTest {
 protected:
  static constexpr float kQuarter = 0.25f;

  void SetUp() override {
    AudioTest::SetUp();
    auto* loop = Event("Drone", {Clip("drone", 1.0f)});
    loop->SetLoop(true);
    Bank("Room", {loop});
    GameObject* object = GameObject::CreateIn(scene_, "Organ");
    source_ = object->AddComponent<AudioEventSource>();
    source_->SetReference({"Room", "Drone"});
    player_ = object->AddComponent<SaveableAudioEventPlayer>();
    // Fade-in ends at 2 s, the hold at 5 s and the fade-out at 6 s; the times in the tests follow
    // from these.
    player_->SetTimes(2.0f, 5.0f, 1.0f);
    // Start has to run before a test calls Play, because Play does nothing while the component is
    // still on.
    Step(1, kQuarter);  // started: off
  }
  void Quarters(int n) { Step(n, kQuarter); }

  AudioEventSource* source_ = nullptr;
  SaveableAudioEventPlayer* player_ = nullptr;
};

TEST_F(SaveableAudioEventPlayerTest, FadesInHoldsAndFadesOutAfterItsLength) {
  EXPECT_FALSE(player_->Enabled());
  player_->Play();
  EXPECT_TRUE(player_->Enabled());
  EXPECT_TRUE(source_->IsPlaying());
  EXPECT_FLOAT_EQ(source_->Volume(), 0.0f);
  Quarters(4);  // 1 s
  // 1 s into a 2 s fade-in is half the volume.
  EXPECT_NEAR(source_->Volume(), 0.5f, 1e-5f);
  Quarters(4);  // 2 s
  EXPECT_NEAR(source_->Volume(), 1.0f, 1e-5f);
  Quarters(12);  // 5 s: still holding
  EXPECT_NEAR(source_->Volume(), 1.0f, 1e-5f);
  Quarters(2);  // 5.5 s
  // Half a second past the length of 5, with a fade-out of 1 s, leaves half the volume.
  EXPECT_NEAR(source_->Volume(), 0.5f, 1e-5f);
  Quarters(2);  // 6 s
  EXPECT_FALSE(source_->IsPlaying());
  EXPECT_FALSE(player_->Enabled());
}

TEST_F(SaveableAudioEventPlayerTest, StopDuringTheFadeInJumpsToTheHold) {
  player_->Play();
  Quarters(4);  // 1 s
  player_->Stop();
  // Length 5 less the fade-out of 1 gives 4, so a second of hold remains before the fade.
  EXPECT_FLOAT_EQ(player_->Elapsed(), 4.0f);
  Quarters(1);
  EXPECT_FLOAT_EQ(source_->Volume(), 1.0f);
  Quarters(3);  // 5 s
  EXPECT_FLOAT_EQ(source_->Volume(), 1.0f);
  Quarters(4);
  EXPECT_FALSE(source_->IsPlaying());
}

TEST_F(SaveableAudioEventPlayerTest, LoopUntilStoppedFadesOutFromTheStop) {
  player_->SetLoopUntilStopped(true);
  player_->Play();
  // 10 s is well beyond the authored length of 5, so a sound still at full volume shows the length
  // is being ignored.
  Quarters(40);
  EXPECT_NEAR(source_->Volume(), 1.0f, 1e-5f);
  player_->Stop();
  Quarters(2);
  // The stop made the length 10, and half a second later the fade is half done.
  EXPECT_NEAR(source_->Volume(), 0.5f, 1e-5f);
  Quarters(2);
  EXPECT_FALSE(source_->IsPlaying());
}

TEST_F(SaveableAudioEventPlayerTest, PlayOnStartPlays) {
  auto* object = GameObject::CreateIn(scene_, "Bells");
  auto* source = object->AddComponent<AudioEventSource>();
  source->SetReference({"Room", "Drone"});
  auto* player = object->AddComponent<SaveableAudioEventPlayer>();
  player->SetPlayOnStart(true);
  Quarters(1);
  EXPECT_TRUE(player->Enabled());
  EXPECT_TRUE(source->IsPlaying());
  Quarters(1);
  player->Play();  // already playing: nothing
  // Two frames of 0.25 s: the frame that ran Start counted too, and the second Play did not rewind
  // the clock.
  EXPECT_FLOAT_EQ(player->Elapsed(), 0.5f);
}

TEST_F(SaveableAudioEventPlayerTest, RestoredPlayerResumesItsFade) {
  manager_->FlushPending();
  player_->SetLoopUntilStopped(true);
  player_->SetVolume(0.8f);
  player_->Play();
  Quarters(12);  // 3 s into an endless hold
  std::unique_ptr<SceneSaveState> saved = RegistrationOf(scene_)->CaptureScene();
  std::string error;
  // The trip through XML makes the huge length of the endless hold survive as text.
  std::unique_ptr<SceneSaveState> reread = SceneSaveState::FromXml(saved->ToXml(), &error);
  ASSERT_NE(reread, nullptr) << error;
  player_->Stop();
  // 2 s is longer than the 1 s fade-out, so the source is surely stopped before the restore.
  Quarters(8);
  ASSERT_FALSE(source_->IsPlaying());

  RegistrationOf(scene_)->ApplySceneState(*reread);
  EXPECT_TRUE(player_->Enabled());
  EXPECT_TRUE(source_->IsPlaying());
  EXPECT_FLOAT_EQ(player_->Elapsed(), 3.0f);
  EXPECT_FLOAT_EQ(source_->Volume(), 0.8f);
  // Another 5 s brings the clock to 8; had the authored length of 5 come back, the sound would
  // have ended at 6.
  Quarters(20);  // the loop holds on until stopped
  EXPECT_TRUE(source_->IsPlaying());
}

using AudioEventSourceSaverTest = testing::AudioTest;

TEST_F(AudioEventSourceSaverTest, RestoresTheVolumeAndPlaying) {
  auto* loop = Event("Drone", {Clip("drone", 1.0f)});
  loop->SetLoop(true);
  Bank("Room", {loop});
  GameObject* object = GameObject::CreateIn(scene_, "Fan");
  auto* source = object->AddComponent<AudioEventSource>();
  source->SetReference({"Room", "Drone"});
  auto* saver = object->AddComponent<AudioEventSourceSaver>();
  Frames(1);
  EXPECT_FALSE(saver->Enabled());
  EXPECT_EQ(saver->Source(), source);
  manager_->FlushPending();
  source->Play();
  source->SetVolume(0.3f);
  std::unique_ptr<SceneSaveState> saved = RegistrationOf(scene_)->CaptureScene();
  // Both values are moved away from the saved ones, so that only the restore can bring them back.
  source->Stop();
  source->SetVolume(1.0f);
  RegistrationOf(scene_)->ApplySceneState(*saved);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_FLOAT_EQ(source->Volume(), 0.3f);
}

}  // namespace
}  // namespace cindral
