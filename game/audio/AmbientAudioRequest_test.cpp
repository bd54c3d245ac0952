/*
 * Tests how an ambient request joins the manager's list and leaves it, how it picks its interval
 * and variant, and how its variant survives a save. The manager's object is made outside the room
 * scene, while the request sits in that scene, so that capturing the scene covers the request.
 */
#include "game/audio/AmbientAudioRequest.h"

#include <gtest/gtest.h>

#include "game/audio/AmbientAudioManager.h"
#include "game/audio/AudioTestSupport.h"

namespace cindral {
namespace {

using engine::GameObject;

class AmbientAudioRequestTest : public testing::AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    ambience_ = GameObject::Create("Ambience")->AddComponent<AmbientAudioManager>();
    request_ = GameObject::CreateIn(scene_, "Room")->AddComponent<AmbientAudioRequest>();
    request_->SetLoops({{"Ambience", "Hall"}, {"Ambience", "Night"}});
  }

  AmbientAudioManager* ambience_ = nullptr;
  AmbientAudioRequest* request_ = nullptr;
};

TEST_F(AmbientAudioRequestTest, ActivatedAtStartItRequestsAndSwitchesOff) {
  // Set before the first frame, in which the request is made and the component turns itself off.
  request_->SetActivateOnStart(true);
  Frames(1);
  ASSERT_EQ(ambience_->Requests().size(), 1u);
  EXPECT_FALSE(request_->Enabled());
  engine::Destroy(request_->GetGameObject());
  Frames(1);
  EXPECT_TRUE(ambience_->Requests().empty());
}

TEST_F(AmbientAudioRequestTest, IntervalsAndVariantsWithinTheLists) {
  request_->SetIntervals(5.0f, 10.0f);
  for (int i = 0; i < 20; ++i) {
    float interval = request_->NextInterval();
    EXPECT_GE(interval, 5.0f);
    EXPECT_LE(interval, 10.0f);
  }
  EXPECT_EQ(request_->CurrentLoop().event_name, "Hall");
  EXPECT_FALSE(request_->CurrentOneShot().IsValid());
  // An index outside the list gives an invalid reference rather than the nearest loop.
  request_->SetVariant(-1);
  EXPECT_FALSE(request_->CurrentLoop().IsValid());
}

TEST_F(AmbientAudioRequestTest, VariantIsSaved) {
  Frames(1);
  manager_->FlushPending();
  request_->SetVariant(1);
  std::unique_ptr<SceneSaveState> saved = RegistrationOf(scene_)->CaptureScene();
  // Moved away from the captured value, so that only the restore can bring back 1 and with it
  // "Night".
  request_->SetVariant(0);
  RegistrationOf(scene_)->ApplySceneState(*saved);
  EXPECT_EQ(request_->Variant(), 1);
  EXPECT_EQ(request_->CurrentLoop().event_name, "Night");
}

}  // namespace
}  // namespace cindral
