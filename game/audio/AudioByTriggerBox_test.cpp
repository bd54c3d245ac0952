/*
 * Tests the fading, starting and stopping of a source as the camera moves between two nested boxes
 * and the space outside. The expected volumes follow from the step per frame, so the number of
 * frames run in each test matters. Moving the camera has no effect until the next frame's Update.
 */
#include "game/audio/AudioByTriggerBox.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/audio/AudioTestSupport.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::Vector3;

// A small box (2 m, volume 1) inside a large one (10 m, volume 0.5), both around the origin,
// listed small first; a looping hum; a fade rate of 5 per second (0.5 a frame).
class AudioByTriggerBoxTest : public testing::AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    auto* hum = Event("Hum", {Clip("hum", 1.0f)});
    hum->SetLoop(true);
    Bank("Room", {hum});
    camera_ = GameObject::CreateIn(scene_, "Camera");
    // The component looks for the main camera, which is found by this tag.
    camera_->SetTag("MainCamera");
    camera_->AddComponent<engine::Camera>();
    small_ = Box("Small", 2.0f);
    large_ = Box("Large", 10.0f);
    GameObject* object = GameObject::CreateIn(scene_, "Radio");
    source_ = object->AddComponent<AudioEventSource>();
    source_->SetReference({"Room", "Hum"});
    box_ = object->AddComponent<AudioByTriggerBox>();
    box_->SetFadeRate(5.0f);
    box_->SetTriggerSets({{{engine::Ref<engine::Collider>(small_)}, 1.0f},
                          {{engine::Ref<engine::Collider>(large_)}, 0.5f}});
    // Far outside: the large box reaches only 5 m from the origin.
    MoveCamera(Vector3(0, 0, 50));
  }

  engine::BoxCollider* Box(const std::string& name, float size) {
    auto* box = GameObject::CreateIn(scene_, name)->AddComponent<engine::BoxCollider>();
    box->SetSize(Vector3(size, size, size));
    return box;
  }
  void MoveCamera(const Vector3& at) { camera_->GetTransform()->SetPosition(at); }

  GameObject* camera_ = nullptr;
  engine::BoxCollider* small_ = nullptr;
  engine::BoxCollider* large_ = nullptr;
  AudioEventSource* source_ = nullptr;
  AudioByTriggerBox* box_ = nullptr;
};

TEST_F(AudioByTriggerBoxTest, WithPlayingOnItStartsInsideAndStopsOnceSilentOutside) {
  box_->set_Enabled(true);
  Frames(1);
  EXPECT_FALSE(source_->IsPlaying());
  MoveCamera(Vector3(3, 0, 0));  // in the large box only
  // One step of 0.5 takes the volume from 0 to the large box's 0.5.
  Frames(1);
  EXPECT_TRUE(source_->IsPlaying());
  EXPECT_FLOAT_EQ(box_->TargetVolume(), 0.5f);
  EXPECT_FLOAT_EQ(source_->Volume(), 0.5f);
  MoveCamera(Vector3(0, 0, 50));
  // The same Update that brings the volume down to 0 also stops the source.
  Frames(1);
  EXPECT_FLOAT_EQ(source_->Volume(), 0.0f);
  EXPECT_FALSE(source_->IsPlaying());
}

TEST_F(AudioByTriggerBoxTest, WithPlayingOffItOnlyFades) {
  // Started by hand, since with the switch off the component does not start it.
  source_->Play();
  source_->SetVolume(0.0f);
  MoveCamera(Vector3(3, 0, 0));
  Frames(1);
  EXPECT_FLOAT_EQ(source_->Volume(), 0.5f);
  MoveCamera(Vector3(0, 0, 50));
  // The first frame reaches 0; the second shows that silence alone does not stop the source.
  Frames(2);
  EXPECT_FLOAT_EQ(source_->Volume(), 0.0f);
  EXPECT_TRUE(source_->IsPlaying());
  source_->Stop();
  MoveCamera(Vector3(3, 0, 0));
  Frames(1);
  EXPECT_FALSE(source_->IsPlaying());
}

TEST_F(AudioByTriggerBoxTest, TheFirstSetInListOrderDecides) {
  box_->set_Enabled(true);
  MoveCamera(Vector3(0.5f, 0, 0));  // inside both
  Frames(1);
  EXPECT_FLOAT_EQ(box_->TargetVolume(), 1.0f);
  // The target is 1 but one step covers only 0.5, so full volume takes a second frame.
  EXPECT_FLOAT_EQ(source_->Volume(), 0.5f);
  Frames(1);
  EXPECT_FLOAT_EQ(source_->Volume(), 1.0f);
}

TEST_F(AudioByTriggerBoxTest, OutsideVolumeAndRate) {
  box_->set_Enabled(true);
  box_->SetOutsideVolume(true, 0.2f, 1.0f);
  MoveCamera(Vector3(3, 0, 0));
  Frames(1);
  MoveCamera(Vector3(0, 0, 50));
  Frames(1);
  EXPECT_FLOAT_EQ(box_->TargetVolume(), 0.2f);
  // One frame at the outside rate: 0.5 - 1 * 0.1 = 0.4, still on its way to 0.2.
  EXPECT_NEAR(source_->Volume(), 0.4f, 1e-5f);
  // The target is not 0, so the source is kept playing.
  EXPECT_TRUE(source_->IsPlaying());
}

// A switched-off box holds nothing, though a ray from any point toward it meets no surface.
TEST_F(AudioByTriggerBoxTest, SwitchedOffColliderHoldsNothing) {
  large_->SetEnabled(false);
  box_->set_Enabled(true);
  MoveCamera(Vector3(3, 0, 0));
  Frames(1);
  EXPECT_FALSE(source_->IsPlaying());
  // Inside the small box, which is still on, so the sound starts after all.
  MoveCamera(Vector3(0.5f, 0.5f, 0));
  Frames(1);
  EXPECT_TRUE(source_->IsPlaying());
}

TEST_F(AudioByTriggerBoxTest, NothingHappensWithoutAMainCamera) {
  box_->set_Enabled(true);
  // The centre of both boxes, where a main camera would start the sound.
  MoveCamera(Vector3(0, 0, 0));
  camera_->SetTag("Untagged");
  Frames(2);
  EXPECT_FALSE(source_->IsPlaying());
}

TEST_F(AudioByTriggerBoxTest, PlayingSwitchAndTargetAreSaved) {
  Frames(1);
  manager_->FlushPending();
  box_->set_Enabled(true);
  MoveCamera(Vector3(3, 0, 0));
  Frames(1);
  std::unique_ptr<SceneSaveState> saved = RegistrationOf(scene_)->CaptureScene();
  box_->set_Enabled(false);
  // No frame runs after the restore, because Update would work out the target anew.
  RegistrationOf(scene_)->ApplySceneState(*saved);
  EXPECT_TRUE(box_->get_Enabled());
  EXPECT_FLOAT_EQ(box_->TargetVolume(), 0.5f);
}

}  // namespace
}  // namespace cindral
