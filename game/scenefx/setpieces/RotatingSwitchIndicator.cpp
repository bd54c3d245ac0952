/*
 * Turns a switch into a gradual spin. SetOn passes the state to the base and the path marker and,
 * when on, starts the loop silently; Update then moves the speed up or down by the acceleration,
 * turns the object and sets the volume from the speed.
 */
#include "game/scenefx/setpieces/RotatingSwitchIndicator.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/audio/AudioEventSource.h"
#include "game/puzzles/items/PuzzleItemPathMarker.h"

namespace cindral {

void RotatingSwitchIndicator::SetPathMarker(PuzzleItemPathMarker* marker) { path_marker_ = marker; }

void RotatingSwitchIndicator::SetLoopSource(AudioEventSource* source) { loop_source_ = source; }

void RotatingSwitchIndicator::SetOn(bool on) {
  SwitchIndicator::SetOn(on);
  if (PuzzleItemPathMarker* marker = path_marker_.Get()) marker->NotifySwitch(on);
  // Switching off does not stop the loop here; its volume falls with the speed in Update.
  if (!on) return;
  if (AudioEventSource* loop = loop_source_.Get()) {
    loop->SetVolume(0.0f);
    loop->Play();
  }
  if (activated_raised_) return;
  // Set before the event is raised, so a handler that switches the indicator on again does not
  // raise it twice.
  activated_raised_ = true;
  Activated.Invoke(this);
}

void RotatingSwitchIndicator::Update() {
  const float dt = engine::Time::DeltaTime();
  spin_speed_ += (IsOn() ? acceleration_ : -acceleration_) * dt;
  // Near zero the frame ends before the clamp, so at rest the speed may dip slightly below 0; at
  // -0.02 it passes this check and is clamped back to 0.
  if (std::fabs(spin_speed_) <= 0.01f) return;
  spin_speed_ = engine::Mathf::Clamp(spin_speed_, 0.0f, max_speed_);
  // Degrees per frame, as the spin was tuned.
  GetTransform()->Rotate(axis_, spin_speed_ * static_cast<float>(degrees_factor_),
                         engine::Space::kSelf);
  if (AudioEventSource* loop = loop_source_.Get())
    loop->SetVolume(engine::Mathf::InverseLerp(0.0f, max_speed_, spin_speed_));
}

void RotatingSwitchIndicator::RegisterType(engine::TypeBuilder<RotatingSwitchIndicator>& t) {
  t.Base<SwitchIndicator>()
      .Field("PathMarker", &RotatingSwitchIndicator::path_marker_)
      .Field("MaxSpeed", &RotatingSwitchIndicator::max_speed_)
      .Field("Acceleration", &RotatingSwitchIndicator::acceleration_)
      .Field("Axis", &RotatingSwitchIndicator::axis_)
      .Field("DegreesFactor", &RotatingSwitchIndicator::degrees_factor_)
      .Field("LoopSource", &RotatingSwitchIndicator::loop_source_);
}

}  // namespace cindral
