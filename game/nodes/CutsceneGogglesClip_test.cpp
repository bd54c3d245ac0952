// The game's cutscene clips together: audio event, cross-scene event, eyepiece and visibility.
#include "game/nodes/CutsceneGogglesClip.h"

#include <gtest/gtest.h>

#include "engine/cutscene/Cutscene.h"
#include "engine/cutscene/CutsceneGroup.h"
#include "engine/cutscene/CutsceneTrack.h"
#include "game/audio/AudioTestSupport.h"
#include "game/core/FadeManager.h"
#include "game/nodes/CrossSceneEventManager.h"
#include "game/nodes/CutsceneAudioEventClip.h"
#include "game/nodes/CutsceneCrossSceneEventClip.h"
#include "game/nodes/CutsceneFadeClip.h"
#include "game/nodes/CutsceneVisibilityClip.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/GogglesController.h"

namespace cindral {
namespace {

using engine::GameObject;

// A cutscene of 3 s whose actor is a hidden door: a chime at 0.5 s, the event "DoorOpened"
// and the door shown at 1 s, the eyepiece switched off silently at 1.5 s, a fade from 0.
class GameCutsceneClipsTest : public testing::AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    Bank("Hall", {Event("Chime", {Clip("chime", 0.5f)})});
    events_ = GameObject::CreateIn(scene_, "Events")->AddComponent<CrossSceneEventManager>();
    goggles_ = GameObject::CreateIn(scene_, "Goggles")->AddComponent<GogglesController>();
    FadeManager::EnsureInstance();
    door_ = GameObject::CreateIn(scene_, "Door")->AddComponent<VisibilityController>();
    Frames(1);
    door_->SetVisibleForReason(false, VisibilityReason::kScript);
    goggles_->Activate(false);

    cutscene_ = GameObject::CreateIn(scene_, "Cutscene")->AddComponent<engine::Cutscene>();
    cutscene_->SetLength(3.0f);
    engine::CutsceneTrack* track = cutscene_->AddGroup("Door", door_->GetGameObject())->AddTrack();
    track->AddClip<CutsceneAudioEventClip>(0.5f, 0.5f)->SetAudioEvent({"Hall", "Chime"});
    track->AddClip<CutsceneCrossSceneEventClip>(1.0f, 0.5f)->SetEventName("DoorOpened");
    track->AddClip<CutsceneCrossSceneEventClip>(1.0f, 0.5f);  // no name: sends nothing
    track->AddClip<CutsceneVisibilityClip>(1.0f, 1.0f);
    auto* off = track->AddClip<CutsceneGogglesClip>(1.5f, 0.5f);
    off->SetMode(CutsceneGogglesClip::kSwitchOff);
    off->SetPlayAudio(false);
    track->AddClip<CutsceneFadeClip>(0.0f, 3.0f);
  }

  CrossSceneEventManager* events_ = nullptr;
  GogglesController* goggles_ = nullptr;
  VisibilityController* door_ = nullptr;
  engine::Cutscene* cutscene_ = nullptr;
};

TEST_F(GameCutsceneClipsTest, PlayedSkippedToTheEndThenScrubbedBackwards) {
  ASSERT_TRUE(cutscene_->Play());
  Frames(6);  // to 0.6 s: only the chime
  EXPECT_EQ(audio_->OneShots().size(), 1u);
  EXPECT_FALSE(door_->IsVisible());
  cutscene_->SkipToEnd();
  EXPECT_FALSE(cutscene_->IsPlaying());
  EXPECT_TRUE(events_->HasFired("DoorOpened"));
  EXPECT_EQ(events_->Records().size(), 1u);
  EXPECT_TRUE(door_->IsVisible());
  EXPECT_FALSE(goggles_->IsActive());

  // Back over the clips' starts: the eyepiece and the door are undone; the rest stays.
  cutscene_->SetCurrentTime(0.25f);
  EXPECT_TRUE(goggles_->IsActive());
  EXPECT_FALSE(door_->IsVisible());
  EXPECT_TRUE(events_->HasFired("DoorOpened"));
}

TEST_F(GameCutsceneClipsTest, TheEyepieceAndVisibilityClipsHoldBackInAPreview) {
  cutscene_->SetPreview(true);
  cutscene_->SetCurrentTime(2.5f);
  EXPECT_TRUE(goggles_->IsActive());
  EXPECT_FALSE(door_->IsVisible());
  cutscene_->SetPreview(false);
  cutscene_->SetCurrentTime(0.0f);
  cutscene_->SetCurrentTime(2.5f);
  EXPECT_FALSE(goggles_->IsActive());
  EXPECT_TRUE(door_->IsVisible());
}

}  // namespace
}  // namespace cindral
