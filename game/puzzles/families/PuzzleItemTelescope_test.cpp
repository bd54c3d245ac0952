// The telescope: aiming its pivots and scenes from the handles, choosing the view when the
// eyepiece face is focused, knobs that lock a view once the finger is off them, alternate mode,
// the lens and marker fades, ranges and fade times of 0, and the rest pose through a save.
#include "game/puzzles/families/PuzzleItemTelescope.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/puzzles/framework/PuzzleItemEmpty.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

using engine::Quaternion;
using engine::Vector3;

constexpr float kHandleMin = -40.0f;
// Four segments over these 80 degrees make 20 degrees each, so an angle's rest position is (angle
// + 40) / 20: -20 gives 1, 0 gives 2 and 40 gives 4. The tests pick their targets by these angles.
constexpr float kHandleMax = 40.0f;

// Build() reads these settings while it makes the scene, so changing one afterwards has no effect.
// Equal yaw_min and yaw_max give a handle without travel, a knob_max of 0 gives a knob without
// range, and a fade time of 0 gives a change within one frame.
struct TelescopeOptions {
  float yaw_min = kHandleMin;
  float yaw_max = kHandleMax;
  float knob_max = 90.0f;
  float lens_fade = 1.0f;
  float marker_fade = 1.0f;
  Quaternion yaw_pivot_rest = Quaternion::AngleAxis(10.0f, {0, 1, 0});
  int start_state = PuzzleItem::kLocked;
  bool third_needs_alternate = true;
};

// Each test calls Build() itself, so it can pass its own options or build more than once.
// Activate(), Aim() and LookThrough() each step one frame, which gives the telescope time to react
// before a check. The raw pointers below belong to the scene of the latest Build() and are
// replaced by the next one.
class TelescopeTest : public testing::PuzzleTest {
 protected:
  // Handles with four segments (rest positions 0 to 4 at -40, -20, 0, 20, 40 degrees), knobs
  // over 0..knob_max, three targets at yaw positions 0, 1 and 2 (pitch position 2, 0 degrees),
  // the third needing alternate mode;
  // the telescope waits locked, and one frame is stepped.
  void Build(const TelescopeOptions& o = TelescopeOptions()) {
    // Some tests build more than once, so the lists and counters start over here. The renderers
    // hold their materials by raw pointer, which is why Restart() comes before materials_ frees
    // them.
    Restart();
    materials_.clear();
    views_.clear();
    markers_.clear();
    found_ = {0, 0, 0};
    for (const char* name : {"Yaw", "Pitch", "Focus", "Zoom", "Dial", "Required"})
      Define(name, PuzzleItem::kActive);
    Define("Telescope", o.start_state);
    MakeGameScene();
    yaw_ = Handle("Yaw", {-20, 0, 10}, o.yaw_min, o.yaw_max);
    pitch_ = Handle("Pitch", {-20, 3, 10}, kHandleMin, kHandleMax);
    focus_ = Knob("Focus", {-1, 0, 5}, o.knob_max);
    zoom_ = Knob("Zoom", {1, 0, 5}, o.knob_max);
    dial_ = MakeItem<PuzzleItemRotatable>("Dial", {20, 0, 10});
    required_ = MakeItem<PuzzleItemEmpty>("Required", {20, 3, 10});
    telescope_ = MakeItem<PuzzleItemTelescope>("Telescope", {0, -20, 10});
    yaw_pivot_ = Transform("YawPivot");
    yaw_pivot_->SetLocalRotation(o.yaw_pivot_rest);
    pitch_pivot_ = Transform("PitchPivot");
    yaw_scene_ = Transform("YawScene");
    pitch_scene_ = Transform("PitchScene");
    telescope_->SetHandles(yaw_, pitch_);
    telescope_->SetPivots(yaw_pivot_, pitch_pivot_);
    telescope_->SetScenes(yaw_scene_, pitch_scene_);
    telescope_->SetAxes({0, 1, 0}, {1, 0, 0}, {0, 1, 0}, {1, 0, 0});
    telescope_->SetKnobs(focus_, zoom_);
    telescope_->SetAlternateFocusDial(dial_);
    telescope_->SetRequiredItem(required_);
    view_camera_ =
        engine::GameObject::CreateIn(game_scene_, "ViewCamera")->AddComponent<engine::Camera>();
    telescope_->SetViewCamera(view_camera_);
    // The default view has to be made first: TargetView() and AlternateView() find the others by
    // their place in views_, which runs default, view 0, alternate 0, view 1, alternate 1 and so
    // on.
    telescope_->SetDefaultView(View("Default"));
    std::vector<TelescopeTarget> targets;
    for (int i = 0; i < 3; ++i) {
      TelescopeTarget target;
      target.yaw_segment = i;
      target.pitch_segment = 2;
      target.view = View("View" + std::to_string(i));
      target.alternate_view = View("Alternate" + std::to_string(i));
      target.marker = Renderer("Marker" + std::to_string(i));
      markers_.push_back(target.marker.Get());
      target.marker_property = "_Marker";
      target.marker_fade_time = o.marker_fade;
      target.needs_alternate_mode = i == 2 && o.third_needs_alternate;
      targets.push_back(target);
    }
    telescope_->SetTargets(targets);
    face_ = engine::GameObject::CreateIn(game_scene_, "Eyepiece")->AddComponent<Face>();
    telescope_->SetEyepieceFace(face_);
    lens_ = Renderer("Lens");
    telescope_->SetLens(lens_, 0);
    telescope_->SetLensFadeTime(o.lens_fade);
    telescope_->FirstTargetFound.Add(
        [this](engine::Object*, const engine::EventArgs&) { ++found_[0]; });
    telescope_->SecondTargetFound.Add(
        [this](engine::Object*, const engine::EventArgs&) { ++found_[1]; });
    telescope_->AlternateTargetFound.Add(
        [this](engine::Object*, const engine::EventArgs&) { ++found_[2]; });
    // This frame runs with the whole setup in place, so a telescope that starts active has
    // captured its rest rotations by the time Build() returns.
    Step();
  }

  PuzzleItemRotateBetweenPointsWithSegments* Handle(const std::string& name, const Vector3& at,
                                                    float min, float max) {
    auto* handle = MakeItem<PuzzleItemRotateBetweenPointsWithSegments>(name, at);
    handle->SetMinAngle(min);
    handle->SetMaxAngle(max);
    handle->SetSegmentCount(4);
    handle->SetStartSegment(2);
    return handle;
  }
  PuzzleItemRotateBetweenPoints* Knob(const std::string& name, const Vector3& at, float max) {
    auto* knob = MakeItem<PuzzleItemRotateBetweenPoints>(name, at);
    knob->SetMinAngle(0.0f);
    knob->SetMaxAngle(max);
    return knob;
  }
  engine::Transform* Transform(const std::string& name) {
    return engine::GameObject::CreateIn(game_scene_, name)->GetTransform();
  }
  engine::Renderer* Renderer(const std::string& name) {
    auto* renderer =
        engine::GameObject::CreateIn(game_scene_, name)->AddComponent<engine::MeshRenderer>();
    materials_.push_back(std::make_unique<engine::Material>());
    renderer->SetSharedMaterial(materials_.back().get());
    return renderer;
  }
  // A view whose preset focus is 0.5.
  OnDemandCamera* View(const std::string& name) {
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, name);
    auto* view = object->AddComponent<OnDemandCamera>();
    view->SetRenderCamera(object->AddComponent<engine::Camera>());
    // A focus knob at 45 of its 90 degrees reads 0.5 and so meets this preset. The tests never
    // turn the zoom knob, which fits the second value of 0.
    view->SetPreset(0.5f, 0.0f);
    views_.push_back(view);
    return view;
  }

  void Activate() {
    telescope_->SetState(PuzzleItem::kActive);
    Step();
  }
  // Sets the angles directly, with no finger on the handles. Call it before LookThrough(), since
  // the view is chosen from the segments when the eyepiece face is focused.
  void Aim(float yaw, float pitch) {
    yaw_->SetAngle(yaw);
    pitch_->SetAngle(pitch);
    Step();
  }
  void LookThrough() {
    face_->Focus();
    face_->OnCameraArrived();
    Step();
  }
  float Lens() { return lens_->SharedMaterial()->GetFloat(telescope_->LensProperty()); }
  float Marker(int i) {
    return markers_[static_cast<size_t>(i)]->SharedMaterial()->GetFloat("_Marker");
  }
  // Skips the default view at 0 and the pairs of earlier targets: target 2 has its view at 5 and
  // its alternate view at 6.
  OnDemandCamera* TargetView(int i) const { return views_[static_cast<size_t>(1 + 2 * i)]; }
  OnDemandCamera* AlternateView(int i) const { return views_[static_cast<size_t>(2 + 2 * i)]; }
  static float AngleBetween(const Quaternion& a, const Quaternion& b) {
    return Quaternion::Angle(a, b);
  }

  PuzzleItemTelescope* telescope_ = nullptr;
  PuzzleItemRotateBetweenPointsWithSegments* yaw_ = nullptr;
  PuzzleItemRotateBetweenPointsWithSegments* pitch_ = nullptr;
  PuzzleItemRotateBetweenPoints* focus_ = nullptr;
  PuzzleItemRotateBetweenPoints* zoom_ = nullptr;
  PuzzleItemRotatable* dial_ = nullptr;
  PuzzleItemEmpty* required_ = nullptr;
  engine::Transform* yaw_pivot_ = nullptr;
  engine::Transform* pitch_pivot_ = nullptr;
  engine::Transform* yaw_scene_ = nullptr;
  engine::Transform* pitch_scene_ = nullptr;
  engine::Camera* view_camera_ = nullptr;
  Face* face_ = nullptr;
  engine::Renderer* lens_ = nullptr;
  std::vector<engine::Renderer*> markers_;
  std::vector<OnDemandCamera*> views_;
  std::vector<std::unique_ptr<engine::Material>> materials_;
  std::array<int, 3> found_ = {0, 0, 0};
};

// Both turns follow the handle's share of its travel from the middle, -1 to 1, but the scene turns
// much further: the share is multiplied by 20 degrees for the pivot and by 157.5 for the scene. A
// handle at -20 has the share -0.5, which gives -10 and -78.75.
TEST_F(TelescopeTest, TheHandlesTurnPivotAndSceneFromTheRestPoseCapturedOnActivation) {
  Build();
  Quaternion rest = yaw_pivot_->LocalRotation();
  struct Case {
    float handle;
    float pivot;  // degrees about the yaw axis from the rest pose
    float scene;
  };
  const Case cases[] = {
      {kHandleMin, -20.0f, -157.5f},  // the minimum: -range and -(180 - 45 / 2)
      {-20.0f, -10.0f, -78.75f},
      {0.0f, 0.0f, 0.0f},  // the middle of the travel: the rest pose
      {kHandleMax, 20.0f, 157.5f},
  };
  Step(3);
  EXPECT_EQ(AngleBetween(yaw_pivot_->LocalRotation(), rest), 0.0f);  // inactive: untouched
  Activate();
  ASSERT_TRUE(telescope_->RotationsCaptured());
  EXPECT_LT(AngleBetween(telescope_->InitialYawPivotRotation(), rest), 1e-3f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handle);
    Aim(c.handle, 0.0f);
    EXPECT_LT(
        AngleBetween(yaw_pivot_->LocalRotation(), rest * Quaternion::AngleAxis(c.pivot, {0, 1, 0})),
        0.01f);
    EXPECT_LT(AngleBetween(yaw_scene_->LocalRotation(), Quaternion::AngleAxis(c.scene, {0, 1, 0})),
              0.01f);
    EXPECT_LT(AngleBetween(pitch_pivot_->LocalRotation(), Quaternion::Identity()), 0.01f);
  }
  // An untouched handle does not re-apply: a pivot turned by something else stays.
  yaw_pivot_->SetLocalRotation(Quaternion::Identity());
  // The last case left the handle at 40 degrees, so applying it again would bring the pivot back
  // to 30 degrees about the axis and fail the check below.
  Step(2);
  EXPECT_EQ(AngleBetween(yaw_pivot_->LocalRotation(), Quaternion::Identity()), 0.0f);
}

TEST_F(TelescopeTest, ATelescopeActiveFromTheStartAimsFromTheScenesRestPose) {
  TelescopeOptions o;
  o.start_state = PuzzleItem::kActive;
  Build(o);
  ASSERT_TRUE(telescope_->RotationsCaptured());
  EXPECT_LT(AngleBetween(telescope_->InitialYawPivotRotation(), o.yaw_pivot_rest), 1e-3f);
  Aim(kHandleMax, 0.0f);
  EXPECT_LT(AngleBetween(yaw_pivot_->LocalRotation(),
                         o.yaw_pivot_rest * Quaternion::AngleAxis(20.0f, {0, 1, 0})),
            0.01f);
}

// A share worked out as position over range would be 0 / 0 with these limits. NaN equals nothing,
// so the equality checks on the knobs prove a real zero.
TEST_F(TelescopeTest, AHandleWithoutTravelKeepsTheRestPoseAndAKnobWithoutRangeReadsZero) {
  TelescopeOptions o;
  o.yaw_min = 0.0f;
  o.yaw_max = 0.0f;
  o.knob_max = 0.0f;
  Build(o);
  Quaternion rest = yaw_pivot_->LocalRotation();
  Activate();
  Step(2);
  EXPECT_LT(AngleBetween(yaw_pivot_->LocalRotation(), rest), 1e-3f);
  EXPECT_LT(AngleBetween(yaw_scene_->LocalRotation(), Quaternion::Identity()), 1e-3f);
  EXPECT_EQ(telescope_->GetFocus(), 0.0f);
  EXPECT_EQ(telescope_->GetZoom(), 0.0f);
}

TEST_F(TelescopeTest, KnobsLockTheAimedViewOnlyOnceTheFingerHasLifted) {
  Build();
  Activate();
  Aim(-20.0f, 0.0f);  // segments 1 and 2: the second target
  LookThrough();
  ASSERT_EQ(telescope_->CurrentTargetIndex(), 1);
  EXPECT_EQ(telescope_->CurrentView(), TargetView(1));
  EXPECT_TRUE(view_camera_->Enabled());
  // A finger rests on the zoom knob while the focus comes to the view's preset.
  Touches().TouchDown(0, ScreenOf(zoom_->GetTransform()->Position()));
  Step(3);
  // If the touch missed the knob, the view could lock at once and the failure below would mislead.
  // This shows first that the finger is really counted.
  ASSERT_GT(zoom_->GetComponent<TouchInterface>()->TouchCount(), 0);
  focus_->SetAngle(45.0f);
  // The focus already meets the preset, so for these five frames the resting finger alone holds
  // the lock back. One frame after it lifts, the view locks.
  Step(5);
  EXPECT_FALSE(TargetView(1)->Locked());
  Touches().TouchUp(0);
  Step();
  EXPECT_TRUE(TargetView(1)->Locked());
  EXPECT_EQ(found_[1], 1);
  EXPECT_EQ(found_[0], 0);
  // The marker fades in over its time, for good.
  Step(30);
  EXPECT_NEAR(Marker(1), 0.5f, 0.05f);
  Step(40);
  EXPECT_FLOAT_EQ(Marker(1), 1.0f);
  EXPECT_EQ(Marker(0), 0.0f);
  // A locked view is never chosen again: the default one is shown.
  face_->Unfocus();
  LookThrough();
  EXPECT_EQ(telescope_->CurrentView(), views_[0]);
  // The aim has not changed and the focus knob still reads 0.5, so the lock is what keeps the
  // second target from being chosen.
  EXPECT_EQ(telescope_->CurrentTargetIndex(), -1);
}

// The three events belong to the first, the second and the alternate target. A third target that
// needs no alternate mode has no event of its own, yet its view locks and its marker fades in as
// usual.
TEST_F(TelescopeTest, AThirdOrdinaryTargetLocksWithoutRaisingAnEvent) {
  TelescopeOptions o;
  o.third_needs_alternate = false;
  Build(o);
  Activate();
  Aim(0.0f, 0.0f);  // segments 2 and 2: the third target
  LookThrough();
  ASSERT_EQ(telescope_->CurrentTargetIndex(), 2);
  EXPECT_EQ(telescope_->CurrentView(), TargetView(2));
  focus_->SetAngle(45.0f);
  Step();
  EXPECT_TRUE(TargetView(2)->Locked());
  EXPECT_EQ(found_, (std::array<int, 3>{0, 0, 0}));
  Step(61);  // its fade of a second
  EXPECT_FLOAT_EQ(Marker(2), 1.0f);
}

TEST_F(TelescopeTest, WithNoTargetForTheSegmentsTheDefaultViewShowsAndNothingLocks) {
  Build();
  Activate();
  // Forty degrees is yaw position 4, while the targets sit at 0, 1 and 2, so none matches.
  Aim(40.0f, 0.0f);
  LookThrough();
  EXPECT_EQ(telescope_->CurrentView(), views_[0]);
  // This meets the preset shared by the views, the default one included, so the lack of a target
  // is what prevents a lock.
  focus_->SetAngle(45.0f);
  Step(10);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(TargetView(i)->Locked());
  EXPECT_EQ(found_, (std::array<int, 3>{0, 0, 0}));
}

TEST_F(TelescopeTest, AnAlternateTargetShowsItsAlternateViewUntilAlternateModeThenNeedsTheItem) {
  Build();
  Activate();
  Aim(0.0f, 0.0f);  // segments 2 and 2: the third target
  LookThrough();
  EXPECT_EQ(telescope_->CurrentView(), AlternateView(2));
  EXPECT_EQ(telescope_->CurrentTargetIndex(), -1);
  // The face is still focused, so the change of mode has to choose the view anew by itself: no
  // frame is stepped and no new look is taken before the checks.
  telescope_->EnterAlternateMode();
  EXPECT_TRUE(telescope_->AlternateMode());
  EXPECT_EQ(telescope_->CurrentView(), TargetView(2));
  EXPECT_EQ(telescope_->GetZoom(), 0.0f);
  // The dial gives the focus: fully focused below 22.5 degrees, else its share of a turn.
  struct Case {
    float dial;
    float focus;
  };
  // The share is the angle over 360: 22.5 gives 0.0625 and 180 gives 0.5. The case at exactly 22.5
  // pins the edge, which no longer counts as fully focused. The 180 has to come last, since it
  // leaves the focus at the preset of 0.5 for the lock checks that follow.
  for (const Case& c : {Case{10.0f, 1.0f}, Case{22.5f, 0.0625f}, Case{180.0f, 0.5f}}) {
    dial_->SetAngle(c.dial);
    EXPECT_FLOAT_EQ(telescope_->GetFocus(), c.focus) << c.dial;
  }
  Step(5);
  EXPECT_FALSE(TargetView(2)->Locked());  // the required item is not solved yet
  required_->ItemSolved();
  Step();
  EXPECT_TRUE(TargetView(2)->Locked());
  EXPECT_EQ(found_[2], 1);
  // In alternate mode an ordinary target never locks.
  face_->Unfocus();
  // The dial still gives 0.5 and the required item is still solved, so alternate mode is what
  // stops the first target from locking.
  Aim(-40.0f, 0.0f);
  LookThrough();
  ASSERT_EQ(telescope_->CurrentTargetIndex(), 0);
  Step(10);
  EXPECT_FALSE(TargetView(0)->Locked());
}

TEST_F(TelescopeTest, AnAlternateViewShownOnceIsHiddenWhenTheNextViewIsChosen) {
  Build();
  std::vector<engine::Renderer*> scenery;
  // scenery[0] belongs to the alternate view and scenery[1] to the first target's view. A view's
  // renderers are expected on while it is the chosen one and off once another is chosen.
  for (OnDemandCamera* view : {AlternateView(2), TargetView(0)}) {
    engine::Renderer* r = Renderer(view->GetGameObject()->Name() + "Scenery");
    view->SetHiddenRenderers({engine::Ref<engine::Renderer>(r)});
    scenery.push_back(r);
  }
  Activate();
  Aim(0.0f, 0.0f);  // the third target, not yet in alternate mode
  LookThrough();
  ASSERT_EQ(telescope_->CurrentView(), AlternateView(2));
  EXPECT_TRUE(scenery[0]->Enabled());
  face_->Unfocus();
  Aim(-40.0f, 0.0f);  // the first target
  LookThrough();
  ASSERT_EQ(telescope_->CurrentView(), TargetView(0));
  // The target index is -1 while an alternate view shows, so hiding the previous view by that
  // index alone would miss it and leave this scenery on.
  EXPECT_FALSE(scenery[0]->Enabled());
  EXPECT_TRUE(scenery[1]->Enabled());
}

TEST_F(TelescopeTest, TheLensFadesInWhileLookingAndOutAfterwards) {
  struct Case {
    float fade;
    int frames_in;  // frames until full
  };
  // At sixty frames to the second, a one-second fade needs 60 frames, and one more leaves room for
  // rounding. A fade of 0 has to be complete after a single frame.
  for (const Case& c : {Case{1.0f, 61}, Case{0.0f, 1}}) {
    SCOPED_TRACE(c.fade);
    TelescopeOptions o;
    o.lens_fade = c.fade;
    o.marker_fade = c.fade;
    Build(o);
    Activate();
    Aim(-40.0f, 0.0f);
    LookThrough();
    if (c.fade > 0.0f) {
      EXPECT_LT(Lens(), 0.1f);
    }
    Step(c.frames_in);
    EXPECT_FLOAT_EQ(Lens(), 1.0f);
    focus_->SetAngle(45.0f);
    Step();
    ASSERT_TRUE(TargetView(0)->Locked());
    EXPECT_EQ(found_[0], 1);
    if (c.fade == 0.0f) {
      EXPECT_FLOAT_EQ(Marker(0), 1.0f);  // no fade: at once
    }
    face_->Unfocus();
    EXPECT_FALSE(telescope_->Viewing());
    EXPECT_FALSE(view_camera_->Enabled());
    Step(c.frames_in);
    EXPECT_FLOAT_EQ(Lens(), 0.0f);
  }
}

TEST_F(TelescopeTest, TheRestRotationsAndAlternateModeRoundTripThroughTheSaveSystem) {
  Build();
  Activate();
  telescope_->EnterAlternateMode();
  Quaternion rest = telescope_->InitialYawPivotRotation();
  std::string saved = SavedGameScene();
  // The restarted scene places the pivot elsewhere; the saved rest pose wins.
  TelescopeOptions moved;
  moved.yaw_pivot_rest = Quaternion::AngleAxis(-30.0f, {0, 1, 0});
  Build(moved);
  LoadGameScene(saved);
  EXPECT_TRUE(telescope_->RotationsCaptured());
  EXPECT_TRUE(telescope_->AlternateMode());
  EXPECT_LT(AngleBetween(telescope_->InitialYawPivotRotation(), rest), 1e-3f);
  // Becoming active normally captures the rest rotations. Here they are already loaded, so this
  // activation must not replace them with the scene's -30 degrees.
  telescope_->SetState(PuzzleItem::kActive);
  Aim(0.0f, 0.0f);
  EXPECT_LT(AngleBetween(yaw_pivot_->LocalRotation(), rest), 0.01f);
  // A record whose rotations were never captured restores neither them nor alternate mode.
  Build();
  PuzzleItemTelescopeState record;
  record.enabled = true;
  record.alternate_mode = true;
  telescope_->LoadState(record, 1);
  EXPECT_FALSE(telescope_->RotationsCaptured());
  EXPECT_FALSE(telescope_->AlternateMode());
}

}  // namespace
}  // namespace cindral
