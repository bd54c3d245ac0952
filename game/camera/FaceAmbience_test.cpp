/*
 * Checks FaceAmbience by looking at the audio manager's request list after face changes, eyepiece
 * switches and SetActive calls. Every test starts on an unlisted face with the component already
 * subscribed, then assigns its own pair of requests.
 */
#include "game/camera/FaceAmbience.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/audio/AmbientAudioManager.h"
#include "game/audio/AmbientAudioRequest.h"
#include "game/camera/CameraTestSupport.h"
#include "game/playeraids/GogglesController.h"

namespace cindral {
namespace {

using engine::GameObject;

class FaceAmbienceTest : public testing::CameraTest {
 protected:
  // The base SetUp comes first because the scene and the faces made below depend on it.
  void SetUp() override {
    CameraTest::SetUp();
    manager_ = GameObject::CreateIn(scene_, "Ambience")->AddComponent<AmbientAudioManager>();
    goggles_ = GameObject::CreateIn(scene_, "Goggles")->AddComponent<GogglesController>();
    listed_ = MakeFace("Listed", {0, 0, 0}, {0, 0, -10});
    other_ = MakeFace("Other", {20, 0, 0}, {0, 0, -10});
    normal_ = GameObject::CreateIn(scene_, "Normal")->AddComponent<AmbientAudioRequest>();
    eyepiece_ = GameObject::CreateIn(scene_, "Eyepiece")->AddComponent<AmbientAudioRequest>();
    // On the face's own object: that face is listed without being named.
    ambience_ = listed_->GetGameObject()->AddComponent<FaceAmbience>();
    // Stepping lets the new components start before the controller changes face. Ending on the
    // other face makes the later move to the listed one a real change.
    Step(2);
    ASSERT_TRUE(controller_->SetCurrentFace(other_->GetGameObject()));
  }

  // Matches by object identity, so the two requests are told apart even though they are set up
  // alike.
  bool Requested(const AmbientAudioRequest* request) const {
    const auto& requests = manager_->Requests();
    return std::any_of(requests.begin(), requests.end(), [request](const AmbientRequestEntry& e) {
      return e.request.Get() == request;
    });
  }

  AmbientAudioManager* manager_ = nullptr;
  GogglesController* goggles_ = nullptr;
  Face* listed_ = nullptr;
  Face* other_ = nullptr;
  AmbientAudioRequest* normal_ = nullptr;
  AmbientAudioRequest* eyepiece_ = nullptr;
  FaceAmbience* ambience_ = nullptr;
};

// Follows a full round: arriving requests the normal ambience, each eyepiece switch replaces one
// request with the other, and leaving for an unlisted face clears the playing flag.
TEST_F(FaceAmbienceTest, TheEyepieceSwapsTheTwoRequestsOnAListedFace) {
  ambience_->SetAmbiences(normal_, eyepiece_);
  ASSERT_TRUE(controller_->SetCurrentFace(listed_->GetGameObject()));
  EXPECT_TRUE(ambience_->IsPlaying());
  EXPECT_TRUE(Requested(normal_));
  EXPECT_FALSE(Requested(eyepiece_));

  goggles_->Activate(false);
  EXPECT_FALSE(Requested(normal_));
  EXPECT_TRUE(Requested(eyepiece_));
  goggles_->Deactivate(false);
  EXPECT_TRUE(Requested(normal_));
  EXPECT_FALSE(Requested(eyepiece_));

  ASSERT_TRUE(controller_->SetCurrentFace(other_->GetGameObject()));
  EXPECT_FALSE(ambience_->IsPlaying());
  EXPECT_FALSE(Requested(normal_));
}

// The same object fills both roles here. Were it handled as a pair, the eyepiece-off path would
// request it and then withdraw it at once.
TEST_F(FaceAmbienceTest, OneRequestForBothStatesPlaysWhateverTheEyepiece) {
  ambience_->SetAmbiences(normal_, normal_);
  goggles_->Activate(false);
  ASSERT_TRUE(controller_->SetCurrentFace(listed_->GetGameObject()));
  EXPECT_TRUE(Requested(normal_));
  goggles_->Deactivate(false);
  EXPECT_TRUE(Requested(normal_));
}

// While inactive, an eyepiece switch still reaches Evaluate but adds nothing. Reactivating
// evaluates afresh with the eyepiece still on, so the eyepiece request appears without another
// face change.
TEST_F(FaceAmbienceTest, SwitchedOffItStopsAndStaysQuiet) {
  ambience_->SetAmbiences(normal_, eyepiece_);
  ASSERT_TRUE(controller_->SetCurrentFace(listed_->GetGameObject()));
  ambience_->SetActive(false);
  EXPECT_FALSE(ambience_->IsPlaying());
  EXPECT_FALSE(Requested(normal_));
  goggles_->Activate(false);
  EXPECT_FALSE(Requested(eyepiece_));
  ambience_->SetActive(true);
  EXPECT_TRUE(Requested(eyepiece_));
}

}  // namespace
}  // namespace cindral
