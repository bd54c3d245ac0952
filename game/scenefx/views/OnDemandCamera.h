#pragma once

#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/base/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "game/save/SaveableBehaviour.h"

namespace cindral {

// A second camera that is never on for ordinary rendering: it is rendered by hand only when
// its picture changes. It rides a straight line between two points looking at a target, can
// freeze the object's animation at a chosen time, and blends to a preset view on request.
// Runs only while following or blending; otherwise the picture stays as it was.
class OnDemandCamera : public SaveableBehaviour {
 public:
  // Following ends within this share of the line's length.
  static constexpr float kArriveFraction = 0.001f;

  void Start() override;
  void Update() override;
  void LoadState(const SavedState& state, int version) override;

  // Shows or hides the listed renderers, places the camera on the line and renders it.
  void RenderOnce(bool show_renderers);
  // A new line position (not while locked) starts the camera moving there.
  void SetPosition(float position);
  // Freezes the animation at the normalised time (not while locked); renders in every case.
  void SampleAnimation(float normalised_time);
  // Starts a blend to the preset view when the request is close enough to it.
  bool Blend(float position, float time);
  void Lock() { locked_ = true; }

  float Position() const { return position_; }
  bool Locked() const { return locked_; }
  // Views that are not selectable are never chosen by the instruments that show them.
  bool Selectable() const { return selectable_; }
  void SetSelectable(bool selectable) { selectable_ = selectable; }
  bool Blending() const { return blending_; }
  float BlendTimeLeft() const { return blend_time_left_; }
  engine::AnimationState* State() const { return state_.Get(); }

  void SetHiddenRenderers(std::vector<engine::Ref<engine::Renderer>> renderers) {
    hidden_renderers_ = std::move(renderers);
  }
  void SetLine(engine::Transform* start, engine::Transform* end) {
    start_point_ = start;
    end_point_ = end;
  }
  void SetPreset(float position, float time) {
    preset_position_ = position;
    preset_time_ = time;
  }
  void SetLookTarget(engine::Transform* target) { look_target_ = target; }
  void SetRenderCamera(engine::Camera* camera) { render_camera_ = camera; }
  void SetBlendDuration(float seconds) { blend_duration_ = seconds; }
  void SetFollowRate(float rate) { follow_rate_ = rate; }
  void SetTolerances(float position, float time) {
    position_tolerance_ = position;
    time_tolerance_ = time;
  }

  static void RegisterType(engine::TypeBuilder<OnDemandCamera>& t);

 private:
  // The point of the line at t, or the camera's own position without both ends.
  engine::Vector3 LinePoint(float t) const;
  float LineLength() const;
  void LookAtTarget();
  void RenderCamera();
  void SampleState();
  void StepBlend(float dt);
  void StepFollow(float dt);

  std::vector<engine::Ref<engine::Renderer>> hidden_renderers_;
  engine::Ref<engine::Transform> start_point_;
  engine::Ref<engine::Transform> end_point_;
  float preset_position_ = 0.0f;
  float preset_time_ = 0.0f;
  float field_of_view_ = 69.0f;
  engine::Ref<engine::Transform> look_target_;
  engine::Ref<engine::Camera> render_camera_;
  float position_ = 0.0f;
  float position_tolerance_ = 0.1f;
  float time_tolerance_ = 0.05f;
  float blend_duration_ = 0.5f;
  float follow_rate_ = 1.0f;
  bool locked_ = false;
  bool selectable_ = true;

  engine::Ref<engine::AnimationState> state_;
  bool blending_ = false;
  float blend_time_left_ = 0.0f;
};

}  // namespace cindral
