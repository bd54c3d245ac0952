// The monitor lift: buttons pressed by real fingers move it only while it is on and its face is
// focused, a release stops it with the stop sound, the screens refresh by moving and by being
// on, the markers, the glow fade, a saved finished lift, missing parts, and its handlers.
#include "game/scenefx/setpieces/CameraMonitorLift.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsLog.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/camera/Face.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/playeraids/HintLink.h"
#include "game/playeraids/HintManager.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Vector3;

// Runs the lift in a built scene, frame by frame, with simulated touches. SetUp defines the two
// button items, builds the scene and steps one frame, so the lift has started before a test body
// begins. Press puts finger 0 on a button and leaves it there until Lift, so tests can switch the
// lift on or focus its face while a button is held. Results are read from the lift's position, its
// two screen materials, the graphics log and the sounds played. Reload builds everything again and
// lays saved XML over it.
const Vector3 kUpButton(-1.5f, -1.5f, 5);
const Vector3 kDownButton(1.5f, -1.5f, 5);
const Vector3 kLiftAt(0, 0, 8);

class CameraMonitorLiftTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    Define("Up", PuzzleItem::kActive);
    Define("Down", PuzzleItem::kActive);
    MakeLiftScene();
    // One frame lets the new objects start; the tests read textures and end positions that exist
    // only after that.
    Step();
  }

  // The game scene with the sounds and the lift.
  void MakeLiftScene() {
    MakeGameScene();
    stop_ = MakeSound("Stop");
    hum_sound_ = MakeSound("Hum");
    loop_sound_ = MakeSound("Loop");
    Build();
  }
  // A restarted game with the lift made again and the saved scene loaded before its first frame.
  void Reload(const std::string& xml) {
    Restart();
    // Build assigns the fixture's pointers again, so fields such as lift_ and face_ refer to the
    // new objects after a reload. Local copies taken earlier, such as a material pointer, must not
    // be used past this point.
    MakeLiftScene();
    LoadGameScene(xml);
    Step();
  }

  // Reads with_hum_ and full_screens_ once, so a fixture that wants a lift without those parts has
  // to change them before SetUp gets here.
  void Build() {
    up_ = MakeItem<PuzzleItemButton>("Up", kUpButton);
    down_ = MakeItem<PuzzleItemButton>("Down", kDownButton);
    for (PuzzleItemButton* b : {up_, down_}) b->SetSolvesButton(false);
    // These two values are what the glow test expects back at the face: _Level returns to 0.6 and
    // _Glow climbs towards 0.8.
    second_shared_.SetFloat("_Glow", 0.8f);
    second_shared_.SetFloat("_Level", 0.6f);
    screen_a_ = GameObject::CreateIn(game_scene_, "ScreenA")->AddComponent<engine::MeshRenderer>();
    screen_b_ = GameObject::CreateIn(game_scene_, "ScreenB")->AddComponent<engine::MeshRenderer>();
    if (full_screens_) {
      // The screens' own materials sit behind plain ones, in slot 3 of the first screen and slot 1
      // of the second. The short lists below have only slot 0, which is how the test without parts
      // provokes the screen warning.
      screen_a_->SetSharedMaterials({&plain_, &plain_, &plain_, &first_shared_});
      screen_b_->SetSharedMaterials({&plain_, &second_shared_});
    } else {
      screen_a_->SetSharedMaterials({&plain_});
      screen_b_->SetSharedMaterials({&plain_});
    }
    face_ = GameObject::CreateIn(game_scene_, "LiftFace")->AddComponent<Face>();
    reference_ = GameObject::CreateIn(game_scene_, "Reference")->GetTransform();
    point_ = GameObject::CreateIn(game_scene_, "Point")->GetTransform();
    point_->SetPosition({0, 2, -3});

    GameObject* body = GameObject::CreateIn(game_scene_, "Lift");
    body->GetTransform()->SetPosition(kLiftAt);
    body->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(&plain_);
    cam_a_ = GameObject::Create("CamA", body->GetTransform())->AddComponent<engine::Camera>();
    cam_b_ = GameObject::Create("CamB", body->GetTransform())->AddComponent<engine::Camera>();
    // Disabled cameras do not draw by themselves, so the renders counted by RendersOf are ones
    // that were asked for.
    cam_a_->SetEnabled(false);
    cam_b_->SetEnabled(false);
    lift_ = body->AddComponent<CameraMonitorLift>();
    lift_->SetButtons(up_, down_);
    lift_->SetScreens(screen_a_, screen_b_);
    lift_->SetCameras(cam_a_, cam_b_);
    lift_->SetFace(face_);
    // The lift stands at height 0, so these offsets put its lower end at y = -1 and its upper end
    // at y = 0.5.
    lift_->SetOffsets(-1.0f, 0.5f);
    lift_->SetReference(reference_);
    lift_->SetPointScale({1, 2});
    lift_->SetTrackedPoints(
        {TrackedShaderPoint{"_Marker", engine::Ref<engine::Transform>(point_), {}}});
    if (with_hum_) lift_->SetHum(audio_->Spawn(hum_sound_, nullptr));
    loop_ = audio_->Spawn(loop_sound_, nullptr);
    lift_->SetMoveLoop(loop_);
    lift_->SetStopSound(stop_);
  }

  // Renders of the camera in the last frame.
  static int RendersOf(const std::string& camera) {
    int n = 0;
    for (const engine::GraphicsCommand* c :
         engine::GraphicsLog::Current()->OfKind(engine::GraphicsCommandKind::kCameraRender))
      if (c->camera == camera) ++n;
    return n;
  }
  float Y() const { return lift_->GetTransform()->Position().y; }
  // The finger stays down on return. The two frames let the touch arrive and the button report it
  // before the caller checks anything.
  void Press(const Vector3& button) {
    Touches().TouchDown(0, ScreenOf(button));
    Step(2);
  }
  void Lift() {
    Touches().TouchUp(0);
    Step();
  }

  bool with_hum_ = true;
  bool full_screens_ = true;
  engine::Shader shader_{"Screen"};
  engine::Material plain_{&shader_};
  engine::Material first_shared_{&shader_};
  engine::Material second_shared_{&shader_};
  AudioEventReference stop_, hum_sound_, loop_sound_;
  PuzzleItemButton* up_ = nullptr;
  PuzzleItemButton* down_ = nullptr;
  engine::MeshRenderer* screen_a_ = nullptr;
  engine::MeshRenderer* screen_b_ = nullptr;
  engine::Camera* cam_a_ = nullptr;
  engine::Camera* cam_b_ = nullptr;
  Face* face_ = nullptr;
  engine::Transform* reference_ = nullptr;
  engine::Transform* point_ = nullptr;
  AudioEventSource* loop_ = nullptr;
  CameraMonitorLift* lift_ = nullptr;
};

TEST_F(CameraMonitorLiftTest, StartMakesTheTargetsAndSitsIdle) {
  EXPECT_FALSE(lift_->Enabled());
  // Both ends are the start position (0, 0, 8) with one offset added to y: 0 + 0.5 and 0 - 1.
  EXPECT_EQ(lift_->UpperPosition(), Vector3(0, 0.5f, 8));
  EXPECT_EQ(lift_->LowerPosition(), Vector3(0, -1, 8));
  engine::RenderTexture* first = lift_->FirstTexture();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Width(), 512);
  EXPECT_EQ(lift_->SecondTexture()->Width(), 256);
  EXPECT_EQ(first->Format(), engine::kRenderTextureRHalf);
  EXPECT_EQ(first->Depth(), 0);
  EXPECT_EQ(first->FilterMode(), engine::FilterMode::kTrilinear);
  EXPECT_EQ(first->AnisoLevel(), 9);
  EXPECT_EQ(first->WrapMode(), engine::TextureWrapMode::kClamp);
  EXPECT_EQ(cam_a_->TargetTexture(), first);
  // The glow is put out until the face is focused.
  EXPECT_EQ(lift_->SecondMaterial()->GetFloat("_Glow"), 0.0f);
  EXPECT_EQ(lift_->SecondMaterial()->GetFloat("_Level"), 0.0f);
  // The marker: offset (0, 2, -3) becomes (3, 2) over the scale (1, 2).
  EXPECT_EQ(lift_->FirstMaterial()->GetVector("_Marker"), engine::Vector4(3, 1, 0, 0));
}

TEST_F(CameraMonitorLiftTest, AButtonMovesItOnlyOnceItIsOnAndItsFaceFocused) {
  Press(kUpButton);
  // A press picks the target even while the lift is off; only the travel waits for the lift to be
  // on and the face focused.
  EXPECT_EQ(lift_->TargetPosition(), lift_->UpperPosition());
  Step(10);
  EXPECT_EQ(Y(), 0.0f);
  lift_->SetActive(true);
  Step(10);
  EXPECT_EQ(Y(), 0.0f);
  face_->Focus();
  Step(6);
  // The button has been held since the start of the test, so focusing is enough to set it off
  // without a new press. Six frames at 2 units a second give this height.
  EXPECT_NEAR(Y(), 6 * 2.0f * kFrameTime, 1e-4f);
  EXPECT_TRUE(lift_->Moving());
  // It halts within 0.1 of its target, not on it.
  Step(30);
  EXPECT_FALSE(lift_->Moving());
  // The upper end is 0.5 and the halt comes within 0.1 of it, hence the range from 0.4 up to but
  // not including 0.5.
  EXPECT_GE(Y(), 0.4f);
  EXPECT_LT(Y(), 0.5f);
  // The finger is still down here, so this one stop sound comes from arriving, not from a release.
  EXPECT_EQ(Plays(stop_), 1);
  Lift();
}

TEST_F(CameraMonitorLiftTest, ReleasingMidMoveStopsItThereWithTheStopSoundNextFrame) {
  lift_->SetActive(true);
  face_->Focus();
  Press(kDownButton);
  EXPECT_TRUE(loop_->IsPlaying());
  Step(10);
  Touches().TouchUp(0);
  Step();
  // Taken after the release frame and before the frame in which the sound is checked. The exact
  // comparison at the end therefore fails if the lift creeps on by even one more step.
  float where = Y();
  EXPECT_LT(where, -0.3f);
  Step();
  EXPECT_EQ(Plays(stop_), 1);
  EXPECT_FALSE(loop_->IsPlaying());
  Step(10);
  EXPECT_EQ(Y(), where);
}

TEST_F(CameraMonitorLiftTest, TheFirstScreenRefreshesWhileMovingAndTheSecondWhileOn) {
  face_->Focus();
  Step();
  // Focus alone renders nothing: the lift is still off.
  EXPECT_EQ(RendersOf("CamA"), 0);
  EXPECT_EQ(RendersOf("CamB"), 0);
  lift_->SetActive(true);
  // Switching on renders both at once.
  EXPECT_EQ(RendersOf("CamA"), 1);
  EXPECT_EQ(RendersOf("CamB"), 1);
  EXPECT_EQ(lift_->FirstMaterial()->MainTexture(), lift_->FirstTexture());
  EXPECT_EQ(lift_->SecondMaterial()->MainTexture(), lift_->SecondTexture());
  Step();
  // On but standing still: the first camera rests while the second goes on rendering.
  EXPECT_EQ(RendersOf("CamA"), 0);
  EXPECT_EQ(RendersOf("CamB"), 1);
  Press(kUpButton);
  Step();
  EXPECT_EQ(RendersOf("CamA"), 1);
  EXPECT_EQ(RendersOf("CamB"), 1);
  point_->SetPosition({0, 4, -1});
  Step();
  // With the point at (0, 4, -1) and the scale (1, 2), the marker is 1 / 1 = 1 across and 4 / 2 =
  // 2 up. It is moved during travel, while the first screen is being refreshed.
  EXPECT_EQ(lift_->FirstMaterial()->GetVector("_Marker"), engine::Vector4(1, 2, 0, 0));
  Lift();
  Step(3);
  EXPECT_EQ(RendersOf("CamA"), 0);
  EXPECT_EQ(RendersOf("CamB"), 1);
}

TEST_F(CameraMonitorLiftTest, TheGlowFadesUpAtTheFaceAndDownAway) {
  lift_->SetActive(true);
  face_->Focus();
  engine::Material* glow = lift_->SecondMaterial();
  // No frame has run since the focus, so _Level must jump to its full value within the call, while
  // _Glow climbs over the following frames.
  EXPECT_FLOAT_EQ(glow->GetFloat("_Level"), 0.6f);
  Step();
  float first = glow->GetFloat("_Glow");
  EXPECT_GT(first, 0.0f);
  ASSERT_TRUE(StepUntil([&] { return glow->GetFloat("_Glow") >= 0.75f; }, 300));
  Step(60);
  // Even after 60 more frames the glow stays under 0.8: it nears its full value without reaching
  // it.
  EXPECT_LT(glow->GetFloat("_Glow"), 0.8f);
  face_->Unfocus();
  EXPECT_FALSE(lift_->Enabled());
  EXPECT_EQ(glow->GetFloat("_Level"), 0.0f);
  // The lift is already disabled here, yet the glow still has to sink from about 0.75 to 0.05, so
  // the fade must go on without the lift being enabled. The 300 is a limit on frames, not an
  // expected duration.
  ASSERT_TRUE(StepUntil([&] { return glow->GetFloat("_Glow") <= 0.05f; }, 300));
}

TEST_F(CameraMonitorLiftTest, AFinishedLiftComesBackDownAndStaysThere) {
  lift_->SetActive(true);
  lift_->Finish();
  // No frame lies between Finish and this check, so the lift has to be put at its lower end by the
  // call itself.
  EXPECT_EQ(lift_->GetTransform()->Position(), lift_->LowerPosition());
  std::string xml = SavedGameScene();
  Reload(xml);
  EXPECT_TRUE(lift_->Finished());
  EXPECT_FALSE(lift_->Enabled());
  EXPECT_EQ(lift_->GetTransform()->Position(), Vector3(0, -1, 8));
  // Even switched on at its face with a button held it stays down.
  lift_->SetActive(true);
  face_->Focus();
  Press(kUpButton);
  Step(30);
  EXPECT_FLOAT_EQ(Y(), -1.0f);
  Lift();
}

TEST_F(CameraMonitorLiftTest, ALoadedRunningLiftIsOnAtItsHeight) {
  lift_->SetActive(true);
  face_->Focus();
  Press(kUpButton);
  Step(5);
  Lift();
  float height = Y();
  std::string xml = SavedGameScene();
  Reload(xml);
  EXPECT_TRUE(lift_->Active());
  EXPECT_TRUE(lift_->Enabled());
  EXPECT_FLOAT_EQ(Y(), height);
  // The earlier press aimed at the upper end, but after loading the target is the height reached,
  // so the lift does not resume its travel.
  EXPECT_EQ(lift_->TargetPosition(), lift_->GetTransform()->Position());
  // The ends still come from the original height 0. Had they been worked out from the loaded
  // height, the upper end would lie above 0.5.
  EXPECT_EQ(lift_->UpperPosition(), Vector3(0, 0.5f, 8));
}

TEST_F(CameraMonitorLiftTest, ItsHintIsOfferedWhileItIsOnAndNotFinished) {
  auto* hints = GameObject::CreateIn(game_scene_, "Hints")->AddComponent<HintManager>();
  CrossSceneReference hint;
  hint.SetSceneName("Game");
  // Must match the name Build gives the lift's object, as the hint finds its puzzle by scene name
  // and path.
  hint.SetObjectPath("/Lift");
  hints->AddHint(hint.Key());
  auto* link = lift_->GetGameObject()->AddComponent<HintLink>();
  link->SetHint(&hint);
  lift_->SetActive(true);
  EXPECT_TRUE(hints->IsPuzzleActive(link));
  lift_->Finish();
  EXPECT_FALSE(hints->IsPuzzleActive(link));
  // Switching a finished lift on again must not bring the hint back.
  lift_->SetActive(true);
  EXPECT_FALSE(hints->IsPuzzleActive(link));
}

class CameraMonitorLiftWithoutPartsTest : public CameraMonitorLiftTest {
 protected:
  void SetUp() override {
    // Both flags are set ahead of the base SetUp because the scene is built inside it; set
    // afterwards they would change nothing.
    with_hum_ = false;
    full_screens_ = false;
    CameraMonitorLiftTest::SetUp();
  }
};

TEST_F(CameraMonitorLiftWithoutPartsTest, ItWarnsOnceForTheHumAndTheScreensAndStillMoves) {
  lift_->SetActive(true);
  // Switching off and on again gives a second activation, so a warning repeated each time would be
  // counted twice below.
  lift_->SetActive(false);
  lift_->SetActive(true);
  face_->Focus();
  Press(kUpButton);
  Step(5);
  EXPECT_GT(Y(), 0.0f);
  Lift();
  // Counts the logged warnings that contain the text, so the checks do not depend on the full
  // wording.
  auto count = [this](const char* text) {
    int n = 0;
    for (const std::string& m : Logged().Messages(LogLevel::kWarning))
      if (m.find(text) != std::string::npos) ++n;
    return n;
  };
  EXPECT_EQ(count("no hum"), 1) << Logged().Dump();
  // Neither screen has its material, yet one warning is expected for the pair.
  EXPECT_EQ(count("screen has no material"), 1) << Logged().Dump();
}

TEST_F(CameraMonitorLiftTest, ItsHandlersLeaveTheButtonsAndTheFaceWhenItGoes) {
  EXPECT_EQ(up_->ButtonPressed.Count(), 1);
  EXPECT_EQ(face_->OnFocused.Count(), 1);
  engine::Destroy(lift_->GetGameObject());
  Step();
  EXPECT_EQ(up_->ButtonPressed.Count(), 0);
  EXPECT_EQ(up_->ButtonReleased.Count(), 0);
  EXPECT_EQ(face_->OnFocused.Count(), 0);
  EXPECT_EQ(face_->OnUnfocused.Count(), 0);
  // Uses the buttons and the face once more without the lift; a handler left behind would now be
  // called on a destroyed object.
  Press(kUpButton);
  Lift();
  face_->Focus();
  Step();
}

}  // namespace
}  // namespace cindral
