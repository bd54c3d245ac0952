/*
 * Chases the driver's change in angle at a limited speed and fades a looping sound with the
 * resulting motion. Start records the baseline, and Update moves current_angle_ toward the target,
 * poses the object and passes the change to UpdateAudio.
 */
#include "game/mechanisms/driven/DrivenRotationSpeedClamped.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/MathUtil.h"
#include "game/mechanisms/driven/DrivenRotation.h"
#include "game/puzzles/families/PuzzleItemFreeRotateWithSolution.h"
#include "game/puzzles/families/SegmentMath.h"

namespace cindral {

void DrivenRotationSpeedClamped::Start() {
  initial_rotation_ = GetTransform()->LocalRotation();
  if (PuzzleItemRotatable* driver = driver_.Get()) {
    start_angle_ = driver->TotalAngle();
    if (auto* solution = dynamic_cast<PuzzleItemFreeRotateWithSolution*>(driver)) {
      Pose(solution->StartAngle());
      // Matches the pose just set, so the first update moves on from there and not from 0.
      current_angle_ = solution->StartAngle();
    }
  }
  if (engine::AudioSource* source = rotation_audio_.Get()) {
    source->SetLoop(true);
    // The configured volume must be read before it is set to 0, as it becomes the ceiling for the
    // fade.
    full_volume_ = source->Volume();
    source->SetVolume(0.0f);
  }
}

void DrivenRotationSpeedClamped::Update() {
  PuzzleItemRotatable* driver = driver_.Get();
  if (driver == nullptr) return;
  float diff = driver->TotalAngle() - start_angle_;
  if (diff == current_angle_) {
    // A resting object still reports no change, which lets the sound fade out.
    UpdateAudio(0.0f);
    return;
  }
  float delta = engine::Mathf::DeltaAngle(current_angle_, diff);
  SegmentMath::Approach step =
      SegmentMath::Toward(0.0f, delta, engine::Time::DeltaTime() * max_speed_);
  // The shorter way round is taken: from 10 to 350 the delta is -20, so a 5 degree step gives 5.
  // On arrival the target itself is stored, so the equality test above can succeed next frame.
  float next = step.arrived ? diff : current_angle_ + step.value;
  Pose(next);
  UpdateAudio(std::fabs(current_angle_ - next));
  current_angle_ = next;
}

void DrivenRotationSpeedClamped::Pose(float angle) {
  GetTransform()->SetLocalRotation(initial_rotation_ *
                                   engine::Quaternion::AngleAxis(angle, DrivenRotation::AxisVector(axis_)));
}

void DrivenRotationSpeedClamped::UpdateAudio(float change) {
  engine::AudioSource* source = rotation_audio_.Get();
  float dt = engine::Time::DeltaTime();
  // A zero-length frame has no speed and would divide by zero below.
  if (source == nullptr || !(dt > 0.0f)) return;
  float speed = std::fabs(change / dt);
  // Stops only once the sound has faded and motion has nearly ceased, so it is not cut off
  // audibly.
  if (source->Volume() < 0.01f && speed < 0.05f) {
    source->Stop();
    source->SetVolume(0.0f);
    return;
  }
  if (!source->IsPlaying()) {
    source->SetVolume(0.0f);
    source->Play();
  }
  // A full-volume speed of 0 means full volume at any motion (no 0 / 0).
  float share = full_volume_speed_ > 0.0f ? engine::Mathf::Clamp01(speed / full_volume_speed_)
                                          : (speed > 0.0f ? 1.0f : 0.0f);
  // At half the full-volume speed and a ceiling of 0.8 the goal is 0.4, approached by a damped
  // share each frame.
  source->SetVolume(engine::Mathf::Lerp(source->Volume(), share * full_volume_,
                                        MathUtil::Damp(audio_smoothing_)));
}

void DrivenRotationSpeedClamped::SetDriver(PuzzleItemRotatable* driver) { driver_ = driver; }

void DrivenRotationSpeedClamped::RegisterType(engine::TypeBuilder<DrivenRotationSpeedClamped>& t) {
  using C = DrivenRotationSpeedClamped;
  t.Base<engine::Behaviour>()
      .Field("Driver", &C::driver_)
      .Field("Axis", &C::axis_)
      .Field("MaxSpeed", &C::max_speed_)
      .Field("RotationAudio", &C::rotation_audio_)
      .Field("AudioSmoothing", &C::audio_smoothing_)
      .Field("FullVolumeSpeed", &C::full_volume_speed_);
}

}  // namespace cindral
