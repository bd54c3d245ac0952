#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/camera/Face.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPointsWithSegments.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemState.h"
#include "game/scenefx/views/OnDemandCamera.h"

namespace cindral {

class TouchInterface;

// One thing to find through the telescope: the pair of handle segments that aims at it, its
// view, the view shown instead until alternate mode is on, and the marker that fades in once it
// is found.
struct TelescopeTarget {
  int yaw_segment = 0;
  int pitch_segment = 0;
  engine::Ref<OnDemandCamera> view;
  engine::Ref<OnDemandCamera> alternate_view;
  engine::Ref<engine::Renderer> marker;
  std::string marker_property;
  float marker_fade_time = 1.0f;
  bool needs_alternate_mode = false;

  static void RegisterStruct(engine::StructBuilder<TelescopeTarget>& b);
};

// The telescope's record: the rest rotations it aims from, and alternate mode.
struct PuzzleItemTelescopeState : PuzzleItemState {
  bool rotations_captured = false;
  engine::Quaternion initial_pitch_pivot_rotation = engine::Quaternion::Identity();
  engine::Quaternion initial_yaw_pivot_rotation = engine::Quaternion::Identity();
  engine::Quaternion initial_yaw_scene_rotation = engine::Quaternion::Identity();
  engine::Quaternion initial_pitch_scene_rotation = engine::Quaternion::Identity();
  bool alternate_mode = false;

  static void RegisterFields(SavedStateBuilder<PuzzleItemTelescopeState>& b);
};

// A telescope aimed by two limited handles (yaw and pitch): each turns its pivot over a small
// range and the scene seen through the eyepiece over a wide one. Focusing the eyepiece face shows
// the view of the target the handles' segments name, or a default view; a focus knob and a zoom
// knob that match the view's preset, with no finger on either, lock it and raise the target's
// event. A lens material fades in while looking and out again afterwards.
class PuzzleItemTelescope : public PuzzleItem {
 public:
  static constexpr const char* kDefaultLensProperty = "_LensAmount";
  // Below this dial angle the alternate focus reads as fully focused.
  static constexpr float kAlternateFocusWrap = 22.5f;

  engine::Event<engine::EventArgs> FirstTargetFound;
  engine::Event<engine::EventArgs> SecondTargetFound;
  engine::Event<engine::EventArgs> AlternateTargetFound;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnStateChanged(int state) override;

  void ChooseView(engine::Object* sender, const engine::EventArgs& args);
  void LeaveView(engine::Object* sender, const engine::EventArgs& args);
  void EnterAlternateMode(engine::Object* sender, const engine::EventArgs& args);
  // The same, as scene content calls it by name.
  void EnterAlternateMode() { EnterAlternateMode(nullptr, engine::EventArgs{}); }
  void HideAllViews();
  float GetFocus() const;
  float GetZoom() const;

  bool Viewing() const { return viewing_; }
  bool AlternateMode() const { return alternate_mode_; }
  bool RotationsCaptured() const { return rotations_captured_; }
  OnDemandCamera* CurrentView() const { return current_view_.Get(); }
  // -1 while no target is looked at.
  int CurrentTargetIndex() const { return current_target_; }
  const engine::Quaternion& InitialYawPivotRotation() const { return initial_yaw_pivot_; }
  const engine::Quaternion& InitialPitchPivotRotation() const { return initial_pitch_pivot_; }
  const engine::Quaternion& InitialYawSceneRotation() const { return initial_yaw_scene_; }
  const engine::Quaternion& InitialPitchSceneRotation() const { return initial_pitch_scene_; }

  void SetHandles(PuzzleItemRotateBetweenPointsWithSegments* yaw,
                  PuzzleItemRotateBetweenPointsWithSegments* pitch) {
    yaw_handle_ = yaw;
    pitch_handle_ = pitch;
  }
  void SetPivots(engine::Transform* yaw, engine::Transform* pitch) {
    yaw_pivot_ = yaw;
    pitch_pivot_ = pitch;
  }
  void SetScenes(engine::Transform* yaw, engine::Transform* pitch) {
    yaw_scene_ = yaw;
    pitch_scene_ = pitch;
  }
  void SetAxes(const engine::Vector3& yaw, const engine::Vector3& pitch,
               const engine::Vector3& yaw_scene, const engine::Vector3& pitch_scene) {
    yaw_axis_ = yaw;
    pitch_axis_ = pitch;
    yaw_scene_axis_ = yaw_scene;
    pitch_scene_axis_ = pitch_scene;
  }
  void SetRanges(float yaw, float pitch) {
    yaw_range_ = yaw;
    pitch_range_ = pitch;
  }
  void SetViewAngle(float degrees) { view_angle_ = degrees; }
  void SetKnobs(PuzzleItemRotateBetweenPoints* focus, PuzzleItemRotateBetweenPoints* zoom) {
    focus_knob_ = focus;
    zoom_knob_ = zoom;
  }
  void SetAlternateFocusDial(PuzzleItemRotatable* dial) { alternate_focus_dial_ = dial; }
  void SetRequiredItem(PuzzleItem* item) { required_item_ = item; }
  void SetViewCamera(engine::Camera* camera) { view_camera_ = camera; }
  void SetDefaultView(OnDemandCamera* view) { default_view_ = view; }
  void SetTargets(std::vector<TelescopeTarget> targets) { targets_ = std::move(targets); }
  void SetEyepieceFace(Face* face) { eyepiece_face_ = face; }
  void SetLens(engine::Renderer* renderer, int material_index) {
    lens_renderer_ = renderer;
    lens_material_index_ = material_index;
  }
  const std::string& LensProperty() const { return lens_property_; }
  void SetLensFadeTime(float seconds) { lens_fade_time_ = seconds; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemTelescope>& a) {
    a.Raises("FirstTargetFound", &PuzzleItemTelescope::FirstTargetFound)
        .Raises("SecondTargetFound", &PuzzleItemTelescope::SecondTargetFound)
        .Raises("AlternateTargetFound", &PuzzleItemTelescope::AlternateTargetFound)
        .InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemTelescope>& t);

 private:
  // Turns the pivot and the scene for one handle: -range at its minimum, +range at its maximum.
  void ApplyHandle(const PuzzleItemRotateBetweenPointsWithSegments* handle,
                   engine::Transform* pivot, const engine::Vector3& pivot_axis, float range,
                   const engine::Quaternion& initial_pivot, engine::Transform* scene,
                   const engine::Vector3& scene_axis, const engine::Quaternion& initial_scene);
  // The four local rotations, once.
  void CaptureRotations();
  void MatchTarget();
  void FadeLens(float dt);
  void FadeMarkers(float dt);
  void Raise(engine::Event<engine::EventArgs>& event);
  // The knob's position in its range, 0 for a range of no width.
  static float Normalised(const PuzzleItemRotateBetweenPoints* knob);

  // Settings.
  engine::Ref<PuzzleItemRotateBetweenPointsWithSegments> yaw_handle_;
  engine::Ref<PuzzleItemRotateBetweenPointsWithSegments> pitch_handle_;
  engine::Ref<engine::Transform> yaw_pivot_;
  engine::Vector3 yaw_axis_ = engine::Vector3(0, 1, 0);
  engine::Ref<engine::Transform> pitch_pivot_;
  engine::Vector3 pitch_axis_ = engine::Vector3(1, 0, 0);
  float yaw_range_ = 20.0f;
  float pitch_range_ = 20.0f;
  engine::Ref<engine::Transform> yaw_scene_;
  engine::Vector3 yaw_scene_axis_;
  engine::Ref<engine::Transform> pitch_scene_;
  engine::Vector3 pitch_scene_axis_;
  float view_angle_ = 45.0f;
  engine::Ref<PuzzleItemRotateBetweenPoints> focus_knob_;
  engine::Ref<PuzzleItemRotateBetweenPoints> zoom_knob_;
  engine::Ref<PuzzleItemRotatable> alternate_focus_dial_;
  engine::Ref<PuzzleItem> required_item_;
  engine::Ref<engine::Camera> view_camera_;
  engine::Ref<OnDemandCamera> default_view_;
  std::vector<TelescopeTarget> targets_;
  engine::Ref<Face> eyepiece_face_;
  engine::Ref<engine::Renderer> lens_renderer_;
  int lens_material_index_ = 0;
  std::string lens_property_ = kDefaultLensProperty;
  float lens_fade_time_ = 1.0f;

  // Run-time state.
  engine::Quaternion initial_pitch_pivot_ = engine::Quaternion::Identity();
  engine::Quaternion initial_yaw_pivot_ = engine::Quaternion::Identity();
  engine::Quaternion initial_yaw_scene_ = engine::Quaternion::Identity();
  engine::Quaternion initial_pitch_scene_ = engine::Quaternion::Identity();
  bool rotations_captured_ = false;
  bool alternate_mode_ = false;
  std::vector<engine::Ref<OnDemandCamera>> views_;
  engine::Ref<OnDemandCamera> current_view_;
  int current_target_ = -1;
  bool viewing_ = false;
  engine::Ref<TouchInterface> focus_touch_;
  engine::Ref<TouchInterface> zoom_touch_;
  float last_yaw_angle_ = -1.0f;
  float last_pitch_angle_ = -1.0f;
  bool required_logged_ = false;
  std::vector<engine::ScopedSubscription> subscriptions_;
};

}  // namespace cindral
