// Face navigation through the game controller: by code, by double tap, by spread and back by
// pinch, over a cabinet of nested faces. Touches go through the input manager to the camera's
// receiver, as the controller's routing will hand them over.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/cutscene/Cutscene.h"
#include "engine/cutscene/CutsceneCameraTrack.h"
#include "engine/cutscene/DirectorCamera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"
#include "game/camera/BlockPuzzleItemCollision.h"
#include "game/camera/CameraLimits.h"
#include "game/camera/CameraTestSupport.h"
#include "game/camera/Face.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::Vector3;

// Keeps every arrival flag it is handed, in order, so a test can check both how often a face
// notified its items and with what.
class NavigationProbe : public PuzzleItem {
 public:
  void OnFaceArrived(bool arrived) override { calls.push_back(arrived); }
  std::vector<bool> calls;
};

//   Cabinet (view 10 in front)
//   +- Left (view 4 in front)
//   |  +- Drawer (view 2 in front)
//   +- Right (view 4 in front)
class FaceNavigationTest : public testing::CameraTest {
 protected:
  // Each test starts with Cabinet as the current face. The tree is wired in both directions,
  // because the child lists serve going in and the parent references serve going back; a link set
  // on one side only would leave half of the gestures without a target.
  void SetUp() override {
    CameraTest::SetUp();
    engine::TypeRegistry::Global().Register<NavigationProbe>("FaceNavigationProbe");
    cabinet_ = MakeFace("Cabinet", {0, 0, 0}, {0, 0, -10});
    left_ = MakeFace("Left", {-3, 0, 0}, {0, 0, -4});
    right_ = MakeFace("Right", {3, 0, 0}, {0, 0, -4});
    drawer_ = MakeFace("Drawer", {-3, 1, -1}, {0, 0, -2});
    cabinet_->ChildFaces().push_back(left_->GetTransform());
    cabinet_->ChildFaces().push_back(right_->GetTransform());
    left_->ChildFaces().push_back(drawer_->GetTransform());
    left_->SetParentFace(cabinet_);
    right_->SetParentFace(cabinet_);
    drawer_->SetParentFace(left_);
    cabinet_->SetParentFace(nullptr);
    Step();
    ASSERT_TRUE(controller_->SetCurrentFace(cabinet_->GetGameObject()));
  }

  // Holds only for the camera's present position, so it has to be taken again after the camera has
  // moved.
  Vector3 ScreenOf(const Face* face) const {
    return ScreenPointOf(face->GetTransform()->Position());
  }

  // Both taps use finger 0 and no extra frames run between them, which keeps the second inside the
  // tap window of the first.
  void DoubleTap(const Vector3& screen) {
    Tap(0, screen);
    Tap(0, screen);
  }

  // Two fingers around the point, moved from half_gap to half_gap x factor apart over frames.
  void TwoFingers(const Vector3& centre, float half_gap, float factor, int frames = 6) {
    // Both fingers land and a frame passes before they move, so the gesture has a starting
    // distance to be measured against.
    Touches().TouchDown(0, centre.x - half_gap, centre.y);
    Touches().TouchDown(1, centre.x + half_gap, centre.y);
    Step();
    for (int i = 1; i <= frames; ++i) {
      // The half gap changes in equal steps. From 20 with factor 2 over six frames it goes 23.3,
      // 26.7 and so on up to 40; from 200 with factor 0.5 it goes 183.3 down to 100.
      float gap = half_gap * (1.0f + (factor - 1.0f) * static_cast<float>(i) / frames);
      Touches().TouchMove(0, centre.x - gap, centre.y);
      Touches().TouchMove(1, centre.x + gap, centre.y);
      Step();
    }
    Touches().TouchUp(0);
    Touches().TouchUp(1);
    Step();
  }

  // On the face's sphere, looking at its pivot: where its limits let the camera in (seen from
  // where the camera came).
  bool AtFace(const Face* face) const {
    // Reads the camera as it stands now, so it is meaningful only after the move has ended; the
    // tests wait for that with StepUntilIdle first.
    CameraLimits* limits = face->FocusSettings();
    Vector3 pivot = limits->Pivot()->Position();
    Vector3 camera = driver_->GetTransform()->Position();
    return std::abs(Vector3::Distance(camera, pivot) - limits->Radius()) < 1e-3f &&
           Vector3::Angle(driver_->GetTransform()->Forward(), pivot - camera) < 0.5f;
  }

  Face* cabinet_ = nullptr;
  Face* left_ = nullptr;
  Face* right_ = nullptr;
  Face* drawer_ = nullptr;
};

TEST_F(FaceNavigationTest, FocusByCodeMovesTheCameraAndReportsArrival) {
  int arrivals = 0;
  std::vector<Face*> changes;
  left_->OnArrived.Add([&arrivals](engine::Object*, const engine::EventArgs&) { ++arrivals; });
  controller_->FaceChanged.Add(
      [&changes](engine::Object*, const FaceEventArgs& args) { changes.push_back(args.face); });
  bool done = false;
  ASSERT_TRUE(controller_->FocusOnFace(
      left_->GetGameObject(), [&done] { done = true; }, false, nullptr, true));
  // No frame has run since the call: the current face and the enabled flags switch at once, and
  // only the arrival waits for the camera.
  EXPECT_EQ(controller_->CurrentFace(), left_);
  EXPECT_TRUE(left_->Enabled());
  EXPECT_FALSE(cabinet_->Enabled());
  EXPECT_FALSE(left_->HasCameraArrived());
  ASSERT_TRUE(StepUntilIdle());
  EXPECT_TRUE(done);
  EXPECT_EQ(arrivals, 1);
  EXPECT_TRUE(left_->HasCameraArrived());
  EXPECT_TRUE(AtFace(left_));
  // The listener was added after SetUp had made Cabinet current, so that change is not in the
  // list. A single entry also shows that the arrival does not raise FaceChanged a second time.
  EXPECT_EQ(changes, std::vector<Face*>{left_});
}

// A refused move still runs its callback, so a caller that waits for it is not left waiting when
// the face is already shown.
TEST_F(FaceNavigationTest, FocusOnTheShownFaceCallsBackAndIsRefused) {
  bool called = false;
  EXPECT_FALSE(controller_->FocusOnFace(
      cabinet_->GetGameObject(), [&called] { called = true; }, false, nullptr, true));
  // No frame is stepped before this, so the callback has to run inside the call itself.
  EXPECT_TRUE(called);
  EXPECT_FALSE(controller_->FocusOnFaceSimple(nullptr));
}

TEST_F(FaceNavigationTest, ChildCollidersAreOnOnlyWhileTheirParentIsFocused) {
  auto collider = [](Face* face) { return face->GetComponent<engine::Collider>(); };
  EXPECT_TRUE(collider(left_)->Enabled());
  EXPECT_TRUE(collider(right_)->Enabled());
  // Drawer stands at z -1, nearer to the cabinet's camera than Left. With its collider off it
  // cannot be picked from two levels up.
  EXPECT_FALSE(collider(drawer_)->Enabled());
  // The colliders are checked straight after this call, without stepping: they switch with the
  // current face and do not wait for the camera to arrive.
  controller_->FocusOnFaceSimple(left_->GetGameObject());
  EXPECT_FALSE(collider(left_)->Enabled());
  EXPECT_FALSE(collider(right_)->Enabled());
  EXPECT_TRUE(collider(drawer_)->Enabled());
}

TEST_F(FaceNavigationTest, DoubleTapFocusesTheTappedFace) {
  DoubleTap(ScreenOf(left_));
  EXPECT_EQ(controller_->CurrentFace(), left_);
  ASSERT_TRUE(StepUntilIdle());
  EXPECT_TRUE(AtFace(left_));
  // And on into the nested face, picked from its parent.
  Step(30);  // past the tap window
  // The point is projected anew from Left's view; one taken from Cabinet's view would no longer
  // lie over the drawer.
  DoubleTap(ScreenOf(drawer_));
  EXPECT_EQ(controller_->CurrentFace(), drawer_);
}

TEST_F(FaceNavigationTest, DoubleTapOnTwoFacesOrALockedOneDoesNothing) {
  // The two taps follow each other as quickly as in DoubleTap, so only the different faces under
  // them keep them from counting as one double tap.
  Tap(0, ScreenOf(left_));
  Tap(0, ScreenOf(right_));
  EXPECT_EQ(controller_->CurrentFace(), cabinet_);
  // Lets the tap window run out, so that the next taps are not paired with the earlier ones.
  Step(30);
  left_->Lock();
  DoubleTap(ScreenOf(left_));
  EXPECT_EQ(controller_->CurrentFace(), cabinet_);
  Step(30);
  DoubleTap(Vector3(1000, 700, 0));  // nothing there
  EXPECT_EQ(controller_->CurrentFace(), cabinet_);
}

TEST_F(FaceNavigationTest, SpreadFocusesTheFaceUnderTheFingers) {
  // The fingers go from 40 apart to 80 apart, centred on Right.
  TwoFingers(ScreenOf(right_), 20.0f, 2.0f);
  EXPECT_EQ(controller_->CurrentFace(), right_);
  // The move took the fingers over.
  EXPECT_EQ(receiver_->TouchCount(), 0);
  ASSERT_TRUE(StepUntilIdle());
  EXPECT_TRUE(AtFace(right_));
}

TEST_F(FaceNavigationTest, PinchGoesBackToTheParent) {
  // Makes Left current directly, so the pinch is the only navigation under test. The fingers then
  // close from 400 apart to 200.
  ASSERT_TRUE(controller_->SetCurrentFace(left_->GetGameObject()));
  TwoFingers(Vector3(512, 384, 0), 200.0f, 0.5f);
  EXPECT_EQ(controller_->CurrentFace(), cabinet_);
  ASSERT_TRUE(StepUntilIdle());
  EXPECT_TRUE(AtFace(cabinet_));
}

// The same spread moves to Right in SpreadFocusesTheFaceUnderTheFingers, so each refusal here
// comes from the one setting changed before it.
TEST_F(FaceNavigationTest, NoGesturesWhileInputIsBlockedOrTheFaceCannotZoom) {
  controller_->BlockInput();
  TwoFingers(ScreenOf(right_), 20.0f, 2.0f);
  EXPECT_EQ(controller_->CurrentFace(), cabinet_);
  // Input has to be free again, or the second spread would be refused for the first reason and
  // prove nothing about zooming.
  controller_->UnblockInput();
  cabinet_->SetCanZoom(false);
  TwoFingers(ScreenOf(right_), 20.0f, 2.0f);
  EXPECT_EQ(controller_->CurrentFace(), cabinet_);
}

TEST_F(FaceNavigationTest, GoingBackIsRefusedWhenTheParentIsLocked) {
  ASSERT_TRUE(controller_->SetCurrentFace(left_->GetGameObject()));
  cabinet_->Lock();
  controller_->GoBack(false);
  EXPECT_EQ(controller_->CurrentFace(), left_);
  cabinet_->Unlock();
  // The factor is set on the face being left, not on the parent, and the driver is expected to
  // take it over for the way back.
  left_->SetBackSpeedFactor(2.0f);
  controller_->GoBack(false);
  EXPECT_EQ(controller_->CurrentFace(), cabinet_);
  EXPECT_FLOAT_EQ(driver_->SpeedFactor(), 2.0f);
  controller_->GoBack(true);  // the cabinet has no parent
  EXPECT_EQ(controller_->CurrentFace(), cabinet_);
}

TEST_F(FaceNavigationTest, ArrivalReachesTheFacesPuzzleItems) {
  GameObject* object = GameObject::Create("Knob", left_->GetTransform());
  auto* item = object->AddComponent<NavigationProbe>();
  left_->PuzzleObjects().push_back(object->GetTransform());
  controller_->FocusOnFaceSimple(left_->GetGameObject());
  Step();
  // Being the current face is not enough: items hear nothing while the camera is still on its way,
  // and Contains is false until then too.
  EXPECT_TRUE(item->calls.empty());
  EXPECT_FALSE(left_->Contains(object));
  ASSERT_TRUE(StepUntilIdle());
  EXPECT_EQ(item->calls, std::vector<bool>{true});
  EXPECT_TRUE(left_->Contains(object));
  controller_->FocusOnFaceSimple(cabinet_->GetGameObject());
  // Leaving is reported at once, without a frame in between. The extra parentheses keep the macro
  // from splitting its arguments at the comma inside the braces.
  EXPECT_EQ(item->calls, (std::vector<bool>{true, false}));
}

TEST_F(FaceNavigationTest, BlockingCollidersStopFacePicks) {
  GameObject* screen = GameObject::CreateIn(scene_, "Screen");
  // Places the plate between the cabinet's camera at z -10 and Left at z 0, so a ray towards Left
  // meets it first.
  screen->GetTransform()->SetPosition({-3, 0, -1.5f});
  auto* box = screen->AddComponent<engine::BoxCollider>();
  box->SetSize({2, 2, 0.2f});
  auto* blocker = screen->AddComponent<BlockPuzzleItemCollision>();
  Vector3 at = ScreenOf(left_);
  engine::Ray ray = camera_->ScreenPointToRay(Vector3(at.x, at.y, 0));
  EXPECT_EQ(controller_->PickFace(ray, camera_), left_->GetGameObject());  // items only
  // Ray and plate stay the same, so this flag alone turns the hit on Left into no hit at all.
  blocker->SetBlocksFaces(true);
  EXPECT_EQ(controller_->PickFace(ray, camera_), nullptr);
  // The same block has to hold for a real touch, not just for a direct call to PickFace.
  DoubleTap(at);
  EXPECT_EQ(controller_->CurrentFace(), cabinet_);
}

// A transition cutscene carries the camera; the face changes when the cutscene hands it back.
TEST_F(FaceNavigationTest, ATransitionCutsceneCarriesTheCameraToTheFace) {
  GameObject* object = GameObject::CreateIn(scene_, "ToRight");
  auto* cutscene = object->AddComponent<engine::Cutscene>();
  cutscene->SetLength(0.5f);
  engine::Transform* shot = GameObject::CreateIn(scene_, "Shot")->GetTransform();
  shot->SetPositionAndRotation({3, 3, -6}, engine::Quaternion::Euler(30, 0, 0));
  cutscene->AddCameraTrack()->AddShot(shot, 0.0f, 0.5f, 50.0f);
  CutsceneTransition entry;
  // The entry is stored with the limits the camera leaves and names the limits it goes to, so it
  // describes the way from Cabinet to Right and not the way back.
  entry.target = right_->FocusSettings();
  entry.cutscene = cutscene;
  cabinet_->FocusSettings()->CutsceneTransitions().push_back(entry);

  int finished = 0;
  controller_->CutsceneFinished.Add(
      [&finished](engine::Object*, const CutsceneEventArgs&) { ++finished; });
  ASSERT_TRUE(controller_->FocusOnFaceSimple(right_->GetGameObject()));
  EXPECT_TRUE(controller_->IsInputBlocked());
  EXPECT_TRUE(driver_->IsFollowingCutscene());
  EXPECT_EQ(controller_->CurrentFace(), cabinet_);  // until the cutscene ends
  // The frame limit makes a cutscene that never finishes fail the test instead of hanging it.
  ASSERT_TRUE(StepUntil([&] { return finished == 1; }, 300));
  EXPECT_EQ(controller_->CurrentFace(), right_);
  EXPECT_FALSE(controller_->IsInputBlocked());
  EXPECT_TRUE(right_->HasCameraArrived());
  // The driver already rests on Right's own view when the cutscene ends, so no further camera move
  // follows.
  EXPECT_EQ(driver_->CurrentView(), right_->ViewCamera());
  EXPECT_TRUE(driver_->IsIdle());
}

}  // namespace
}  // namespace cindral

namespace cindral {
namespace {

TEST_F(FaceNavigationTest, AFaceThatIsItsOwnAncestorIsReportedAndHasNoParent) {
  // Self is a loop of one, A and B are a loop of two, and Child under Top is a sound pair that
  // must stay free of errors.
  const std::string text = R"({"objects": [
    {"name": "Self", "components": [{"type": "Face", "fields": {"ParentFace": "/Self#Face"}}]},
    {"name": "A", "components": [{"type": "Face", "fields": {"ParentFace": "/B#Face"}}]},
    {"name": "B", "components": [{"type": "Face", "fields": {"ParentFace": "/A#Face"}}]},
    {"name": "Child", "components": [{"type": "Face", "fields": {"ParentFace": "/Top#Face"}}]},
    {"name": "Top", "components": [{"type": "Face"}]}]})";
  engine::Scene* scene = LoadSceneText("Loops", text);
  ASSERT_NE(scene, nullptr);
  // Dereferences the lookup without a check, so the path must name an object in the text above.
  auto face = [scene](const char* path) { return scene->FindByPath(path)->GetComponent<Face>(); };
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError,
                                "Configuration error in /Self#Face, field ParentFace: the face is "
                                "its own parent"))
      << Logged().Dump();
  EXPECT_EQ(face("/Self")->FindParentFace(), nullptr);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "/A#Face, field ParentFace"));
  // A leads to B and B back to A, so this loop shows only when parents are followed for more than
  // one step. The null parent lets a walk upwards end.
  EXPECT_EQ(face("/A")->FindParentFace(), nullptr);
  EXPECT_EQ(face("/Child")->FindParentFace(), face("/Top"));
  EXPECT_FALSE(Logged().Contains(engine::LogLevel::kError, "/Child#Face"));
}

// The staged exit fade reports its end once: after its cutscene, or at once without one.
TEST_F(FaceNavigationTest, ALevelExitFadeRunsItsCompletionAfterTheCutsceneOrAtOnceWithout) {
  int ended = 0;
  auto done = [&ended](engine::Cutscene*) { ++ended; };
  controller_->BeginLevelExitFade(nullptr, right_, nullptr, done);
  EXPECT_EQ(ended, 1);
  // The completion has already run, but input can stay blocked beyond it; the second fade starts
  // only once the first has released it.
  ASSERT_TRUE(StepUntil([&] { return !controller_->IsInputBlocked(); }, 300));

  auto* cutscene = GameObject::CreateIn(scene_, "Sweep")->AddComponent<engine::Cutscene>();
  cutscene->SetLength(0.5f);
  engine::Transform* shot = GameObject::CreateIn(scene_, "SweepShot")->GetTransform();
  shot->SetPositionAndRotation({3, 3, -6}, engine::Quaternion::Euler(30, 0, 0));
  cutscene->AddCameraTrack()->AddShot(shot, 0.0f, 0.5f, 50.0f);
  controller_->BeginLevelExitFade(nullptr, right_, cutscene, done);
  // With a cutscene the completion must not run inside the call, so the count is still the one
  // from the first fade.
  EXPECT_EQ(ended, 1);
  ASSERT_TRUE(StepUntil([&] { return ended == 2; }, 300));
  EXPECT_EQ(controller_->CurrentFace(), right_);
}

}  // namespace
}  // namespace cindral
