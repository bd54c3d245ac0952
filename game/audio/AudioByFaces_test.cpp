/*
 * Tests that a source plays on listed faces and is silent on others, through switching, restoring
 * and destroying the component. The tests drive face changes by hand through a small controller
 * subclass. They check the source for what is heard and the handler count of FaceChanged for
 * whether the component still follows.
 */
#include "game/audio/AudioByFaces.h"

#include <gtest/gtest.h>

#include "game/audio/AudioTestSupport.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"

namespace cindral {
namespace {

using engine::GameObject;

// A controller whose current face the test sets, as face navigation would.
class FaceSettingController : public CindralController {
 public:
  void MakeCurrent(Face* face) {
    // The value is set before the event is raised, so that a handler asking the controller sees
    // the new face.
    SetCurrentFaceValue(face);
    FaceChanged.Invoke(this, FaceEventArgs{face});
  }
};

// Faces Hall and Desk are listed; Door is not. The event is a looping hum.
class AudioByFacesTest : public testing::AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    auto* hum = Event("Hum", {Clip("hum", 1.0f)});
    // A looping sound does not run out by itself, so a silent source means it was stopped.
    hum->SetLoop(true);
    Bank("Room", {hum});
    controller_ = GameObject::CreateIn(scene_, "Controller")->AddComponent<FaceSettingController>();
    for (const char* name : {"Hall", "Desk", "Door"})
      faces_.push_back(GameObject::CreateIn(scene_, name)->AddComponent<Face>());
    // Hall is current before anything starts, so Start finds a listed face without a face change.
    controller_->MakeCurrent(faces_[0]);
    object_ = GameObject::CreateIn(scene_, "Radio");
    source_ = object_->AddComponent<AudioEventSource>();
    source_->SetReference({"Room", "Hum"});
    by_faces_ = object_->AddComponent<AudioByFaces>();
    by_faces_->SetFaces({engine::Ref<Face>(faces_[0]), engine::Ref<Face>(faces_[1])});
  }

  FaceSettingController* controller_ = nullptr;
  std::vector<Face*> faces_;
  GameObject* object_ = nullptr;
  AudioEventSource* source_ = nullptr;
  AudioByFaces* by_faces_ = nullptr;
};

TEST_F(AudioByFacesTest, PlaysWhileAListedFaceIsCurrent) {
  Frames(1);  // start: active, and the current face is listed
  EXPECT_TRUE(by_faces_->IsActive());
  EXPECT_TRUE(source_->IsPlaying());
  controller_->MakeCurrent(faces_[1]);
  EXPECT_TRUE(source_->IsPlaying());
  controller_->MakeCurrent(faces_[2]);
  EXPECT_FALSE(source_->IsPlaying());
  // A null face is ignored; the source stays silent because Door had already stopped it.
  controller_->MakeCurrent(nullptr);
  EXPECT_FALSE(source_->IsPlaying());
  controller_->MakeCurrent(faces_[0]);
  EXPECT_TRUE(source_->IsPlaying());
}

TEST_F(AudioByFacesTest, SwitchedOffItStopsAndNoLongerFollows) {
  Frames(1);
  by_faces_->SetActive(false);
  EXPECT_FALSE(source_->IsPlaying());
  controller_->MakeCurrent(faces_[1]);
  EXPECT_FALSE(source_->IsPlaying());
  EXPECT_EQ(controller_->FaceChanged.Count(), 0);
}

TEST_F(AudioByFacesTest, StartInactiveWaitsForTheScript) {
  // Start reads this in the first frame, so it must be set before then.
  by_faces_->SetStartActive(false);
  Frames(1);
  EXPECT_FALSE(source_->IsPlaying());
  // Hall is still current and is handled at once, without waiting for a face change.
  by_faces_->SetActive(true);
  EXPECT_TRUE(source_->IsPlaying());
}

TEST_F(AudioByFacesTest, RestoredComponentFollowsFacesExactlyWhenActive) {
  Frames(1);
  manager_->FlushPending();
  by_faces_->SetActive(false);
  std::unique_ptr<SceneSaveState> inactive = RegistrationOf(scene_)->CaptureScene();
  // The component ends up active, so applying the inactive state must really stop and unsubscribe
  // it, and applying the active one must undo that.
  by_faces_->SetActive(true);
  std::unique_ptr<SceneSaveState> active = RegistrationOf(scene_)->CaptureScene();

  RegistrationOf(scene_)->ApplySceneState(*inactive);
  EXPECT_FALSE(by_faces_->IsActive());
  EXPECT_EQ(controller_->FaceChanged.Count(), 0);
  EXPECT_FALSE(source_->IsPlaying());
  RegistrationOf(scene_)->ApplySceneState(*active);
  EXPECT_TRUE(by_faces_->IsActive());
  // Exactly one handler, however often the component was switched or restored.
  EXPECT_EQ(controller_->FaceChanged.Count(), 1);
  EXPECT_TRUE(source_->IsPlaying());
}

TEST_F(AudioByFacesTest, DestroyedComponentStopsFollowing) {
  Frames(1);
  // Only the component goes; its object and the controller live on.
  engine::Destroy(by_faces_);
  Frames(1);
  EXPECT_EQ(controller_->FaceChanged.Count(), 0);
}

}  // namespace
}  // namespace cindral
