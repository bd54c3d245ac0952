/*
 * Drives a camera that sleeps between changes of its picture. Start takes the first picture and
 * switches the component off; SetPosition and an accepted Blend switch it on again, and Update
 * then runs either the blend or the follow step until that step disables the component. The blend
 * goes first: while blending_ is set, the line position is not followed. SampleAnimation works
 * outside this cycle and renders directly, awake or not.
 */
#include "game/scenefx/views/OnDemandCamera.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/core/GameUtils.h"

namespace cindral {

// With an end missing, the camera's own position is the answer, so following finds itself at its
// goal and stops after one render instead of jumping to the origin.
engine::Vector3 OnDemandCamera::LinePoint(float t) const {
  const engine::Transform* start = start_point_.Get();
  const engine::Transform* end = end_point_.Get();
  if (start == nullptr || end == nullptr) {
    const engine::Camera* camera = render_camera_.Get();
    return camera != nullptr ? camera->GetTransform()->Position() : engine::Vector3::Zero();
  }
  return engine::Vector3::Lerp(start->Position(), end->Position(), t);
}

float OnDemandCamera::LineLength() const {
  const engine::Transform* start = start_point_.Get();
  const engine::Transform* end = end_point_.Get();
  if (start == nullptr || end == nullptr) return 0.0f;
  return (end->Position() - start->Position()).Magnitude();
}

// Call it after the camera has been moved, since the direction depends on where the camera stands.
// Without a target the rotation stays as it was.
void OnDemandCamera::LookAtTarget() {
  engine::Camera* camera = render_camera_.Get();
  const engine::Transform* target = look_target_.Get();
  if (camera != nullptr && target != nullptr) camera->GetTransform()->LookAt(target);
}

void OnDemandCamera::RenderCamera() {
  if (engine::Camera* camera = render_camera_.Get()) camera->Render();
}

// Applies the animation's current time to the object at once, so that a render straight afterwards
// already shows the new pose.
void OnDemandCamera::SampleState() {
  if (engine::Animation* animation = GetComponent<engine::Animation>()) animation->Sample();
}

// The renderers are switched before the render so that this picture shows the change, and they
// stay that way afterwards. They are switched even when there is no camera.
void OnDemandCamera::RenderOnce(bool show_renderers) {
  for (const auto& ref : hidden_renderers_)
    if (engine::Renderer* renderer = ref.Get()) renderer->SetEnabled(show_renderers);
  engine::Camera* camera = render_camera_.Get();
  if (camera == nullptr) {
    engine::Log::Error("The on-demand camera has no camera to render", this);
    return;
  }
  camera->GetTransform()->SetPosition(LinePoint(position_));
  LookAtTarget();
  camera->SetFieldOfView(field_of_view_);
  camera->Render();
}

void OnDemandCamera::Start() {
  RenderOnce(false);
  state_ = GameUtils::GetInterface(GetComponent<engine::Animation>());
  SetEnabled(false);
  if (engine::Camera* camera = render_camera_.Get()) camera->SetEnabled(false);
}

// The comparison is exact: repeating the current value must not wake a camera that has nothing new
// to show.
void OnDemandCamera::SetPosition(float position) {
  if (locked_ || position == position_) return;
  position_ = position;
  SetEnabled(true);
}

void OnDemandCamera::SampleAnimation(float normalised_time) {
  engine::AnimationState* state = state_.Get();
  if (!locked_ && state != nullptr) {
    engine::Animation* animation = GetComponent<engine::Animation>();
    if (animation != nullptr && !animation->IsPlaying()) {
      // Speed 0 keeps the animation playing without advancing, so the time set below holds until
      // the next sample.
      state->SetSpeed(0.0f);
      animation->Play(state->Name());
    }
    state->SetNormalizedTime(normalised_time);
    SampleState();
  }
  RenderCamera();
}

// Both differences may equal their tolerance. The time counts only if there is an animation state.
// A refusal changes nothing, while accepting a request during a blend starts the full duration
// again. Locking is not checked here.
bool OnDemandCamera::Blend(float position, float time) {
  if (state_.Get() != nullptr && std::fabs(preset_time_ - time) > time_tolerance_) return false;
  if (std::fabs(preset_position_ - position) > position_tolerance_) return false;
  blending_ = true;
  blend_time_left_ = blend_duration_;
  SetEnabled(true);
  return true;
}

void OnDemandCamera::Update() {
  float dt = engine::Time::DeltaTime();
  if (blending_) {
    StepBlend(dt);
  } else {
    StepFollow(dt);
  }
}

void OnDemandCamera::StepBlend(float dt) {
  // A blend of no length (or one already used up) lands on the preset at once.
  float step = std::min(dt, blend_time_left_);
  // Dividing by the time left, not the whole duration, gives an even pace from wherever the camera
  // is. With 0.5 s left and a 0.25 s frame, k is 0.5; a following 0.3 s frame is cut to the
  // remaining 0.25 s, so k is 1 and the preset is met.
  float k = blend_time_left_ > 0.0f ? step / blend_time_left_ : 1.0f;
  if (engine::Camera* camera = render_camera_.Get()) {
    engine::Transform* t = camera->GetTransform();
    t->SetPosition(engine::Vector3::Lerp(t->Position(), LinePoint(preset_position_), k));
  }
  if (engine::AnimationState* state = state_.Get()) {
    state->SetNormalizedTime(engine::Mathf::Lerp(state->NormalizedTime(), preset_time_, k));
    SampleState();
  }
  RenderCamera();
  blend_time_left_ -= step;
  if (blend_time_left_ <= 0.0f) {
    blending_ = false;
    SetEnabled(false);
  }
}

void OnDemandCamera::StepFollow(float dt) {
  engine::Camera* camera = render_camera_.Get();
  if (camera == nullptr) {
    engine::Log::Error("The on-demand camera has no camera to move", this);
    // Going to sleep here keeps the error from being logged again every frame.
    SetEnabled(false);
    return;
  }
  engine::Transform* t = camera->GetTransform();
  engine::Vector3 goal = LinePoint(position_);
  // Each frame closes a share of the remaining gap, so the steps shrink and would not end by
  // themselves; the check below finishes the move. At rate 1 and 0.1 s frames, a gap of 10 becomes
  // 9, then 8.1.
  t->SetPosition(engine::Vector3::Lerp(t->Position(), goal, follow_rate_ * dt));
  // On a line of no length the goal is reached as soon as the camera is on it.
  if ((goal - t->Position()).Magnitude() <= kArriveFraction * LineLength()) {
    t->SetPosition(goal);
    SetEnabled(false);
  }
  LookAtTarget();
  camera->Render();
}

void OnDemandCamera::LoadState(const SavedState& state, int version) {
  // The base call comes first because it restores position_, which the line point below is
  // computed from.
  SaveableBehaviour::LoadState(state, version);
  // The restored line position is shown at once rather than travelled to.
  if (engine::Camera* camera = render_camera_.Get()) {
    camera->GetTransform()->SetPosition(LinePoint(position_));
    LookAtTarget();
    camera->Render();
  }
}

// Only the line position and the lock carry the saved flag. The blend's progress is not
// registered, and the animation state is looked up again in Start.
void OnDemandCamera::RegisterType(engine::TypeBuilder<OnDemandCamera>& t) {
  t.Base<SaveableBehaviour>()
      .Field("HiddenRenderers", &OnDemandCamera::hidden_renderers_)
      .Field("StartPoint", &OnDemandCamera::start_point_)
      .Field("EndPoint", &OnDemandCamera::end_point_)
      .Field("PresetPosition", &OnDemandCamera::preset_position_)
      .Field("PresetTime", &OnDemandCamera::preset_time_)
      .Field("FieldOfView", &OnDemandCamera::field_of_view_)
      .Field("LookTarget", &OnDemandCamera::look_target_)
      .Field("RenderCamera", &OnDemandCamera::render_camera_)
      .Field("Position", &OnDemandCamera::position_, engine::kSerialized | engine::kSaved)
      .Field("PositionTolerance", &OnDemandCamera::position_tolerance_)
      .Field("TimeTolerance", &OnDemandCamera::time_tolerance_)
      .Field("BlendDuration", &OnDemandCamera::blend_duration_)
      .Field("FollowRate", &OnDemandCamera::follow_rate_)
      .Field("Locked", &OnDemandCamera::locked_, engine::kSerialized | engine::kSaved)
      .Field("Selectable", &OnDemandCamera::selectable_);
}

}  // namespace cindral
