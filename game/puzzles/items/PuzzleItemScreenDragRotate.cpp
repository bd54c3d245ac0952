/*
 * Turns swipes into a spin that dies away, then carries a released ball onto its target once it is
 * close enough. OnTouchMove only stores an axis and a speed; Update applies them through Spin,
 * which also drives the sound and decides when to hand over to Snap. From then on Snap alone turns
 * the ball, and the stored speed no longer matters. Only the local rotation is added to the saved
 * record, so a loaded ball is at rest.
 */
#include "game/puzzles/items/PuzzleItemScreenDragRotate.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/core/TouchRecord.h"
#include "game/puzzles/items/TrackballSwipe.h"

namespace cindral {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {
// Below this a coasting spin has stopped.
constexpr float kStopSpeed = 0.1f;
}  // namespace

// The sound source is created only when there is a clip, so loop_ may stay null and every user of
// it checks. It must not play by itself, since a touch starts it.
void PuzzleItemScreenDragRotate::Start() {
  PuzzleItem::Start();
  if (engine::AudioClip* clip = spin_clip_.Get()) {
    engine::AudioSource* source = GetGameObject()->AddComponent<engine::AudioSource>();
    source->SetLoop(true);
    source->SetPlayOnAwake(false);
    source->SetClip(clip);
    loop_ = source;
  }
  if (GetTouchInterface() == nullptr)
    engine::Log::Error("A trackball needs a TouchInterface on its object", this);
  if (target_orientation_.Get() == nullptr)
    ReportConfigurationError("TargetOrientation", "there is no orientation to reach");
}

// Only the direction of the axis is compared, so a twist about it doesn't count: with the default
// axis, a ball rolled 90 degrees about its own z still matches. The comparison is strict, so a
// limit of 0 is never met.
bool PuzzleItemScreenDragRotate::Aligned(float limit) const {
  const engine::Transform* target = target_orientation_.Get();
  if (target == nullptr) return false;
  Vector3 own = GetTransform()->TransformDirection(align_axis_);
  Vector3 wanted = target->TransformDirection(align_axis_);
  // Two equal unit vectors may have a dot a rounding step above 1, where acos has no value.
  float dot = Mathf::Clamp(Vector3::Dot(own, wanted), -1.0f, 1.0f);
  return Mathf::Acos(dot) * Mathf::Rad2Deg < limit;
}

void PuzzleItemScreenDragRotate::OnTouchStart(TouchRecord& touch) {
  if (engine::AudioSource* loop = loop_.Get()) {
    // The loop starts silent, and Spin raises the volume with the speed.
    loop->SetVolume(0.0f);
    loop->Play();
  }
}

void PuzzleItemScreenDragRotate::OnTouchMove(TouchRecord& touch) {
  TrackballSwipe::Result swipe = TrackballSwipe::Measure(touch, GetTransform()->Position());
  if (!swipe.has_camera) {
    engine::Log::Error("A touch on a trackball has no camera", this);
    return;
  }
  // A swipe along the view has no axis: it stops the spin like a finger held still.
  if (!swipe.moved) {
    spin_speed_ = 0.0f;
    return;
  }
  spin_axis_ = swipe.axis;
  // The speed is replaced, not added to, by each move: a travel of 0.5 at the default sensitivity
  // of 100 gives 50, whatever it was before.
  spin_speed_ = swipe.travel * drag_sensitivity_;
}

void PuzzleItemScreenDragRotate::Update() {
  if (snapping_) {
    Snap();
  } else {
    Spin();
  }
}

void PuzzleItemScreenDragRotate::Snap() {
  const engine::Transform* target = target_orientation_.Get();
  if (target == nullptr) return;
  engine::Transform* transform = GetTransform();
  // Each frame covers a share of the angle still left, about 1/600 at the default rate and 60
  // frames per second. The approach slows as it closes in, so solve_angle_ has to be above 0 for
  // it to end.
  transform->SetRotation(Quaternion::Slerp(transform->Rotation(), target->Rotation(),
                                           snap_rate_ * engine::Time::DeltaTime()));
  if (!Aligned(solve_angle_)) return;
  ItemSolved();
  SetEnabled(false);
  // Snapping can begin while the ball is still turning, before Spin has stopped the loop, so the
  // loop is ended here.
  StopLoop();
}

void PuzzleItemScreenDragRotate::Spin() {
  float dt = engine::Time::DeltaTime();
  engine::AudioSource* loop = loop_.Get();
  if (loop != nullptr) {
    // A full-volume speed of 0 (or less) is full volume at any motion.
    float volume = full_volume_speed_ > 0.0f ? Mathf::Clamp01(spin_speed_ / full_volume_speed_)
                                             : (spin_speed_ > 0.0f ? 1.0f : 0.0f);
    loop->SetVolume(volume);
  }
  if (spin_speed_ > 0.0f)
    GetTransform()->Rotate(spin_axis_, spin_speed_ * dt, engine::Space::kWorld);
  // Damping is the share of speed lost per second, whatever the frame rate: at 0.98 a speed of 100
  // falls to about 14 after half a second and to 2 after one. The clamp keeps the base of the
  // power from going negative when damping is above 1.
  spin_speed_ *= std::pow(Mathf::Clamp01(1.0f - damping_), dt);
  bool held = IsTouched();
  // A held ball keeps its loop running, silent at speed 0, so that the next move is heard without
  // a new touch.
  if (!held && spin_speed_ < kStopSpeed) StopLoop();
  // The ball needn't have stopped: coasting through the snap angle after release is enough.
  if (!held && !IsSolved() && Aligned(snap_angle_)) snapping_ = true;
}

// Spin calls this every frame while the ball rests, so Stop is called only if the loop is playing.
void PuzzleItemScreenDragRotate::StopLoop() {
  engine::AudioSource* loop = loop_.Get();
  if (loop == nullptr) return;
  loop->SetVolume(0.0f);
  if (loop->IsPlaying()) loop->Stop();
}

// The record has to be of this type, since Capture and Restore skip any other.
std::unique_ptr<SavedState> PuzzleItemScreenDragRotate::CreateSavedState() {
  return std::make_unique<ScreenDragRotateState>();
}

void ScreenDragRotateState::Capture(const engine::Transform& ball, SavedState& state) {
  if (auto* record = dynamic_cast<ScreenDragRotateState*>(&state))
    record->local_rotation = ball.LocalRotation();
}

void ScreenDragRotateState::Restore(engine::Transform& ball, const SavedState& state,
                                    const engine::Object* context) {
  const auto* record = dynamic_cast<const ScreenDragRotateState*>(&state);
  if (record == nullptr) return;
  const Quaternion& q = record->local_rotation;
  // One bad component rejects the whole rotation, because a NaN set on the transform would spread
  // into everything computed from it.
  if (std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w)) {
    ball.SetLocalRotation(q);
  } else {
    engine::Log::Warning("A saved trackball rotation is not finite; the pose is kept", context);
  }
}

void PuzzleItemScreenDragRotate::SaveState(SavedState& state) {
  PuzzleItem::SaveState(state);
  ScreenDragRotateState::Capture(*GetTransform(), state);
}

void PuzzleItemScreenDragRotate::LoadState(const SavedState& state, int version) {
  PuzzleItem::LoadState(state, version);
  ScreenDragRotateState::Restore(*GetTransform(), state, this);
  // Without this a spin from before the load would carry the ball away from the restored pose.
  spin_speed_ = 0.0f;
}

// The strings are the names that fields and messages are known by outside the class, so renaming a
// member must leave them as they are.
void PuzzleItemScreenDragRotate::RegisterType(engine::TypeBuilder<PuzzleItemScreenDragRotate>& t) {
  t.Base<PuzzleItem>()
      .Field("TargetOrientation", &PuzzleItemScreenDragRotate::target_orientation_)
      .Field("Damping", &PuzzleItemScreenDragRotate::damping_)
      .Field("SnapAngle", &PuzzleItemScreenDragRotate::snap_angle_)
      .Field("SolveAngle", &PuzzleItemScreenDragRotate::solve_angle_)
      .Field("SnapRate", &PuzzleItemScreenDragRotate::snap_rate_)
      .Field("AlignAxis", &PuzzleItemScreenDragRotate::align_axis_)
      .Field("SpinClip", &PuzzleItemScreenDragRotate::spin_clip_)
      .Field("FullVolumeSpeed", &PuzzleItemScreenDragRotate::full_volume_speed_)
      .Field("DragSensitivity", &PuzzleItemScreenDragRotate::drag_sensitivity_)
      .Message("OnTouchStart", &PuzzleItemScreenDragRotate::OnTouchStart)
      .Message("OnTouchMove", &PuzzleItemScreenDragRotate::OnTouchMove);
}

}  // namespace cindral
