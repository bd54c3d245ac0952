/*
 * Tests that a cutscene with a camera track takes the view from the game camera, moves the
 * director camera by shot and blend, and gives the view back when the cutscene ends, is stopped or
 * is destroyed. The fixture builds one game camera and one shot transform at round-number poses,
 * so expected blends can be worked out by hand. A test starts a cutscene with Play(), advances the
 * clock with Step(), then reads Camera::Main(), the director's transform and the active flags of
 * the two camera objects. FollowingCamera plays the part of a game-side listener to the director's
 * notification.
 */
#include "engine/cutscene/DirectorCamera.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/cutscene/Cutscene.h"
#include "engine/cutscene/CutsceneCameraTrack.h"
#include "engine/cutscene/CutsceneGroup.h"
#include "engine/cutscene/RegisterCutsceneTypes.h"
#include "engine/math/Near_test.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

using math_test::Near;

// An eighth of a second is exact in binary floating point, so steps add up without rounding: 4
// steps are exactly 0.5 s and 8 are exactly 1 s. Tests rely on this to name the very step on which
// a blend or a shot ends.
constexpr float kDt = 0.125f;

// Follows a cutscene the way the game's camera driver does: it takes the director's pose from
// the notification while its object is off, and completes on its first update afterwards.
class FollowingCamera : public Behaviour {
 public:
  // Call this after Play(), once the director has switched this object off. Called while the
  // object is still on, the next Update() would complete it before it had taken a pose.
  void Follow() {
    following = true;
    subscription = DirectorCamera::CameraUpdated().Add(this, &FollowingCamera::OnCameraUpdated);
  }
  void OnCameraUpdated(Object*, const DirectorCameraArgs& args) {
    Transform* director = Camera::Main()->GetTransform();
    EXPECT_EQ(Camera::Main(), args.camera);
    // The transform can be moved while its object is off, so the game camera already stands at the
    // director's pose when it is switched on again.
    GetTransform()->SetPositionAndRotation(director->Position(), director->Rotation());
    ++placed;
  }
  void Update() override {
    // Counted before the early return, so a test can tell whether the object was updated at all,
    // following or not.
    ++updates;
    if (!following) return;
    following = false;
    completed = true;
    subscription.Remove();
  }

  Subscription subscription;
  bool following = false;
  bool completed = false;
  int placed = 0;
  int updates = 0;
};

class DirectorCameraTest : public testing::EngineTest {
 protected:
  // The poses make halfway values easy to read: between the rig at (0, 0, -10) with field of view
  // 60 and the shot at (10, 0, 0) shown with 40, half a blend is (5, 0, -5) with 50.
  void SetUp() override {
    EngineTest::SetUp();
    RegisterCutsceneTypes(TypeRegistry::Global());
    MakeScene();
    GameObject* rig = GameObject::Create("Rig");
    rig->SetTag("MainCamera");
    game_camera_ = rig->AddComponent<Camera>();
    game_camera_->SetFieldOfView(60.0f);
    rig->GetTransform()->SetPosition({0, 0, -10});
    shot_ = GameObject::Create("Shot")->GetTransform();
    shot_->SetPositionAndRotation({10, 0, 0}, Quaternion::Euler(0, 90, 0));
  }

  // A cutscene of `length` seconds showing the shot from start to end.
  Cutscene* MakeCameraCutscene(float length, float blend_in = 0.0f, float blend_out = 0.0f,
                               const std::string& name = "Cutscene") {
    Cutscene* cutscene = GameObject::Create(name)->AddComponent<Cutscene>();
    cutscene->SetLength(length);
    CutsceneCameraTrack* track = cutscene->AddCameraTrack();
    track->SetBlendIn(blend_in);
    track->SetBlendOut(blend_out);
    // One shot fills the whole length, so any blend seen comes from the track's own blend-in and
    // blend-out, not from a change of shot.
    track->AddShot(shot_, 0.0f, length, 40.0f);
    return cutscene;
  }

  // Reached through game_camera_, so it must not be called after a test has destroyed the rig.
  GameObject* Rig() const { return game_camera_->GetGameObject(); }
  Transform* DirectorTransform() const { return DirectorCamera::Instance()->GetTransform(); }

  Camera* game_camera_ = nullptr;
  Transform* shot_ = nullptr;
};

// The director's object carries the same MainCamera tag as the rig, so the test also checks that
// it is off and that Camera::Main() still finds the game camera.
TEST_F(DirectorCameraTest, IsMadeOnceInThePersistentSceneAndWaitsSwitchedOff) {
  DirectorCamera* director = DirectorCamera::Instance();
  ASSERT_NE(director, nullptr);
  EXPECT_EQ(DirectorCamera::Instance(), director);
  GameObject* object = director->GetGameObject();
  EXPECT_EQ(object->GetScene(), GetWorld().Scenes().PersistentScene());
  EXPECT_TRUE(object->CompareTag("MainCamera"));
  EXPECT_FALSE(object->ActiveSelf());
  EXPECT_NE(director->GetCamera(), nullptr);
  EXPECT_FALSE(director->HasView());
  EXPECT_EQ(Camera::Main(), game_camera_);
}

// The switch is expected inside Play(), before any step. Four steps reach the 0.5 s length
// exactly, and the view must be back by the end of that last step.
TEST_F(DirectorCameraTest, TakesTheViewFromTheGameCameraAndGivesItBack) {
  Cutscene* cutscene = MakeCameraCutscene(0.5f);
  ASSERT_TRUE(cutscene->Play());
  DirectorCamera* director = DirectorCamera::Instance();
  EXPECT_FALSE(Rig()->ActiveSelf());
  EXPECT_TRUE(director->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Camera::Main(), director->GetCamera());
  EXPECT_EQ(director->GameCamera(), game_camera_);
  EXPECT_TRUE(director->HasView());
  Step(4, kDt);
  EXPECT_FALSE(cutscene->IsPlaying());
  EXPECT_TRUE(Rig()->ActiveSelf());
  EXPECT_FALSE(director->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(director->HasView());
  EXPECT_EQ(Camera::Main(), game_camera_);
}

// A plain track in a group shows no shots, so Play() must not switch the cameras.
TEST_F(DirectorCameraTest, ACutsceneWithoutACameraTrackLeavesTheViewAlone) {
  Cutscene* cutscene = GameObject::Create("Quiet")->AddComponent<Cutscene>();
  cutscene->AddGroup()->AddTrack();
  cutscene->Play();
  EXPECT_TRUE(Rig()->ActiveSelf());
  EXPECT_EQ(Camera::Main(), game_camera_);
}

TEST_F(DirectorCameraTest, BlendsInAndNotifiesOnlyOnceFullyBlendedIn) {
  Cutscene* cutscene = MakeCameraCutscene(1.0f, 0.5f);
  int notified = 0;
  DirectorCamera::CameraUpdated().Add([&](Object*, const DirectorCameraArgs&) { ++notified; });
  cutscene->Play();
  // Starts where the game camera is.
  EXPECT_TRUE(Near(DirectorTransform()->Position(), {0, 0, -10}));
  // Two steps are 0.25 s of the 0.5 s blend-in, so the weight is 0.5 and both position and field
  // of view lie halfway.
  Step(2, kDt);
  EXPECT_FLOAT_EQ(DirectorCamera::Instance()->BlendWeight(), 0.5f);
  EXPECT_TRUE(Near(DirectorTransform()->Position(), {5, 0, -5}));
  EXPECT_FLOAT_EQ(DirectorCamera::Instance()->GetCamera()->FieldOfView(), 50.0f);
  // At 0.375 s the blend is still running and nobody is notified; the next step reaches 0.5 s and
  // sends the first notification.
  Step(1, kDt);
  EXPECT_EQ(notified, 0);
  Step(1, kDt);
  EXPECT_TRUE(DirectorCamera::Instance()->IsFullyBlendedIn());
  EXPECT_EQ(notified, 1);
  EXPECT_TRUE(Near(DirectorTransform()->Position(), {10, 0, 0}));
  // Four more steps end the cutscene at 1 s, one notification each: 1 + 4 = 5. Steps after the end
  // must add none.
  Step(4, kDt);
  // Every frame up to and including the last one.
  EXPECT_EQ(notified, 5);
  EXPECT_FALSE(cutscene->IsPlaying());
  Step(2, kDt);
  EXPECT_EQ(notified, 5);
}

// The blend-out covers the last 0.5 s, so six steps (0.75 s) are halfway through it. Half of the
// way from the shot at (10, 0, 0) to the moved rig at (10, 0, -10) is (10, 0, -5), which shows
// that the target is read live and not remembered from Play().
TEST_F(DirectorCameraTest, BlendsOutTowardsWhereTheGameCameraIs) {
  Cutscene* cutscene = MakeCameraCutscene(1.0f, 0.0f, 0.5f);
  cutscene->Play();
  Rig()->GetTransform()->SetPosition({10, 0, -10});  // moved while it is off
  Step(6, kDt);
  EXPECT_FLOAT_EQ(DirectorCamera::Instance()->BlendWeight(), 0.5f);
  EXPECT_TRUE(Near(DirectorTransform()->Position(), {10, 0, -5}));
}

TEST_F(DirectorCameraTest, AFollowerPlacesTheGameCameraAndCompletesAfterTheHandBack) {
  auto* follower = Rig()->AddComponent<FollowingCamera>();
  // Lets the follower update normally once while its object is on, before the count to compare
  // with is taken.
  Step(1, kDt);
  int updates_before = follower->updates;
  Cutscene* cutscene = MakeCameraCutscene(0.5f);
  cutscene->Play();
  follower->Follow();
  ASSERT_TRUE(StepUntil([&] { return !cutscene->IsPlaying(); }, 10, kDt));
  EXPECT_EQ(follower->updates, updates_before);  // its object was off throughout
  // The 0.5 s cutscene has no blend-in, so each of its 4 steps notifies the follower, the last one
  // included.
  EXPECT_EQ(follower->placed, 4);
  EXPECT_TRUE(Near(Rig()->GetTransform()->Position(), {10, 0, 0}));
  // The rig is switched on again during the last step, but the follower's own Update() only comes
  // with the next one.
  EXPECT_FALSE(follower->completed);
  Step(1, kDt);
  EXPECT_TRUE(follower->completed);
}

// The second shot starts at 1 s and fades in over 0.5 s. Step 8 is its start, with the first shot
// still fully shown; step 10 is halfway, giving y = 2 between 0 and 4; step 12 ends the fade.
TEST_F(DirectorCameraTest, ShotsCrossFadeOverTheirBlendIn) {
  Transform* second = GameObject::Create("Second")->GetTransform();
  second->SetPosition({10, 4, 0});
  Cutscene* cutscene = GameObject::Create("Cuts")->AddComponent<Cutscene>();
  cutscene->SetLength(2.0f);
  CutsceneCameraTrack* track = cutscene->AddCameraTrack();
  track->AddShot(shot_, 0.0f, 1.0f);
  track->AddShot(second, 1.0f, 1.0f)->SetBlendIn(0.5f);
  cutscene->Play();
  Step(8, kDt);
  EXPECT_TRUE(Near(DirectorTransform()->Position(), {10, 0, 0}));
  Step(2, kDt);
  EXPECT_TRUE(Near(DirectorTransform()->Position(), {10, 2, 0}));
  Step(2, kDt);
  EXPECT_TRUE(Near(DirectorTransform()->Position(), {10, 4, 0}));
}

// When the second cutscene starts, Camera::Main() is already the director's. GameCamera() must
// still name the real game camera, or the last Stop() would have nothing to switch back on.
TEST_F(DirectorCameraTest, TheGameCameraComesBackWhenTheLastCameraCutsceneStops) {
  Cutscene* first = MakeCameraCutscene(4.0f, 0.0f, 0.0f, "First");
  Cutscene* second = MakeCameraCutscene(4.0f, 0.0f, 0.0f, "Second");
  first->Play();
  Step(1, kDt);
  second->Play();
  EXPECT_EQ(DirectorCamera::Instance()->GameCamera(), game_camera_);
  first->Stop();
  EXPECT_FALSE(Rig()->ActiveSelf());
  EXPECT_TRUE(DirectorCamera::Instance()->HasView());
  second->Stop();
  EXPECT_TRUE(Rig()->ActiveSelf());
  EXPECT_FALSE(DirectorCamera::Instance()->GetGameObject()->ActiveSelf());
}

// With the rig off, the other camera is the one in view. Only that one may be switched on at the
// end; the rig was off before and has to stay so.
TEST_F(DirectorCameraTest, TakesWhicheverCameraIsMainWhenItStarts) {
  // Cameras that were off already stay off.
  GameObject* other = GameObject::Create("Other");
  other->SetTag("MainCamera");
  other->AddComponent<Camera>();
  Rig()->SetActive(false);
  Cutscene* cutscene = MakeCameraCutscene(0.25f);
  cutscene->Play();
  EXPECT_FALSE(other->ActiveSelf());
  Step(2, kDt);
  EXPECT_TRUE(other->ActiveSelf());
  EXPECT_FALSE(Rig()->ActiveSelf());
}

TEST_F(DirectorCameraTest, DestroyingThePlayingCutsceneGivesTheViewBack) {
  Cutscene* cutscene = MakeCameraCutscene(4.0f);
  cutscene->Play();
  Step(1, kDt);
  Destroy(cutscene->GetGameObject());
  // Destroy() is followed by a step before anything is checked, unlike DestroyImmediate() in a
  // later test, whose effect is checked at once.
  Step(1, kDt);
  EXPECT_TRUE(Rig()->ActiveSelf());
  EXPECT_FALSE(DirectorCamera::Instance()->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Camera::Main(), game_camera_);
  Step(2, kDt);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0);
}

TEST_F(DirectorCameraTest, ADestroyedGameCameraIsNotMissed) {
  Cutscene* cutscene = MakeCameraCutscene(0.5f);
  cutscene->Play();
  Step(1, kDt);
  Destroy(Rig());
  // One step plus these four is 0.625 s, past the 0.5 s length, so the hand-back runs with its
  // camera gone and must log no error.
  Step(4, kDt);
  EXPECT_FALSE(cutscene->IsPlaying());
  EXPECT_FALSE(DirectorCamera::Instance()->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0);
}

TEST_F(DirectorCameraTest, DestroyingTheDirectorMidCutsceneBringsTheGameCameraBack) {
  Cutscene* cutscene = MakeCameraCutscene(4.0f);
  cutscene->Play();
  Step(1, kDt);
  DestroyImmediate(DirectorCamera::Instance()->GetGameObject());
  EXPECT_TRUE(Rig()->ActiveSelf());
  // The cutscene steps once and is then stopped without its director; neither may log an error.
  Step(1, kDt);
  cutscene->Stop();
  // A new director serves the next cutscene.
  cutscene->Play();
  EXPECT_FALSE(Rig()->ActiveSelf());
  cutscene->Stop();
  EXPECT_TRUE(Rig()->ActiveSelf());
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0);
}

// The missing transform is reported as soon as the cutscene plays, and playback goes on.
TEST_F(DirectorCameraTest, AShotWithoutATransformIsReported) {
  Cutscene* cutscene = GameObject::Create("Broken")->AddComponent<Cutscene>();
  cutscene->SetLength(1.0f);
  cutscene->AddCameraTrack()->AddShot(nullptr, 0.0f, 1.0f);
  cutscene->Play();
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "no shot transform"));
  // With nothing to show the director holds the game camera's pose.
  Step(2, kDt);
  EXPECT_TRUE(Near(DirectorTransform()->Position(), {0, 0, -10}));
}

}  // namespace
}  // namespace engine
